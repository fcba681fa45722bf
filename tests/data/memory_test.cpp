// SPDX-License-Identifier: GPL-3.0-or-later
// Memory requests that fail: this binary replaces the global operator new so
// that requests of chosen sizes throw std::bad_alloc.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <set>

#include "byte_builder.h"
#include "core/data/data_file.h"
#include "core/data/table_ops.h"
#include "core/settings/profile_store.h"
#include "core/settings/user_levels.h"
#include "tests/support/failing_allocations.h"
#include "tests/support/fakes.h"
#include "tests/support/faulty_file_ops.h"

namespace tolvan {
namespace {

using test::ByteBuilder;
using test::FailingSizes;
using ::testing::ElementsAre;

// Seven conversions in category 2, five units in category 4.
test::Bytes SevenAndFive() {
  ByteBuilder b;
  // Each loop below must write as many records as the header counts here. A conversion takes 31 +
  // 31 + 20 = 82 bytes and a unit 32 + 2 = 34, the sizes that the save test adds up.
  b.Header({0, 0, 7}, {0, 0, 0, 0, 5});
  for (int i = 0; i < 7; ++i) b.Field("A", 31).Field("B", 31).Field("", 20);
  for (int i = 0; i < 5; ++i) b.Field("U", 32).Int16(1);
  return b.Take();
}

// Starts each test with one conversion and three units in category 0, where the image has no
// records, so a failed load shows which old tables it emptied and which it left. These counts also
// fix the sizes at which the tables next grow: change them and the sizes that the tests make fail
// must change too.
class MemoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data_[0].conversions.push_back(MakeConversion("Old", "Older", 1, 0));
    data_[0].units.resize(3);
  }
  test::TempFolder folder_;
  FakeMessageBoxes messages_;
  ConversionData data_;
};

TEST_F(MemoryTest, NoMemoryForConversionsFailsTheLoadAndEmptiesEveryConversionTable) {
  test::WriteBytes(folder_ / "TOLVAN.DAT", SevenAndFive());
  DataFile file(folder_ / "TOLVAN.DAT", messages_, 44);
  bool loaded;
  {
    // Matches one request for the whole table of category 2. The block ends the failing before the
    // checks, which may need memory themselves.
    FailingSizes fail{7 * sizeof(ConversionRecord)};
    loaded = file.LoadConversionData(data_);
  }
  EXPECT_FALSE(loaded);
  EXPECT_THAT(messages_.Texts(), ElementsAre(MSG_NO_MEMORY_FOR_CONVERSIONS));
  for (const auto& tables : data_.categories) EXPECT_TRUE(tables.conversions.empty());
  // The load gives up before it comes to the units, so the old ones stay and the five in the image
  // are not read.
  EXPECT_EQ(data_[0].units.size(), 3u);
  EXPECT_TRUE(data_[4].units.empty());
}

TEST_F(MemoryTest, NoMemoryForUnitsFailsTheLoadAndEmptiesEveryUnitTable) {
  test::WriteBytes(folder_ / "TOLVAN.DAT", SevenAndFive());
  DataFile file(folder_ / "TOLVAN.DAT", messages_, 44);
  bool loaded;
  {
    FailingSizes fail{5 * sizeof(UnitRecord)};
    loaded = file.LoadConversionData(data_);
  }
  EXPECT_FALSE(loaded);
  EXPECT_THAT(messages_.Texts(), ElementsAre(MSG_NO_MEMORY_FOR_CONVERSIONS));
  for (const auto& tables : data_.categories) EXPECT_TRUE(tables.units.empty());
  EXPECT_TRUE(data_[0].conversions.empty());
  // A failure at the units does not roll back the conversions: the old one is gone and the seven
  // from the image are in place.
  EXPECT_EQ(data_[2].conversions.size(), 7u);
}

TEST_F(MemoryTest, TablesThatCannotGrowKeepTheirRecords) {
  test::WriteText(folder_ / "TOLVAN.INI", "");
  ProfileStore settings(folder_ / "TOLVAN.INI");
  const auto conversion = MakeConversion("New", "Newer", 1, 0);
  {
    FailingSizes fail{2 * sizeof(ConversionRecord)};
    AddOutcome outcome = AddConversion(data_, 0, conversion, 44, NewUnitMask(settings));
    EXPECT_EQ(outcome.result, AddResult::OutOfMemory);
  }
  EXPECT_EQ(data_[0].conversions.size(), 1u);
  EXPECT_EQ(data_[0].units.size(), 3u);

  {
    // From three units a vector may grow to exactly 4 or to double, 6, depending on the library,
    // so both sizes must fail.
    FailingSizes fail{4 * sizeof(UnitRecord), 6 * sizeof(UnitRecord)};
    EXPECT_EQ(EnsureUnit(data_, 0, "Single", NewUnitMask(settings)), EnsureResult::OutOfMemory);
    EXPECT_EQ(data_[0].units.size(), 3u);
    // The conversion goes in; its first new unit cannot: the conversion stays.
    AddOutcome outcome = AddConversion(data_, 0, conversion, 44, NewUnitMask(settings));
    EXPECT_EQ(outcome.result, AddResult::OutOfMemory);
    // The position is valid although the result is OutOfMemory, so a caller must not read that
    // result as nothing added.
    EXPECT_EQ(outcome.position, 1);
  }
  EXPECT_EQ(data_[0].conversions.size(), 2u);
  EXPECT_EQ(data_[0].units.size(), 3u);
}

TEST_F(MemoryTest, SaveWithoutMemoryForTheImageLeavesTheFile) {
  test::WriteBytes(folder_ / "TOLVAN.DAT", SevenAndFive());
  DataFile file(folder_ / "TOLVAN.DAT", messages_, 44);
  bool saved;
  {
    // 56 bytes ahead of the records, one conversion of 82 and three units of 34 make 240, the size
    // of the whole image of data_.
    FailingSizes fail{56 + 82 + 3 * 34};
    saved = file.SaveConversionData(data_);
  }
  EXPECT_FALSE(saved);
  EXPECT_THAT(messages_.Texts(), ElementsAre(MSG_CANT_WRITE_DATA_FILE));
  EXPECT_EQ(test::ReadBytes(folder_ / "TOLVAN.DAT"), SevenAndFive());
}

}  // namespace
}  // namespace tolvan
