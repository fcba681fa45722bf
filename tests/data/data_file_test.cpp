// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/data_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <iterator>
#include <random>

#include "byte_builder.h"
#include "core/data/data_file_format.h"
#include "tests/support/fakes.h"
#include "tests/support/faulty_file_ops.h"

namespace tolvan {
namespace {

using test::ByteBuilder;
using test::Bytes;
using test::FaultyFileOps;
using test::ReadBytes;
using test::WriteBytes;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kCountry = 44;  // metre and litre spelling

// Takes the bytes as int so that values such as 0xFF can be listed without a narrowing error in
// braces; each is then cast to one byte. The list length is not checked, so a caller must pass
// exactly ten values for the record sizes below to hold.
Bytes ExtendedBytes(std::initializer_list<int> ten) {
  Bytes b;
  for (int v : ten) b.push_back(static_cast<std::uint8_t>(v));
  return b;
}
// The ten bytes of a rate or offset as they stand in the file. The fixture test expects this one
// back as exactly 1.0L and the three below as 0, 60 and -60. The last two differ only in their top
// byte, 0x40 against 0xC0, which holds the sign.
const Bytes kOne = ExtendedBytes({0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F});
const Bytes kZero = ExtendedBytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
const Bytes kSixty = ExtendedBytes({0, 0, 0, 0, 0, 0, 0, 0xF0, 0x04, 0x40});
const Bytes kMinusSixty = ExtendedBytes({0, 0, 0, 0, 0, 0, 0, 0xF0, 0x04, 0xC0});

// Three conversions (one in category 0, two in World Time) and four units
// (two in category 0, one in World Time, one in Miscellaneous). The first
// name carries bytes after its terminating zero, as memory may hold them.
Bytes Fixture() {
  // The name field is built by hand because its tail matters: "Pound" ends at index 4, a zero
  // follows, and the 'x' at index 20 lies beyond what a reader of the name sees. The byte-for-byte
  // save test passes only if load and save carry the whole 31-byte field.
  Bytes poundField(31, 0);
  std::string_view pound = "Pound";
  std::copy(pound.begin(), pound.end(), poundField.begin());
  poundField[20] = 'x';
  // The header takes conversion counts first, then unit counts, by category; those left out are
  // zero. The records must follow in the same order and number: all conversions by category, then
  // all units. A conversion is 31 + 31 + 10 + 10 = 82 bytes, a unit 32 + 2 = 34, so this makes 56
  // + 246 + 136 = 438 bytes.
  return ByteBuilder()
      .Header({1, 0, 0, 2}, {2, 0, 0, 1, 0, 0, 0, 0, 1})
      .Raw(poundField)
      .Field("Euro", 31)
      .Raw(kOne)
      .Raw(kZero)
      .Field("<Current Time>", 31)
      .Field("GMT", 31)
      .Raw(kOne)
      .Raw(kSixty)
      .Field("GMT", 31)
      .Field("CET", 31)
      .Raw(kOne)
      .Raw(kMinusSixty)
      .Field("Pound", 32)
      .Int16(15)
      .Field("Euro", 32)
      .Int16(5)
      .Field("GMT", 32)
      .Int16(8)
      .Field("Newton metre", 32)
      .Int16(0x8001)
      .Take();
}

// Gives each test its own folder, message recorder and file operations with switchable failures.
// The expectations read messages_ and ops_ after the calls, so both have to outlive the DataFile
// objects made from them.
class DataFileTest : public ::testing::Test {
 protected:
  std::filesystem::path DataPath() const { return folder_ / "TOLVAN.DAT"; }
  // Each call makes a new DataFile. What a load learns about a damaged file stays in the object
  // that loaded it, so a test about keeping a file aside must load and save through one variable,
  // while File() twice acts like two separate runs.
  DataFile File(int country = kCountry) { return DataFile(DataPath(), messages_, country, ops_); }

  test::TempFolder folder_;
  FakeMessageBoxes messages_;
  FaultyFileOps ops_;
};

TEST_F(DataFileTest, FixtureLoadsFieldByFieldAndSavesBackByteForByte) {
  const Bytes fixture = Fixture();
  // Pins the layout before anything is loaded, so that a mistake in the builder shows here and not
  // as a puzzling load failure. The signature takes 20 bytes, then come nine two-byte conversion
  // counts from offset 20 and nine unit counts from 38, which ends the header at 56.
  ASSERT_EQ(fixture.size(), 56u + 3 * 82 + 4 * 34);
  EXPECT_EQ(fixture[20], 1);         // conversion count of category 0
  EXPECT_EQ(fixture[26], 2);         // conversion count of category 3
  EXPECT_EQ(fixture[38 + 16], 1);    // unit count of category 8
  EXPECT_EQ(fixture[56 + 31], 'E');  // to-name of the first record
  WriteBytes(DataPath(), fixture);

  ConversionData data;
  DataFile file = File();
  ASSERT_TRUE(file.LoadConversionData(data));
  EXPECT_THAT(messages_.Texts(), IsEmpty());

  ASSERT_EQ(data[0].conversions.size(), 1u);
  EXPECT_EQ(NameOf(data[0].conversions[0].from), "Pound");
  EXPECT_EQ(NameOf(data[0].conversions[0].to), "Euro");
  // Exact comparison is right here: 0, 1 and 60 have exact binary forms, so any difference means
  // the bytes were read wrongly.
  EXPECT_EQ(data[0].conversions[0].rate, 1.0L);
  EXPECT_EQ(data[0].conversions[0].offset, 0.0L);
  ASSERT_EQ(data[3].conversions.size(), 2u);
  EXPECT_EQ(NameOf(data[3].conversions[0].from), "<Current Time>");
  EXPECT_EQ(data[3].conversions[0].offset, 60.0L);
  EXPECT_EQ(NameOf(data[3].conversions[1].to), "CET");
  EXPECT_EQ(data[3].conversions[1].offset, -60.0L);
  for (Category c : {1, 2, 4, 5, 6, 7, 8}) EXPECT_TRUE(data[c].conversions.empty()) << c;
  ASSERT_EQ(data[0].units.size(), 2u);
  EXPECT_EQ(NameOf(data[0].units[1].name), "Euro");
  EXPECT_EQ(data[0].units[1].levels, 5);
  ASSERT_EQ(data[8].units.size(), 1u);
  EXPECT_EQ(NameOf(data[8].units[0].name), "Newton metre");
  // The top bit is set on purpose: a mask read as a signed 16-bit number would come out as -32767
  // and fail this comparison.
  EXPECT_EQ(data[8].units[0].levels, 0x8001);
  // Counts file creations during the load. A load can write the file itself when it changes a
  // spelling, so zero shows that the save below is the first write.
  EXPECT_EQ(ops_.creates, 0);  // names already in this country's spelling

  ASSERT_TRUE(file.SaveConversionData(data));
  EXPECT_EQ(ReadBytes(DataPath()), fixture);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "TOLVAN.DAT.tmp"));
}

