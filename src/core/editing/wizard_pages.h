// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pages of the three wizards: their order, texts, help topics and what
// each page holds.
#include <string_view>

#include "core/data/categories.h"
#include "core/editing/editing_state.h"

namespace tolvan {

enum class PageKind {
  CategoryChoice,    // the row of category pictures
  NewUnitName,       // Add: the name of the new unit
  ExistingUnit,      // Add: the unit it converts to
  Rate,              // Add and Edit: rate and offset
  ConversionChoice,  // Edit and Delete: the conversion list
  Confirmation,      // Delete: the conversion in words
};

struct WizardPage {
  int titleString = 0;        // string table number of the title
  int instructionString = 0;  // string table number of the instruction
  int helpTopic = 0;          // helpContext while the page is shown
  PageKind kind = PageKind::CategoryChoice;
};

// 4 for Add, 3 for Edit and Delete.
int WizardLastPage(WizardAction action);
// Page 1 .. WizardLastPage(action); the category decides the rate page's
// instruction in Add. A page outside the range is taken as the nearest one.
WizardPage WizardPageOf(WizardAction action, int page, Category category);
std::string_view WizardCaption(WizardAction action);

}  // namespace tolvan
