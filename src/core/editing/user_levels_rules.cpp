// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/editing/user_levels_rules.h"

namespace tolvan {
namespace {

// Sorts a category's units by one bit of their level mask, sets or clears that bit for a named
// unit, and places the dialog's picture rows. A unit can be found by a search of the table or
// through a UnitIndex, which remembers positions and a stamp of the tables it was built from. Both
// ways change the mask through SetLevel and leave the order of the units alone.
constexpr int PICTURE_WIDTH = 24;
constexpr int PICTURE_HEIGHT = 22;

// a·U for a given in hundredths: U × (100 × a) ÷ 100, truncated.
int Times(int hundredths, int layoutScale) { return layoutScale * hundredths / 100; }

}  // namespace

UserLevelsChoice OpeningUserLevels(Category currentView, int currentLevel) {
  UserLevelsChoice c;
  c.category = currentView >= 0 && currentView < CATEGORY_COUNT ? currentView : 0;
  c.level = currentLevel >= 0 && currentLevel < 4 ? currentLevel : 0;
  return c;
}

LevelMask LevelBit(int level) { return static_cast<LevelMask>(1u << level); }

UserLevelLists FillUserLevelLists(const ConversionData& data, Category category, int level) {
  UserLevelLists lists;
  const LevelMask bit = LevelBit(level);
  for (const UnitRecord& u : data[category].units) {
    (u.levels & bit ? lists.inside : lists.outside).emplace_back(NameOf(u.name));
  }
  return lists;
}

namespace {

void SetLevel(UnitRecord& unit, int level, bool intoLevel) {
  LevelMask& levels = unit.levels;
  // With mask 5, moving into level 1 gives 7 and moving out of level 2 gives 1; the other levels'
  // bits stay as they were.
  levels = intoLevel ? LevelMask(levels | LevelBit(level)) : LevelMask(levels & ~LevelBit(level));
}

}  // namespace

bool MoveUnitLevel(ConversionData& data, Category category, int level, std::string_view name,
                   bool intoLevel) {
  const std::optional<int> unit = FindUnit(data, category, name);
  if (!unit) return false;
  SetLevel(data[category].units[size_t(*unit)], level, intoLevel);
  return true;
}

UnitIndex::UnitIndex(const ConversionData& data, Category category)
    : category_(category), stamp_(data.Stamp(category)) {
  const auto& units = data[category].units;
  first_.reserve(units.size());
  for (size_t i = 0; i < units.size(); ++i) {
    // emplace leaves an existing key alone, so a name at positions 2 and 5 is found at 2.
    first_.emplace(std::string(NameOf(units[i].name)), static_cast<int>(i));  // the first stays
  }
}

std::optional<int> UnitIndex::Find(std::string_view name) const {
  // The transparent hash and comparison let the view be looked up without building a std::string.
  const auto it = first_.find(name);
  if (it == first_.end()) return std::nullopt;
  return it->second;
}

bool MoveUnitLevel(ConversionData& data, Category category, int level, UnitIndex& index,
                   std::string_view name, bool intoLevel) {
  if (!index.Describes(data, category)) index = UnitIndex(data, category);
  const std::optional<int> unit = index.Find(name);
  if (!unit) return false;
  SetLevel(data[category].units[size_t(*unit)], level, intoLevel);
  // Without the new stamp the index would look outdated after its own move and be rebuilt on the
  // next one.
  index.stamp_ = data.Stamp(category);  // a mask changed: every unit keeps its place
  return true;
}

std::string UserLevelsCategoryText(Category category) {
  return "Category : " + std::string(CategorySectionName(category));
}

UserLevelsPlaces UserLevelsLayout(int s) {
  UserLevelsPlaces p;
  const int top = Times(39, s);
  const int grow = Times(14, s);
  p.categoryRow = {Times(16, s), top, CATEGORY_COUNT * PICTURE_WIDTH, PICTURE_HEIGHT};
  p.levelRow = {Times(343, s), top, 4 * PICTURE_WIDTH, PICTURE_HEIGHT};
  // The left and top margins are fixed at 7 pixels, while the right and bottom ones grow with the
  // scale. At scale 100 the row starts at (16, 39) and its frame is at (9, 32), 230 wide and 36
  // high.
  p.categoryFrame = {p.categoryRow.x - 7, top - 7, 216 + grow, PICTURE_HEIGHT + grow};
  p.levelFrame = {p.levelRow.x - 7, top - 7, 98 + grow, PICTURE_HEIGHT + grow};
  return p;
}

}  // namespace tolvan