TEST_F(DataFileTest, EmptyTablesMakeAFiftySixByteFileAndLoadBackEmpty) {
  ConversionData data;
  ASSERT_TRUE(File().SaveConversionData(data));
  const Bytes expected = ByteBuilder().Header({}, {}).Take();
  EXPECT_EQ(ReadBytes(DataPath()), expected);

  // Fills the tables with something to lose: the load has to empty them for a file with zero
  // counts, not just add nothing to them.
  data[2].conversions.push_back(MakeConversion("Hour", "Minute", 60, 0));
  data[2].units.resize(2);
  ASSERT_TRUE(File().LoadConversionData(data));
  for (const auto& tables : data.categories) {
    EXPECT_TRUE(tables.conversions.empty());
    EXPECT_TRUE(tables.units.empty());
  }
  EXPECT_THAT(messages_.Texts(), IsEmpty());
}

TEST_F(DataFileTest, SignatureIsComparedUpToItsZeroByte) {
  Bytes accepted = ByteBuilder().Header({}, {}).Take();
  // "Tolvan" takes bytes 0 to 5 and its terminating zero byte 6. Bytes 7 to 19 get values from
  // 0xA7 to 0xB3, which a comparison of the whole 20-byte field would refuse.
  for (int i = 7; i < 20; ++i) accepted[i] = static_cast<std::uint8_t>(0xA0 + i);
  WriteBytes(DataPath(), accepted);
  ConversionData data;
  DataFile file = File();
  EXPECT_TRUE(file.LoadConversionData(data));
  EXPECT_THAT(messages_.Texts(), IsEmpty());
  EXPECT_FALSE(file.RejectedFilePending());
}

TEST_F(DataFileTest, MissingFileIsReportedOnceAndTheFirstSaveCreatesIt) {
  ConversionData data;
  data[1].conversions.push_back(MakeConversion("Mile", "Yard", 1760, 0));
  DataFile file = File();
  // A missing file is not a failed load: the call returns true and tells the user by message. The
  // result alone therefore can't tell a caller whether anything was read.
  EXPECT_TRUE(file.LoadConversionData(data));
  EXPECT_THAT(messages_.Texts(), ElementsAre(MSG_CANT_OPEN_DATA_FILE));
  EXPECT_EQ(messages_.shown[0].icon, MsgIcon::Stop);
  EXPECT_EQ(messages_.shown[0].caption, "Tolvan");
  EXPECT_EQ(data[1].conversions.size(), 1u);  // tables unchanged
  // Nothing is on disk to keep aside, so no rejection is pending and the save below goes straight
  // to creating the file, with no second message.
  EXPECT_FALSE(file.RejectedFilePending());

  ASSERT_TRUE(file.SaveConversionData(data));
  // The header and the one conversion that was in the tables before the load: 56 + 82 = 138 bytes.
  EXPECT_EQ(ReadBytes(DataPath()).size(), 56u + 82);
  EXPECT_EQ(messages_.shown.size(), 1u);
}

