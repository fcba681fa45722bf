// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the editing dialogs share while one of them is open: the wizard's
// action and category, the conversion being built or changed, and the
// conversion chosen in a list.
#include "core/data/categories.h"
#include "core/data/conversion_data.h"

namespace tolvan {

enum class WizardAction { Add = 0, Edit = 1, Delete = 2 };

struct EditingState {
  WizardAction wizardAction = WizardAction::Add;
  Category wizardCategory = 0;
  ConversionRecord workingConversion{};
  int selectedConversion = -1;  // position in the category's table, -1 none
};

}  // namespace tolvan
