// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editing dialogs the program gives the main window: the wizards, Quick
// Edit, Edit User Levels and the About box, working on the session's tables
// and settings.
#include "core/data/conversion_data.h"
#include "core/editing/editing_state.h"
#include "core/platform/services.h"
#include "qt/window/main_features.h"

namespace tolvan {

class ProfileStore;
class RateLineWidgets;

class ProgramEditingDialogs : public EditingDialogs {
 public:
  ProgramEditingDialogs(PlatformServices services, ProfileStore& settings, ConversionData& data);

  void RunWizard(WizardAction action, DialogOwner owner) override;
  // Quick Edit and Edit User Levels change the tables as the user works;
  // after a Cancel (0) the window puts them back.
  int RunQuickEdit(DialogOwner owner) override;
  int RunEditUserLevels(DialogOwner owner) override;
  void RunAbout(DialogOwner owner) override;

  // A tick of one of the open dialog's timers (window EDITING_DIALOG):
  // timer 2 repeats a held spin.
  void TimerTick(int timer);

  EditingState& State() { return state_; }

 private:
  PlatformServices services_;
  ProfileStore& settings_;
  ConversionData& data_;
  EditingState state_;
  RateLineWidgets* open_ = nullptr;  // the rate line of the dialog now open
};

}  // namespace tolvan
