// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/table_ops.h"

#include <gtest/gtest.h>

#include <string>

#include "byte_builder.h"
#include "core/settings/profile_store.h"
#include "core/settings/user_levels.h"

namespace tolvan {
namespace {

// Exercises adding, finding, replacing and removing conversions, together with the unit table that
// has to follow them. An added conversion is respelled, compared with the stored pairs in both
// directions, checked for room and then appended, and names without a unit record get one. New
// units take their level mask from the settings file, which the fixture rewrites during a test,
// while existing units keep theirs. Removing one conversion drops units left without use; removing
// all of them keeps the units. Country 44 makes the metre and litre spellings the stored ones.
constexpr int kCountry = 44;

class TableOpsTest : public ::testing::Test {
 protected:
  // Replaces the whole settings file, so a key set by an earlier call is gone unless it is given
  // again.
  void Levels(std::string_view lines) {
    test::WriteText(folder_ / "TOLVAN.INI", "[Import/Export]\n" + std::string(lines));
  }
  // Asks for the mask at each call, so a new unit gets the levels that were last written, not
  // those from the start of the test.
  AddOutcome Add(Category c, std::string_view from, std::string_view to, Extended rate = 2) {
    return AddConversion(data_, c, MakeConversion(from, to, rate, 0), kCountry,
                         NewUnitMask(settings_));
  }
  std::vector<std::string> Units(Category c) const {
    std::vector<std::string> names;
    for (const auto& u : data_[c].units) names.emplace_back(NameOf(u.name));
    return names;
  }
  std::vector<std::string> Pairs(Category c) const {
    std::vector<std::string> pairs;
    for (const auto& r : data_[c].conversions) {
      pairs.push_back(std::string(NameOf(r.from)) + ">" + std::string(NameOf(r.to)));
    }
    return pairs;
  }

