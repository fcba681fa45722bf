// SPDX-License-Identifier: GPL-3.0-or-later
// Finding units by their names and other names: matches, ranks, order and
// user levels.
#include "core/find/find_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/find/fold.h"
#include "find_fixture.h"

namespace tolvan {
namespace {

using test::AddConversion;

// These numbers also index ConversionData, so d[DISTANCE] is that category's own table.
constexpr Category DISTANCE = 1;
constexpr Category SCIENCE = 4;
constexpr Category WEIGHT = 5;
constexpr Category AREA_VOLUME = 6;

// Levels count from 0, so the default 3 is the fourth and highest. The level does not remove
// results; it only decides what a result says about being shown.
FindSettings In(Category view, int level = 3) { return FindSettings{view, level, ALL_LEVELS}; }

// Asks for one result, so the string depends on the whole ranking and not just on whether the text
// matches. The tag is needed because a name such as Kilogram stands in more than one category.
std::string First(const FindIndex& index, std::string_view text, const FindSettings& settings) {
  const auto found = index.Find(text, settings, 1);
  return found.empty() ? "(nothing)"
                       : found[0].name + " " + std::string(CategoryTag(found[0].category));
}

// Letter case decides only where two units share the letters: "MB" and "Mb", "nm" and "NM" part,
// while "MILE" and "mile" meet. "jpy" finds nothing although the table has the alias, because no
// conversion in this data holds the yen.
TEST(FindIndex, FirstResultsOnTheDefaultData) {
  const struct {
    const char* text;
    const char* first;
  } cases[] = {
      {"km", "Kilometre (Dis)"},
      {"MILE", "Mile (Dis)"},
      {"mile", "Mile (Dis)"},
      {"miles", "Mile (Dis)"},
      {"mi", "Mile (Dis)"},
      {"fahrenheit", "Fahrenheit (Sci)"},
      {"\xC2\xB0"
       "f",
       "Fahrenheit (Sci)"},
      {"\xC2\xB0"
       "F",
       "Fahrenheit (Sci)"},
      {"degf", "Fahrenheit (Sci)"},
      {"deg F", "Fahrenheit (Sci)"},
      {"\xE2\x84\x89", "Fahrenheit (Sci)"},  // ℉
      {"usd", "US dollar (Cur)"},
      {"US$", "US dollar (Cur)"},
      {"usdollar", "US dollar (Cur)"},
      {"kilo metre", "Kilometre (Dis)"},
      {"new york", "New York (Wor)"},
      {"NYC", "New York (Wor)"},
      {"angstrom", "Angstrom (Dis)"},
      {"\xC3\x85ngstr\xC3\xB6m", "Angstrom (Dis)"},
      {"m\xC2\xB2", "Square metre (Are)"},
      {"sq ft", "Square foot (Are)"},
      {"lbs", "Pound (Wei)"},
      {"in", "Inch (Dis)"},
      {"MB", "Megabyte (Sci)"},
      {"Mb", "Megabit (Sci)"},
      {"nm", "Nanometre (Dis)"},
      {"NM", "Nautical mile (Dis)"},
      {"\xE2\x82\xAC", "Euro (Cur)"},
      {"\xC2\xA3", "Pound sterling (Cur)"},
      {"jpy", "(nothing)"},
      {"zzz", "(nothing)"},
      {"", "(nothing)"},
      {" . ", "(nothing)"},
  };
  // Every text is asked with Distance in view, so the results from other categories show that the
  // view orders the matches and does not filter them.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(First(test::DefaultIndex(), c.text, In(DISTANCE)), c.first);
  }
}

TEST(FindIndex, TheCurrentCategoryComesFirstAtTheSameRank) {
  const FindIndex& index = test::DefaultIndex();
  EXPECT_EQ(First(index, "kWh", In(DISTANCE)), "Kilowatt hour (Cur)");  // alphabetical, then Cur
  EXPECT_EQ(First(index, "kWh", In(SCIENCE)), "Kilowatt hour (Sci)");
  EXPECT_EQ(First(index, "lbs", In(CURRENCY)), "Pound (avoirdupois) (Cur)");
  // With no current category to prefer, equal ranks and equal names fall back to the category
  // number: 0 before 5.
  const auto both = index.Find("kg", In(ALL_CATEGORIES));
  ASSERT_GE(both.size(), 2u);
  EXPECT_EQ(both[0].category, CURRENCY);
  EXPECT_EQ(both[1].category, WEIGHT);
}

// "kilo": the kilogram by its alias, then every unit that begins with
// "kilo" (Distance's first), then those where a word does.
TEST(FindIndex, KiloFindsTheKiloUnitsInRankOrder) {
  const auto found = test::DefaultIndex().Find("kilo", In(DISTANCE));
  ASSERT_GE(found.size(), 6u);
  EXPECT_EQ(found[0].name, "Kilogram");
  EXPECT_EQ(found[0].category, CURRENCY);
  // A match on an alias ranks as high as one on the name itself, which puts both Kilograms ahead
  // of the Distance units that merely begin with the text.
  EXPECT_EQ(found[0].rank, MatchRank::ExactCase);
  EXPECT_EQ(found[1].name, "Kilogram");
  EXPECT_EQ(found[1].category, WEIGHT);
  EXPECT_EQ(found[2].name, "Kilometre");
  EXPECT_EQ(found[3].name, "Kiloparsec");
  for (std::size_t i = 2; i < 4; ++i) {
    EXPECT_EQ(found[i].category, DISTANCE);
    EXPECT_EQ(found[i].rank, MatchRank::Prefix);
  }
  // Ranks never get better down the list; at one rank, after the current
  // category, names are in alphabetical order.
  for (std::size_t i = 1; i < found.size(); ++i) {
    // A smaller MatchRank is a better match.
    ASSERT_LE(found[i - 1].rank, found[i].rank) << found[i].name;
    // Pairs touching Distance are left out because the alphabet starts again where the current
    // category's block ends.
    if (found[i - 1].rank == found[i].rank && found[i - 1].category != DISTANCE &&
        found[i].category != DISTANCE) {
      EXPECT_LE(FoldKey(found[i - 1].name), FoldKey(found[i].name)) << found[i].name;
    }
  }
  // Every unit whose name begins with "Kilo" is a prefix match.
  const ConversionData& d = test::DefaultData();
  std::size_t kiloNames = 0;
  for (Category c = 0; c < CATEGORY_COUNT; ++c) {
    // A fresh set for each category: a name repeated within one category counts once, but the same
    // name in two categories counts twice, as the index lists it twice.
    std::set<std::string_view> names;
    for (const ConversionRecord& r : d[c].conversions) {
      for (std::string_view n : {NameOf(r.from), NameOf(r.to)}) {
        // Kilogram is left out because its alias lifts it to ExactCase, so it is not among the
        // Prefix rows counted below.
        if (n.starts_with("Kilo") && n != "Kilogram" && names.insert(n).second) ++kiloNames;
      }
    }
  }
  // The test on the name drops units that reached Prefix through an alias beginning with "kilo".
  const auto prefixes = std::count_if(found.begin(), found.end(), [](const FoundUnit& f) {
    return f.rank == MatchRank::Prefix && f.name.starts_with("Kilo");
  });
  EXPECT_EQ(static_cast<std::size_t>(prefixes), kiloNames);
  // Keeps the equality above from passing on empty data as 0 == 0.
  EXPECT_GT(kiloNames, 30u);
}

TEST(FindIndex, RanksExactThenPrefixThenWordThenInside) {
  ConversionData d;
  AddConversion(d, 2, "Sixhour", "Second", 1);
  AddConversion(d, 2, "Light hour", "Hour", 1);
  AddConversion(d, 2, "Hourglass", "Second", 1);
  AddConversion(d, 8, "Hourglass", "Unit", 1);
  AddConversion(d, 8, "Hours", "Unit", 1);
  const FindIndex index(d, AliasTable{});
  const auto found = index.Find("hour", In(8));
  std::vector<std::string> got;
  for (const FoundUnit& f : found)
    got.push_back(f.name + " " + std::string(CategoryTag(f.category)));
  // Rank outweighs the view: Hour (Tim) leads although category 8 is current. Among the Prefix
  // rows both units of category 8 precede Hourglass (Tim), even Hours, which sorts after it by
  // name. Second and Unit do not contain the text and are absent.
  EXPECT_EQ(got,
            (std::vector<std::string>{"Hour (Tim)", "Hourglass (Mis)", "Hours (Mis)",
                                      "Hourglass (Tim)", "Light hour (Tim)", "Sixhour (Tim)"}));
  EXPECT_EQ(found[0].rank, MatchRank::Exact);
  EXPECT_EQ(found[1].rank, MatchRank::Prefix);
  EXPECT_EQ(found[4].rank, MatchRank::WordPrefix);
  EXPECT_EQ(found[5].rank, MatchRank::Inside);
  EXPECT_EQ(index.Find("Hour", In(8))[0].rank, MatchRank::ExactCase);
  // The limit keeps the best ones.
  const auto two = index.Find("hour", In(8), 2);
  // The cut must come after sorting. Stopping at the first two matches in category order would
  // keep two Time units and lose Hourglass (Mis).
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[1].name, "Hourglass");
  EXPECT_EQ(two[1].category, 8);
  // Only the best rank.
  const auto best = index.BestMatches("hourg", In(8));
  // Nothing equals "hourg", so the best rank present is Prefix, and both Hourglass units share it.
  ASSERT_EQ(best.size(), 2u);
  EXPECT_EQ(best[0].category, 8);
}

