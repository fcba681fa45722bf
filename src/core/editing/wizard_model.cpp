// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/editing/wizard_model.h"

#include "core/data/spelling.h"
#include "core/data/table_ops.h"
#include "core/editing/conversion_choice.h"
#include "core/editing/editing_texts.h"
#include "core/editing/rate_line.h"
#include "core/settings/user_levels.h"

namespace tolvan {

// Steps through the pages of the Add, Edit and Delete wizards and changes the conversion tables on
// OK. Enter fills shown_ from the working conversion and the tables; Collect takes the user's
// inputs back into the shared EditingState, using shown_ to know which page they belong to. Next
// and Back therefore collect before they enter another page. Ok collects the last page and hands
// over to the commit for the action, whose result says whether the wizard may close.
WizardModel::WizardModel(EditingState& state, EditingContext context)
    : state_(state), context_(context) {}

void WizardModel::Open(WizardAction action, Category view, int lastListChanged) {
  state_.wizardAction = action;
  state_.workingConversion = ConversionRecord{};
  // The category has to be set before AnnounceIfEmpty and Enter, which both read it from the
  // state.
  state_.wizardCategory = view >= 0 && view < CATEGORY_COUNT ? view : 0;
  lastListChanged_ = lastListChanged;
  AnnounceIfEmpty();
  Enter(1);
}

bool WizardModel::NextEnabled() const {
  return !context_.data[state_.wizardCategory].conversions.empty();
}

std::string WizardModel::CategoryLine() const {
  return "Category : " + std::string(CategorySectionName(state_.wizardCategory));
}

void WizardModel::AnnounceIfEmpty() const {
  if (NextEnabled()) return;
  context_.messages.Show(MessageRequest{MSG_NO_CONVERSIONS, PROGRAM_NAME, MsgIcon::None});
}

void WizardModel::ChooseCategory(Category k) {
  // The category can change only while its page is shown, since later pages hold names and
  // positions taken from the chosen category.
  if (shown_.page.kind != PageKind::CategoryChoice || k < 0 || k >= CATEGORY_COUNT) return;
  state_.wizardCategory = k;
  AnnounceIfEmpty();
}

void WizardModel::Enter(int page) {
  PageContent c;
  c.number = page;
  c.page = WizardPageOf(state_.wizardAction, page, state_.wizardCategory);
  c.last = page == WizardLastPage(state_.wizardAction);
  const ConversionRecord& w = state_.workingConversion;
  const Category cat = state_.wizardCategory;
  switch (c.page.kind) {
    case PageKind::CategoryChoice:
      break;
    case PageKind::NewUnitName:
      c.newUnitName = NameOf(w.from);
      break;
    case PageKind::ExistingUnit:
      c.firstName = NameOf(w.from);
      c.list = ExistingUnitNames(context_.data, cat);
      // Preselecting by the working conversion's second name brings an earlier choice back when
      // the user returns to this page.
      c.listSelection = PreselectExistingUnit(c.list, NameOf(w.to));
      break;
    case PageKind::Rate:
      c.firstName = NameOf(w.from);
      c.secondName = NameOf(w.to);
      // This text is also the reference Collect compares the box with, so it must stay in shown_
      // exactly as the box was filled.
      c.rateText = NumberBoxText(w.rate, BoxDigits::Wizard);
      c.offsetText = NumberBoxText(w.offset, BoxDigits::Wizard);
      break;
    case PageKind::ConversionChoice:
      c.list = ConversionEntries(context_.data, cat);
      c.listSelection =
          PreselectConversion(c.list, ReadRememberedPair(context_.settings, cat), lastListChanged_);
      break;
    case PageKind::Confirmation: {
      const auto& table = context_.data[cat].conversions;
      const int at = state_.selectedConversion;
      // A position outside the table leaves the confirmation text empty.
      if (at >= 0 && at < static_cast<int>(table.size())) {
        c.confirmation = DeleteConfirmationText(table[size_t(at)], cat);
      }
      break;
    }
  }
  shown_ = std::move(c);
}

// Stores the page's inputs even when it returns false, which happens only for an empty unit name.
// Back ignores the result and so keeps an emptied name, while Next refuses to go on.
bool WizardModel::Collect(const PageInputs& in) {
  ConversionRecord& w = state_.workingConversion;
  const Category cat = state_.wizardCategory;
  switch (shown_.page.kind) {
    case PageKind::CategoryChoice:
    case PageKind::Confirmation:
      return true;
    case PageKind::NewUnitName:
      SetName(w.from, in.newUnitName);
      return !in.newUnitName.empty();
    case PageKind::ExistingUnit:
      SetName(w.to, in.existingUnit);
      return !in.existingUnit.empty();
    case PageKind::Rate:
      // A box still showing the text it was filled with keeps the value
      // exactly; World Time has no rate.
      w.rate =
          cat == WORLD_TIME ? Extended(1) : ReadNumberBox(in.rateText, shown_.rateText, w.rate);
      w.offset = ReadNumberBox(in.offsetText, shown_.offsetText, w.offset);
      return true;
    case PageKind::ConversionChoice: {
      const auto& table = context_.data[cat].conversions;
      int at = in.conversionIndex;
      // Without a usable index from the user the preselected entry counts: index -1 with entry 4
      // preselected takes record 4. List positions are used as table positions, so the list must
      // follow the table's order.
      if (at < 0 || at >= static_cast<int>(table.size())) at = shown_.listSelection;
      if (at < 0 || at >= static_cast<int>(table.size())) return true;
      state_.selectedConversion = at;
      // Edit continues with a copy, so the table stays unchanged until OK. Delete needs only the
      // position here.
      if (state_.wizardAction == WizardAction::Edit) w = table[size_t(at)];
      return true;
    }
  }
  return true;
}

void WizardModel::Back(const PageInputs& inputs) {
  Collect(inputs);
  // On page 1 the inputs are collected but the page stays.
  if (shown_.number > 1) Enter(shown_.number - 1);
}

bool WizardModel::Next(const PageInputs& inputs) {
  if (shown_.last) return false;
  if (shown_.page.kind == PageKind::CategoryChoice && !NextEnabled()) return false;
  if (!Collect(inputs)) {
    context_.messages.Show(MessageRequest{MSG_NEED_UNIT_NAME, PROGRAM_NAME, MsgIcon::Information});
    return false;
  }
  Enter(shown_.number + 1);
  return true;
}

bool WizardModel::Ok(const PageInputs& inputs) {
  if (!shown_.last) return false;
  // The result can be ignored: the last page is a rate or confirmation page, and Collect returns
  // true for both.
  Collect(inputs);
  switch (state_.wizardAction) {
    case WizardAction::Add:
      return CommitAdd();
    case WizardAction::Edit:
      return CommitEdit();
    case WizardAction::Delete:
    default:
      return CommitDelete();
  }
}

bool WizardModel::CommitAdd() {
  const Category cat = state_.wizardCategory;
  auto& tables = context_.data[cat];
  // Must be read before AddConversion, which can put a first record into the table; the choice of
  // error text below depends on it.
  const bool wasEmpty = tables.conversions.empty();
  const AddOutcome added = AddConversion(context_.data, cat, state_.workingConversion,
                                         context_.countryCode, NewUnitMask(context_.settings));
  switch (added.result) {
    case AddResult::Added:
      return true;
    case AddResult::Exists: {
      const MsgAnswer answer = context_.messages.Show(
          MessageRequest{MSG_OVERWRITE_CONVERSION, PROGRAM_NAME, MsgIcon::None, MsgButtons::YesNo});
      if (answer == MsgAnswer::Yes) {
        // The working conversion still has the names as typed, so their spelling is normalised
        // before it replaces the record.
        ReplaceConversion(
            context_.data, cat, added.position,
            NormaliseConversionSpelling(state_.workingConversion, context_.countryCode));
      }
      // Either answer closes the wizard; without a Yes the existing record is kept.
      return true;
    }
    case AddResult::TableFull:
      // One result covers two limits, and the number of conversions tells which was reached.
      context_.messages.Error(static_cast<int>(tables.conversions.size()) >= MAX_CONVERSIONS
                                  ? MSG_CONVERSIONS_FULL
                                  : MSG_UNITS_FULL);
      return false;
    case AddResult::OutOfMemory:
    default:
      if (added.position >= 0) {
        context_.messages.Error(MSG_CANT_ALLOCATE_UNIT);  // the conversion stays
      } else {
        context_.messages.Error(wasEmpty ? MSG_CANT_ALLOCATE : MSG_CANT_ALLOCATE_MORE);
      }
      return false;
  }
}

bool WizardModel::CommitEdit() {
  // The names were copied from the table and the rate page changes only numbers, so no spelling
  // step is needed here.
  ReplaceConversion(context_.data, state_.wizardCategory, state_.selectedConversion,
                    state_.workingConversion);
  return true;
}

bool WizardModel::CommitDelete() {
  const Category cat = state_.wizardCategory;
  const auto& table = context_.data[cat].conversions;
  const int at = state_.selectedConversion;
  // Copied before the removal, after which this position no longer holds the record; the state
  // then still has the deleted conversion.
  if (at >= 0 && at < static_cast<int>(table.size())) state_.workingConversion = table[size_t(at)];
  if (!RemoveConversion(context_.data, cat, at)) {
    context_.messages.Error(MSG_CANT_REALLOCATE);
    return false;
  }
  return true;
}

}  // namespace tolvan