  test::TempFolder folder_;
  // Must stay below folder_: members are initialised in the order of declaration, and the path is
  // built from the folder.
  ProfileStore settings_{folder_ / "TOLVAN.INI"};
  ConversionData data_;
};

using Strings = std::vector<std::string>;

TEST_F(TableOpsTest, NewUnitMaskTakesEachLevelKeyThatIsExactlyOne) {
  struct Case {
    const char* lines;
    LevelMask mask;
  };
  // Level1 to Level4 stand for 1, 2, 4 and 8, and a missing key counts as one. So Level2=0 gives
  // 15 - 2 = 13, and Level1=2 with Level4=-1 gives 15 - 1 - 8 = 6, since neither value is exactly
  // one.
  const Case cases[] = {
      {"", 15},
      {"Level2=0\n", 13},
      {"Level1=2\nLevel4=-1\n", 6},
      {"level3=1\nLEVEL4=0\n", 7},  // keys match without regard to case
      {"Level1=0\nLevel2=0\nLevel3=0\nLevel4=0\n", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines);
    Levels(c.lines);
    EXPECT_EQ(NewUnitMask(settings_), c.mask);
  }
}

TEST_F(TableOpsTest, AddingBetweenTwoNewUnitsAppendsTheConversionAndBothUnits) {
  Levels("Level2=0\n");
  Add(1, "Mile", "Yard");
  AddOutcome outcome = Add(1, "Inch", "Foot");
  EXPECT_EQ(outcome.result, AddResult::Added);
  EXPECT_EQ(outcome.position, 1);
  EXPECT_EQ(Pairs(1), (Strings{"Mile>Yard", "Inch>Foot"}));
  // Units are appended in the order from, to, and the earlier ones keep their positions.
  EXPECT_EQ(Units(1), (Strings{"Mile", "Yard", "Inch", "Foot"}));
  for (const auto& u : data_[1].units) EXPECT_EQ(u.levels, 13);
}

TEST_F(TableOpsTest, AddingFromAKnownUnitAddsOnlyTheNewOne) {
  // No settings file has been written yet; every level is then on, which gives the 15 checked
  // below.
  Add(2, "Hour", "Minute");
  Levels("Level1=0\n");  // read when the unit is created
  EXPECT_EQ(Add(2, "Hour", "Second").result, AddResult::Added);
  EXPECT_EQ(Units(2), (Strings{"Hour", "Minute", "Second"}));
  EXPECT_EQ(data_[2].units[0].levels, 15);
  EXPECT_EQ(data_[2].units[2].levels, 14);
}

TEST_F(TableOpsTest, ExistingPairInEitherDirectionIsReportedAndReplaceable) {
  Add(5, "Gram", "Ounce");
  Add(5, "Pound", "Ounce");
  const auto before = data_[5];
  AddOutcome outcome = Add(5, "Ounce", "Pound", 0.0625L);
  EXPECT_EQ(outcome.result, AddResult::Exists);
  // The position is that of the stored pair, Pound>Ounce, for the caller to hand to
  // ReplaceConversion. The new rate has not been stored at this point.
  EXPECT_EQ(outcome.position, 1);
  EXPECT_EQ(Pairs(5), (Strings{"Gram>Ounce", "Pound>Ounce"}));
  EXPECT_EQ(data_[5].units.size(), before.units.size());

  // The names are replaced along with the rate. The new rate counts from Ounce to Pound, so
  // keeping the old direction would turn its meaning round.
  ReplaceConversion(data_, 5, outcome.position, MakeConversion("Ounce", "Pound", 0.0625L, 0));
  EXPECT_EQ(Pairs(5), (Strings{"Gram>Ounce", "Ounce>Pound"}));
  EXPECT_EQ(data_[5].conversions[1].rate, 0.0625L);
}

// A name from an older 8-bit file keeps its Windows-1252 bytes and shows the
// same as the name typed in UTF-8: they are one name, and the stored bytes
// of the existing record stay as they are.
TEST_F(TableOpsTest, NamesThatShowTheSameAreOneNameInEitherByteForm) {
  const std::string cp1252 = "Caf\xE9";  // é as one byte
  const std::string utf8 = "Caf\xC3\xA9";
  ASSERT_EQ(Add(8, cp1252, "Tex").result, AddResult::Added);
  AddOutcome again = Add(8, utf8, "Tex");
  EXPECT_EQ(again.result, AddResult::Exists);
  EXPECT_EQ(again.position, 0);
  EXPECT_EQ(Add(8, "Tex", utf8).result, AddResult::Exists);  // either direction
  EXPECT_EQ(Units(8), (Strings{cp1252, "Tex"}));
  // A hit at position 0 is still a hit; a search without one gives a result that tests as false,
  // as below.
  EXPECT_EQ(FindUnit(data_, 8, utf8), 0);
  EXPECT_EQ(FindConversion(data_, 8, utf8, "Tex"), 0);
  // A new conversion from the typed form reuses the stored unit.
  ASSERT_EQ(Add(8, utf8, "Mex").result, AddResult::Added);
  EXPECT_EQ(Units(8), (Strings{cp1252, "Tex", "Mex"}));
  EXPECT_EQ(Pairs(8)[0], cp1252 + ">Tex");
  // Different letters stay different; so do ASCII names against 8-bit ones.
  EXPECT_FALSE(FindUnit(data_, 8, "Caf\xC3\xA8"));  // è
  EXPECT_FALSE(FindUnit(data_, 8, "Cafe"));
}

TEST_F(TableOpsTest, NamesAreRespelledBeforeTheDuplicateTest) {
  Add(1, "Metre", "Foot");
  // Meter becomes Metre first, and Foot>Metre is then the reverse of the stored pair at position
  // 0. Comparing the names as typed would let the same pair in twice.
  AddOutcome outcome = Add(1, "Foot", "Meter");
  EXPECT_EQ(outcome.result, AddResult::Exists);
  EXPECT_EQ(outcome.position, 0);
  EXPECT_EQ(Add(1, "Kilometer", "Mile").result, AddResult::Added);
  EXPECT_EQ(Pairs(1), (Strings{"Metre>Foot", "Kilometre>Mile"}));
  EXPECT_EQ(Units(1), (Strings{"Metre", "Foot", "Kilometre", "Mile"}));
}

TEST_F(TableOpsTest, RecordsEnterTheTableZeroFilledAfterTheirNames) {
  ConversionRecord record = MakeConversion("Ton", "Kilogram", 1000, 0);
  // Both bytes lie behind the terminating zero of their names, the second in the last place of its
  // field, so they do not show in the name but would be copied with the record.
  record.from[10] = 'j';
  record.to[30] = 'k';
  AddConversion(data_, 5, record, kCountry, NewUnitMask(settings_));
  ConversionRecord other = record;
  ReplaceConversion(data_, 5, 0, other);
  const ConversionRecord& stored = data_[5].conversions[0];
  EXPECT_EQ(stored.from[10], 0);
  EXPECT_EQ(stored.to[30], 0);
}

TEST_F(TableOpsTest, SetConversionNumbersChangesOnlyTheNumbers) {
  Add(7, "Knot", "Mile per hour");
  SetConversionNumbers(data_, 7, 0, 1.150779L, 3);
  EXPECT_EQ(Pairs(7), (Strings{"Knot>Mile per hour"}));
  EXPECT_EQ(data_[7].conversions[0].rate, 1.150779L);
  EXPECT_EQ(data_[7].conversions[0].offset, 3);
}

TEST_F(TableOpsTest, RemovingTakesUnitsThatNothingUsesAnyMore) {
  Add(4, "A", "B");
  ASSERT_TRUE(RemoveConversion(data_, 4, 0));
  EXPECT_TRUE(data_[4].conversions.empty());
  EXPECT_TRUE(data_[4].units.empty());
  // Clearing a vector keeps its storage, so a capacity of zero shows that the memory was given
  // back as well.
  EXPECT_EQ(data_[4].units.capacity(), 0u);

  Add(4, "A", "B");
  Add(4, "A", "C");
  Add(4, "C", "D");
  // B goes because no other conversion names it; A stays because A>C still does.
  ASSERT_TRUE(RemoveConversion(data_, 4, 0));
  EXPECT_EQ(Pairs(4), (Strings{"A>C", "C>D"}));
  EXPECT_EQ(Units(4), (Strings{"A", "C", "D"}));

  // A name without a unit record is skipped.
  data_[4].conversions.push_back(MakeConversion("E", "A", 1, 0));
  ASSERT_TRUE(RemoveConversion(data_, 4, 2));
  EXPECT_EQ(Units(4), (Strings{"A", "C", "D"}));
  // Takes out C>D. D has no other use, while C is still named by A>C.
  ASSERT_TRUE(RemoveConversion(data_, 4, 1));
  EXPECT_EQ(Units(4), (Strings{"A", "C"}));

  EXPECT_FALSE(RemoveConversion(data_, 4, 1));  // no such position
  EXPECT_FALSE(RemoveConversion(data_, 4, -1));
}

TEST_F(TableOpsTest, DeleteAllKeepsTheUnitsAndTheirMasksForLaterConversions) {
  Levels("Level3=0\n");
  Add(0, "Euro", "Franc");
  // Stands for a mask changed after the unit was made; neither the removal nor the later Add may
  // reset it.
  data_[0].units[0].levels = 1;
  RemoveAllConversions(data_, 0);
  EXPECT_TRUE(data_[0].conversions.empty());
  EXPECT_EQ(Units(0), (Strings{"Euro", "Franc"}));

  Levels("");
  Add(0, "Euro", "Mark");
  EXPECT_EQ(Units(0), (Strings{"Euro", "Franc", "Mark"}));
  EXPECT_EQ(data_[0].units[0].levels, 1);
  // Franc was made with Level3 off, 15 - 4 = 11, and keeps that although the settings now turn
  // every level on for Mark.
  EXPECT_EQ(data_[0].units[1].levels, 11);
  EXPECT_EQ(data_[0].units[2].levels, 15);
}

TEST_F(TableOpsTest, ClearAllTablesEmptiesEveryCategory) {
  for (Category c = 0; c < CATEGORY_COUNT; ++c) Add(c, "X", "Y");
  // Unlike RemoveAllConversions, this takes the units too.
  ClearAllTables(data_);
  for (const auto& tables : data_.categories) {
    EXPECT_TRUE(tables.conversions.empty());
    EXPECT_TRUE(tables.units.empty());
  }
}

TEST_F(TableOpsTest, NoTableGrowsPastItsCapacity) {
  for (int i = 0; i < MAX_CONVERSIONS; ++i) {
    // Pushed straight into the table, past AddConversion, so no unit records are made; the two
    // that the test needs are set up by hand below.
    data_[8].conversions.push_back(MakeConversion("U" + std::to_string(i), "Base", 1, 0));
  }
  data_[8].units.resize(2);
  SetName(data_[8].units[0].name, "U0");
  SetName(data_[8].units[1].name, "Base");
  EXPECT_EQ(Add(8, "Base", "U5").result, AddResult::Exists);  // still found when full
  // A pair not yet in the table, so this time the lack of room decides. The unit missing for U1
  // must not be added either.
  EXPECT_EQ(Add(8, "U0", "U1").result, AddResult::TableFull);
  EXPECT_EQ(data_[8].conversions.size(), size_t(MAX_CONVERSIONS));
  EXPECT_EQ(data_[8].units.size(), 2u);

  // A full unit table refuses a conversion that needs a new unit, and takes
  // one between known units.
  data_[6].units.resize(MAX_UNITS);
  for (int i = 0; i < MAX_UNITS; ++i) SetName(data_[6].units[i].name, "V" + std::to_string(i));
  EXPECT_EQ(Add(6, "V1", "New").result, AddResult::TableFull);
  EXPECT_EQ(Add(6, "New", "V1").result, AddResult::TableFull);
  // Room for units is checked before the conversion is stored, so a refusal leaves both tables as
  // they were. Running out of memory differs: there the conversion may already be in.
  EXPECT_TRUE(data_[6].conversions.empty());
  EXPECT_EQ(EnsureUnit(data_, 6, "New", NewUnitMask(settings_)), EnsureResult::TableFull);
  EXPECT_EQ(data_[6].units.size(), size_t(MAX_UNITS));
  EXPECT_EQ(Add(6, "V1", "V2").result, AddResult::Added);
  EXPECT_EQ(EnsureUnit(data_, 6, "V3", NewUnitMask(settings_)), EnsureResult::Exists);

  data_[6].units.pop_back();  // room for one new unit, but A>B needs two
  EXPECT_EQ(Add(6, "A", "B").result, AddResult::TableFull);
  // The same name on both sides needs one new unit, not two, so it fits the single free place and
  // fills the table again.
  EXPECT_EQ(Add(6, "A", "A").result, AddResult::Added);
  EXPECT_EQ(data_[6].units.size(), size_t(MAX_UNITS));
}

}  // namespace
}  // namespace tolvan
