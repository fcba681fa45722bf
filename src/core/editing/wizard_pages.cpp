// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/editing/wizard_pages.h"

#include <algorithm>

#include "core/editing/editing_texts.h"
#include "core/platform/help_topics.h"

namespace tolvan {

// Describes each wizard page by its string numbers, help topic and kind, and gives the caption of
// each wizard. WizardPageOf limits the page with WizardLastPage before using it as a table index,
// so the last page numbers and the lengths of the tables must agree. An action value outside the
// enum is treated as Delete throughout.
int WizardLastPage(WizardAction action) { return action == WizardAction::Add ? 4 : 3; }

WizardPage WizardPageOf(WizardAction action, int page, Category category) {
  page = std::clamp(page, 1, WizardLastPage(action));
  switch (action) {
    case WizardAction::Add: {
      // Entry page - 1 in both tables belongs to the same page, so a new page needs an entry in
      // each, at the same place.
      static constexpr int kTopics[] = {topic::ADD_CATEGORY_PAGE, topic::ADD_NEW_UNIT_PAGE,
                                        topic::ADD_EXISTING_UNIT_PAGE, topic::ADD_RATE_PAGE};
      static constexpr PageKind kKinds[] = {PageKind::CategoryChoice, PageKind::NewUnitName,
                                            PageKind::ExistingUnit, PageKind::Rate};
      // Page 2 gives title 51 and instruction 56. Page 4 would give 58, which stays for categories
      // other than the two below.
      int instruction = 54 + page;
      if (page == 4 && category == CURRENCY) instruction = 74;
      if (page == 4 && category == WORLD_TIME) instruction = 75;
      return {49 + page, instruction, kTopics[page - 1], kKinds[page - 1]};
    }
    case WizardAction::Edit: {
      static constexpr int kTopics[] = {topic::EDIT_CATEGORY_PAGE, topic::EDIT_CONVERSION_PAGE,
                                        topic::EDIT_RATE_PAGE};
      static constexpr PageKind kKinds[] = {PageKind::CategoryChoice, PageKind::ConversionChoice,
                                            PageKind::Rate};
      // Page 3 gives title 62 and instruction 66, whatever the category.
      return {59 + page, 63 + page, kTopics[page - 1], kKinds[page - 1]};
    }
    case WizardAction::Delete:
    default: {
      static constexpr int kTopics[] = {topic::DELETE_CATEGORY_PAGE, topic::DELETE_CONVERSION_PAGE,
                                        topic::DELETE_CONFIRMATION_PAGE};
      static constexpr PageKind kKinds[] = {PageKind::CategoryChoice, PageKind::ConversionChoice,
                                            PageKind::Confirmation};
      // Page 3 gives title 70 and instruction 73.
      return {67 + page, 70 + page, kTopics[page - 1], kKinds[page - 1]};
    }
  }
}

std::string_view WizardCaption(WizardAction action) {
  switch (action) {
    case WizardAction::Add:
      return CAPTION_ADD_WIZARD;
    case WizardAction::Edit:
      return CAPTION_EDIT_WIZARD;
    case WizardAction::Delete:
    default:
      return CAPTION_DELETE_WIZARD;
  }
}

}  // namespace tolvan
