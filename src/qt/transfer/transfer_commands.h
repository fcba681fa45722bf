// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The File menu's Import, Import User Levels, Export and Export User Levels
// in the program: the file dialogs of the platform layer, the program's own
// CAT, NEWCONMSG and EXCAT dialogs, message boxes over the main window.
#include "core/data/conversion_data.h"
#include "core/data/data_file.h"
#include "core/platform/file_dialogs.h"
#include "core/platform/services.h"
#include "core/settings/profile_store.h"
#include "qt/window/main_features.h"

namespace tolvan {

class ProgramTransferCommands : public TransferCommands {
 public:
  // All of them outlive the commands (they belong to the program's session).
  ProgramTransferCommands(ConversionData& data, DataFile& dataFile, const ProfileStore& settings,
                          const PlatformServices& services, FileDialogs& files)
      : data_(data), dataFile_(dataFile), settings_(settings), services_(services), files_(files) {}

  bool Import(DialogOwner owner) override;
  bool ImportUserLevels(DialogOwner owner) override;
  void Export(DialogOwner owner) override;
  void ExportUserLevels(DialogOwner owner) override;

 private:
  // Runs one command's steps with the dialogs over the owner.
  template <typename Step>
  bool Run(DialogOwner owner, Step step);

  ConversionData& data_;
  DataFile& dataFile_;
  const ProfileStore& settings_;
  PlatformServices services_;
  FileDialogs& files_;
};

}  // namespace tolvan
