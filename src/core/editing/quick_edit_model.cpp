// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/editing/quick_edit_model.h"

#include "core/data/table_ops.h"
#include "core/editing/conversion_choice.h"
#include "core/editing/editing_texts.h"

namespace tolvan {

// Keeps the Quick Edit dialog's list, names and box texts in step with the shared EditingState,
// and edits the data tables directly. Opening, changing category and deleting all go through Fill,
// which rebuilds the list and selects an entry, and then ShowConversion, which refreshes what is
// shown. Store writes the boxes to whichever record is selected at that moment, so it has to run
// before the selection or the category moves. The list is empty until Open has run.
QuickEditModel::QuickEditModel(EditingState& state, EditingContext context)
    : state_(state), context_(context) {}

void QuickEditModel::Open(Category view, int lastListChanged) {
  lastListChanged_ = lastListChanged;
  // A view outside the categories falls back to CURRENCY, so the later lookups by wizardCategory
  // have a valid index.
  state_.wizardCategory = view >= 0 && view < CATEGORY_COUNT ? view : CURRENCY;
  Fill();
}

std::string QuickEditModel::CategoryLine() const {
  return "Category : " + std::string(CategorySectionName(state_.wizardCategory));
}

bool QuickEditModel::HasConversions() const {
  const auto& table = context_.data[state_.wizardCategory].conversions;
  // Tests the selection and not just the table size, because ShowConversion and Store index the
  // table with it. An empty category has the selection -1.
  return state_.selectedConversion >= 0 &&
         state_.selectedConversion < static_cast<int>(table.size());
}

void QuickEditModel::Fill() {
  const Category cat = state_.wizardCategory;
  entries_ = ConversionEntries(context_.data, cat);
  // An entry's index is the record's position, so the result is usable as the selection without
  // conversion.
  state_.selectedConversion =
      PreselectConversion(entries_, ReadRememberedPair(context_.settings, cat), lastListChanged_);
  ShowConversion();
}

void QuickEditModel::ShowConversion() {
  if (HasConversions()) {
    state_.workingConversion =
        context_.data[state_.wizardCategory].conversions[size_t(state_.selectedConversion)];
    const ConversionRecord& w = state_.workingConversion;
    // Kept so that Store can later tell an edited box from one left as it was filled.
    shownTexts_ = {NumberBoxText(w.rate, BoxDigits::QuickEdit),
                   NumberBoxText(w.offset, BoxDigits::QuickEdit)};
    firstName_ = NameOf(w.from);
    secondName_ = NameOf(w.to);
  } else {
    // Clears the previous conversion, so its names and numbers don't linger when the category is
    // empty.
    state_.workingConversion = ConversionRecord{};
    shownTexts_ = {"0", "0"};
    firstName_.clear();
    secondName_.clear();
  }
}

void QuickEditModel::Store(const NumberTexts& boxes) {
  if (!HasConversions()) return;
  const ConversionRecord& r =
      context_.data[state_.wizardCategory].conversions[size_t(state_.selectedConversion)];
  // Only a box whose text the user changed is read back: a shown value
  // keeps every digit it has.
  const Extended rate = ReadNumberBox(boxes.rate, shownTexts_.rate, r.rate);
  // Both numbers are read into locals before the record is written, and each falls back on its own
  // stored value, so editing one box leaves the other number exact.
  const Extended offset = ReadNumberBox(boxes.offset, shownTexts_.offset, r.offset);
  SetConversionNumbers(context_.data, state_.wizardCategory, state_.selectedConversion, rate,
                       offset);
}

void QuickEditModel::ChooseConversion(int index, const NumberTexts& boxes) {
  // Checked before Store, so an invalid index leaves the record unchanged as well as the
  // selection.
  if (index < 0 || index >= static_cast<int>(entries_.size())) return;
  // Must come before the new index is set, or the old boxes would be written into the newly chosen
  // record.
  Store(boxes);
  state_.selectedConversion = index;
  ShowConversion();
}

void QuickEditModel::ChooseCategory(Category k, const NumberTexts& boxes) {
  if (k < 0 || k >= CATEGORY_COUNT) return;
  // Uses the old category and selection, so it has to come before both are replaced.
  Store(boxes);
  state_.wizardCategory = k;
  Fill();
}

void QuickEditModel::Delete() {
  if (!HasConversions()) return;
  if (!RemoveConversion(context_.data, state_.wizardCategory, state_.selectedConversion)) {
    context_.messages.Error(MSG_CANT_REALLOCATE);
    return;
  }
  // The old index now means the following record or none, so the list and selection are built
  // afresh. The boxes weren't stored, as their record is gone.
  Fill();
}

void QuickEditModel::DeleteAll() {
  if (context_.data[state_.wizardCategory].conversions.empty()) return;
  RemoveAllConversions(context_.data, state_.wizardCategory);
  // With no conversions left, the selection becomes -1, the names are empty and both boxes show
  // "0".
  Fill();
}

// Only the current boxes are still pending; earlier edits and deletions are already in the tables.
void QuickEditModel::Ok(const NumberTexts& boxes) { Store(boxes); }

}  // namespace tolvan