// Every way a file is rejected: the conversions are emptied, the units kept.
TEST_F(DataFileTest, RejectedFilesEmptyTheConversionsAndKeepTheUnits) {
  struct Case {
    const char* name;
    Bytes bytes;
  };
  // Differs from a good empty file only in the case of its letters, so its rejection shows that
  // the signature comparison is case-sensitive.
  Bytes upper = ByteBuilder().Header({}, {}).Take();
  std::copy_n("TOLVAN", 6, upper.begin());
  Bytes longer = ByteBuilder().Header({}, {}).Take();
  // Overwrites the zero that ends the signature. A comparison of the first six letters alone would
  // still accept this file.
  longer[6] = 's';  // "Tolvans"
  // The last four cases have a good signature and a whole header, so the count itself must cause
  // the rejection. Missing records would not: a header that counts two conversions and two units
  // with nothing after it loads, as the cut-short test shows.
  const Case cases[] = {
      {"capitals", upper},
      {"longer name", longer},
      {"empty file", {}},
      {"signature only", ByteBuilder().Field("Tolvan", 20).Take()},
      {"counts cut off", ByteBuilder().Field("Tolvan", 20).Int16(0).Int16(0).Take()},
      {"negative conversion count", ByteBuilder().Header({0, -1}, {}).Take()},
      {"negative unit count", ByteBuilder().Header({}, {0, 0, 0, 0, 0, 0, 0, 0, -32768}).Take()},
      {"800 conversions", ByteBuilder().Header({800}, {}).Take()},
      {"1928 units", ByteBuilder().Header({}, {1928}).Take()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(DataPath(), c.bytes);
    messages_.shown.clear();
    ConversionData data;
    // Category 4 starts with both kinds of record, so that the loop can see one emptied and the
    // other kept. A load that cleared everything before checking the header would fail on the
    // three units.
    data[4].conversions.push_back(MakeConversion("Joule", "Erg", 1e7L, 0));
    data[4].units.resize(3);
    DataFile file = File();
    EXPECT_TRUE(file.LoadConversionData(data));
    EXPECT_THAT(messages_.Texts(), ElementsAre(MSG_INVALID_DATA_FILE));
    for (const auto& tables : data.categories) EXPECT_TRUE(tables.conversions.empty());
    EXPECT_EQ(data[4].units.size(), 3u);
    // Rejection leaves its mark in the object, and the file itself stays as it was until a save.
    // That save is what moves it aside.
    EXPECT_TRUE(file.RejectedFilePending());
    EXPECT_EQ(ReadBytes(DataPath()), c.bytes);  // nothing written at load
  }
}

// However much is missing: what the file holds loads, the rest is empty;
// the first save keeps the incomplete file aside and says so once.
TEST_F(DataFileTest, FileCutShortInsideTheRecordsLoadsWithEmptyRecordsAndIsKept) {
  const Bytes whole = ByteBuilder()
                          .Header({2}, {2})
                          .Field("Inch", 31)
                          .Field("Foot", 31)
                          .Raw(kOne)
                          .Raw(kOne)
                          .Field("Foot", 31)
                          .Field("Yard", 31)
                          .Raw(kOne)
                          .Raw(kOne)
                          .Field("Inch", 32)
                          .Int16(15)
                          .Field("Foot", 32)
                          .Int16(15)
                          .Take();
  struct Case {
    std::size_t cut;
    const char* firstTo;  // of the first conversion
    const char* secondTo;
    const char* secondUnit;
  };
  // The cuts are counted from the header's end. The records take 2 * 82 + 2 * 34 = 232 bytes, so
  // 116 is exactly half. The second conversion starts at 82 and its to-name at 82 + 31 = 113, so
  // 116 bytes leave "Yar" and 115 leave "Ya". At 81 the first record lacks its last byte, yet both
  // its names are there.
  const Case cases[] = {
      {56 + 164 + 34 + 2, "Foot", "Yard", "Fo"},  // inside the second unit's name
      {56 + 116, "Foot", "Yar", ""},              // half the record bytes remain
      {56 + 115, "Foot", "Ya", ""},               // less than half
      {56 + 81, "Foot", "", ""},                  // inside the first record
      {56, "", "", ""},                           // the header alone
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cut);
    // A folder for each case, so that the .bad file of one case doesn't push the next case's file
    // to another name.
    test::TempFolder folder;
    const auto path = folder / "TOLVAN.DAT";
    const Bytes cut(whole.begin(), whole.begin() + c.cut);
    WriteBytes(path, cut);
    FakeMessageBoxes messages;
    DataFile file(path, messages, kCountry, ops_);
    ConversionData data;
    ASSERT_TRUE(file.LoadConversionData(data));
    EXPECT_THAT(messages.Texts(), IsEmpty());
    EXPECT_FALSE(file.RejectedFilePending());
    EXPECT_TRUE(file.IncompleteFilePending());
    // The counts from the header stand even where the records are missing: two entries are made
    // each time, and what the file didn't fill reads as empty names and zero levels.
    ASSERT_EQ(data[0].conversions.size(), 2u);
    EXPECT_EQ(NameOf(data[0].conversions[0].to), c.firstTo);
    EXPECT_EQ(NameOf(data[0].conversions[1].to), c.secondTo);
    ASSERT_EQ(data[0].units.size(), 2u);
    EXPECT_EQ(NameOf(data[0].units[1].name), c.secondUnit);
    EXPECT_EQ(data[0].units[1].levels, 0);

    ASSERT_TRUE(file.SaveConversionData(data));
    // The kept file is the cut one as it was, while the new file has the full 288 bytes, since the
    // empty records are written out too.
    EXPECT_EQ(ReadBytes(folder / "TOLVAN.DAT.bad"), cut);
    EXPECT_EQ(ReadBytes(path).size(), whole.size());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              MSG_INCOMPLETE_FILE_KEPT + (folder / "TOLVAN.DAT.bad").string());
    EXPECT_EQ(messages.shown[0].icon, MsgIcon::Information);
    // The successful save clears the pending mark. Without that, the second save would move the
    // new, good file aside as well, to TOLVAN.DAT.bad.1.
    EXPECT_FALSE(file.IncompleteFilePending());
    ASSERT_TRUE(file.SaveConversionData(data));
    EXPECT_EQ(messages.shown.size(), 1u);  // told once
    EXPECT_FALSE(std::filesystem::exists(folder / "TOLVAN.DAT.bad.1"));
  }
}

