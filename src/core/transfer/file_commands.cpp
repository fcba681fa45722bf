// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/transfer/file_commands.h"

#include "core/data/table_ops.h"
#include "core/platform/help_topics.h"
#include "core/transfer/import.h"

namespace tolvan {
namespace {

bool IsImport(FileCommand command) {
  return command == FileCommand::Import || command == FileCommand::ImportUserLevels;
}

ImportKind KindOf(FileCommand command) {
  return command == FileCommand::Import || command == FileCommand::Export ? ImportKind::Conversions
                                                                          : ImportKind::UserLevels;
}

FileCommand ImportCommand(ImportKind kind) {
  return kind == ImportKind::Conversions ? FileCommand::Import : FileCommand::ImportUserLevels;
}

FileCommand ExportCommand(ImportKind kind) {
  return kind == ImportKind::Conversions ? FileCommand::Export : FileCommand::ExportUserLevels;
}

const char* OwnExtension(ImportKind kind) {
  return kind == ImportKind::Conversions ? "tvl" : "usl";
}

// A plain message: caption "Tolvan", no icon, OK.
void Tell(MessageBoxes& messages, const char* text) {
  MessageRequest request{text};
  request.icon = MsgIcon::None;
  messages.Show(request);
}

void SetHelp(FileCommandContext& context, FileCommand command) {
  if (context.helpContext) *context.helpContext = FileCommandHelpTopic(command);
}

}  // namespace

int FileCommandHelpTopic(FileCommand command) {
  switch (command) {
    case FileCommand::Import:
      return topic::IMPORT;
    case FileCommand::ImportUserLevels:
      return topic::IMPORT_USER_LEVELS;
    case FileCommand::Export:
      return topic::EXPORT;
    case FileCommand::ExportUserLevels:
      return topic::EXPORT_USER_LEVELS;
  }
  return 0;
}

FileDialogRequest FileCommandDialog(FileCommand command) {
  FileDialogRequest request;
  const ImportKind kind = KindOf(command);
  const bool conversions = kind == ImportKind::Conversions;
  // A save dialog completes a name without "." as the export will (type 2
  // ".txt", the others the format's own), so that replacing is confirmed
  // for the file really written.
  const bool save = !IsImport(command);
  const std::string own = save ? OwnExtension(kind) : "";
  request.types = {
      conversions ? FileType{"Tolvan Imp/Exp (*.tvl)", "*.tvl", own}
                  : FileType{"Tolvan User (*.usl)", "*.usl", own},
      FileType{"Text Files (*.txt)", "*.txt", save ? "txt" : ""},
      FileType{"All Files (*.*)", "*.*", own},
  };
  request.selectedType = 1;
  request.pathMustExist = true;
  switch (command) {
    case FileCommand::Import:
      request.title = "Import";
      break;
    case FileCommand::ImportUserLevels:
      request.title = "Import User Levels";
      break;
    case FileCommand::Export:
      request.title = "Export";
      break;
    case FileCommand::ExportUserLevels:
      request.title = "Export User Levels";
      break;
  }
  request.kind = save ? FileDialogKind::Save : FileDialogKind::Open;
  request.fileMustExist = !save;
  request.confirmReplace = save;
  return request;
}

std::filesystem::path ExportFileName(const std::filesystem::path& chosen, ImportKind kind,
                                     int selectedType) {
  if (chosen.filename().string().find('.') != std::string::npos) return chosen;
  std::filesystem::path named = chosen;
  named += selectedType == 2 ? ".txt" : kind == ImportKind::Conversions ? ".tvl" : ".usl";
  return named;
}

bool RunImportCommand(FileCommandContext& context, ImportKind kind) {
  SetHelp(context, ImportCommand(kind));
  std::optional<FileDialogResult> chosen =
      context.files.Show(FileCommandDialog(ImportCommand(kind)));
  if (!chosen) return false;

  // The data file is what a failed import goes back to: without it written
  // there is nothing safe to go back to, so nothing is done.
  if (!context.dataFile.SaveConversionData(context.data, MSG_IMPORT_NOT_RUN)) return false;

  MessageRequest question{kind == ImportKind::Conversions ? MSG_KEEP_CONVERSIONS
                                                          : MSG_UPDATE_USER_LEVELS};
  question.icon = MsgIcon::None;
  question.buttons =
      kind == ImportKind::Conversions ? MsgButtons::YesNoCancel : MsgButtons::OkCancel;
  const MsgAnswer answer = context.messages.Show(question);
  if (answer == MsgAnswer::Cancel) return false;
  if (answer == MsgAnswer::No) ClearAllTables(context.data);

  ImportContext import{context.data,     context.messages,    context.questions,
                       context.settings, context.countryCode, context.cursor};
  if (!ImportFile(import, chosen->path, kind)) {
    // Back to the tables as they were written above; a reload that could not
    // give them memory leaves the lists to be filled from what is there.
    return !context.dataFile.LoadConversionData(context.data);
  }
  Tell(context.messages, MSG_IMPORT_COMPLETE);
  return true;
}

bool RunExportCommand(FileCommandContext& context, ImportKind kind) {
  SetHelp(context, ExportCommand(kind));
  std::optional<FileDialogResult> chosen =
      context.files.Show(FileCommandDialog(ExportCommand(kind)));
  if (!chosen) return false;
  const std::filesystem::path path = ExportFileName(chosen->path, kind, chosen->selectedType);

  // The export writes from the tables in memory, so it goes on even when the
  // data file could not be written (the user has been told).
  if (!context.dataFile.SaveConversionData(context.data) && context.dataFile.SaveCancelled())
    return false;

  std::optional<CategoryMask> mask = context.exportChoice.ChooseExportCategories();
  if (!mask) return false;
  const bool written =
      kind == ImportKind::Conversions
          ? ExportConversions(context.data, path, *mask, context.messages, context.cursor)
          : ExportUserLevels(context.data, path, *mask, context.messages, context.cursor);
  if (!written) return false;
  Tell(context.messages, MSG_EXPORT_COMPLETE);
  return true;
}

}  // namespace tolvan