TEST(FindIndex, AccentedNamesInEitherEncodingAndUserUnits) {
  ConversionData d;
  AddConversion(d, DISTANCE, "\xC3\x85ngstr\xC3\xB6m", "Metre", 1e-10L);  // UTF-8
  AddConversion(d, DISTANCE, "\xC5ngstr\xF6m (old)", "Metre", 1e-10L);    // Windows-1252
  AddConversion(d, DISTANCE, "Blorp", "Metre", 3);                        // made by the user
  AddConversion(d, SCIENCE, "\xB0R\xF8", "Celsius", 1);                   // °Rø in Windows-1252
  const FindIndex index(d, test::ShippedAliases());
  // The typed text may also come in either encoding; all four fold to the same letters.
  for (const char* text : {"angstrom", "ANGSTROM", "\xC3\xA5ngstr\xC3\xB6m", "\xE5ngstr\xF6m"}) {
    SCOPED_TRACE(text);
    const auto found = index.Find(text, In(DISTANCE));
    ASSERT_EQ(found.size(), 2u);
    // Results carry the name in the bytes the data stores, not folded or converted. The first name
    // matches whole, the second only as a prefix because of "(old)".
    EXPECT_EQ(found[0].name, "\xC3\x85ngstr\xC3\xB6m");
    EXPECT_EQ(found[1].name, "\xC5ngstr\xF6m (old)");
  }
  EXPECT_EQ(First(index, "blorp", In(DISTANCE)), "Blorp (Dis)");
  EXPECT_EQ(First(index, "BL ORP", In(DISTANCE)), "Blorp (Dis)");
  EXPECT_EQ(First(index, "\xC2\xB0ro", In(DISTANCE)), "\xB0R\xF8 (Sci)");
  EXPECT_EQ(First(index, "m", In(DISTANCE)), "Metre (Dis)");  // the table's alias
}

