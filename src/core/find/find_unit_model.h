// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of the Find Unit dialog: the rows that follow each keystroke in
// its box (the units found, or the answer to a typed question), the line
// under them, and what choosing a row for the From or the To list asks the
// main window to show.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/conversion_data.h"
#include "core/find/find_index.h"
#include "core/find/question.h"
#include "core/window/display_settings.h"
#include "core/window/unit_choice.h"

namespace tolvan {

class ProfileStore;

// Rows the box lists at most; the line under them says when there are more.
inline constexpr std::size_t FIND_ROW_LIMIT = 100;

// The main window as the dialog opens over it.
struct FindView {
  Category currentCategory = 0;  // 0..9
  int currentLevel = 0;          // 0..3
  LevelMask availableLevels = ALL_LEVELS;
  // The level each category's view shows once it is chosen (the view's
  // own remembered level; currentLevel for the current view).
  std::array<int, CATEGORY_COUNT> viewLevels{};
  DisplaySettings display;
  std::string currentTime;  // the clock, "hh:mm"
};

// The levels the user may choose: those whose UserLevels key reads 1.
LevelMask AvailableLevels(const ProfileStore& settings);
// FindView::viewLevels from the settings, as a category change reads them.
std::array<int, CATEGORY_COUNT> ViewLevels(const ProfileStore& settings, Category currentCategory,
                                           int currentLevel);

enum class FindSide { From, To };

struct FindRow {
  enum class Kind {
    Answer,  // the answer to the typed question ("5 Mile = 8.04672 Kilometre")
    Unit,    // a unit found, or a candidate of an ambiguous question
  };
  Kind kind = Kind::Unit;
  std::string text;  // as the list shows it: "Kilometre — Distance"
  FoundUnit unit;    // a Unit row's unit
  // The level the window shows once the row is chosen; -1 when no level the
  // user may choose shows it (the row cannot be chosen).
  int level = -1;
  bool switchesLevel = false;  // level is not the one the category's view shows
  bool toAllowed = true;       // the To list can hold it (never the clock unit)
};

class FindUnitModel {
 public:
  // `index` must have been built from `data`; both outlive the model.
  FindUnitModel(const ConversionData& data, const FindIndex& index, FindView view);

  // The box's text changed: the rows and the line under them follow it.
  void SetText(std::string_view text);

  const std::vector<FindRow>& Rows() const { return rows_; }
  // What the line under the list says: a hint, how many units were found,
  // or why a typed question has no answer.
  const std::string& Note() const { return note_; }
  // The answer the first row shows, when the text reads as a question.
  const std::optional<AskAnswer>& Answer() const { return answer_; }

  // Whether the row can be chosen for that side.
  bool Allows(std::size_t row, FindSide side) const;
  // What choosing the row asks the window to show: a unit in its category
  // with it in the From (Enter) or the To list (Shift+Enter), the other
  // list as the category change leaves it; the answer row sets both units
  // and the left value whichever side. Nothing for a row that cannot be
  // chosen.
  std::optional<UnitChoice> Choose(std::size_t row, FindSide side) const;

 private:
  int LevelFor(Category category, LevelMask shownIn) const;
  FindRow UnitRow(const FoundUnit& unit) const;

  const ConversionData& data_;
  const FindIndex& index_;
  FindView view_;
  std::vector<FindRow> rows_;
  std::optional<AskAnswer> answer_;
  std::string note_;
};

// "Kilometre — Distance": a unit and its category as the rows and
// tolvan-tool name them.
std::string UnitAndCategory(const FoundUnit& unit);

}  // namespace tolvan
