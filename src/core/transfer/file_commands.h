// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The File menu's Import, Import User Levels, Export and Export User Levels
// commands without their windows: the file dialog each shows, the steps in
// their order, the extension an export name gets, and the undo of a failed
// import by reading the data file back.
#include <filesystem>
#include <optional>

#include "core/data/conversion_data.h"
#include "core/data/data_file.h"
#include "core/platform/cursor.h"
#include "core/platform/file_dialogs.h"
#include "core/platform/message_box.h"
#include "core/transfer/export.h"
#include "core/transfer/import_questions.h"
#include "core/transfer/text_format.h"

namespace tolvan {

class ProfileStore;

enum class FileCommand { Import, ImportUserLevels, Export, ExportUserLevels };

inline constexpr const char* MSG_KEEP_CONVERSIONS =
    "Do you want to keep your existing conversions?";
inline constexpr const char* MSG_UPDATE_USER_LEVELS = "OK to update user levels";
inline constexpr const char* MSG_IMPORT_COMPLETE = "Import Complete";
inline constexpr const char* MSG_EXPORT_COMPLETE = "Export Complete";
// After the message of a data-file save that failed before an import.
inline constexpr const char* MSG_IMPORT_NOT_RUN = "The import was not run.";

// The help topic F1 opens while the command's dialogs are shown.
int FileCommandHelpTopic(FileCommand command);
// The open dialog of the imports, the save dialog of the exports: title,
// file types in order with the first selected, must-exist or confirm-replace.
FileDialogRequest FileCommandDialog(FileCommand command);

// The name an export writes: the chosen name unchanged when its file name
// (without the folder) holds a "."; otherwise with ".txt" when type 2 was
// selected and ".tvl" (conversions) or ".usl" (user levels) for any other.
std::filesystem::path ExportFileName(const std::filesystem::path& chosen, ImportKind kind,
                                     int selectedType);

// The EXCAT question: the categories to export, nothing when cancelled.
class ExportCategoryQuestion {
 public:
  virtual ~ExportCategoryQuestion() = default;
  virtual std::optional<CategoryMask> ChooseExportCategories() = 0;
};

// Everything one run of a command uses.
struct FileCommandContext {
  ConversionData& data;
  DataFile& dataFile;
  MessageBoxes& messages;
  FileDialogs& files;
  ImportQuestions& questions;            // CAT and NEWCONMSG while importing
  ExportCategoryQuestion& exportChoice;  // EXCAT
  const ProfileStore& settings;
  int countryCode = 0;
  CursorService* cursor = nullptr;
  int* helpContext = nullptr;  // set to the command's topic before its file dialog
};

// Import (conversions) or Import User Levels. True when the tables now hold
// the import, so that the unit lists must be filled again; false when the
// command was cancelled or failed, the tables then being as before it. A
// data file that cannot be written before the import stops the command
// (its message says that the import was not run), as does a cancelled wait
// for another program's lock.
bool RunImportCommand(FileCommandContext& context, ImportKind kind);

// Export or Export User Levels; true when "Export Complete" was shown. A
// cancelled wait for another program's lock on the data file stops it.
bool RunExportCommand(FileCommandContext& context, ImportKind kind);

}  // namespace tolvan
