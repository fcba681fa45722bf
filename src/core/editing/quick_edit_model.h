// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Quick Edit without its window: the category and conversion shown, the
// rate and offset stored back, Delete and Delete All. Every change goes
// into the tables at once; the main window puts them back after a Cancel
// (core/window/tables_before_command.h).
#include <string>
#include <vector>

#include "core/data/conversion_data.h"
#include "core/editing/editing_state.h"
#include "core/editing/rate_line.h"
#include "core/editing/wizard_model.h"

namespace tolvan {

// The texts of the two number boxes.
struct NumberTexts {
  std::string rate;
  std::string offset;
};

class QuickEditModel {
 public:
  QuickEditModel(EditingState& state, EditingContext context);

  // Opens over the window's view (All Categories shows Currency &
  // Commodities) with the remembered pair's conversion chosen.
  void Open(Category view, int lastListChanged);

  Category CategoryShown() const { return state_.wizardCategory; }
  std::string CategoryLine() const;
  RateLineParts Parts() const { return RateLinePartsFor(state_.wizardCategory); }
  const std::vector<std::string>& Entries() const { return entries_; }
  int Selection() const { return HasConversions() ? state_.selectedConversion : -1; }
  bool HasConversions() const;
  // The shown conversion's names and the texts its boxes were filled with
  // (empty names and "0" for an empty category).
  const std::string& FirstName() const { return firstName_; }
  const std::string& SecondName() const { return secondName_; }
  const NumberTexts& ShownTexts() const { return shownTexts_; }

  // The user chose another conversion or category: the boxes are stored
  // into the conversion shown so far first.
  void ChooseConversion(int index, const NumberTexts& boxes);
  void ChooseCategory(Category k, const NumberTexts& boxes);
  // Removes the shown conversion (and the units no other conversion uses),
  // or every conversion of the category (its units stay). Nothing happens
  // in an empty category.
  void Delete();
  void DeleteAll();
  // OK stores the boxes.
  void Ok(const NumberTexts& boxes);

 private:
  void Store(const NumberTexts& boxes);
  void Fill();
  void ShowConversion();

  EditingState& state_;
  EditingContext context_;
  int lastListChanged_ = 0;
  std::vector<std::string> entries_;
  std::string firstName_;
  std::string secondName_;
  NumberTexts shownTexts_;
};

}  // namespace tolvan
