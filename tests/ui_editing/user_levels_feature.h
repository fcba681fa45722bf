// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editing dialogs as far as they are built here: Edit User Levels on
// the session's tables; the other commands of the Edit menu do nothing.
#include "qt/editing/user_levels_dialog.h"
#include "qt/window/main_features.h"

namespace tolvan {

struct UserLevelsFeature : EditingDialogs {
  ConversionData* data = nullptr;
  DialogRunner* runner = nullptr;
  EditingState editing;

  void Use(ConversionData& d, DialogRunner& r) {
    data = &d;
    runner = &r;
  }
  void RunWizard(WizardAction, DialogOwner) override {}
  int RunQuickEdit(DialogOwner) override { return 0; }
  int RunEditUserLevels(DialogOwner owner) override {
    return RunEditUserLevelsDialog(owner, *data, editing, *runner);
  }
  void RunAbout(DialogOwner) override {}
};

}  // namespace tolvan
