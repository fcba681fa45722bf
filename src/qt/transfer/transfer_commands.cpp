// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/transfer/transfer_commands.h"

#include "core/transfer/file_commands.h"
#include "qt/transfer/dialog_questions.h"
#include "qt/window/window_state.h"

namespace tolvan {

// Carries out the import and export commands by building the dialogs and message boxes they need
// over the owner window, then handing everything over in one context. Each public method gives Run
// a small lambda that fixes the command and the ImportKind, and Run calls it once. The helpers are
// locals of Run, so a step must finish its work before returning and must not keep references to
// them.
template <typename Step>
bool ProgramTransferCommands::Run(DialogOwner owner, Step step) {
  ArrowMessageBoxes messages(services_.messages);
  const int scale = owner.state.layoutScale;
  DialogImportQuestions questions(owner.window, scale, services_.dialogs);
  // Takes the wrapped message boxes, so its refusal of an empty choice also shows the arrow;
  // messages must be declared earlier to outlive it.
  DialogExportChoice exportChoice(owner.window, scale, services_.dialogs, messages);
  // The members are filled by position, so this order has to follow the declaration of
  // FileCommandContext.
  FileCommandContext context{data_,
                             dataFile_,
                             messages,
                             files_,
                             questions,
                             exportChoice,
                             settings_,
                             services_.countryCode,
                             &services_.cursor,
                             &owner.state.helpContext};
  return step(context);
}

bool ProgramTransferCommands::Import(DialogOwner owner) {
  return Run(owner,
             [](FileCommandContext& c) { return RunImportCommand(c, ImportKind::Conversions); });
}
bool ProgramTransferCommands::ImportUserLevels(DialogOwner owner) {
  return Run(owner,
             [](FileCommandContext& c) { return RunImportCommand(c, ImportKind::UserLevels); });
}
void ProgramTransferCommands::Export(DialogOwner owner) {
  Run(owner, [](FileCommandContext& c) { return RunExportCommand(c, ImportKind::Conversions); });
}
void ProgramTransferCommands::ExportUserLevels(DialogOwner owner) {
  Run(owner, [](FileCommandContext& c) { return RunExportCommand(c, ImportKind::UserLevels); });
}

}  // namespace tolvan