TEST_F(DataFileTest, IncompleteFileThatCannotBeKeptStopsTheSave) {
  // The header promises one conversion of 82 bytes and only its 31-byte from-name follows, so the
  // file counts as incomplete and not as rejected.
  const Bytes cut = ByteBuilder().Header({1}, {}).Field("Inch", 31).Take();
  WriteBytes(DataPath(), cut);
  ops_.failRenameTo = ".bad";
  ConversionData data;
  DataFile file = File();
  ASSERT_TRUE(file.LoadConversionData(data));
  // Keeping the old file comes before replacing it. When that fails, the save stops with the data
  // file untouched and the mark still set, so a later save can try again.
  EXPECT_FALSE(file.SaveConversionData(data));
  EXPECT_THAT(messages_.Texts(),
              ElementsAre(MSG_CANT_KEEP_INCOMPLETE_FILE + (folder_ / "TOLVAN.DAT.bad").string()));
  EXPECT_EQ(ReadBytes(DataPath()), cut);
  EXPECT_TRUE(file.IncompleteFilePending());
}

TEST_F(DataFileTest, BytesAfterTheLastRecordAreIgnored) {
  // Three bytes more than the counts account for: 56 + 34 = 90 are expected, 93 are there. The
  // load says nothing about them; the next tests show what the save then does.
  Bytes bytes = ByteBuilder().Header({}, {1}).Field("Gram", 32).Int16(3).Raw({1, 2, 3}).Take();
  WriteBytes(DataPath(), bytes);
  ConversionData data;
  ASSERT_TRUE(File().LoadConversionData(data));
  EXPECT_THAT(messages_.Texts(), IsEmpty());
  ASSERT_EQ(data[0].units.size(), 1u);
  EXPECT_EQ(data[0].units[0].levels, 3);
}

// A file longer than its counts say may carry a damaged count: it is read
// where the counts put the records, as any file is, and the first save
// keeps it aside before replacing it, and says so once.
TEST_F(DataFileTest, FileLongerThanItsCountsSayIsReadByItsCountsAndKept) {
  const Bytes whole = ByteBuilder()
                          .Header({2, 1}, {})
                          .Field("Inch", 31)
                          .Field("Foot", 31)
                          .Raw(kOne)
                          .Raw(kZero)
                          .Field("Foot", 31)
                          .Field("Yard", 31)
                          .Raw(kOne)
                          .Raw(kZero)
                          .Field("Mile", 31)
                          .Field("Yard", 31)
                          .Raw(kOne)
                          .Raw(kZero)
                          .Take();
  Bytes lowered = whole;
  // 2 ^ 3 is 1 in the low byte of the first count. The counts now cover two records, 164 of the
  // 246 record bytes, and category 1 takes its single conversion from the second record, "Foot" to
  // "Yard", instead of the third.
  lowered[20] ^= 3;  // a damaged count: category 0 holds 1 conversion, not 2
  Bytes trailing = whole;
  trailing.insert(trailing.end(), {1, 2, 3});
  Bytes beyondAnyFile = ByteBuilder().Header({}, {}).Take();
  // All counts are zero and the file is one byte longer than the largest that full tables can
  // make. Even this length is treated as a long file and not as a rejected one.
  beyondAnyFile.resize(MAX_DATA_FILE_SIZE + 1, 0);
  struct Case {
    const char* name;
    Bytes bytes;
    std::size_t category0;
    const char* category1From;  // of its first conversion, "" when none
  };
  const Case cases[] = {
      {"a count one less", lowered, 1, "Foot"},  // read where the counts put it
      {"bytes after the last record", trailing, 2, "Mile"},
      {"longer than any counts allow", beyondAnyFile, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempFolder folder;
    const auto path = folder / "TOLVAN.DAT";
    WriteBytes(path, c.bytes);
    FakeMessageBoxes messages;
    DataFile file(path, messages, kCountry, ops_);
    ConversionData data;
    ASSERT_TRUE(file.LoadConversionData(data));
    EXPECT_THAT(messages.Texts(), IsEmpty());
    // The three marks exclude each other here: a long file is neither rejected nor incomplete, and
    // each kind has its own message when the save keeps it.
    EXPECT_TRUE(file.LongFilePending());
    EXPECT_FALSE(file.RejectedFilePending());
    EXPECT_FALSE(file.IncompleteFilePending());
    ASSERT_EQ(data[0].conversions.size(), c.category0);
    if (*c.category1From != 0) {
      ASSERT_EQ(data[1].conversions.size(), 1u);
      EXPECT_EQ(NameOf(data[1].conversions[0].from), c.category1From);
    }

    ASSERT_TRUE(file.SaveConversionData(data));
    // The whole old file is kept, with the bytes that the load skipped. They are in no table, so
    // the .bad file is the one place where they survive the save.
    EXPECT_EQ(ReadBytes(folder / "TOLVAN.DAT.bad"), c.bytes);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, MSG_LONG_FILE_KEPT + (folder / "TOLVAN.DAT.bad").string());
    EXPECT_EQ(messages.shown[0].icon, MsgIcon::Information);
    EXPECT_FALSE(file.LongFilePending());
    ASSERT_TRUE(file.SaveConversionData(data));
    EXPECT_EQ(messages.shown.size(), 1u);  // told once
    EXPECT_FALSE(std::filesystem::exists(folder / "TOLVAN.DAT.bad.1"));
    // What was saved is exactly as long as its counts say.
    ConversionData again;
    // Loads through the same object to show that a new load judges the file afresh and finds no
    // surplus in what was saved.
    ASSERT_TRUE(file.LoadConversionData(again));
    EXPECT_FALSE(file.LongFilePending());
  }
}

