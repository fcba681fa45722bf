// SPDX-License-Identifier: GPL-3.0-or-later
// The alias table: how it is read, and that the shipped one fits the
// default data and names no two units alike.
#include "core/find/alias_table.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/find/fold.h"
#include "find_fixture.h"
#include "tests/support/test_support.h"

namespace tolvan {
namespace {

const std::filesystem::path DATASET = TOLVAN_DATASET_DIR;

TEST(AliasTable, ReadsRowsByCategoryAndUnit) {
  const auto read = ParseAliasTable(
      "# comment\r\n"
      "\r\n"
      "Distance\tKilometre\tkm\tkilometer\r\n"
      "Science & Technology\tFahrenheit\t\xC2\xB0"
      "F\tdegF\n"
      "Currency & Commodities\tKilogram\tkg\n");
  ASSERT_TRUE(read.table) << read.error;
  const AliasTable& t = *read.table;
  EXPECT_EQ(t.size(), 3u);
  ASSERT_NE(t.Find(1, "Kilometre"), nullptr);
  EXPECT_EQ(*t.Find(1, "Kilometre"), (std::vector<std::string>{"km", "kilometer"}));
  EXPECT_EQ(*t.Find(4, "Fahrenheit"), (std::vector<std::string>{"\xC2\xB0"
                                                                "F",
                                                                "degF"}));
  EXPECT_EQ(t.Find(5, "Kilogram"), nullptr);   // only Currency & Commodities has it
  EXPECT_EQ(t.Find(1, "kilometre"), nullptr);  // names are matched exactly
  EXPECT_EQ(t.Find(ALL_CATEGORIES, "Kilometre"), nullptr);
}

TEST(AliasTable, RefusesMalformedLinesNamingTheLine) {
  const std::string longName(31, 'x');
  const std::string longAlias(ALIAS_SIZE + 1, 'y');
  const struct {
    std::string text;
    std::string error;
  } cases[] = {
      {"Distance\tKilometre\tkm\nLength\tMetre\tm\n", "line 2: not a category"},
      {"Distance\tKilometre\n", "line 1: not a category"},
      {"Distance\t\tkm\n", "line 1: not a category"},
      {"Distance\t" + longName + "\tx\n", "line 1: not a category"},
      {"Distance\tSay \"hi\"\tx\n", "line 1: not a category"},
      {"Distance\tMile\tmi\n#\nDistance\tMile\tmiles\n", "line 3: Mile is named twice"},
      {"Distance\tMile\tmi\t\n", "line 1: an empty or too long name for Mile"},
      {"Distance\tMile\t" + longAlias + "\n", "line 1: an empty or too long name for Mile"},
      {"Distance\tMile\t . \n", "line 1: an empty or too long name for Mile"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto read = ParseAliasTable(c.text);
    EXPECT_FALSE(read.table);
    EXPECT_EQ(read.error.substr(0, c.error.size()), c.error);
  }
  EXPECT_TRUE(ParseAliasTable("Distance\tMile\tmi\nSpeed\tMile\tmi\n").table);
}

TEST(AliasTable, LoadNamesTheFileItCannotRead) {
  test::TempFolder folder;
  const auto missing = LoadAliasTable(folder / "none.tsv");
  EXPECT_FALSE(missing.table);
  EXPECT_NE(missing.error.find("none.tsv"), std::string::npos);
  const auto bad = LoadAliasTable(folder.Write("bad.tsv", "Nowhere\tX\ty\n"));
  EXPECT_FALSE(bad.table);
  EXPECT_NE(bad.error.find("bad.tsv, line 1"), std::string::npos);
}

TEST(AliasTable, TheBuildPlacesTheTableBesideThePrograms) {
  const auto read = LoadAliasTable(FindInstalledFile(ALIAS_TABLE_FILE));
  ASSERT_TRUE(read.table) << read.error;
  EXPECT_EQ(read.table->size(), test::ShippedAliases().size());
}

// The units of each category of the default data.
std::map<Category, std::set<std::string>> DefaultUnits() {
  std::map<Category, std::set<std::string>> units;
  const ConversionData& d = test::DefaultData();
  for (Category c = 0; c < CATEGORY_COUNT; ++c) {
    for (const ConversionRecord& r : d[c].conversions) {
      units[c].insert(std::string(NameOf(r.from)));
      units[c].insert(std::string(NameOf(r.to)));
    }
  }
  return units;
}

TEST(AliasTable, ShippedTableFitsTheDefaultDataAndTheCurrencyCodes) {
  const AliasTable& t = test::ShippedAliases();
  auto units = DefaultUnits();
  const auto codes = LoadCurrencyTable(DATASET / CURRENCY_TABLE_FILE);
  ASSERT_TRUE(codes.table) << codes.error;
  // Every currency code is an alias of its unit, also of a unit the data
  // gains only when its first rate arrives.
  for (const CurrencyCode& c : codes.table->codes) {
    SCOPED_TRACE(c.code);
    const auto* aliases = t.Find(CURRENCY, c.unit);
    ASSERT_NE(aliases, nullptr);
    EXPECT_NE(std::find(aliases->begin(), aliases->end(), c.code), aliases->end());
    units[CURRENCY].insert(c.unit);
  }
  // Rows name units that exist; the common ones have their symbols.
  std::size_t rows = 0;
  for (Category c = 0; c < CATEGORY_COUNT; ++c) {
    for (const std::string& u : units[c]) rows += t.Find(c, u) != nullptr;
  }
  EXPECT_EQ(rows, t.size());
  const struct {
    Category category;
    const char* unit;
    const char* alias;
  } expected[] = {
      {1, "Kilometre", "km"},
      {1, "Mile", "mi"},
      {1, "Kilometre", "Kilometer"},
      {1, "Mile", "Miles"},
      {5, "Pound", "lbs"},
      {5, "Ounce", "oz"},
      {4, "Fahrenheit",
       "\xC2\xB0"
       "F"},
      {4, "Fahrenheit", "degF"},
      {7, "Mile per hour", "mph"},
      {4, "Kilowatt hour", "kWh"},
      {6, "Litre", "L"},
      {6, "Gallon (US)", "US gal"},
      {0, "US dollar", "USD"},
      {0, "US dollar", "US$"},
      {0, "Japanese yen", "\xC2\xA5"},
      {0, "Euro", "\xE2\x82\xAC"},
      {6, "Square metre", "m\xC2\xB2"},
  };
  for (const auto& e : expected) {
    SCOPED_TRACE(e.alias);
    const auto* aliases = t.Find(e.category, e.unit);
    ASSERT_NE(aliases, nullptr) << e.unit;
    EXPECT_NE(std::find(aliases->begin(), aliases->end(), e.alias), aliases->end());
  }
}

// With this program's folding (the generator checks with its own copy of
// the rules), no name or alias names two units of one category in the same
// letter case, and the aliases people use for two units are not there.
TEST(AliasTable, ShippedAliasesNameOneUnitEach) {
  const AliasTable& t = test::ShippedAliases();
  for (const auto& [c, names] : DefaultUnits()) {
    std::map<std::string, std::string> owner;  // cased key -> unit
    auto claim = [&, cat = c](const std::string& text, const std::string& unit) {
      const std::string key = FoldText(text).cased;
      auto [it, added] = owner.emplace(key, unit);
      EXPECT_TRUE(added || it->second == unit)
          << CategorySectionName(cat) << ": " << text << " names " << it->second << " and " << unit;
    };
    for (const std::string& u : names) claim(u, u);
    for (const std::string& u : names) {
      if (const auto* aliases = t.Find(c, u)) {
        for (const std::string& a : *aliases) claim(a, u);
      }
    }
    for (const char* ambiguous : {"gallon", "gal", "$", "F", "ton", "cwt", "fl oz", "pt", "kt",
                                  "dollar", "quart", "tbsp", "C", "d"}) {
      // One letter in its case ("C": Celsius or coulomb; "c" is the speed
      // of light), longer ones in any case.
      const bool letter = std::string_view(ambiguous).size() == 1;
      for (const auto& [key, unit] : owner) {
        EXPECT_NE(letter ? key : FoldKey(key),
                  letter ? FoldText(ambiguous).cased : FoldKey(ambiguous))
            << ambiguous << " names " << unit;
      }
    }
  }
}

}  // namespace
}  // namespace tolvan
