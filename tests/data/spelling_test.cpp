// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/spelling.h"

#include <gtest/gtest.h>

#include <cstring>

namespace tolvan {
namespace {

// Checks the respelling of metre and litre words in single names, in both names of a conversion
// and in whole tables. Country 1 turns them into meter and liter; the other countries tried here,
// 0, 44 and 49, go the other way, except in a name that contains "diameter". One table of names
// drives both the unit and the conversion test, so a row added to it is tested in three name
// fields. The remaining tests cover names without a terminating zero and the changed flag for
// whole tables.
struct SpellingCase {
  int country;
  const char* before;
  const char* after;
};

// Protection is judged on the name as it stands when each pair is tried. With country 1, "diametre
// of a litre" first becomes "diameter of a litre"; now it contains "diameter", so the litre pair
// leaves it alone.
const SpellingCase kNames[] = {
    {1, "Cubic metre", "Cubic meter"},
    {1, "Kilolitre", "Kiloliter"},
    {1, "Metre", "Meter"},
    {1, "METRE", "METRE"},                      // the search is case-sensitive
    {1, "metre per metre", "meter per metre"},  // first occurrence only
    {1, "Metre per metre", "Meter per meter"},  // lower-case and capitalised pairs both apply
    {1, "metre and litre", "meter and liter"},  // both words in one pass
    {1, "Litre", "Liter"},
    {1, "diametre", "diameter"},                        // only "diameter" protects
    {1, "diametre of a litre", "diameter of a litre"},  // the metre pair runs first
    {44, "Millimeter", "Millimetre"},
    {44, "diameter in meters", "diameter in meters"},
    {44, "Meter of Diameter", "Meter of Diameter"},
    {44, "Liter", "Litre"},
    {0, "liters per meter", "litres per metre"},
    {49, "Kilometer", "Kilometre"},
    {44, "Metre", "Metre"},
    {1, "Foot", "Foot"},
    {44, "", ""},
};

TEST(SpellingTest, UnitNames) {
  for (const auto& c : kNames) {
    SCOPED_TRACE(std::string(c.before) + " / " + std::to_string(c.country));
    UnitRecord unit;
    SetName(unit.name, c.before);
    // Any value would do that a fresh record is unlikely to hold: it shows that the mask is
    // carried over to the result.
    unit.levels = 9;
    UnitRecord result = NormaliseUnitSpelling(unit, c.country);
    EXPECT_EQ(NameOf(result.name), c.after);
    EXPECT_EQ(result.levels, 9);
    EXPECT_EQ(NameOf(unit.name), c.before);  // the input is a copy
  }
}

TEST(SpellingTest, BothNamesOfAConversion) {
  for (const auto& c : kNames) {
    SCOPED_TRACE(std::string(c.before) + " / " + std::to_string(c.country));
    // The same text goes into both fields, so respelling just one of them fails the test.
    ConversionRecord record = MakeConversion(c.before, c.before, 2.5L, -1);
    ConversionRecord result = NormaliseConversionSpelling(record, c.country);
    EXPECT_EQ(NameOf(result.from), c.after);
    EXPECT_EQ(NameOf(result.to), c.after);
    EXPECT_EQ(result.rate, 2.5L);
    EXPECT_EQ(result.offset, -1);
  }
  // A protected from-name does not protect the to-name.
  ConversionRecord mixed = MakeConversion("Pipe diameter", "Meter", 1, 0);
  ConversionRecord result = NormaliseConversionSpelling(mixed, 44);
  EXPECT_EQ(NameOf(result.from), "Pipe diameter");
  EXPECT_EQ(NameOf(result.to), "Metre");
}

TEST(SpellingTest, NameFillingItsWholeFieldIsSearchedOnlyWithinIt) {
  UnitRecord unit;
  std::memset(unit.name, 'x', sizeof unit.name);
  // The word ends on the last byte of the field. Both spellings have five letters, so the change
  // fits in place.
  std::memcpy(unit.name + sizeof unit.name - 5, "meter", 5);  // no terminating zero
  UnitRecord result = NormaliseUnitSpelling(unit, 44);
  EXPECT_EQ(std::string(result.name + sizeof result.name - 5, 5), "metre");
  EXPECT_EQ(result.levels, unit.levels);

  ConversionRecord record;
  std::memset(record.from, 'x', sizeof record.from);
  std::memcpy(record.from + sizeof record.from - 4, "mete", 4);
  // The length 2 takes in the terminating zero, so this field holds a proper one-letter name while
  // the one before it has no end mark.
  std::memcpy(record.to, "r", 2);  // a word split over two fields is not a word
  ConversionRecord spelled = NormaliseConversionSpelling(record, 44);
  EXPECT_EQ(std::memcmp(&spelled.from, &record.from, sizeof record.from), 0);
  EXPECT_EQ(NameOf(spelled.to), "r");
}

TEST(SpellingTest, WholeTablesReportWhetherAnythingChanged) {
  ConversionData data;
  data[1].conversions.push_back(MakeConversion("Foot", "Metre", 0.3048L, 0));
  data[1].conversions.push_back(MakeConversion("Inch", "Foot", 1 / 12.0L, 0));
  data[6].units.push_back({});
  SetName(data[6].units[0].name, "Litre");
  data[8].units.push_back({});
  SetName(data[8].units[0].name, "metre per metre");

  // Every name is already in the form for country 44, so the call has nothing to change and
  // returns false.
  EXPECT_FALSE(NormaliseSpelling(data, 44));
  EXPECT_TRUE(NormaliseSpelling(data, 1));
  EXPECT_EQ(NameOf(data[1].conversions[0].to), "Meter");
  EXPECT_EQ(NameOf(data[6].units[0].name), "Liter");
  EXPECT_EQ(NameOf(data[8].units[0].name), "meter per metre");
  // One call need not finish the work: true means that something changed, not that all is done.
  // Here the third call is the first to return false.
  EXPECT_TRUE(NormaliseSpelling(data, 1));  // the second occurrence on the next pass
  EXPECT_EQ(NameOf(data[8].units[0].name), "meter per meter");
  EXPECT_FALSE(NormaliseSpelling(data, 1));
}

}  // namespace
}  // namespace tolvan