TEST_F(DataFileTest, LongFileThatCannotBeKeptStopsTheSave) {
  Bytes longer = ByteBuilder().Header({}, {1}).Field("Gram", 32).Int16(3).Raw({9}).Take();
  WriteBytes(DataPath(), longer);
  ops_.failRenameTo = ".bad";
  ConversionData data;
  DataFile file = File();
  // One byte too many is enough to mark the file as long, and the load is still silent. The
  // message expected below comes from the save.
  ASSERT_TRUE(file.LoadConversionData(data));
  EXPECT_FALSE(file.SaveConversionData(data));
  EXPECT_THAT(messages_.Texts(),
              ElementsAre(MSG_CANT_KEEP_LONG_FILE + (folder_ / "TOLVAN.DAT.bad").string()));
  EXPECT_EQ(ReadBytes(DataPath()), longer);
  EXPECT_TRUE(file.LongFilePending());
}

// The file that replaces a damaged one kept aside is as private as it was,
// and stays its owner's when root saves it.
TEST_F(DataFileTest, TheFileAfterADamagedOneKeepsItsModeAndOwner) {
  // Giving a file to another user needs root, so the owner checks run only then; the mode is
  // checked in both cases.
  const bool root = ::geteuid() == 0;
  if (!root) std::cout << "not root: the owner is not checked, only the mode\n";
  const Bytes damaged = ByteBuilder().Header({1}, {}).Field("Inch", 31).Take();  // cut short
  for (bool foreign : {false, true}) {
    SCOPED_TRACE(foreign ? "rejected" : "incomplete");
    test::TempFolder folder;
    const auto path = folder / "TOLVAN.DAT";
    // A single 'x' has no signature and is rejected, while the other file has a good header and is
    // cut short. Both ways of keeping a file aside must pass its mode and owner on to the new one.
    WriteBytes(path, foreign ? Bytes{'x'} : damaged);
    // Set explicitly, because the mode of a newly written file depends on the umask of whoever
    // runs the test.
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    if (root) {
      ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
    }
    FakeMessageBoxes messages;
    DataFile file(path, messages, kCountry, ops_);
    ConversionData data;
    ASSERT_TRUE(file.LoadConversionData(data));
    ASSERT_TRUE(file.SaveConversionData(data));
    ASSERT_TRUE(std::filesystem::exists(folder / "TOLVAN.DAT.bad"));
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The old file has been moved away by now, so the new one can't simply inherit from what it
    // replaces: its mode must have been taken over from the old file.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    if (root) {
      EXPECT_EQ(info.st_uid, 65534u);
      EXPECT_EQ(info.st_gid, 65534u);
    }
  }
}

// Saving unlocked could lose another program's save: when the lock file
// cannot be used, nothing is saved and the user learns which file it is.
TEST_F(DataFileTest, ALockFileThatCannotBeUsedStopsTheSave) {
  const auto lock = folder_ / "TOLVAN.DAT.lock";
  for (bool folder : {false, true}) {
    SCOPED_TRACE(folder ? "a folder" : "a link");
    // Clears what the previous round left under the lock's name. For a link this removes the link
    // itself and not its target.
    std::filesystem::remove_all(lock);
    if (folder) {
      std::filesystem::create_directory(lock);
    } else {
      // The link points to a name that doesn't exist. Opening it in the usual way with permission
      // to create would make "somewhere", and the check at the end of the loop shows that this
      // doesn't happen.
      std::filesystem::create_symlink("somewhere", lock);
    }
    WriteBytes(DataPath(), Fixture());
    messages_.shown.clear();
    ConversionData data;
    // One conversion that the fixture lacks, so that a save that went ahead in spite of the lock
    // would change the bytes on disk.
    data[7].conversions.push_back(MakeConversion("Knot", "Metre per second", 0.514444L, 0));
    DataFile file = File();
    EXPECT_FALSE(file.SaveConversionData(data));
    EXPECT_THAT(messages_.Texts(), ElementsAre(MSG_CANT_LOCK_DATA_FILE + lock.string() +
                                               "\r\nThe file on disk has not been changed."));
    EXPECT_EQ(ReadBytes(DataPath()), Fixture());
    // HoldWriterLock reports nothing to its caller here, so the refusal has to come from the save
    // that follows it.
    file.HoldWriterLock();  // a held lock that failed is no lock either
    EXPECT_FALSE(file.SaveConversionData(data));
    EXPECT_EQ(ReadBytes(DataPath()), Fixture());
    EXPECT_FALSE(std::filesystem::exists(folder_ / "somewhere"));
  }
}

// A save killed while it wrote left its temporary file behind: the next
// save removes it.
TEST_F(DataFileTest, ASaveRemovesTheTemporaryFilesOfKilledSaves) {
  WriteBytes(folder_ / "TOLVAN.DAT.tmp-k1LLed", Bytes(5000, 7));
  // The two names differ in the length of their suffix, six characters against five. A cleanup
  // that removed whatever starts with TOLVAN.DAT.tmp- would take this file too.
  WriteBytes(folder_ / "TOLVAN.DAT.tmp-OTHER", Bytes(10, 7));  // not of the pattern
  ConversionData data;
  ASSERT_TRUE(File().SaveConversionData(data));
  EXPECT_FALSE(std::filesystem::exists(folder_ / "TOLVAN.DAT.tmp-k1LLed"));
  EXPECT_TRUE(std::filesystem::exists(folder_ / "TOLVAN.DAT.tmp-OTHER"));
}

