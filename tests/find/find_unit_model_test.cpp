// SPDX-License-Identifier: GPL-3.0-or-later
// The Find Unit dialog's rules without a window: the rows of each text, the
// line under them, and the choice each row makes for the From and To lists.
#include "core/find/find_unit_model.h"

#include <gtest/gtest.h>

#include "core/settings/profile_store.h"
#include "find_fixture.h"
#include "tests/support/sample_data.h"
#include "tests/support/test_support.h"

namespace tolvan {
namespace {

using Kind = FindRow::Kind;

constexpr Category DISTANCE = 1;
constexpr Category WEIGHT = 5;

FindView ViewOf(Category category, int level = 0, LevelMask available = ALL_LEVELS) {
  FindView v;
  v.currentCategory = category;
  v.currentLevel = level;
  v.availableLevels = available;
  v.viewLevels.fill(level);
  v.currentTime = "08:15";
  return v;
}

std::vector<std::string> Texts(const FindUnitModel& m) {
  std::vector<std::string> out;
  for (const FindRow& r : m.Rows()) out.push_back(r.text);
  return out;
}

// The sample data of the window tests (Mile only at Level 2, Light Year only
// at Level 4), with the shipped other names.
struct SampleFind {
  explicit SampleFind(void (*change)(ConversionData&) = nullptr) {
    if (change) change(data);
    index.Rebuild(data, test::ShippedAliases());
  }
  ConversionData data = SampleConversionData();
  FindIndex index;
  FindUnitModel Model(FindView view) { return FindUnitModel(data, index, std::move(view)); }
};

TEST(FindUnitModel, RowsFollowTheTextOnTheDefaultData) {
  FindUnitModel m(test::DefaultData(), test::DefaultIndex(), ViewOf(DISTANCE, 3));
  EXPECT_TRUE(m.Rows().empty());
  EXPECT_NE(m.Note().find("5 mi to km"), std::string::npos) << m.Note();

  const struct {
    const char* text;
    const char* first;
  } cases[] = {
      {"km", "Kilometre \xE2\x80\x94 Distance"},
      {"  miles ", "Mile \xE2\x80\x94 Distance"},
      {"usd", "US dollar \xE2\x80\x94 Currency & Commodities"},
      {"us dollar", "US dollar \xE2\x80\x94 Currency & Commodities"},  // words, not a question
      {"\xC2\xB0"
       "f",
       "Fahrenheit \xE2\x80\x94 Science & Technology"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    m.SetText(c.text);
    ASSERT_FALSE(m.Rows().empty());
    EXPECT_EQ(m.Rows()[0].kind, Kind::Unit);
    EXPECT_EQ(m.Rows()[0].text, c.first);
    EXPECT_FALSE(m.Answer());
    EXPECT_EQ(m.Note(), m.Rows().size() == 1 ? std::string("1 unit found.")
                                             : std::to_string(m.Rows().size()) + " units found.");
  }

  m.SetText("zzz");
  EXPECT_TRUE(m.Rows().empty());
  EXPECT_EQ(m.Note(), "No unit's name or symbol contains 'zzz'.");

  // "a" is in most names: the list stops at its limit and says so.
  m.SetText("a");
  EXPECT_EQ(m.Rows().size(), FIND_ROW_LIMIT);
  EXPECT_EQ(m.Note(), "More than 100 units found; the first 100 are listed.");

  m.SetText("");
  EXPECT_TRUE(m.Rows().empty());
  EXPECT_NE(m.Note().find("5 mi to km"), std::string::npos);
}

TEST(FindUnitModel, AUnitRowGoesToEitherListInItsCategory) {
  FindUnitModel m(test::DefaultData(), test::DefaultIndex(), ViewOf(WEIGHT, 3));
  m.SetText("km");
  ASSERT_FALSE(m.Rows().empty());
  EXPECT_EQ(m.Choose(0, FindSide::From), (UnitChoice{DISTANCE, 3, "Kilometre", "", std::nullopt}));
  EXPECT_EQ(m.Choose(0, FindSide::To), (UnitChoice{DISTANCE, 3, "", "Kilometre", std::nullopt}));
  EXPECT_FALSE(m.Choose(m.Rows().size(), FindSide::From));

  // The clock unit stands only in the From list.
  m.SetText("current time");
  ASSERT_FALSE(m.Rows().empty());
  EXPECT_EQ(m.Rows()[0].unit.name, "<Current Time>");
  EXPECT_TRUE(m.Allows(0, FindSide::From));
  EXPECT_FALSE(m.Allows(0, FindSide::To));
  EXPECT_FALSE(m.Choose(0, FindSide::To));
  EXPECT_EQ(m.Choose(0, FindSide::From)->from, "<Current Time>");
}

TEST(FindUnitModel, AUnitTheLevelHidesSwitchesToTheLowestLevelShowingIt) {
  SampleFind s;
  struct Case {
    const char* text;
    FindView view;
    const char* row;
    int level;  // -1: cannot be chosen
  };
  FindView weightAtLevel2 = ViewOf(WEIGHT, 0);
  weightAtLevel2.viewLevels[DISTANCE] = 1;  // Distance opens at Level 2, which shows Mile
  FindView noLevel2 = ViewOf(DISTANCE, 0, ALL_LEVELS & ~LevelMask(2));
  const Case cases[] = {
      {"mile", ViewOf(DISTANCE, 0), "Mile \xE2\x80\x94 Distance (switches to Level 2)", 1},
      {"mile", ViewOf(DISTANCE, 1), "Mile \xE2\x80\x94 Distance", 1},
      {"mile", weightAtLevel2, "Mile \xE2\x80\x94 Distance", 1},
      {"light year", ViewOf(WEIGHT, 2), "Light Year \xE2\x80\x94 Distance (switches to Level 4)",
       3},
      {"mile", noLevel2, "Mile \xE2\x80\x94 Distance (no user level you may choose shows it)", -1},
      // Units without a record of their own are at every level.
      {"km", ViewOf(DISTANCE, 2), "Kilometre \xE2\x80\x94 Distance", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    FindUnitModel m = s.Model(c.view);
    m.SetText(c.text);
    ASSERT_FALSE(m.Rows().empty());
    EXPECT_EQ(m.Rows()[0].text, c.row);
    EXPECT_EQ(m.Rows()[0].level, c.level);
    const auto choice = m.Choose(0, FindSide::From);
    ASSERT_EQ(choice.has_value(), c.level >= 0);
    if (choice) {
      EXPECT_EQ(choice->level, c.level);
    }
  }
}

TEST(FindUnitModel, AQuestionIsAnsweredInTheFirstRow) {
  FindView view = ViewOf(DISTANCE, 3);
  view.display.commas = 1;
  FindUnitModel m(test::DefaultData(), test::DefaultIndex(), view);
  m.SetText("5 mi to km");
  ASSERT_EQ(m.Rows().size(), 1u);
  EXPECT_EQ(m.Rows()[0].kind, Kind::Answer);
  EXPECT_EQ(m.Rows()[0].text, "5 Mile = 8.04672 Kilometre");
  EXPECT_EQ(m.Note(), "Enter shows this conversion in the window.");
  const UnitChoice all{DISTANCE, 3, "Mile", "Kilometre", "5"};
  EXPECT_EQ(m.Choose(0, FindSide::From), all);
  EXPECT_EQ(m.Choose(0, FindSide::To), all);

  m.SetText("1000 m to km");
  ASSERT_TRUE(m.Answer());
  EXPECT_EQ(m.Choose(0, FindSide::From)->leftValue, "1,000");

  m.SetText("12:30 London to Tokyo");
  EXPECT_EQ(Texts(m), std::vector<std::string>{"12:30 London = 21:30 Tokyo"});
  EXPECT_EQ(m.Choose(0, FindSide::From), (UnitChoice{WORLD_TIME, 3, "London", "Tokyo", "12:30"}));
}

TEST(FindUnitModel, AQuestionWithoutAnAnswerSaysWhy) {
  FindUnitModel m(test::DefaultData(), test::DefaultIndex(), ViewOf(DISTANCE, 3));
  // Ambiguous: the candidates, each with its category, each a unit row.
  m.SetText("1 gallon to l");
  ASSERT_GE(m.Rows().size(), 2u);
  EXPECT_FALSE(m.Answer());
  EXPECT_NE(m.Note().find("'gallon' could be any of"), std::string::npos) << m.Note();
  for (const FindRow& r : m.Rows()) {
    EXPECT_EQ(r.kind, Kind::Unit);
    EXPECT_NE(r.text.find("Gallon"), std::string::npos) << r.text;
    EXPECT_NE(r.text.find(" \xE2\x80\x94 "), std::string::npos) << r.text;
  }
  // Two categories: never an answer; both units are offered.
  m.SetText("1 mile to kg");
  EXPECT_FALSE(m.Answer());
  EXPECT_NE(m.Note().find("only units of one category convert"), std::string::npos) << m.Note();
  const auto rows = Texts(m);
  EXPECT_NE(std::find(rows.begin(), rows.end(), "Mile \xE2\x80\x94 Distance"), rows.end());
  EXPECT_NE(std::find(rows.begin(), rows.end(), "Kilogram \xE2\x80\x94 Weight"), rows.end());
  // A number the category refuses: the window's reason, no rows.
  FindUnitModel currency(test::DefaultData(), test::DefaultIndex(), ViewOf(CURRENCY, 3));
  currency.SetText("-5 usd to eur");
  EXPECT_TRUE(currency.Rows().empty());
  EXPECT_EQ(currency.Note(),
            "Currency & Commodities takes no minus sign: money amounts and their rates are never "
            "negative.");
  // Half a question, on its way to one.
  m.SetText("5 mi");
  EXPECT_TRUE(m.Rows().empty());
  EXPECT_NE(m.Note().find("(for example: 5 mi to km)"), std::string::npos) << m.Note();
}

TEST(FindUnitModel, AnAnswerTheLevelHidesSwitchesToALevelShowingBoth) {
  SampleFind s;
  FindUnitModel m = s.Model(ViewOf(DISTANCE, 0));
  m.SetText("5 mi to km");
  ASSERT_TRUE(m.Answer());
  EXPECT_EQ(m.Rows()[0].text, "5 Mile = 8.04672 Kilometre (switches to Level 2)");
  EXPECT_EQ(m.Choose(0, FindSide::From), (UnitChoice{DISTANCE, 1, "Mile", "Kilometre", "5"}));
  // Mile at Level 2 only, Foot at Level 4 only: no level shows both.
  SampleFind apart([](ConversionData& d) { AddSampleUnit(d, 1, "Foot", 8); });
  FindUnitModel n = apart.Model(ViewOf(DISTANCE, 0));
  n.SetText("1 mile to ft");
  ASSERT_TRUE(n.Answer()) << n.Note();
  EXPECT_EQ(n.Rows()[0].text, "1 Mile = 5,280 Foot (no user level you may choose shows both)");
  EXPECT_FALSE(n.Choose(0, FindSide::From));
  EXPECT_FALSE(n.Choose(0, FindSide::To));
}

TEST(FindUnitModel, TheSettingsGiveTheLevelsAndEachViewsLevel) {
  test::TempFolder dir;
  ProfileStore ini(dir / "TOLVAN.INI");
  EXPECT_EQ(AvailableLevels(ini), ALL_LEVELS);  // missing keys read 1
  ini.WriteInt("UserLevels", "Level2", 0);
  ini.WriteInt("UserLevels", "Level4", 2);
  EXPECT_EQ(AvailableLevels(ini), LevelMask(1 | 4));
  ini.WriteInt("Weight", "UserLevel", 3);
  const auto levels = ViewLevels(ini, DISTANCE, 1);
  EXPECT_EQ(levels[WEIGHT], 2);
  EXPECT_EQ(levels[DISTANCE], 1);  // the current view: the current level
  EXPECT_EQ(levels[0], 1);         // nothing remembered: the current level stays
}

}  // namespace
}  // namespace tolvan
