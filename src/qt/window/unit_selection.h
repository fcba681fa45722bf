// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Category, user level and unit selection: filling the two unit lists,
// remembering each view's pair, the unit-change rule and Tab movement.
#include <QStringList>
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/data/categories.h"
#include "core/window/unit_choice.h"
#include "core/window/unit_lists.h"
#include "qt/window/main_controls.h"
#include "qt/window/window_state.h"

namespace tolvan {

class LiveConversion;
class WorldClock;

// One entry of the recently used conversions.
struct RecentSelection {
  std::string from;  // list entries (with tags in All Categories)
  std::string to;
  int level = 0;      // 0..3
  Category view = 0;  // 0..9
};

class UnitSelection {
 public:
  UnitSelection(MainWindowState& state, MainControls& controls, MainWindowServices& services,
                LiveConversion& live, WorldClock& clock);

  // Commands 1031..1040 and clicks on the category pictures.
  void SelectCategory(Category c, bool fromPicture = false);
  // Commands 1041..1044 and clicks on the level pictures.
  void SelectLevel(int level, bool fromPicture = false);
  // Refills both lists for the current view and level, selects a pair and
  // prepares both value edits.
  void FillUnitLists(const std::string& preferredFrom, const std::string& preferredTo);
  // Remembers the selected pair and the level in the current view's section.
  void SaveUnitSelection();
  // Jumps to a recently used conversion (commands 1114..1118); moving the
  // entry to the top of the list is the recent list's own business.
  void SelectRecentConversion(const RecentSelection& entry);
  // Shows what Find Unit chose, step by step as the user would choose it:
  // the category, the level, the unit of each list, the left value.
  void ApplyChoice(const UnitChoice& choice);
  // The user changed the selection of a list.
  void UnitChanged(bool leftList);
  // Tab (forward) and Shift+Tab.
  void MoveFocus(bool forward);
  // 5 characters in World Time, 18 otherwise.
  void ApplyEditLimits();
  // Updates the menu check marks and redraws the pictures.
  void ShowCategoryAndLevel();

 private:
  // What the two lists are filled with for one view, made from the entries
  // of one generation of lists_.
  struct ListTexts {
    std::uint64_t generation = 0;
    QStringList left, right;
    std::vector<std::pair<int, int>> bytesRows;  // (left row, right row or -1)
  };
  const ListTexts& Texts(const EntryList& entries);
  // When the lists show the current view already, at another generation
  // or the same: takes out and puts in only the entries that differ.
  // False (the lists untouched) when they show something else, or when
  // refilling them costs less.
  bool EditInPlace(const EntryList& entries);
  // Selects the unit in the list as a click on it does.
  void PickUnit(bool leftList, const std::string& name);

  MainWindowState& state_;
  MainControls& controls_;
  MainWindowServices& services_;
  LiveConversion& live_;
  WorldClock& clock_;
  UnitListMemory lists_;
  std::array<ListTexts, ALL_CATEGORIES + 1> texts_;
  // What the two lists hold since the last fill.
  struct Shown {
    std::uint64_t generation = 0;  // of lists_; 0: nothing known
    Category view = -1;
    int leftCount = 0, rightCount = 0;
  };
  Shown shown_;
  ListTexts noView_;  // no entries
};

}  // namespace tolvan