TEST_F(DataFileTest, SpellingPassSavesOnlyWhenANameChanged) {
  const Bytes american = ByteBuilder().Header({}, {0, 1}).Field("Millimeter", 32).Int16(15).Take();
  WriteBytes(DataPath(), american);
  ConversionData data;
  // The load itself writes the file when it changes a name, which is why a creation is counted
  // though the test calls no save.
  ASSERT_TRUE(File(44).LoadConversionData(data));
  EXPECT_EQ(NameOf(data[1].units[0].name), "Millimetre");
  EXPECT_EQ(ops_.creates, 1);
  Bytes expected = american;
  // In "Millimeter" the letters at index 8 and 9 are 'e' and 'r', and the British spelling swaps
  // them. The unit's name starts right after the 56-byte header, as there are no conversions, and
  // no other byte may change.
  expected[56 + 8] = 'r';
  expected[56 + 9] = 'e';
  EXPECT_EQ(ReadBytes(DataPath()), expected);

  ASSERT_TRUE(File(44).LoadConversionData(data));
  EXPECT_EQ(ops_.creates, 1);  // already in this country's spelling: not written
  EXPECT_THAT(messages_.Texts(), IsEmpty());
}

TEST_F(DataFileTest, SaveThenLoadGivesIdenticalTablesAtCapacity) {
  // A fixed seed gives the same number sequence on each run, so a failure can be repeated.
  std::mt19937 random(7);
  ConversionData data;
  for (Category c = 0; c < CATEGORY_COUNT; ++c) {
    // Fills each category to its limit, which makes the largest file that can be saved. The size
    // check after the save ties MAX_DATA_FILE_SIZE to the two table limits.
    for (int i = 0; i < MAX_CONVERSIONS; ++i) {
      data[c].conversions.push_back(MakeConversion("From " + std::to_string(i),
                                                   "To " + std::to_string(random()),
                                                   Extended(random()) / 7, -Extended(i)));
    }
    for (int i = 0; i < MAX_UNITS; ++i) {
      UnitRecord unit;
      SetName(unit.name, "Unit " + std::to_string(random()));
      unit.levels = static_cast<LevelMask>(random() & 15);
      data[c].units.push_back(unit);
    }
  }
  ASSERT_TRUE(File().SaveConversionData(data));
  EXPECT_EQ(ReadBytes(DataPath()).size(), MAX_DATA_FILE_SIZE);
  ConversionData loaded;
  ASSERT_TRUE(File().LoadConversionData(loaded));
  EXPECT_THAT(messages_.Texts(), IsEmpty());
  for (Category c = 0; c < CATEGORY_COUNT; ++c) {
    ASSERT_EQ(loaded[c].conversions.size(), data[c].conversions.size());
    ASSERT_EQ(loaded[c].units.size(), data[c].units.size());
    for (std::size_t i = 0; i < data[c].conversions.size(); ++i) {
      const auto& a = data[c].conversions[i];
      const auto& b = loaded[c].conversions[i];
      ASSERT_EQ(NameOf(a.from), NameOf(b.from));
      ASSERT_EQ(NameOf(a.to), NameOf(b.to));
      // Dividing by 7 mostly gives fractions that fill the whole mantissa, so the exact comparison
      // would catch a rate that passed through a shorter type such as double on its way to disk
      // and back.
      ASSERT_EQ(a.rate, b.rate);
      ASSERT_EQ(a.offset, b.offset);
    }
    for (std::size_t i = 0; i < data[c].units.size(); ++i) {
      ASSERT_EQ(NameOf(data[c].units[i].name), NameOf(loaded[c].units[i].name));
      ASSERT_EQ(data[c].units[i].levels, loaded[c].units[i].levels);
    }
  }
}

TEST_F(DataFileTest, TablesBeyondCapacityAreNotSaved) {
  WriteBytes(DataPath(), Fixture());
  ConversionData data;
  // One record over the limit in a single category is enough to refuse the whole save. The records
  // are not cut down to fit, and the old file stays as it was.
  data[5].conversions.resize(MAX_CONVERSIONS + 1);
  EXPECT_FALSE(File().SaveConversionData(data));
  EXPECT_THAT(messages_.Texts(), ElementsAre(MSG_TOO_MANY_RECORDS_TO_SAVE));
  EXPECT_EQ(ReadBytes(DataPath()), Fixture());
}

