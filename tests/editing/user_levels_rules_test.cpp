// SPDX-License-Identifier: GPL-3.0-or-later
// Edit User Levels' rules: the category and level it opens on, the two
// lists, moving units in and out of a level, and the places of its rows.
#include "core/editing/user_levels_rules.h"

#include <gtest/gtest.h>

namespace tolvan {
namespace {

ConversionData Units(std::initializer_list<std::pair<const char*, LevelMask>> units,
                     Category c = 1) {
  ConversionData d;
  for (const auto& [name, levels] : units) {
    UnitRecord u;
    SetName(u.name, name);
    u.levels = levels;
    d[c].units.push_back(u);
  }
  return d;
}

using Names = std::vector<std::string>;

TEST(UserLevelsRulesTest, OpensOnTheViewAndLevelOfTheWindow) {
  EXPECT_EQ(OpeningUserLevels(ALL_CATEGORIES, 2).category, 0);
  EXPECT_EQ(OpeningUserLevels(ALL_CATEGORIES, 2).level, 2);
  EXPECT_EQ(OpeningUserLevels(5, 3).category, 5);
  EXPECT_EQ(OpeningUserLevels(5, 3).level, 3);
  EXPECT_EQ(UserLevelsCategoryText(0), "Category : Currency & Commodities");
  EXPECT_EQ(UserLevelsCategoryText(6), "Category : Area & Volume");
}

TEST(UserLevelsRulesTest, EachUnitIsListedOnTheSideOfItsLevelBit) {
  // "Yard" belongs to Levels 1 and 3; "Chain" to none (and no conversion uses it).
  const ConversionData d = Units({{"Metre", 15}, {"Yard", 1 | 4}, {"Chain", 0}, {"Furlong", 8}});
  const struct {
    int level;
    Names inside, outside;
  } cases[] = {
      {0, {"Metre", "Yard"}, {"Chain", "Furlong"}},
      {1, {"Metre"}, {"Yard", "Chain", "Furlong"}},
      {2, {"Metre", "Yard"}, {"Chain", "Furlong"}},
      {3, {"Metre", "Furlong"}, {"Yard", "Chain"}},
  };
  for (const auto& c : cases) {
    const UserLevelLists lists = FillUserLevelLists(d, 1, c.level);
    EXPECT_EQ(lists.inside, c.inside) << c.level;
    EXPECT_EQ(lists.outside, c.outside) << c.level;
  }
  EXPECT_TRUE(FillUserLevelLists(d, 2, 0).inside.empty());
}

TEST(UserLevelsRulesTest, MovingChangesOnlyTheLevelsBitOfTheFirstUnitOfTheName) {
  ConversionData d = Units({{"Yard", 1 | 4}, {"Inch", 0}, {"Inch", 0}});
  EXPECT_TRUE(MoveUnitLevel(d, 1, 2, "Yard", false));
  EXPECT_EQ(d[1].units[0].levels, 1);  // its Level 1 stays
  EXPECT_TRUE(MoveUnitLevel(d, 1, 3, "Inch", true));
  EXPECT_EQ(d[1].units[1].levels, 8);
  EXPECT_EQ(d[1].units[2].levels, 0);
  EXPECT_TRUE(MoveUnitLevel(d, 1, 3, "Inch", true));  // already in: unchanged
  EXPECT_EQ(d[1].units[1].levels, 8);
  // Names are exact: another case or another category is no unit.
  EXPECT_FALSE(MoveUnitLevel(d, 1, 0, "yard", true));
  EXPECT_FALSE(MoveUnitLevel(d, 2, 0, "Yard", true));
  EXPECT_EQ(d[1].units[0].levels, 1);
}

// Through the index made once for a dialog: the same unit as without it.
TEST(UserLevelsRulesTest, TheIndexFindsTheFirstUnitOfEachName) {
  ConversionData d = Units({{"Yard", 1 | 4}, {"Inch", 0}, {"Inch", 0}, {"yard", 0}});
  UnitIndex index(d, 1);
  EXPECT_EQ(index.Find("Yard"), 0);
  EXPECT_EQ(index.Find("Inch"), 1);
  EXPECT_EQ(index.Find("yard"), 3);
  EXPECT_EQ(index.Find("Foot"), std::nullopt);
  EXPECT_EQ(UnitIndex(d, 2).Find("Yard"), std::nullopt);
  EXPECT_TRUE(index.Describes(d, 1));

  EXPECT_TRUE(MoveUnitLevel(d, 1, 3, index, "Inch", true));
  EXPECT_EQ(d[1].units[1].levels, 8);
  EXPECT_EQ(d[1].units[2].levels, 0);
  EXPECT_TRUE(MoveUnitLevel(d, 1, 2, index, "Yard", false));
  EXPECT_EQ(d[1].units[0].levels, 1);
  EXPECT_FALSE(MoveUnitLevel(d, 1, 0, index, "Foot", true));
  EXPECT_TRUE(index.Describes(d, 1));  // its own moves change masks only
  // A table that changed otherwise gets a new index.
  d[1].units.erase(d[1].units.begin());
  EXPECT_FALSE(index.Describes(d, 1));
  EXPECT_TRUE(MoveUnitLevel(d, 1, 0, index, "Inch", true));
  EXPECT_EQ(d[1].units[0].levels, 8 | 1);
  EXPECT_FALSE(MoveUnitLevel(d, 1, 0, index, "Yard", true));
}

TEST(UserLevelsRulesTest, RowsAndFramesFollowTheLayoutScale) {
  const struct {
    int scale;
    Rect categoryRow, levelRow, categoryFrame, levelFrame;
  } cases[] = {
      {100, {16, 39, 216, 22}, {343, 39, 96, 22}, {9, 32, 230, 36}, {336, 32, 112, 36}},
      {114, {18, 44, 216, 22}, {391, 44, 96, 22}, {11, 37, 231, 37}, {384, 37, 113, 37}},
  };
  for (const auto& c : cases) {
    const UserLevelsPlaces p = UserLevelsLayout(c.scale);
    EXPECT_EQ(p.categoryRow, c.categoryRow) << c.scale;
    EXPECT_EQ(p.levelRow, c.levelRow) << c.scale;
    EXPECT_EQ(p.categoryFrame, c.categoryFrame) << c.scale;
    EXPECT_EQ(p.levelFrame, c.levelFrame) << c.scale;
  }
}

}  // namespace
}  // namespace tolvan
