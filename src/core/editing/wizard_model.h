// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The wizards Add, Edit and Delete without their window: the pages in
// order, what each shows, what it collects into the working conversion and
// the change each action makes to the tables on OK.
#include <string>
#include <vector>

#include "core/data/conversion_data.h"
#include "core/editing/editing_state.h"
#include "core/editing/wizard_pages.h"
#include "core/platform/message_box.h"

namespace tolvan {

class ProfileStore;

// What the editing dialogs work on.
struct EditingContext {
  ConversionData& data;
  const ProfileStore& settings;  // remembered pairs, the levels of new units
  MessageBoxes& messages;
  int countryCode = 0;  // the spelling of new names
};

// What the user left in the page's controls.
struct PageInputs {
  std::string newUnitName;   // Add, page 2
  std::string existingUnit;  // Add, page 3: the box's text
  std::string rateText;      // rate page
  std::string offsetText;    // rate page
  int conversionIndex = -1;  // Edit and Delete, page 2
};

// What the page shows when it opens.
struct PageContent {
  WizardPage page;
  int number = 1;
  bool last = false;  // OK instead of Next
  std::string newUnitName;
  std::vector<std::string> list;  // existing units or conversions
  int listSelection = -1;
  std::string firstName;  // rate page; Add page 3 beside the box
  std::string secondName;
  std::string rateText;
  std::string offsetText;
  std::string confirmation;
};

class WizardModel {
 public:
  WizardModel(EditingState& state, EditingContext context);

  // Opens on page 1 for `action` over the window's view (All Categories
  // starts in Currency & Commodities). An empty category is announced.
  void Open(WizardAction action, Category view, int lastListChanged);

  WizardAction Action() const { return state_.wizardAction; }
  Category CategoryShown() const { return state_.wizardCategory; }
  const PageContent& Shown() const { return shown_; }
  int Page() const { return shown_.number; }
  // Next can be used: the category has conversions.
  bool NextEnabled() const;
  // "Category : " and the category's name.
  std::string CategoryLine() const;

  // Page 1: the user chose category k; an empty one is announced.
  void ChooseCategory(Category k);
  // Back keeps what the page holds, whatever it holds.
  void Back(const PageInputs& inputs);
  // False when the page refuses (an empty name; the user is told) or Next
  // cannot be used.
  bool Next(const PageInputs& inputs);
  // OK on the last page: true when the wizard closes, false when it stays
  // open after a failure it reported.
  bool Ok(const PageInputs& inputs);

 private:
  bool Collect(const PageInputs& inputs);
  void Enter(int page);
  void AnnounceIfEmpty() const;
  bool CommitAdd();
  bool CommitEdit();
  bool CommitDelete();

  EditingState& state_;
  EditingContext context_;
  int lastListChanged_ = 0;
  PageContent shown_;
};

}  // namespace tolvan