// A save that fails at any step leaves the old file as it was.
TEST_F(DataFileTest, FailedSaveLeavesTheOldFileIntact) {
  struct Case {
    const char* name;
    // Lambdas without captures convert to this plain function pointer, so each case can set its
    // own failure on the operations it is handed.
    void (*arm)(FaultyFileOps&);
    const char* message;
  };
  const Case cases[] = {
      {"create", [](FaultyFileOps& o) { o.failCreate = true; }, MSG_CANT_OPEN_DATA_FILE},
      {"write", [](FaultyFileOps& o) { o.failWrite = true; }, MSG_CANT_WRITE_DATA_FILE},
      {"flush", [](FaultyFileOps& o) { o.failFinish = true; }, MSG_CANT_WRITE_DATA_FILE},
      {"rename", [](FaultyFileOps& o) { o.failRenameTo = "TOLVAN.DAT"; }, MSG_CANT_WRITE_DATA_FILE},
  };
  ConversionData data;
  data[7].conversions.push_back(MakeConversion("Knot", "Metre per second", 0.514444L, 0));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(DataPath(), Fixture());
    // New operations for each case, so that a failure set for one step doesn't stay on in the
    // next. File() would use the fixture's ops_, so the DataFile is made by hand here.
    FaultyFileOps ops;
    c.arm(ops);
    messages_.shown.clear();
    DataFile file(DataPath(), messages_, kCountry, ops);
    EXPECT_FALSE(file.SaveConversionData(data));
    EXPECT_THAT(messages_.Texts(), ElementsAre(c.message));
    EXPECT_EQ(ReadBytes(DataPath()), Fixture());
    // A default-made directory iterator marks the end, so this counts the folder's entries. One is
    // the old data file itself; a second would be something the failed save had not cleaned up.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.Path()), {}), 1)
        << "temporary or lock file left";
  }
}

TEST_F(DataFileTest, RejectedFileIsKeptUnderTheFirstFreeBadName) {
  const Bytes foreign = ByteBuilder().Field("Other", 20).Raw({1, 2, 3}).Take();
  struct Case {
    std::vector<std::string> taken;
    std::string expected;
  };
  const Case cases[] = {
      {{}, "TOLVAN.DAT.bad"},
      {{"TOLVAN.DAT.bad"}, "TOLVAN.DAT.bad.1"},
      {{"TOLVAN.DAT.bad", "TOLVAN.DAT.bad.1"}, "TOLVAN.DAT.bad.2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    test::TempFolder folder;
    const auto path = folder / "TOLVAN.DAT";
    // Each taken name gets the seven letters of "earlier". The size check after the save then
    // shows that a file kept before is not overwritten.
    for (const auto& name : c.taken) test::WriteText(folder / name, "earlier");
    WriteBytes(path, foreign);
    FakeMessageBoxes messages;
    DataFile file(path, messages, kCountry, ops_);
    ConversionData data;
    ASSERT_TRUE(file.LoadConversionData(data));
    data[6].conversions.push_back(MakeConversion("Acre", "Square foot", 43560, 0));

    ASSERT_TRUE(file.SaveConversionData(data));
    const auto kept = folder / c.expected;
    EXPECT_EQ(ReadBytes(kept), foreign);
    for (const auto& name : c.taken) EXPECT_EQ(ReadBytes(folder / name).size(), 7u);
    EXPECT_EQ(ReadBytes(path).size(), 56u + 82);
    // The first message comes from the load that rejected the file and the second from the save
    // that moved it, so the order of the two is fixed.
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].text, MSG_INVALID_DATA_FILE);
    EXPECT_EQ(messages.shown[1].text, MSG_REJECTED_FILE_KEPT + kept.string());
    EXPECT_EQ(messages.shown[1].icon, MsgIcon::Information);

    // Kept once: the next save simply replaces the new file.
    ASSERT_TRUE(file.SaveConversionData(data));
    EXPECT_EQ(messages.shown.size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(folder / (c.expected + ".1")));
  }
}

// Every save writes a temporary file of its own: whatever has the fixed name
// TOLVAN.DAT.tmp is neither written, nor removed, nor in the way.
TEST_F(DataFileTest, TheFixedTemporaryNameIsNeitherUsedNorRemoved) {
  const Bytes other = {'k', 'e', 'e', 'p'};
  for (bool folder : {false, true}) {
    SCOPED_TRACE(folder ? "a folder" : "a link");
    test::TempFolder dir;
    const auto tmp = dir / "TOLVAN.DAT.tmp";
    WriteBytes(dir / "other.bin", other);
    if (folder) {
      std::filesystem::create_directory(tmp);
    } else {
      // Writing through this link would change other.bin. Its contents are compared after the
      // save, and the link must still be a link.
      std::filesystem::create_symlink(dir / "other.bin", tmp);
    }
    FakeMessageBoxes messages;
    ConversionData data;
    data[1].conversions.push_back(MakeConversion("Mile", "Yard", 1760, 0));
    ASSERT_TRUE(DataFile(dir / "TOLVAN.DAT", messages, kCountry, ops_).SaveConversionData(data));
    EXPECT_THAT(messages.Texts(), IsEmpty());
    EXPECT_EQ(ReadBytes(dir / "TOLVAN.DAT").size(), 56u + 82);
    EXPECT_EQ(ReadBytes(dir / "other.bin"), other);
    EXPECT_EQ(folder ? std::filesystem::is_directory(tmp) : std::filesystem::is_symlink(tmp), true);
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.Path()))
      names.push_back(e.path().filename().string());
    // A directory iterator returns entries in no particular order, so the names are sorted before
    // the comparison. The exact list also shows that a successful save leaves no lock file or
    // temporary file of its own.
    std::sort(names.begin(), names.end());
    EXPECT_THAT(names, ElementsAre("TOLVAN.DAT", "TOLVAN.DAT.tmp", "other.bin"));
  }
}