TEST(FindIndex, UnitsOfTheUnitedStatesSpellingKeepTheirAliases) {
  // The table's rows use the "metre" spelling, while this data names its units "meter", so the
  // index has to join the two.
  const FindIndex index(test::DefaultData(1), test::ShippedAliases());
  EXPECT_EQ(First(index, "km", In(DISTANCE)), "Kilometer (Dis)");
  EXPECT_EQ(First(index, "kilometre", In(DISTANCE)), "Kilometer (Dis)");
  EXPECT_EQ(First(index, "kilometres", In(DISTANCE)), "Kilometer (Dis)");
  EXPECT_EQ(First(index, "L", In(AREA_VOLUME)), "Liter (Are)");
  // A unit the user named "...meter" has its name only.
  ConversionData d;
  AddConversion(d, DISTANCE, "Odometer", "Meter", 1);
  const FindIndex own(d, test::ShippedAliases());
  EXPECT_EQ(First(own, "odometre", In(DISTANCE)), "(nothing)");
}

TEST(FindIndex, AUnitAppearsOnceTheTablesHoldItAfterARebuild) {
  // A copy, because DefaultData is shared by the other tests and this one adds a conversion.
  ConversionData d = test::DefaultData();
  FindIndex index(d, test::ShippedAliases());
  EXPECT_TRUE(index.Find("jpy", In(CURRENCY)).empty());
  AddConversion(d, CURRENCY, "Euro", "Japanese yen", 160);
  EXPECT_TRUE(index.Find("jpy", In(CURRENCY)).empty());  // built from the old tables
  index.Rebuild(d, test::ShippedAliases());
  EXPECT_EQ(First(index, "jpy", In(CURRENCY)), "Japanese yen (Cur)");
  EXPECT_EQ(First(index, "\xC2\xA5", In(CURRENCY)), "Japanese yen (Cur)");  // ¥
  // The index holds its own copy: the tables may go.
  d = ConversionData{};
  // Names kept as views into the tables would dangle here.
  EXPECT_EQ(First(index, "yen", In(CURRENCY)), "Japanese yen (Cur)");
}

