// Unit-list entries, pair selection, per-view memory and display settings.
#include <gtest/gtest.h>

#include <filesystem>

#include "view/clock_rule.h"
#include "view/display_settings.h"
#include "view/list_entry.h"
#include "view/live_rules.h"
#include "view/unit_lists.h"
#include "view/view_memory.h"
#include "settings/store/profile_store.h"
#include "tests/support/test_support.h"

namespace tolvan {
namespace {

// Checks how a view's unit lists are filled, which pair of entries is selected, how an entry's
// text leads back to its category and unit, and what is read back from the settings file. AddUnit
// and SampleData build data for the list test alone; the selection and entry tests pass literal
// texts. The settings tests use a store in a temporary folder, where order matters: defaults show
// only before the first write.
void AddUnit(ConversionData& data, Category c, const char* name, LevelMask levels) {
  UnitRecord u;
  SetName(u.name, name);
  u.levels = levels;
  data[c].units.push_back(u);
}

// The metre and Foot have no record, yet are listed at both levels tested. The mask has one bit
// for each level counted from 0: 2 sets bit 1, so Mile is missing at level 0 and present at level
// 1.
ConversionData SampleData() {
  ConversionData d;
  auto& dist = d[1].conversions;
  dist.push_back(MakeConversion("metre", "Foot", 3.28084L, 0));
  dist.push_back(MakeConversion("Foot", "Inch", 12, 0));
  dist.push_back(MakeConversion("Mile", "metre", 1609.344L, 0));
  dist.push_back(MakeConversion("Inch", "Inch", 1, 0));  // names a unit twice
  AddUnit(d, 1, "Mile", 2);                              // Level 2 only
  AddUnit(d, 1, "Inch", 15);
  AddUnit(d, 1, "Mile", 15);  // a later record of the same name does not count
  auto& wt = d[WORLD_TIME].conversions;
  wt.push_back(MakeConversion("<Current Time>", "GMT", 1, 60));
  wt.push_back(MakeConversion("GMT", "Tokyo", 1, -540));
  return d;
}

// Sorting ignores case, which puts metre before Mile. <Current Time> is offered on the left only,
// and the view of all categories adds a category suffix to each entry.
TEST(FillUnitLists, EntriesPerViewAndLevel) {
  const ConversionData d = SampleData();
  struct Case {
    Category view;
    int level;
    std::vector<std::string> left, right;
  } cases[] = {
      {1, 0, {"Foot", "Inch", "metre"}, {"Foot", "Inch", "metre"}},
      {1, 1, {"Foot", "Inch", "metre", "Mile"}, {"Foot", "Inch", "metre", "Mile"}},
      {WORLD_TIME, 0, {"<Current Time>", "GMT", "Tokyo"}, {"GMT", "Tokyo"}},
      {2, 0, {}, {}},
      {ALL_CATEGORIES,
       1,
       {"<Current Time> (Wor)", "Foot (Dis)", "GMT (Wor)", "Inch (Dis)", "metre (Dis)",
        "Mile (Dis)", "Tokyo (Wor)"},
       {"Foot (Dis)", "GMT (Wor)", "Inch (Dis)", "metre (Dis)", "Mile (Dis)", "Tokyo (Wor)"}},
  };
  for (const Case& c : cases) {
    UnitListEntries e = FillUnitLists(d, c.view, c.level);
    EXPECT_EQ(e.left, c.left) << "view " << c.view << " level " << c.level;
    EXPECT_EQ(e.right, c.right) << "view " << c.view << " level " << c.level;
  }
}

// A pair stands or falls as a whole. For "Yard" and "Mile" the right list does hold Mile at 2, yet
// both sides fall back to 0. "Metre" gives 1 on the right because Metres per Second begins with
// it.
TEST(SelectPair, PreferredThenRememberedThenFirst) {
  UnitListEntries lists{{"Foot", "Metre", "Metres per Second", "Mile"},
                        {"Foot", "Metres per Second", "Mile"}};
  struct Case {
    const char *pf, *pt, *rf, *rt;
    int left, right;
  } cases[] = {
      {"mile", "foot", "Metre", "Mile", 3, 0},  // preferred wins, case ignored
      {"", "", "metre", "MILE", 1, 2},          // remembered
      {"", "", "Metre", "Metre", 1, 1},         // prefix finds the longer name
      {"", "", "Yard", "Mile", 0, 0},           // one text matches nothing
      {"Foot", "", "Mile", "Foot", 3, 0},       // one preferred text empty
      {"", "", "", "", 0, 0},
  };
  for (const Case& c : cases) {
    PairSelection s = SelectPair(lists, c.pf, c.pt, c.rf, c.rt);
    EXPECT_EQ(s.left, c.left) << c.pf << "/" << c.rf;
    EXPECT_EQ(s.right, c.right) << c.pt << "/" << c.rt;
  }
  // Empty lists have no first entry to fall back to, so the answer is -1, not 0.
  PairSelection none = SelectPair(UnitListEntries{}, "", "", "a", "b");
  EXPECT_EQ(none.left, -1);
  EXPECT_EQ(none.right, -1);
}

// The suffix counts only in the view of all categories; elsewhere the view itself is the category
// and the text is the whole name.
TEST(Entries, CategoryAndName) {
  EXPECT_EQ(EntryCategory(ALL_CATEGORIES, "Metre (Dis)"), 1);
  EXPECT_EQ(EntryCategory(ALL_CATEGORIES, "Metre"), -1);
  EXPECT_EQ(EntryCategory(5, "Metre (Dis)"), 5);
  EXPECT_EQ(EntryUnitName(ALL_CATEGORIES, "Metre (Dis)"), "Metre");
  EXPECT_EQ(EntryUnitName(1, "Metre (Dis)"), "Metre (Dis)");
  EXPECT_TRUE(ClockTickApplies(WORLD_TIME, "<Current Time>"));
  EXPECT_TRUE(ClockTickApplies(ALL_CATEGORIES, "<Current Time> (Wor)"));
  EXPECT_FALSE(ClockTickApplies(1, "<Current Time>"));
  EXPECT_FALSE(ClockTickApplies(WORLD_TIME, "GMT"));
}

// For an ordinary left unit the source is left exactly when the two flags differ. <Current Time>
// reverses the answer in both rows that have it.
TEST(UnitChange, SourceSide) {
  struct Case {
    bool leftChanged, changeSelected;
    const char* left;
    bool sourceLeft;
  } cases[] = {
      {true, true, "Foot", false},
      {true, false, "Foot", true},
      {false, true, "Foot", true},
      {false, false, "Foot", false},
      {true, false, "<Current Time>", false},
      {false, false, "<Current Time> (Wor)", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UnitChangeSourceIsLeft(c.leftChanged, c.changeSelected, c.left), c.sourceLeft)
        << c.leftChanged << c.changeSelected << c.left;
  }
}

TEST(ViewMemory, RoundTripAndLevelRule) {
  test::TempFolder dir;
  ProfileStore ini(dir / "TOLVAN.INI");
  EXPECT_EQ(ReadViewMemory(ini, 1, 3).userLevel, 3);  // missing: the level stays
  WriteViewMemory(ini, 6, ViewMemory{"Acre", "Hectare", 2});
  // Reads the store directly, so the section and key names are checked too, not just that writing
  // and reading agree.
  EXPECT_EQ(ini.ReadText("Area & Volume", "From", "", 30), "Acre");
  ViewMemory m = ReadViewMemory(ini, 6, 3);
  EXPECT_EQ(m.from, "Acre");
  EXPECT_EQ(m.to, "Hectare");
  EXPECT_EQ(m.userLevel, 2);
  ini.WriteInt("Area & Volume", "UserLevel", 7);
  // An out-of-range level reads as 0, unlike a missing one, which keeps the caller's 3.
  EXPECT_EQ(ReadViewMemory(ini, 6, 3).userLevel, 0);
  ini.WriteText("Distance", "From", std::string(40, 'x'));
  EXPECT_EQ(ReadViewMemory(ini, 1, 3).from.size(), 29u);
}

TEST(DisplaySettingsTest, DefaultsAndClamp) {
  test::TempFolder dir;
  ProfileStore ini(dir / "TOLVAN.INI");
  DisplaySettings d = ReadDisplaySettings(ini);
  EXPECT_EQ(d.currencyDecimals, 2);
  EXPECT_EQ(d.generalDecimals, 10);
  EXPECT_EQ(d.generalZeroCut, 1);
  EXPECT_EQ(d.commas, 1);
  // The two values lie beyond either end of the accepted range, 0 to 17.
  ini.WriteInt("Tolvan", "CurrencyDec", 25);
  ini.WriteInt("Tolvan", "GeneralDec", -3);
  d = ReadDisplaySettings(ini);
  EXPECT_EQ(d.currencyDecimals, 17);
  EXPECT_EQ(d.generalDecimals, 0);
}

}  // namespace
}  // namespace tolvan
