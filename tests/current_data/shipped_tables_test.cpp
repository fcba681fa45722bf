// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped tables: how they are read, where they are found, and that
// they fit the default data.
#include "core/current_data/shipped_tables.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "tests/support/pipe_guard.h"
#include "tests/support/test_support.h"

namespace tolvan {
namespace {

const std::filesystem::path DATASET = TOLVAN_DATASET_DIR;

// The pairs "A","B" of the records of a conversion file of the default data.
std::vector<std::pair<std::string, std::string>> Records(const char* file) {
  // Reads line by line and keeps the lines that begin with two quoted, non-empty names and a
  // comma. Other lines are passed over silently, so a changed file layout would give an empty list
  // and not an error.
  const std::string text = test::ReadText(DATASET / file);
  static const std::regex record("^\"([^\"]+)\",\"([^\"]+)\",");
  std::vector<std::pair<std::string, std::string>> out;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    // The last line may lack its line break; `at` then moves past the end and stops the loop.
    if (end == std::string::npos) end = text.size();
    std::smatch m;
    const std::string line = text.substr(at, end - at);
    if (std::regex_search(line, m, record)) out.emplace_back(m[1], m[2]);
    at = end + 1;
  }
  return out;
}

TEST(ShippedTables, ZoneTableNamesEveryPlaceOfTheDefaultData) {
  const auto read = LoadZoneTable(DATASET / ZONE_TABLE_FILE);
  ASSERT_TRUE(read.table) << read.error;
  std::set<std::string> places, zoned;
  for (const ZonePlace& p : *read.table) {
    places.insert(p.place);
    // An empty zone marks a place whose offset stays fixed; such places are in `places` but not in
    // `zoned`.
    if (!p.zone.empty()) zoned.insert(p.place);
  }
  std::set<std::string> data;
  for (const auto& [from, to] : Records("world_time.tvl")) {
    // The default data stores its World Time records from place to GMT, so `from` is the place.
    EXPECT_EQ(to, "GMT");
    if (from != "<Current Time>") data.insert(from);
  }
  // Equality works both ways: a place missing from the table fails, and so does one the data
  // doesn't have.
  EXPECT_EQ(places, data);
  EXPECT_EQ(places.size() - zoned.size(), 10u);  // UTC, the eight standard times, Baker Island
  EXPECT_FALSE(zoned.count("UTC"));
  EXPECT_FALSE(zoned.count("Eastern Standard Time (EST)"));
  EXPECT_TRUE(zoned.count("London"));
}

// Ties the code table to the shipped conversions, so a change to either file may call for a change
// to the other.
TEST(ShippedTables, CurrencyTableFitsTheDefaultData) {
  const auto read = LoadCurrencyTable(DATASET / CURRENCY_TABLE_FILE);
  ASSERT_TRUE(read.table) << read.error;
  std::set<std::string> units, linkedToEuro;
  for (const auto& [from, to] : Records("currency.tvl")) {
    units.insert(from);
    units.insert(to);
    // Collects links stored with the euro on the left; a record stored towards the euro isn't
    // counted.
    if (from == "Euro") linkedToEuro.insert(to);
  }
  // Find returns a pointer that is null for an unknown code, as checked below, so these codes must
  // be present or the test crashes.
  EXPECT_EQ(read.table->Find("USD")->unit, "US dollar");
  EXPECT_EQ(read.table->Find("GBP")->unit, "Pound sterling");
  EXPECT_EQ(read.table->Find("JPY")->unit, "Japanese yen");
  EXPECT_EQ(read.table->Find("CHF")->unit, "Swiss franc");
  EXPECT_TRUE(read.table->Find("BGN")->fixed);
  EXPECT_EQ(read.table->Find("XYZ"), nullptr);
  for (const CurrencyCode& c : read.table->codes) {
    SCOPED_TRACE(c.code);
    // A fixed rate is one the data ships; a published one is new or a unit
    // not yet linked to the euro.
    if (c.fixed && c.unit != "Euro") {
      // The euro is exempt above because it has no conversion to itself. A fixed rate must come
      // with the data, since a rate file won't set it.
      EXPECT_TRUE(linkedToEuro.count(c.unit));
    } else if (!c.fixed) {
      EXPECT_FALSE(linkedToEuro.count(c.unit));
    }
  }
  EXPECT_TRUE(units.count("US dollar"));
}

TEST(ShippedTables, FaultyTablesAreRefusedWithTheirLine) {
  // Comment lines count towards the line number, so it matches what an editor shows.
  EXPECT_EQ(ParseZoneTable("# c\nLondon\tEurope/London\nParis\n").error,
            "line 3: not a place and its zone");
  EXPECT_EQ(ParseZoneTable("London\t-\nLondon\tEurope/London\n").error,
            "line 2: London is named twice");
  EXPECT_EQ(ParseCurrencyTable("usd\tUS dollar\tpublished\n").error,
            "line 1: not a currency code, its unit and how it is set");
  EXPECT_EQ(ParseCurrencyTable("USD\tUS dollar\tfloating\n").error,
            "line 1: not a currency code, its unit and how it is set");
  // Windows line ends and blank lines are accepted, and "-" is read as an empty zone.
  auto zones = ParseZoneTable("UTC\t-\r\n\r\nLondon\tEurope/London\r\n");
  ASSERT_TRUE(zones.table);
  EXPECT_EQ(zones.table->size(), 2u);
  EXPECT_EQ((*zones.table)[0].zone, "");
  test::TempFolder folder;
  // A file that can't be opened is reported by its path, having no line to name.
  EXPECT_EQ(LoadZoneTable(folder / "none.tsv").error,
            (folder / "none.tsv").string() + ": it cannot be opened");
}

// Files from outside (rate files, the shipped tables) are read only when
// they are files: a pipe would wait for a writer for ever, a device never
// ends or holds nothing.
TEST(OutsideFiles, PipesAndDevicesAreRefusedWithoutWaiting) {
  test::TempFolder folder;
  test::PipeGuard pipe(folder / "rates.csv");
  ASSERT_TRUE(pipe.Made());
  const std::string notAFile = "it is not a regular file (a pipe or a device)";
  struct Case {
    std::filesystem::path path;
    std::string error;
  };
  const Case cases[] = {
      {pipe.Path(), notAFile},
      {"/dev/zero", notAFile},
      {"/dev/null", notAFile},
      {folder.Path(), "it is a folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.string());
    std::string error;
    EXPECT_FALSE(ReadWholeFile(c.path, 1 << 20, error));
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(LoadZoneTable(c.path).error, c.path.string() + ": " + c.error);
  }
  EXPECT_FALSE(pipe.Finish()) << "the pipe was opened and waited on";
}

// The files are created step by step, so each check adds one candidate: none, then share, then
// both, where the copy beside the program wins.
TEST(ShippedTables, FoundBesideTheProgramOrInShare) {
  test::TempFolder folder;
  const auto bin = folder / "bin";
  std::filesystem::create_directories(bin);
  std::filesystem::create_directories(folder / "share" / "tolvan");
  EXPECT_EQ(FindInstalledFile("t.tsv", bin), bin / "t.tsv");  // neither: beside, for the message
  folder.Write("share/tolvan/t.tsv", "x");
  EXPECT_EQ(FindInstalledFile("t.tsv", bin), folder / "share" / "tolvan" / "t.tsv");
  folder.Write("bin/t.tsv", "x");
  EXPECT_EQ(FindInstalledFile("t.tsv", bin), bin / "t.tsv");
}

}  // namespace
}  // namespace tolvan
