// SPDX-License-Identifier: GPL-3.0-or-later
// A load of one category, for a command that shows one view: that
// category's tables as a whole load gives them, the others empty, and no
// save from tables read in part.
#include <gtest/gtest.h>

#include "core/data/data_file.h"
#include "core/data/data_file_format.h"
#include "tests/support/fakes.h"
#include "tests/support/sample_data.h"
#include "tests/support/test_support.h"

namespace tolvan {
namespace {

void ExpectSameTables(const CategoryTables& a, const CategoryTables& b, Category c) {
  ASSERT_EQ(a.conversions.size(), b.conversions.size()) << c;
  for (std::size_t i = 0; i < a.conversions.size(); ++i) {
    EXPECT_EQ(NameOf(a.conversions[i].from), NameOf(b.conversions[i].from)) << c;
    EXPECT_EQ(NameOf(a.conversions[i].to), NameOf(b.conversions[i].to)) << c;
    EXPECT_EQ(a.conversions[i].rate, b.conversions[i].rate) << c;
    EXPECT_EQ(a.conversions[i].offset, b.conversions[i].offset) << c;
  }
  ASSERT_EQ(a.units.size(), b.units.size()) << c;
  for (std::size_t i = 0; i < a.units.size(); ++i) {
    EXPECT_EQ(NameOf(a.units[i].name), NameOf(b.units[i].name)) << c;
    EXPECT_EQ(a.units[i].levels, b.units[i].levels) << c;
  }
}

TEST(DataFilePartialTest, OneCategoryReadsAsAWholeLoadDoesAndSavesNothing) {
  test::TempFolder folder;
  const auto path = folder / "TOLVAN.DAT";
  FakeMessageBoxes messages;
  ConversionData written = SampleConversionData();
  written[8].conversions.push_back(MakeConversion("Meter stick", "Unit", 1, 0));  // respelt
  ASSERT_TRUE(DataFile(path, messages, 0).SaveConversionData(written));
  test::Bytes bytes = test::ReadBytes(path);
  ConversionData whole;
  ASSERT_TRUE(DataFile(path, messages, 0).LoadConversionData(whole, false));
  for (Category c = 0; c < CATEGORY_COUNT; ++c) {
    ConversionData part = FullConversionData();  // replaced, not added to
    DataFile file(path, messages, 0);
    ASSERT_TRUE(file.LoadConversionData(part, true, c));
    for (Category other = 0; other < CATEGORY_COUNT; ++other) {
      if (other == c) {
        ExpectSameTables(part[c], whole[c], c);
      } else {
        EXPECT_TRUE(part[other].conversions.empty() && part[other].units.empty()) << c;
      }
    }
    // The respelt name is not saved (a whole load with saveRespelled would),
    // and no save replaces the file with tables read in part.
    EXPECT_TRUE(messages.Texts().empty());
    EXPECT_FALSE(file.SaveConversionData(part));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{MSG_CANT_WRITE_DATA_FILE});
    messages.shown.clear();
    EXPECT_EQ(test::ReadBytes(path), bytes) << c;
    // A whole load lets it save again.
    ASSERT_TRUE(file.LoadConversionData(part, false));
    EXPECT_TRUE(file.SaveConversionData(part));
    bytes = test::ReadBytes(path);
  }
  // A file cut short reads as incomplete in part as in whole, one longer
  // than its counts as too long, one with a foreign header as rejected.
  struct Case {
    const char* what;
    test::Bytes bytes;
    bool (DataFile::*pending)() const;
  };
  test::Bytes longer = bytes;
  longer.insert(longer.end(), 7, 0);
  test::Bytes foreign = bytes;
  foreign[0] ^= 1;
  const Case cases[] = {
      {"cut short", test::Bytes(bytes.begin(), bytes.end() - 40), &DataFile::IncompleteFilePending},
      {"too long", longer, &DataFile::LongFilePending},
      {"foreign", foreign, &DataFile::RejectedFilePending},
  };
  for (const Case& k : cases) {
    test::WriteBytes(path, k.bytes);
    for (Category c : {0, 8}) {
      ConversionData part;
      DataFile file(path, messages, 0);
      ASSERT_TRUE(file.LoadConversionData(part, false, c));
      EXPECT_TRUE((file.*k.pending)()) << k.what << " " << c;
      messages.shown.clear();
    }
  }
}

// A load of one category reads only the header and the ranges of that
// category's records: bytes anywhere else do not change what it reads.
TEST(DataFilePartialTest, TheRangesOfACategoryHoldEveryRecordItReads) {
  test::TempFolder folder;
  const auto path = folder / "TOLVAN.DAT";
  FakeMessageBoxes messages;
  ASSERT_TRUE(DataFile(path, messages, 0).SaveConversionData(SampleConversionData()));
  const test::Bytes bytes = test::ReadBytes(path);
  for (Category c = 0; c < CATEGORY_COUNT; ++c) {
    const auto ranges =
        CategoryRecordRanges(std::span<const std::uint8_t>(bytes.data(), DATA_HEADER_SIZE), c);
    ASSERT_EQ(ranges.size(), 2u);
    test::Bytes garbled(bytes.size(), 0xA5);
    std::copy(bytes.begin(), bytes.begin() + DATA_HEADER_SIZE, garbled.begin());
    for (const auto& [offset, size] : ranges) {
      ASSERT_LE(offset + size, bytes.size());
      std::copy(bytes.begin() + offset, bytes.begin() + offset + size, garbled.begin() + offset);
    }
    ConversionData fromFile, fromGarbled;
    EXPECT_EQ(ParseDataFile(bytes, fromFile, c), ParseDataFile(garbled, fromGarbled, c));
    ExpectSameTables(fromGarbled[c], fromFile[c], c);
  }
  // A header with unusable counts names no ranges.
  test::Bytes bad = bytes;
  bad[DATA_SIGNATURE_SIZE + 1] = 0x80;  // a negative count
  EXPECT_TRUE(
      CategoryRecordRanges(std::span<const std::uint8_t>(bad.data(), DATA_HEADER_SIZE), 0).empty());
}

}  // namespace
}  // namespace tolvan
