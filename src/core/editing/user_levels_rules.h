// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of Edit User Levels without its window: which category and
// level it opens on, which unit goes into which list, moving a unit into or
// out of the level, and where its picture rows and their frames go.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/data/categories.h"
#include "core/data/conversion_data.h"
#include "core/platform/geometry.h"

namespace tolvan {

// The category and level the dialog opens on: the main window's view (the
// first category when the view is All Categories) and its current level.
struct UserLevelsChoice {
  Category category = 0;
  int level = 0;  // 0..3
};
UserLevelsChoice OpeningUserLevels(Category currentView, int currentLevel);

// The level's bit in a LevelMask (1, 2, 4, 8 for levels 0..3).
LevelMask LevelBit(int level);

// The names of the category's units, in table order: those without the
// level's bit ("Units in category") and those with it ("Units in user
// level"). Units that no conversion uses are listed too.
struct UserLevelLists {
  std::vector<std::string> outside;
  std::vector<std::string> inside;
};
UserLevelLists FillUserLevelLists(const ConversionData& data, Category category, int level);

// Moves the first unit of that name into the level (sets its bit) or out of
// it (clears the bit). False, and no mask changed, when the category has no
// unit of that name.
bool MoveUnitLevel(ConversionData& data, Category category, int level, std::string_view name,
                   bool intoLevel);

// The position of the first unit of each name in one category's unit table,
// found without a walk through the table: made once for the many moves of a
// dialog, in which only the units' masks change.
class UnitIndex {
 public:
  UnitIndex(const ConversionData& data, Category category);
  std::optional<int> Find(std::string_view name) const;
  // Whether it still describes that category of `data`.
  bool Describes(const ConversionData& data, Category category) const {
    return category == category_ && data.Unchanged(stamp_, category);
  }

 private:
  friend bool MoveUnitLevel(ConversionData&, Category, int, UnitIndex&, std::string_view, bool);
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };
  Category category_;
  TablesStamp stamp_;
  std::unordered_map<std::string, int, NameHash, std::equal_to<>> first_;
};

// MoveUnitLevel with the unit found through `index`. An index that no longer
// describes the category (its tables changed otherwise) is made again first.
bool MoveUnitLevel(ConversionData& data, Category category, int level, UnitIndex& index,
                   std::string_view name, bool intoLevel);

// The text beside the pictures: "Category : " and the category's name.
std::string UserLevelsCategoryText(Category category);

// Pixel places at a layout scale U: the nine category pictures from
// (0.16U, 0.39U), the four level pictures from (3.43U, 0.39U), each 24 × 22,
// and the black frames around the two rows.
struct UserLevelsPlaces {
  Rect categoryRow;
  Rect levelRow;
  Rect categoryFrame;
  Rect levelFrame;
};
UserLevelsPlaces UserLevelsLayout(int layoutScale);

}  // namespace tolvan
