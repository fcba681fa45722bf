// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's Find Unit command: the shipped table of other names, read
// once, the index of the current tables, built again at each opening (the
// tables may have changed since), and the dialog run over the main window.
#include <filesystem>
#include <optional>

#include "core/data/conversion_data.h"
#include "core/find/alias_table.h"
#include "core/find/find_index.h"
#include "core/find/find_unit_model.h"
#include "core/platform/services.h"
#include "qt/window/main_features.h"

namespace tolvan {

class ProfileStore;

// Shown once a session, with the reason, when the table of other names
// cannot be read: units are then found by their names only.
inline constexpr const char* MSG_CANT_READ_ALIASES = "Can't read the other names of the units\r\n";
inline constexpr const char* MSG_CANT_READ_ALIASES_END =
    "\r\nFind Unit finds units by their names only.";

class ProgramFindUnit : public FindUnitCommand {
 public:
  // `aliasFile` empty: the shipped table, found beside the program or in
  // its share folder.
  ProgramFindUnit(PlatformServices services, ProfileStore& settings, const ConversionData& data,
                  std::filesystem::path aliasFile = {});

  std::optional<UnitChoice> RunFindUnit(DialogOwner owner) override;

  // The window as the dialog would open over it now.
  FindView ViewOf(const MainWindowState& state) const;
  // Reads the table of other names the first time, then indexes the tables.
  const FindIndex& PreparedIndex();

 private:
  PlatformServices services_;
  ProfileStore& settings_;
  const ConversionData& data_;
  std::filesystem::path aliasFile_;
  std::optional<AliasTable> aliases_;
  FindIndex index_;
};

}  // namespace tolvan