TEST_F(DataFileTest, UnreadableFileIsKeptAsideToo) {
  WriteBytes(DataPath(), Fixture());
  // The file is good, but reading it fails. The message is the same as for a missing file, yet
  // here something is on disk that may be worth keeping, so it is marked as rejected.
  ops_.failRead = true;
  ConversionData data;
  DataFile file = File();
  EXPECT_TRUE(file.LoadConversionData(data));
  EXPECT_THAT(messages_.Texts(), ElementsAre(MSG_CANT_OPEN_DATA_FILE));
  EXPECT_TRUE(file.RejectedFilePending());
  ASSERT_TRUE(file.SaveConversionData(data));
  // Keeping a file needs a rename and no reading, so the contents survive whole although this
  // object could not read them.
  EXPECT_EQ(ReadBytes(folder_ / "TOLVAN.DAT.bad"), Fixture());
}

TEST_F(DataFileTest, SomethingOtherThanAFileIsNotReadAndIsKeptAside) {
  ASSERT_EQ(::mkfifo(DataPath().c_str(), 0600), 0);  // reading it would wait forever
  ConversionData data;
  DataFile file = File();
  EXPECT_TRUE(file.LoadConversionData(data));
  EXPECT_THAT(messages_.Texts(), ElementsAre(MSG_CANT_OPEN_DATA_FILE));
  ASSERT_TRUE(file.SaveConversionData(data));
  // The pipe itself was moved, not copied, so it is still a pipe under its new name. A regular
  // file now has the old name, and as the tables are empty it is a bare header of 56 bytes.
  EXPECT_TRUE(std::filesystem::is_fifo(folder_ / "TOLVAN.DAT.bad"));
  EXPECT_EQ(ReadBytes(DataPath()).size(), 56u);
}

TEST_F(DataFileTest, ReadOnlyFileIsNotReplaced) {
  for (bool rejected : {false, true}) {
    // Takes away the file of the previous round; on the first round there is none, and remove just
    // returns false.
    std::filesystem::remove(DataPath());
    WriteBytes(DataPath(), rejected ? Bytes{'x'} : Fixture());
    const auto readOnly = std::filesystem::perms::owner_read | std::filesystem::perms::group_read;
    std::filesystem::permissions(DataPath(), readOnly);
    // For root the permission bits don't stop a write, so the refusal is simulated through the
    // file operations. For other users the real permissions do the work.
    ops_.readOnly = ::geteuid() == 0;  // root may write any file
    messages_.shown.clear();
    ConversionData data;
    DataFile file = File();
    ASSERT_TRUE(file.LoadConversionData(data));
    // Drops the message that the load gives for the rejected file, so that the list below holds
    // just what the save says.
    messages_.shown.clear();
    EXPECT_FALSE(file.SaveConversionData(data)) << rejected;
    EXPECT_THAT(messages_.Texts(), ElementsAre(MSG_CANT_OPEN_DATA_FILE)) << rejected;
    EXPECT_EQ(ReadBytes(DataPath()), rejected ? Bytes{'x'} : Fixture()) << rejected;
    EXPECT_EQ(std::filesystem::status(DataPath()).permissions(), readOnly);
    // The check for writing must come before the move: a rejected file that may not be replaced
    // has to stay under its own name too.
    EXPECT_FALSE(std::filesystem::exists(folder_ / "TOLVAN.DAT.bad")) << rejected;
    ops_.readOnly = false;
    // Restores the owner's rights, so that the next round and the removal of the folder start from
    // an ordinary file.
    std::filesystem::permissions(DataPath(), std::filesystem::perms::owner_all);
  }
}

TEST_F(DataFileTest, RejectedFileThatCannotBeKeptStopsTheSave) {
  // As long as a whole header, so the wrong signature and not the length gets it rejected.
  const Bytes foreign = ByteBuilder().Field("Other", 56).Take();
  WriteBytes(DataPath(), foreign);
  ops_.failRenameTo = ".bad";
  ConversionData data;
  DataFile file = File();
  ASSERT_TRUE(file.LoadConversionData(data));
  EXPECT_FALSE(file.SaveConversionData(data));
  // The load has already reported the invalid file, so the save's message is the last one in the
  // list.
  EXPECT_EQ(messages_.Texts().back(),
            MSG_CANT_KEEP_REJECTED_FILE + (folder_ / "TOLVAN.DAT.bad").string());
  EXPECT_EQ(ReadBytes(DataPath()), foreign);
  EXPECT_TRUE(file.RejectedFilePending());

  // With the failure gone, the same object tries again. It still knows of the rejected file, so
  // the save first moves it aside and then succeeds.
  ops_.failRenameTo.clear();
  EXPECT_TRUE(file.SaveConversionData(data));
  EXPECT_EQ(ReadBytes(folder_ / "TOLVAN.DAT.bad"), foreign);
}

TEST_F(DataFileTest, LaterGoodLoadForgetsTheRejectedFile) {
  WriteBytes(DataPath(), ByteBuilder().Field("Other", 56).Take());
  ConversionData data;
  DataFile file = File();
  ASSERT_TRUE(file.LoadConversionData(data));
  ASSERT_TRUE(file.RejectedFilePending());
  // Replaces the file behind the object's back, as another program might. The next load must clear
  // the old mark, or the save would move this good file to .bad.
  WriteBytes(DataPath(), Fixture());
  ASSERT_TRUE(file.LoadConversionData(data));
  EXPECT_FALSE(file.RejectedFilePending());
  ASSERT_TRUE(file.SaveConversionData(data));
  EXPECT_FALSE(std::filesystem::exists(folder_ / "TOLVAN.DAT.bad"));
}

}  // namespace
}  // namespace tolvan
