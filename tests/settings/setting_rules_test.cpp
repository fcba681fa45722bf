// SPDX-License-Identifier: GPL-3.0-or-later
// The settings keys' readers, first-run defaults and the user-level rule,
// driven through real settings files in a temporary folder.
#include <gtest/gtest.h>

#include "core/settings/first_run.h"
#include "core/settings/profile_store.h"
#include "core/settings/setting_keys.h"
#include "core/settings/user_levels.h"
#include "tests/support/test_support.h"

namespace tolvan {
namespace {

using test::ReadText;
using test::TempFolder;
using test::WriteText;

// Checks the rules between the raw settings file and the values the program works with: which keys
// a first run resets, what a missing or out-of-range value becomes, and which user level is shown.
// A test writes text with Use or through the writers, then calls the readers on the same store.
// Running through the tests is a shift by one: categories and levels are stored counting from 1
// but handed to callers counting from 0.
class SettingRulesTest : public ::testing::Test {
 protected:
  // Replaces the whole file, so nothing from an earlier case carries over.
  void Use(const std::string& text) { WriteText(file, text); }

  TempFolder temp;
  std::filesystem::path file = temp.Path() / "TOLVAN.INI";
  ProfileStore store{file};
};

TEST_F(SettingRulesTest, NewSettingsFileGetsFirstRunDefaultsInOrder) {
  ASSERT_TRUE(IsNewSettingsFile(store));
  ASSERT_TRUE(WriteFirstRunSettings(store));
  // The defaults include Calculator, the key whose absence marks a file as new.
  EXPECT_FALSE(IsNewSettingsFile(store));
  EXPECT_EQ(ReadText(file),
            "[Tolvan]\n"
            "Category=1\nUserLevel=1\nCalculator=0\nAlwaysOnTop=0\nCommas=1\n"
            "ChangeSelectedUnit=1\nCopyFullNumber=0\nCurrencyDec=2\nCurrencyZero=0\n"
            "GeneralDec=10\nGeneralZero=1\nEdit=1\n"
            "\n"
            "[Import/Export]\n"
            "AutoNewConversions=0\nLevel1=1\nLevel2=1\nLevel3=1\nLevel4=1\n"
            "\n"
            "[UserLevels]\n"
            "Level1=1\nLevel2=1\nLevel3=1\nLevel4=1\n");
}

TEST_F(SettingRulesTest, MissingCalculatorResetsOnlyTheFirstRunKeys) {
  // The UserLevel under [Distance] shares its name with a first-run key in [Tolvan], so a reset
  // that ignored sections would damage it.
  const std::string others =
      "[Distance]\nFrom=Metre\nTo=Foot\nUserLevel=3\n"
      "[MostRecentlyUsed]\nFrom1=Metre\nCat1=2\n";
  Use("[Tolvan]\nCategory=5\nEdit=0\nCurrencyDec=7\nX=12\nY=34\nH=300\n"
      "SetTimeZone=0\nOffsetToGMT=60\n"
      "[Import/Export]\nLevel3=0\nAutoNewConversions=1\n"
      "[UserLevels]\nLevel1=0\n" +
      others);
  // The file has plenty of content but no Calculator key, and that alone makes it count as new.
  ASSERT_TRUE(IsNewSettingsFile(store));
  ASSERT_TRUE(WriteFirstRunSettings(store));
  // Keys down to UserLevel1 go back to their first-run values; those from X on are not part of
  // that set and keep what the file held.
  struct Case {
    IntSetting setting;
    int expected;
  } cases[] = {{IntSetting::CurrentCategory, 1},
               {IntSetting::Edit, 1},
               {IntSetting::CurrencyDec, 2},
               {IntSetting::Calculator, 0},
               {IntSetting::ImportLevel3, 1},
               {IntSetting::AutoNewConversions, 0},
               {IntSetting::UserLevel1, 1},
               {IntSetting::X, 12},
               {IntSetting::Y, 34},
               {IntSetting::H, 300},
               {IntSetting::SetTimeZone, 0},
               {IntSetting::OffsetToGMT, 60}};
  for (const Case& c : cases) {
    EXPECT_EQ(ReadSetting(store, c.setting), c.expected) << Info(c.setting).key;
  }
  EXPECT_NE(ReadText(file).find(others), std::string::npos);
}

TEST_F(SettingRulesTest, MissingKeysReadAsTheirDefaults) {
  // These are the values used when a key is absent, which can differ from what a first run writes:
  // the category reads as 0 here, but WriteFirstRunSettings stores 1.
  struct Case {
    IntSetting setting;
    int expected;
  } cases[] = {{IntSetting::CurrentCategory, 0},
               {IntSetting::Commas, 1},
               {IntSetting::CurrencyDec, 2},
               {IntSetting::GeneralDec, 10},
               {IntSetting::GeneralZero, 1},
               {IntSetting::Edit, 1},
               {IntSetting::X, -1},
               {IntSetting::H, -1},
               {IntSetting::SetTimeZone, 999},
               {IntSetting::OffsetToGMT, 4},
               {IntSetting::FollowDaylightSaving, 0},
               {IntSetting::ImportLevel4, 1},
               {IntSetting::UserLevel2, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(ReadSetting(store, c.setting), c.expected) << Info(c.setting).key;
  }
  EXPECT_EQ(ReadStartCategory(store), 0);
  EXPECT_EQ(ReadStartUserLevel(store), 0);
  // With no UserLevel in the view's section, the level passed by the caller comes back.
  EXPECT_EQ(ReadViewUserLevel(store, 4, 2), 2);
}

TEST_F(SettingRulesTest, RangeRulesOfTheTypedReaders) {
  // Two kinds of rule are mixed here. A category or level outside its range falls back to 0, so
  // level 5 gives 0 and not 3. Decimals and offsets are moved to the nearest limit instead, 0 to
  // 17 and -720 to 720. "abc" parses as 0, which is in range, so it does not bring back the
  // default of 10.
  struct Case {
    const char* text;
    int (*read)(const ProfileStore&);
    int expected;
  } cases[] = {
      {"[Tolvan]\nCategory=11\n", ReadStartCategory, 0},
      {"[Tolvan]\nCategory=0\n", ReadStartCategory, 0},
      {"[Tolvan]\nCategory=10\n", ReadStartCategory, ALL_CATEGORIES},
      {"[Tolvan]\nCategory=7\n", ReadStartCategory, 6},
      {"[Tolvan]\nUserLevel=5\n", ReadSavedUserLevel, 0},
      {"[Tolvan]\nUserLevel=4\n", ReadSavedUserLevel, 3},
      {"[Tolvan]\nCurrencyDec=25\n", ReadCurrencyDecimals, 17},
      {"[Tolvan]\nCurrencyDec=-3\n", ReadCurrencyDecimals, 0},
      {"[Tolvan]\nGeneralDec=18\n", ReadGeneralDecimals, 17},
      {"[Tolvan]\nGeneralDec=abc\n", ReadGeneralDecimals, 0},
      {"[Tolvan]\nOffsetToGMT=-800\n", ReadOffsetToGMT, -720},
      {"[Tolvan]\nOffsetToGMT=721\n", ReadOffsetToGMT, 720},
      {"[Tolvan]\nOffsetToGMT=-330\n", ReadOffsetToGMT, -330},
  };
  for (const Case& c : cases) {
    Use(c.text);
    EXPECT_EQ(c.read(store), c.expected) << c.text;
  }
}

TEST_F(SettingRulesTest, ChooseVisibleLevelCountsOnlyTheValueOne) {
  // The requested and fallback levels count from 0, the Level lines from 1, and a missing line
  // counts as available. When the requested level is unavailable, the lowest available one is
  // taken: with Level1=0 and Level2=2, a request for 0 gives 2, which is Level3. The fallback is
  // used only when all four are off, and is then returned although it is off too.
  struct Case {
    const char* levels;  // UserLevels Level1..Level4 lines
    int requested;
    int fallback;
    int expected;
  } cases[] = {
      {"", 2, 0, 2},
      {"Level1=0\nLevel2=2\n", 0, 3, 2},  // Level 2 counts as unavailable
      {"Level1=0\nLevel2=2\n", 1, 3, 2},
      {"Level1=0\nLevel2=0\nLevel3=0\nLevel4=0\n", 2, 0, 0},
      {"Level1=0\nLevel2=0\nLevel3=0\nLevel4=0\n", 0, 3, 3},
      {"Level1=0\nLevel2=0\nLevel3=0\nLevel4=0\n", 7, 1, 7},  // outside 0..3 as is
      {"Level1=0\nLevel2=0\nLevel3=0\nLevel4=0\n", -1, 1, -1},
      {"Level4=0\n", 3, 2, 0},
  };
  for (const Case& c : cases) {
    Use(std::string("[UserLevels]\n") + c.levels);
    EXPECT_EQ(ChooseVisibleLevel(store, c.requested, c.fallback), c.expected)
        << c.levels << " requested " << c.requested;
  }
  // The keys are read anew at every call.
  Use("[UserLevels]\nLevel1=0\n");
  // Level1 is off, so the request for 0 moves on to Level2, index 1. The next call must see it
  // switched on again through the same store.
  EXPECT_EQ(ChooseVisibleLevel(store, 0, 3), 1);
  Use("[UserLevels]\nLevel1=1\n");
  EXPECT_EQ(ChooseVisibleLevel(store, 0, 3), 0);
}

TEST_F(SettingRulesTest, StartLevelFallsBackToLevelOne) {
  Use("[Tolvan]\nUserLevel=3\n[UserLevels]\nLevel1=0\nLevel2=0\nLevel3=0\nLevel4=0\n");
  EXPECT_EQ(ReadStartUserLevel(store), 0);
  // The stored 3 means index 2, which is Level3 and off. Level1 is off as well, so the lowest one
  // left is Level2, index 1.
  Use("[Tolvan]\nUserLevel=3\n[UserLevels]\nLevel1=0\nLevel3=0\n");
  EXPECT_EQ(ReadStartUserLevel(store), 1);
}

TEST_F(SettingRulesTest, ViewSelectionUsesTheViewsSection) {
  // Level 2 goes into the file as UserLevel=3, and the read below takes the one off again.
  ASSERT_TRUE(WriteViewSelection(store, 6, "Square metre", "Acre", 2));
  ASSERT_TRUE(WriteViewSelection(store, ALL_CATEGORIES, "Metre (Dis)", "Foot (Dis)", 0));
  EXPECT_EQ(ReadText(file),
            "[Area & Volume]\nFrom=Square metre\nTo=Acre\nUserLevel=3\n"
            "\n"
            "[All Categories]\nFrom=Metre (Dis)\nTo=Foot (Dis)\nUserLevel=1\n");
  EXPECT_EQ(ReadViewFrom(store, 6), "Square metre");
  EXPECT_EQ(ReadViewTo(store, ALL_CATEGORIES), "Foot (Dis)");
  EXPECT_EQ(ReadViewUserLevel(store, 6, 0), 2);

  Use("[Distance]\nFrom=An extraordinarily long unit name\nUserLevel=9\n");
  EXPECT_EQ(ReadViewFrom(store, 1), "An extraordinarily long unit ");  // 29 characters
  // The level 9 is present but out of range, so the result is 0; the passed 3 serves only for a
  // missing key.
  EXPECT_EQ(ReadViewUserLevel(store, 1, 3), 0);
}

TEST_F(SettingRulesTest, RecentEntriesRoundTripAndRangeRules) {
  std::array<StoredRecentEntry, RECENT_COUNT> entries;
  // Only the first and last entries are filled in, so the round trip also covers entries left at
  // their initial values.
  entries[0] = {"Metre", "Foot", 1, 2};
  entries[4] = {"Gram", "Ounce", ALL_CATEGORIES, 3};
  ASSERT_TRUE(WriteRecentEntries(store, entries));
  auto back = ReadRecentEntries(store);
  for (int i = 0; i < RECENT_COUNT; ++i) {
    EXPECT_EQ(back[i].from, entries[i].from);
    EXPECT_EQ(back[i].to, entries[i].to);
    EXPECT_EQ(back[i].view, entries[i].view);
    EXPECT_EQ(back[i].level, entries[i].level);
  }
  // An untouched entry is still written in full: empty names, with view 0 and level 0 both stored
  // as 1.
  EXPECT_NE(ReadText(file).find("From2=\nTo2=\nCat2=1\nUse2=1\n"), std::string::npos);

  // Out-of-range numbers give 0 on either side, so Cat1=11 and Cat2=0 end up alike, while the top
  // values Cat3=10 and Use3=4 are still accepted. The 40-character name is cut to 34, a longer
  // limit than the 29 for a view's own names.
  Use("[MostRecentlyUsed]\nCat1=11\nUse1=5\nCat2=0\nUse2=0\nCat3=10\nUse3=4\n"
      "From4=0123456789012345678901234567890123456789\n");
  back = ReadRecentEntries(store);
  EXPECT_EQ(back[0].view, 0);
  EXPECT_EQ(back[0].level, 0);
  EXPECT_EQ(back[1].view, 0);
  EXPECT_EQ(back[1].level, 0);
  EXPECT_EQ(back[2].view, ALL_CATEGORIES);
  EXPECT_EQ(back[2].level, 3);
  EXPECT_EQ(back[3].from.size(), 34u);
}

TEST(SettingKeysTest, PatternKeysAndSectionNames) {
  EXPECT_EQ(LevelKey(0), "Level1");
  EXPECT_EQ(LevelKey(3), "Level4");
  // Unlike LevelKey, which adds one to its argument, these take the number as it appears in the
  // key. Code that walks the entries array from 0 has to add the one itself.
  EXPECT_EQ(RecentFromKey(5), "From5");
  EXPECT_EQ(RecentToKey(1), "To1");
  EXPECT_EQ(RecentCatKey(3), "Cat3");
  EXPECT_EQ(RecentUseKey(2), "Use2");
  EXPECT_EQ(ViewSectionName(0), "Currency & Commodities");
  EXPECT_EQ(ViewSectionName(6), "Area & Volume");
  EXPECT_EQ(ViewSectionName(ALL_CATEGORIES), "All Categories");
}

}  // namespace
}  // namespace tolvan
