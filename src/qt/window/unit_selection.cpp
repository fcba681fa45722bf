// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/window/unit_selection.h"

#include <QApplication>
#include <QStringList>
#include <algorithm>

#include "core/engine/path_search.h"
#include "core/platform/cursor.h"
#include "core/platform/help_topics.h"
#include "core/settings/profile_store.h"
#include "core/settings/setting_keys.h"
#include "core/settings/user_levels.h"
#include "core/window/commands.h"
#include "core/window/list_entry.h"
#include "core/window/live_rules.h"
#include "core/window/unit_lists.h"
#include "core/window/view_memory.h"
#include "qt/platform/program_text.h"
#include "qt/window/live_conversion.h"
#include "qt/window/world_clock.h"

namespace tolvan {

UnitSelection::UnitSelection(MainWindowState& state, MainControls& controls,
                             MainWindowServices& services, LiveConversion& live, WorldClock& clock)
    : state_(state), controls_(controls), services_(services), live_(live), clock_(clock) {}

// Brings the check marks and the pictures in line with state_, so it has to run after the category
// or level has been changed. The loop includes ALL_CATEGORIES itself, which is the last view and
// has its own command.
void UnitSelection::ShowCategoryAndLevel() {
  for (int v = 0; v <= ALL_CATEGORIES; ++v) {
    controls_.checkCommand(cmd::CATEGORY_FIRST + v, v == state_.currentCategory);
  }
  for (int l = 0; l < 4; ++l)
    controls_.checkCommand(cmd::LEVEL_FIRST + l, l == state_.currentLevel);
  if (controls_.repaintPictures) controls_.repaintPictures();
}

// The limit depends on the current view, so callers set currentCategory first.
void UnitSelection::ApplyEditLimits() {
  const int limit = state_.currentCategory == WORLD_TIME ? TIME_EDIT_LIMIT : NUMBER_EDIT_LIMIT;
  controls_.leftValue->SetTypingLimit(limit);
  controls_.rightValue->SetTypingLimit(limit);
}

// The text an entry shows; `ownBytes` tells whether the list keeps its
// bytes beside it: names whose bytes are not UTF-8 keep them in the entry,
// so that the unit is found again by its stored name.
static QString EntryText(std::string_view e, bool& ownBytes) {
  // Bytes below 0x80 are the same in Latin-1 and UTF-8, so such a name needs neither the slower
  // conversion nor the check that it survives the way back.
  const bool ascii =
      std::all_of(e.begin(), e.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (ascii) {
    ownBytes = false;
    return QString::fromLatin1(e.data(), qsizetype(e.size()));
  }
  QString text = ToQString(std::string(e));
  // A name that does not come back byte for byte cannot be looked up by its shown text, so the
  // caller must keep its bytes.
  ownBytes = ToStdString(text) != e;
  return text;
}

// The texts of both lists for the view's entries, in their order; made
// again only when the entries are. The right list is the left one without
// the clock entries.
const UnitSelection::ListTexts& UnitSelection::Texts(const EntryList& entries) {
  // Each view has its own cached texts, and a view number out of range shares noView_. The
  // generation read here belongs to the entries passed in, so lists_.Entries has to be called for
  // the view beforehand.
  const Category view = state_.currentCategory;
  ListTexts& texts = view >= 0 && view <= ALL_CATEGORIES ? texts_[size_t(view)] : noView_;
  const std::uint64_t generation = lists_.Generation(view);
  if (texts.generation == generation) return texts;
  texts = ListTexts{};
  QStringList& l = texts.left;
  QStringList& r = texts.right;
  l.reserve(qsizetype(entries.size()));
  r.reserve(qsizetype(entries.size()));
  for (size_t i = 0; i < entries.size(); ++i) {
    const std::string_view e = entries[i];
    const bool both = !IsClockOnlyEntry(view, e);
    bool ownBytes = false;
    const QString text = EntryText(e, ownBytes);
    // The sizes are read before the text is appended, so they are the rows it is about to get.
    // With a clock-only entry in row 1, the entry after it is left row 2 but right row 1; -1 marks
    // an entry the right list does not have.
    if (ownBytes) texts.bytesRows.emplace_back(int(l.size()), both ? int(r.size()) : -1);
    l.push_back(text);
    if (both) r.push_back(text);
  }
  texts.generation = generation;
  return texts;
}

// Fills both lists, one insertion each.
static void FillBoth(ListBox& left, ListBox& right, const EntryList& entries, const QStringList& l,
                     const QStringList& r, const std::vector<std::pair<int, int>>& bytesRows) {
  left.addItems(l);
  right.addItems(r);
  for (auto [leftRow, rightRow] : bytesRows) {
    const std::string bytes(entries[size_t(leftRow)]);
    left.SetRowBytes(leftRow, bytes);
    if (rightRow >= 0) right.SetRowBytes(rightRow, bytes);
  }
}

// A run of neighbouring rows taken out or put in costs about what refilling
// this many rows costs (measured on lists at capacity): with more runs than
// that allows, refilling the lists costs less.
static constexpr size_t ROWS_PER_EDIT_RUN = 16;

// Counts groups of consecutive rows in an ascending list: 2, 3, 4, 7 gives two runs, since only
// the first row and the 7 do not follow their predecessor.
static size_t Runs(const std::vector<int>& rows) {
  size_t runs = 0;
  for (size_t k = 0; k < rows.size(); ++k) runs += k == 0 || rows[k] != rows[k - 1] + 1;
  return runs;
}

// Turns the rows now shown into the new entries by removing and inserting only what differs. Each
// false is returned before either list is touched, so the caller can still refill both from
// scratch.
bool UnitSelection::EditInPlace(const EntryList& entries) {
  const Category view = state_.currentCategory;
  ListBox& left = *controls_.leftUnits;
  ListBox& right = *controls_.rightUnits;
  // The edit is worked out against the entries of the last fill, so it only fits if the lists
  // still show that view with the row counts noted then. Generation 0 means no fill has been
  // noted.
  if (shown_.generation == 0 || shown_.view != view || left.Count() != shown_.leftCount ||
      right.Count() != shown_.rightCount) {
    return false;
  }
  const EntryList* before = lists_.Made(view, shown_.generation);
  if (before == nullptr) return false;
  UnitListsEdit edit;
  // When the entries are the very same object the edit stays empty, and both lists keep their
  // rows.
  if (before != &entries) edit = EditBetween(*before, entries, view);
  // An empty list, before or after: the refill, as a fill always gave it.
  const size_t leftAfter = left.Count() - edit.left.removed.size() + edit.left.inserted.size();
  const size_t rightAfter = right.Count() - edit.right.removed.size() + edit.right.inserted.size();
  if (left.Count() == 0 || right.Count() == 0 || leftAfter == 0 || rightAfter == 0) return false;
  const size_t runs = Runs(edit.left.removed) + Runs(edit.left.inserted) +
                      Runs(edit.right.removed) + Runs(edit.right.inserted);
  // Three runs weigh as much as 48 rows: two lists of 20 rows each are refilled, while two of 30
  // are edited in place.
  if (runs * ROWS_PER_EDIT_RUN > leftAfter + rightAfter) return false;
  std::vector<std::pair<int, ListBox::Entry>> leftIn, rightIn;
  leftIn.reserve(edit.left.inserted.size());
  rightIn.reserve(edit.right.inserted.size());
  // Walks the right list's inserted rows in step with the left's. It moves on only for entries
  // that both lists show, so a clock-only entry must not use up a right row.
  size_t r = 0;
  for (int row : edit.left.inserted) {
    const std::string_view e = entries[size_t(row)];
    bool ownBytes = false;
    ListBox::Entry entry{EntryText(e, ownBytes), std::string(e)};
    // The right list gets its copy first, because the next line moves the entry away.
    if (!IsClockOnlyEntry(view, e)) rightIn.emplace_back(edit.right.inserted[r++], entry);
    leftIn.emplace_back(row, std::move(entry));
  }
  left.EditRows(edit.left.removed, leftIn);
  right.EditRows(edit.right.removed, rightIn);
  return true;
}

// Leaves no control with the keyboard focus (after a picture click).
static void DropFocus() {
  if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
}

void UnitSelection::SelectCategory(Category c, bool fromPicture) {
  if (fromPicture) state_.helpContext = topic::CATEGORY_PICTURE;
  // Saved before anything changes, since the selection is stored under the category and level that
  // are still current.
  SaveUnitSelection();
  if (c != state_.currentCategory) {
    state_.currentCategory = c;
    ShowCategoryAndLevel();
    FillUnitLists("", "");
    ApplyEditLimits();
  }
  if (fromPicture) DropFocus();
}

void UnitSelection::SelectLevel(int level, bool fromPicture) {
  if (fromPicture) state_.helpContext = topic::LEVEL_PICTURE;
  // As in SelectCategory, the old level's units have to be saved before currentLevel is replaced.
  SaveUnitSelection();
  if (level == state_.currentLevel) return;
  state_.currentLevel = ChooseVisibleLevel(services_.settings, level, state_.currentLevel);
  ShowCategoryAndLevel();
  FillUnitLists("", "");
  if (fromPicture) DropFocus();
}

void UnitSelection::SelectRecentConversion(const RecentSelection& entry) {
  // The pair being left is saved even when the chosen entry turns out to be empty; an empty entry
  // then changes nothing else.
  SaveUnitSelection();
  if (entry.from.empty()) return;
  state_.currentCategory = entry.view;
  state_.currentLevel = ChooseVisibleLevel(services_.settings, entry.level, state_.currentLevel);
  ShowCategoryAndLevel();
  FillUnitLists(entry.from, entry.to);
  controls_.leftUnits->SelectPrefix(-1, ToQString(entry.from));
  controls_.rightUnits->SelectPrefix(-1, ToQString(entry.to));
  ApplyEditLimits();
}

// The order matters: changing the category or level refills the lists and selects a pair, so the
// units are picked after that, and the value is typed last so that it is converted between the
// chosen units.
void UnitSelection::ApplyChoice(const UnitChoice& choice) {
  SelectCategory(choice.category);
  // Compared only now because the category's fill may have set the view's stored level, which can
  // already be the one wanted.
  if (choice.level != state_.currentLevel) SelectLevel(choice.level);
  if (!choice.from.empty()) PickUnit(true, choice.from);
  if (!choice.to.empty()) PickUnit(false, choice.to);
  if (choice.leftValue) live_.WriteTyped(Side::Left, *choice.leftValue);
  // The focus where the user's hand would be: in the left edit after typing
  // the value, else in the list the unit was chosen in.
  QWidget* focus = choice.leftValue       ? static_cast<QWidget*>(controls_.leftValue)
                   : !choice.from.empty() ? controls_.leftUnits
                                          : controls_.rightUnits;
  focus->setFocus(Qt::OtherFocusReason);
}

// Compares stored bytes rather than shown text and takes the first match; a name that is not in
// the list leaves the selection as it was.
void UnitSelection::PickUnit(bool leftList, const std::string& name) {
  ListBox& list = leftList ? *controls_.leftUnits : *controls_.rightUnits;
  for (int row = 0; row < list.Count(); ++row) {
    if (list.BytesAt(row) != name) continue;
    if (row == list.CurrentRow()) return;  // already selected: a click changes nothing
    list.SetCurrentRow(row);
    // Follows the row change because it saves and converts with whatever the lists have selected
    // at that moment.
    UnitChanged(leftList);
    return;
  }
}

void UnitSelection::FillUnitLists(const std::string& preferredFrom,
                                  const std::string& preferredTo) {
  services_.cursor.ShowWait();
  // Measured against the last fill, not the caller's request, so a level change within a view
  // keeps its values while a new view starts afresh.
  const bool viewChanged = state_.currentCategory != state_.lastFilledCategory;
  if (viewChanged) {
    state_.currentLevel =
        ReadViewUserLevel(services_.settings, state_.currentCategory, state_.currentLevel);
    ShowCategoryAndLevel();
  }
  ListBox& left = *controls_.leftUnits;
  ListBox& right = *controls_.rightUnits;
  // Read before the rows change, so that the end of the fill can tell whether the selected units
  // are still the same.
  const std::string fromBefore = left.CurrentBytes();
  const std::string toBefore = right.CurrentBytes();
  left.setUpdatesEnabled(false);
  right.setUpdatesEnabled(false);
  // Kept from the last fill of the view while its tables are unchanged.
  const EntryList& entries =
      lists_.Entries(std::as_const(services_.data), state_.currentCategory, state_.currentLevel);
  if (!EditInPlace(entries)) {
    left.ResetContent();
    right.ResetContent();
    const ListTexts& texts = Texts(entries);
    FillBoth(left, right, entries, texts.left, texts.right, texts.bytesRows);
  }
  // Notes what the lists now hold; the next EditInPlace relies on it, so it must be updated after
  // an edit as well as after a refill.
  shown_.generation = lists_.Generation(state_.currentCategory);
  shown_.view = state_.currentCategory;
  shown_.leftCount = left.Count();
  shown_.rightCount = right.Count();
  left.setUpdatesEnabled(true);
  right.setUpdatesEnabled(true);

  const ViewMemory memory =
      ReadViewMemory(services_.settings, state_.currentCategory, state_.currentLevel);
  const PairSelection pair = SelectPair(entries, state_.currentCategory, preferredFrom, preferredTo,
                                        memory.from, memory.to);
  left.SetCurrentRow(pair.left);
  right.SetCurrentRow(pair.right);

  const std::string from = left.CurrentBytes();
  const std::string to = right.CurrentBytes();
  // The path search needs a real category. In the view of all categories it comes from the left
  // entry, and falls back to 0 when a side has no selection or the entry yields none.
  Category working = state_.currentCategory;
  if (working == ALL_CATEGORIES) {
    working = (from.empty() || to.empty()) ? 0 : EntryCategory(ALL_CATEGORIES, from);
    if (working < 0) working = 0;
  }
  const bool linked = left.Count() > 0 && PathExists(services_.data, working,
                                                     EntryUnitName(state_.currentCategory, from),
                                                     EntryUnitName(state_.currentCategory, to));
  const bool worldTime = state_.currentCategory == WORLD_TIME || working == WORLD_TIME;
  // Only units joined by a conversion path can be used; otherwise both sides are disabled and the
  // clock is not started here.
  if (linked) {
    live_.EnableSides(true);
    for (Side s : {Side::Left, Side::Right}) {
      if (live_.Text(s) == NONE_TEXT) live_.WriteTyped(s, "0");
    }
    if (viewChanged) {
      live_.WriteTyped(Side::Left, "0");
      live_.WriteTyped(Side::Right, "0");
    } else if (from != fromBefore || to != toBefore) {
      // The values stay with the view, but not beside other units: the
      // right side is converted again from the left value.
      live_.WriteTyped(Side::Left, live_.Text(Side::Left));
    }
    if (worldTime) clock_.Start();
  } else {
    live_.EnableSides(false);
    live_.WriteTyped(Side::Left, std::string(NONE_TEXT));
    live_.WriteTyped(Side::Right, std::string(NONE_TEXT));
  }
  // Comes after both branches, so a newly entered view starts at zero whatever they wrote, as do
  // two empty sides. Times use 0:00, also when the view of all categories has a world time unit
  // selected.
  if (viewChanged || (live_.Text(Side::Left).empty() && live_.Text(Side::Right).empty())) {
    const std::string zero = worldTime ? "0:00" : "0";
    live_.WriteTyped(Side::Left, zero);
    live_.WriteTyped(Side::Right, zero);
  }
  services_.cursor.ShowArrow();
  // Set last, because viewChanged compares against it and the next fill must see this view as the
  // filled one.
  state_.lastFilledCategory = state_.currentCategory;
}

void UnitSelection::SaveUnitSelection() {
  const std::string from = controls_.leftUnits->CurrentBytes();
  const std::string to = controls_.rightUnits->CurrentBytes();
  // A pair is saved only when both lists have a selection, so an empty list never overwrites the
  // stored one.
  if (from.empty() || to.empty()) return;
  // UnitChanged calls this with the wait cursor already showing and still has its conversion to
  // do, so the arrow returns only if the wait began here.
  const bool waitBefore = services_.cursor.WaitShowing();
  services_.cursor.ShowWait();
  std::optional<ViewMemory> memory =
      SelectionToSave(services_.data, state_.currentCategory, state_.currentLevel, from, to);
  if (!waitBefore) services_.cursor.ShowArrow();
  if (memory) WriteViewMemory(services_.settings, state_.currentCategory, *memory);
}

void UnitSelection::UnitChanged(bool leftList) {
  // Changes that arrive while the live conversion is itself updating the sides are ignored, so
  // they do not set off another conversion.
  if (live_.UpdatingSides()) return;
  state_.lastListChanged = leftList ? 1 : 0;
  services_.cursor.ShowWait();
  const bool sourceLeft = UnitChangeSourceIsLeft(leftList, state_.display.changeSelectedUnit != 0,
                                                 live_.Entry(Side::Left));
  SaveUnitSelection();
  live_.UnitChangeConversion(sourceLeft ? Side::Left : Side::Right, leftList);
  services_.cursor.ShowArrow();
}

void UnitSelection::MoveFocus(bool forward) {
  QWidget* order[4] = {controls_.leftValue, controls_.rightValue, controls_.leftUnits,
                       controls_.rightUnits};
  QWidget* focus = QApplication::focusWidget();
  int at = -1;
  for (int i = 0; i < 4; ++i) {
    if (order[i] == focus) at = i;
  }
  QWidget* next;
  // Going forward, the last control wraps to the first: (3 + 1) % 4 is 0. If the focus is on none
  // of the four, forward starts at the left value and backward at the right list.
  if (forward) {
    next = at < 0 ? order[0] : order[(at + 1) % 4];
  } else {
    // Indexed by the present position, this gives the one before it, with 0 wrapping to 3.
    static constexpr int back[4] = {3, 0, 1, 2};
    next = at < 0 ? order[3] : order[back[at]];
  }
  next->setFocus(Qt::TabFocusReason);
}

}  // namespace tolvan
