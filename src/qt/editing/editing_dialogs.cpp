// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/editing/editing_dialogs.h"

#include "core/editing/wizard_pages.h"
#include "core/platform/dialog_runner.h"
#include "core/platform/help_topics.h"
#include "qt/editing/about_dialog.h"
#include "qt/editing/quick_edit_dialog.h"
#include "qt/editing/user_levels_dialog.h"
#include "qt/editing/wizard_dialog.h"
#include "qt/platform/window_support.h"

namespace tolvan {
namespace {

// Clears the pointer to the open dialog's rate line when the dialog ends.
class OpenDialog {
 public:
  // The slot is a reference to the owner's own pointer, so TimerTick sees the rate line as soon as
  // this object exists.
  OpenDialog(RateLineWidgets*& slot, RateLineWidgets& line) : slot_(slot) { slot_ = &line; }
  // Sets null and not an earlier value, so only one dialog may use the slot at a time.
  ~OpenDialog() { slot_ = nullptr; }
  // A copy would clear the slot at its own end, while the dialog is still open.
  OpenDialog(const OpenDialog&) = delete;
  OpenDialog& operator=(const OpenDialog&) = delete;

 private:
  RateLineWidgets*& slot_;
};

}  // namespace

ProgramEditingDialogs::ProgramEditingDialogs(PlatformServices services, ProfileStore& settings,
                                             ConversionData& data)
    : services_(services), settings_(settings), data_(data) {}

void ProgramEditingDialogs::RunWizard(WizardAction action, DialogOwner owner) {
  // The model is made anew for each run, but state_ belongs to this object and carries over from
  // one dialog to the next.
  WizardModel model(state_, {data_, settings_, services_.messages, services_.countryCode});
  model.Open(action, owner.state.currentCategory, owner.state.lastListChanged);
  WizardDialog dialog(model, {owner, services_.help, services_.timers},
                      owner.state.display.commas != 0);
  // Declared after the dialog and so destroyed before it: open_ is null again by the time the rate
  // line goes away.
  OpenDialog open(open_, dialog.RateLine());
  services_.dialogs.Run(dialog);
}

int ProgramEditingDialogs::RunQuickEdit(DialogOwner owner) {
  QuickEditModel model(state_, {data_, settings_, services_.messages, services_.countryCode});
  model.Open(owner.state.currentCategory, owner.state.lastListChanged);
  // Makes the help context that of Quick Edit before the dialog is built and run.
  owner.state.helpContext = topic::QUICK_EDIT;
  QuickEditDialog dialog(model, {owner, services_.help, services_.timers},
                         owner.state.display.commas != 0);
  OpenDialog open(open_, dialog.RateLine());
  // Reduces the runner's result to 1 for accepted and 0 for anything else, which the caller takes
  // as a Cancel.
  return services_.dialogs.Run(dialog) == 1 ? 1 : 0;
}

int ProgramEditingDialogs::RunEditUserLevels(DialogOwner owner) {
  return RunEditUserLevelsDialog(owner, data_, state_, services_.dialogs);
}

void ProgramEditingDialogs::RunAbout(DialogOwner owner) {
  RunAboutBox(services_.dialogs, &owner.window, ProgramFont(EDIT_FONT_HEIGHT),
              owner.state.layoutScale);
}

void ProgramEditingDialogs::TimerTick(int timer) {
  // A tick that comes when no dialog with a rate line is open is dropped.
  if (open_) open_->Tick(timer);
}

}  // namespace tolvan
