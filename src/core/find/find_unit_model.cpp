// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/find/find_unit_model.h"

#include <algorithm>

#include "core/settings/setting_keys.h"
#include "core/window/list_entry.h"

namespace tolvan {
namespace {

constexpr std::string_view DASH = " \xE2\x80\x94 ";  // " — "

// The literal breaks after \xB0 because a hex escape swallows every hex digit that follows it, and
// the F would be taken as one.
constexpr const char* HINT =
    "Type a unit's name or symbol (km, lb, \xC2\xB0"
    "F, USD), or a question such as 5 mi to km.";
constexpr const char* ANSWER_NOTE = "Enter shows this conversion in the window.";
constexpr const char* NO_LEVEL_NOTE = " (no user level you may choose shows it)";
constexpr const char* NO_LEVEL_BOTH_NOTE = " (no user level you may choose shows both)";

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAsciiAlnum(char c) {
  return IsAsciiDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Whether the text begins with a value, as a question does: the first word's
// first letter or digit is a digit ("5", "-40", "€100", "12:30"; not "m2").
// The text comes trimmed.
bool StartsWithValue(std::string_view text) {
  // Punctuation and the bytes of non-ASCII signs are passed over, so "€100" is judged by its 1 and
  // "m2" by its m. A first word with no ASCII letter or digit counts as no value.
  for (char c : text) {
    if (c == ' ' || c == '\t') break;
    if (IsAsciiAlnum(c)) return IsAsciiDigit(c);
  }
  return false;
}

std::string Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return std::string(text);
}

// Levels are stored from 0 but shown from 1, so level 0 reads "Level 1".
std::string LevelName(int level) { return "Level " + std::to_string(level + 1); }

std::string CountNote(std::size_t shown, bool more) {
  if (more) {
    return "More than " + std::to_string(FIND_ROW_LIMIT) + " units found; the first " +
           std::to_string(FIND_ROW_LIMIT) + " are listed.";
  }
  return shown == 1 ? "1 unit found." : std::to_string(shown) + " units found.";
}

}  // namespace

LevelMask AvailableLevels(const ProfileStore& settings) {
  LevelMask mask = 0;
  for (int level = 0; level < 4; ++level) {
    // Each level owns one bit: if only levels 0 and 2 read 1, the mask is 5.
    if (ReadSetting(settings, UserLevelsSetting(level)) == 1) mask |= LevelMask(1u << level);
  }
  return mask;
}

std::array<int, CATEGORY_COUNT> ViewLevels(const ProfileStore& settings, Category currentCategory,
                                           int currentLevel) {
  std::array<int, CATEGORY_COUNT> levels{};
  for (Category c = 0; c < CATEGORY_COUNT; ++c) {
    // The current category takes the level passed in, so its row matches the open view and not a
    // stored setting.
    levels[c] = c == currentCategory ? currentLevel : ReadViewUserLevel(settings, c, currentLevel);
  }
  return levels;
}

std::string UnitAndCategory(const FoundUnit& unit) {
  return unit.name + std::string(DASH) + std::string(CategorySectionName(unit.category));
}

FindUnitModel::FindUnitModel(const ConversionData& data, const FindIndex& index, FindView view)
    : data_(data), index_(index), view_(std::move(view)) {
  note_ = HINT;
}

int FindUnitModel::LevelFor(Category category, LevelMask shownIn) const {
  const int opened = category >= 0 && category < CATEGORY_COUNT ? view_.viewLevels[category] : 0;
  // The range test must come before the shift, since shifting by a negative level is undefined.
  // The view's own level wins if it shows the unit, even when availableLevels lacks it, so
  // choosing the row then switches nothing.
  if (opened >= 0 && opened <= 3 && (shownIn & (1u << opened)) != 0) return opened;
  // Otherwise the lowest level that both shows the unit and may be chosen. With the view at level
  // 0, shownIn 0b1100 and availableLevels 0b1011, only bit 3 is common, so the result is 3.
  for (int level = 0; level < 4; ++level) {
    if ((shownIn & view_.availableLevels & (1u << level)) != 0) return level;
  }
  return -1;
}

FindRow FindUnitModel::UnitRow(const FoundUnit& unit) const {
  FindRow row;
  row.kind = FindRow::Kind::Unit;
  row.unit = unit;
  row.level = LevelFor(unit.category, unit.levels);
  // A level of -1 is no switch; it gets its own note below.
  row.switchesLevel = row.level >= 0 && row.level != view_.viewLevels[unit.category];
  row.toAllowed = !IsClockOnlyEntry(unit.category, unit.name);
  row.text = UnitAndCategory(unit);
  if (row.level < 0) {
    row.text += NO_LEVEL_NOTE;
  } else if (row.switchesLevel) {
    row.text += " (switches to " + LevelName(row.level) + ")";
  }
  return row;
}

void FindUnitModel::SetText(std::string_view typed) {
  // Rows and answer are cleared together before any early return, so an answer never outlives its
  // row. Choose relies on this when it dereferences answer_.
  rows_.clear();
  answer_.reset();
  const std::string text = Trimmed(typed);
  if (text.empty()) {
    note_ = HINT;
    return;
  }
  AskContext context;
  context.find = FindSettings{view_.currentCategory, view_.currentLevel, view_.availableLevels};
  context.display = view_.display;
  context.currentTime = view_.currentTime;
  AskResult asked = Ask(text, data_, index_, context);
  if (asked.answer) {
    const AskAnswer& a = *asked.answer;
    FindRow row;
    row.kind = FindRow::Kind::Answer;
    row.unit = a.from;
    // One level has to show both units, so the masks are intersected: 0b0011 and 0b0110 leave only
    // level 1.
    row.level = LevelFor(a.category, a.from.levels & a.to.levels);
    row.switchesLevel = row.level >= 0 && row.level != view_.viewLevels[a.category];
    row.text = a.text;
    if (row.level < 0) {
      row.text += NO_LEVEL_BOTH_NOTE;
    } else if (row.switchesLevel) {
      row.text += " (switches to " + LevelName(row.level) + ")";
    }
    rows_.push_back(std::move(row));
    // `a` refers into asked.answer, so the move comes after its last use.
    answer_ = std::move(asked.answer);
    note_ = ANSWER_NOTE;
    return;
  }
  const bool question = StartsWithValue(text);
  // A refusal is shown only for text that starts with a value. "nautical mile" is also read by Ask
  // as two unit phrases, but its refusal is ignored and the name search below runs. NoQuestion
  // falls through as well, as with "5 mi", which lacks a second unit.
  if (question && asked.refusal != AskRefusal::NoQuestion) {
    // What the phrases could mean, each unit once.
    for (const FoundUnit& u : asked.candidates) {
      // The same unit can be a candidate for both phrases, so name and category together decide
      // whether it is already listed.
      const bool seen = std::any_of(rows_.begin(), rows_.end(), [&](const FindRow& r) {
        return r.unit.name == u.name && r.unit.category == u.category;
      });
      if (!seen && rows_.size() < FIND_ROW_LIMIT) rows_.push_back(UnitRow(u));
    }
    note_ = asked.reason;
    return;
  }
  const FindSettings settings{view_.currentCategory, view_.currentLevel, view_.availableLevels};
  // One unit beyond the limit is requested so that overflow shows without a full count: 101
  // results set `more` and are cut back to 100.
  std::vector<FoundUnit> found = index_.Find(text, settings, FIND_ROW_LIMIT + 1);
  const bool more = found.size() > FIND_ROW_LIMIT;
  if (more) found.resize(FIND_ROW_LIMIT);
  rows_.reserve(found.size());
  for (const FoundUnit& u : found) rows_.push_back(UnitRow(u));
  if (!rows_.empty()) {
    note_ = CountNote(rows_.size(), more);
  } else if (question) {
    // The search found nothing either, so the reason from Ask tells more than a failed name search
    // would.
    note_ = asked.reason;
  } else {
    note_ = "No unit's name or symbol contains '" + text + "'.";
  }
}

bool FindUnitModel::Allows(std::size_t row, FindSide side) const {
  if (row >= rows_.size()) return false;
  const FindRow& r = rows_[row];
  if (r.level < 0) return false;
  // An answer row ignores the side because it sets both lists; only a Unit row going to the To
  // list depends on toAllowed.
  return r.kind == FindRow::Kind::Answer || side == FindSide::From || r.toAllowed;
}

std::optional<UnitChoice> FindUnitModel::Choose(std::size_t row, FindSide side) const {
  if (!Allows(row, side)) return std::nullopt;
  const FindRow& r = rows_[row];
  UnitChoice choice;
  choice.level = r.level;
  if (r.kind == FindRow::Kind::Answer) {
    // answer_ is set here, since SetText adds an Answer row and stores its answer in the same
    // step.
    choice.category = answer_->category;
    choice.from = answer_->from.name;
    choice.to = answer_->to.name;
    choice.leftValue = answer_->valueText;
    return choice;
  }
  // Only the chosen side's name is filled in; the other name and leftValue keep their UnitChoice
  // defaults.
  choice.category = r.unit.category;
  (side == FindSide::From ? choice.from : choice.to) = r.unit.name;
  return choice;
}

}  // namespace tolvan