TEST(FindIndex, SaysWhichLevelShowsAUnit) {
  ConversionData d;
  AddConversion(d, DISTANCE, "Everyday", "Metre", 1);
  AddConversion(d, DISTANCE, "Level two", "Metre", 1);
  AddConversion(d, DISTANCE, "Scholarly", "Metre", 1);
  AddConversion(d, DISTANCE, "Nowhere", "Metre", 1);
  // Bit n of the mask stands for level n counted from 0, so 1, 2, 4 and 8 are Levels 1 to 4.
  auto unit = [&](const char* name, LevelMask levels) {
    UnitRecord u;
    SetName(u.name, name);
    u.levels = levels;
    d[DISTANCE].units.push_back(u);
  };
  unit("Level two", 2);
  // If this record counted, 15 would show the unit at every level and the check at level 0 would
  // fail.
  unit("Level two", 15);  // a later record does not count
  unit("Scholarly", 4 | 8);
  unit("Nowhere", 0);
  const FindIndex index(d, AliasTable{});
  // EXPECT and a fallback value are used because a fatal ASSERT cannot return from a lambda that
  // yields a value.
  auto at = [&](const char* name, FindSettings s) {
    const auto found = index.Find(name, s, 1);
    EXPECT_EQ(found.size(), 1u);
    return found.empty() ? FoundUnit{} : found[0];
  };
  const FindSettings level1{DISTANCE, 0, ALL_LEVELS};
  EXPECT_TRUE(at("Everyday", level1).shown);
  // Everyday has no unit record, which means every level shows it.
  EXPECT_EQ(at("Everyday", level1).lowestLevel, 0);
  EXPECT_FALSE(at("Level two", level1).shown);
  EXPECT_EQ(at("Level two", level1).lowestLevel, 1);
  EXPECT_TRUE(at("Level two", FindSettings{DISTANCE, 1, ALL_LEVELS}).shown);
  EXPECT_EQ(at("Scholarly", level1).lowestLevel, 2);
  EXPECT_EQ(at("Nowhere", level1).lowestLevel, -1);
  // Levels the user may not choose do not count.
  const FindSettings noLevel3{DISTANCE, 0, 1 | 2 | 8};
  // The unit's 4 | 8 meets the allowed 1 | 2 | 8 only in 8, which is level 3.
  EXPECT_EQ(at("Scholarly", noLevel3).lowestLevel, 3);
  // The unit's mask 2 shares no bit with 1 | 4 | 8, so the answer is -1, as for a unit with no
  // levels at all.
  EXPECT_EQ(at("Level two", FindSettings{DISTANCE, 0, 1 | 4 | 8}).lowestLevel, -1);
}

}  // namespace
}  // namespace tolvan
