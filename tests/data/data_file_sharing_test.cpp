// SPDX-License-Identifier: GPL-3.0-or-later
// A data file kept open while other programs write it: the version rule,
// the shared save that takes another program's version, asks when both
// changed and never blocks on a lock, and what the window is told at start.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/data_file.h"
#include "core/data/data_file_format.h"
#include "core/data/disk_version.h"
#include "core/files/safe_file.h"
#include "tests/support/fakes.h"
#include "tests/support/lock_holder.h"
#include "tests/support/test_support.h"

namespace tolvan {
namespace {

using test::Bytes;
using test::ReadBytes;
using test::WriteBytes;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr int kCountry = 44;

ConversionData Tables(const char* from, const char* to, Extended rate) {
  ConversionData data;
  data[1].conversions.push_back(MakeConversion(from, to, rate, 0));
  return data;
}

Bytes Image(const ConversionData& data) {
  Bytes bytes;
  EXPECT_EQ(SerializeDataFile(data, bytes), SerializeStatus::Written);
  return bytes;
}

std::string FirstFrom(const ConversionData& data) {
  return data[1].conversions.empty() ? "" : std::string(NameOf(data[1].conversions[0].from));
}

// The decision from the file's version and whether the tables changed.
TEST(SharedFileRuleTest, DecidesFromTheVersionOnDiskAndTheTables) {
  const FileStamp stamp{1, 2, 100, 5, 6};
  const DiskVersion loaded{true, stamp, 111};
  const DiskVersion other{true, FileStamp{1, 3, 100, 7, 8}, 222};
  const DiskVersion copy{true, FileStamp{1, 4, 100, 9, 9}, 111};  // same bytes, new inode
  const DiskVersion gone{};
  struct Case {
    const char* name;
    DiskVersion now;
    std::uint64_t tables;
    DiskVerdict verdict;
  };
  const Case cases[] = {
      {"nothing changed", loaded, 10, DiskVerdict::Unchanged},
      {"only the tables changed", loaded, 11, DiskVerdict::Unchanged},
      {"another program saved", other, 10, DiskVerdict::TakeTheirs},
      {"both changed", other, 11, DiskVerdict::Ask},
      {"the same bytes again", copy, 11, DiskVerdict::Unchanged},
      {"the file was removed", gone, 11, DiskVerdict::Unchanged},
  };
  for (const Case& c : cases) {
    SharedFileRule rule;
    rule.Settle(loaded, 10);
    EXPECT_EQ(rule.Decide(c.now, c.tables), c.verdict) << c.name;
  }
  SharedFileRule rule;
  rule.Settle(loaded, 10);
  EXPECT_TRUE(rule.SameStamp(stamp));
  EXPECT_FALSE(rule.SameStamp(copy.stamp));
  EXPECT_FALSE(rule.SameStamp(std::nullopt));
  rule.Restamp(copy);  // same bytes: its stamp now counts as the settled one
  EXPECT_TRUE(rule.SameStamp(copy.stamp));
  rule.Restamp(other);  // other bytes: not
  EXPECT_FALSE(rule.SameStamp(other.stamp));
  // The user chose to replace that version: it no longer stops a save.
  rule.AllowReplacing(other);
  EXPECT_EQ(rule.Decide(other, 11), DiskVerdict::Unchanged);
  EXPECT_EQ(rule.Decide(DiskVersion{true, std::nullopt, 333}, 11), DiskVerdict::Ask);
  // A file that appears where there was none is another program's.
  SharedFileRule none;
  none.Settle(gone, 10);
  EXPECT_EQ(none.Decide(other, 10), DiskVerdict::TakeTheirs);
  EXPECT_EQ(none.Decide(other, 11), DiskVerdict::Ask);
}

TEST(WriterLockTest, TryTakeNeverWaits) {
  test::TempFolder folder;
  const auto file = folder / "TOLVAN.DAT";
  {
    test::LockHolder other(file);
    ASSERT_TRUE(other.Holding());
    WriterLock lock;
    EXPECT_EQ(WriterLock::TryTake(file, lock), LockAttempt::Busy);
    EXPECT_FALSE(lock.Held());
  }
  WriterLock lock;
  EXPECT_EQ(WriterLock::TryTake(file, lock), LockAttempt::Taken);
  EXPECT_TRUE(lock.Held());
  WriterLock second;  // the lock belongs to the open file: even here it is busy
  EXPECT_EQ(WriterLock::TryTake(file, second), LockAttempt::Busy);
  lock = WriterLock();
  EXPECT_FALSE(std::filesystem::exists(folder / "TOLVAN.DAT.lock"));
  EXPECT_EQ(WriterLock::TryTake(folder / "no folder" / "TOLVAN.DAT", lock),
            LockAttempt::Unavailable);
}

// The window's data file, with the tables it shares, and another program
// (a DataFile of its own) that writes the same file.
class SharedDataFileTest : public ::testing::Test {
 protected:
  test::TempFolder folder;
  std::filesystem::path path = folder / "TOLVAN.DAT";
  FakeMessageBoxes messages;
  DataFile file{path, messages, kCountry};
  ConversionData tables;
  std::vector<std::string> calls;

  void SetUp() override {
    WriteBytes(path, Image(Tables("Mile", "Yard", 1760)));
    file.NameFileInMessages();
    file.ShareWithOtherWriters(tables, {[this] { calls.push_back("before " + FirstFrom(tables)); },
                                        [this] { calls.push_back("after " + FirstFrom(tables)); }});
    ASSERT_TRUE(file.LoadConversionData(tables));
  }
  // Another program's save, under the lock as every save is.
  void OtherProgramSaves(const ConversionData& data) {
    FakeMessageBoxes quiet;
    ASSERT_TRUE(DataFile(path, quiet, kCountry).SaveConversionData(data));
  }
  std::string OnDisk() {
    ConversionData d;
    FakeMessageBoxes quiet;
    EXPECT_TRUE(DataFile(path, quiet, kCountry).LoadConversionData(d));
    return FirstFrom(d);
  }
};

TEST_F(SharedDataFileTest, UnchangedTablesTakeTheOtherProgramsVersionInsteadOfSaving) {
  OtherProgramSaves(Tables("Chain", "Yard", 22));
  EXPECT_TRUE(file.SaveConversionData(tables));
  EXPECT_EQ(OnDisk(), "Chain");
  EXPECT_EQ(FirstFrom(tables), "Chain");
  EXPECT_THAT(calls, ElementsAre("before Mile", "after Chain"));
  EXPECT_THAT(messages.Texts(), IsEmpty());
  // From then on the tables belong to that version: a change is saved.
  tables[1].conversions[0].rate = 23;
  EXPECT_TRUE(file.SaveConversionData(tables));
  FakeMessageBoxes quiet;
  ConversionData d;
  ASSERT_TRUE(DataFile(path, quiet, kCountry).LoadConversionData(d));
  EXPECT_EQ(d[1].conversions[0].rate, 23);
}

TEST_F(SharedDataFileTest, OwnSavesAndEqualBytesAreNoOtherVersion) {
  tables[1].conversions[0].rate = 1761;
  EXPECT_TRUE(file.SaveConversionData(tables));
  tables[1].conversions[0].rate = 1762;
  EXPECT_TRUE(file.SaveConversionData(tables));  // over its own save: no question
  OtherProgramSaves(tables);                     // the same bytes under a new inode
  tables[1].conversions[0].rate = 1763;
  EXPECT_TRUE(file.SaveConversionData(tables));
  EXPECT_THAT(messages.Texts(), IsEmpty());
  EXPECT_THAT(calls, IsEmpty());
  FakeMessageBoxes quiet;
  ConversionData d;
  ASSERT_TRUE(DataFile(path, quiet, kCountry).LoadConversionData(d));
  EXPECT_EQ(d[1].conversions[0].rate, 1763);
}

// Both changed: the question names the file; Yes keeps the other
// program's version, No the tables here.
TEST_F(SharedDataFileTest, BothChangedAsksWhichToKeep) {
  struct Case {
    MsgAnswer answer;
    const char* kept;
  };
  for (const Case& c : {Case{MsgAnswer::Yes, "Chain"}, Case{MsgAnswer::No, "Furlong"}}) {
    SCOPED_TRACE(c.kept);
    WriteBytes(path, Image(Tables("Mile", "Yard", 1760)));
    ASSERT_TRUE(file.LoadConversionData(tables));
    messages.shown.clear();
    calls.clear();
    tables = Tables("Furlong", "Yard", 220);  // changed here
    OtherProgramSaves(Tables("Chain", "Yard", 22));
    messages.answers = {c.answer};
    EXPECT_TRUE(file.SaveConversionData(tables));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              MSG_CHANGED_BY_ANOTHER_PROGRAM + path.string() + MSG_KEEP_OTHER_VERSION);
    EXPECT_EQ(messages.shown[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(OnDisk(), c.kept);
    EXPECT_EQ(FirstFrom(tables), c.kept);
  }
}

TEST_F(SharedDataFileTest, ANoticedChangeIsTakenOrAskedAboutAtOnce) {
  OtherProgramSaves(Tables("Chain", "Yard", 22));
  file.CheckForOtherWriters();
  EXPECT_EQ(FirstFrom(tables), "Chain");
  EXPECT_THAT(calls, ElementsAre("before Mile", "after Chain"));
  file.CheckForOtherWriters();  // nothing new
  EXPECT_EQ(calls.size(), 2u);

  tables = Tables("Furlong", "Yard", 220);
  OtherProgramSaves(Tables("League", "Mile", 3));
  messages.answers = {MsgAnswer::No};  // replace it with these tables, now
  file.CheckForOtherWriters();
  EXPECT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(OnDisk(), "Furlong");

  // A damaged file from another program is not taken: the next save keeps
  // it aside and writes the tables.
  WriteBytes(path, Bytes{'n', 'o', 't', ' ', 'd', 'a', 't', 'a'});
  file.CheckForOtherWriters();
  EXPECT_EQ(FirstFrom(tables), "Furlong");
  EXPECT_TRUE(file.SaveConversionData(tables));
  EXPECT_EQ(OnDisk(), "Furlong");
  EXPECT_EQ(test::ReadText(folder / "TOLVAN.DAT.bad"), "not data");
}

// Another program holds the lock: the save shows the wait, naming the lock
// file, and Cancel leaves the file as it is without blocking.
TEST_F(SharedDataFileTest, ALockHeldElsewhereIsWaitedForWithCancel) {
  tables[1].conversions[0].rate = 1761;
  const Bytes before = ReadBytes(path);
  {
    test::LockHolder other(path);
    ASSERT_TRUE(other.Holding());
    messages.answers = {MsgAnswer::Cancel};
    EXPECT_FALSE(file.SaveConversionData(tables, "not shown"));
    EXPECT_TRUE(file.SaveCancelled());
    EXPECT_EQ(messages.waits, 1);
    EXPECT_THAT(messages.Texts(), ElementsAre(MSG_WAITING_FOR_DATA_FILE + path.string() + ".lock"));
    EXPECT_EQ(ReadBytes(path), before);

    // Waiting on: the other program lets go, and the save goes on.
    messages.answers = {MsgAnswer::Ok};
    messages.whileWaiting = [&] { other.Release(); };
    EXPECT_TRUE(file.SaveConversionData(tables));
    EXPECT_FALSE(file.SaveCancelled());
  }
  FakeMessageBoxes quiet;
  ConversionData d;
  ASSERT_TRUE(DataFile(path, quiet, kCountry).LoadConversionData(d));
  EXPECT_EQ(d[1].conversions[0].rate, 1761);
}

TEST_F(SharedDataFileTest, MessagesNameTheFileAfterTheirText) {
  const std::string named = "\r\n" + path.string();
  struct Case {
    const char* name;
    std::function<void()> act;
    std::string text;
  };
  const Case cases[] = {
      {"missing",
       [&] {
         std::filesystem::remove(path);
         file.LoadConversionData(tables);
       },
       MSG_CANT_OPEN_DATA_FILE + named},
      {"invalid",
       [&] {
         test::WriteText(path, "TOLVAN");
         file.LoadConversionData(tables);
       },
       MSG_INVALID_DATA_FILE + named},
      {"cannot be written, with a note",
       [&] {
         WriteBytes(path, Image(Tables("Mile", "Yard", 1760)));
         file.LoadConversionData(tables);
         std::filesystem::remove(path);
         std::filesystem::create_directory(path);  // a save cannot replace a folder
         file.SaveConversionData(tables, "The import was not run.");
         std::filesystem::remove(path);
       },
       MSG_CANT_OPEN_DATA_FILE + named + "\r\nThe import was not run."},
  };
  for (const Case& c : cases) {
    messages.shown.clear();
    c.act();
    EXPECT_THAT(messages.Texts(), ElementsAre(c.text)) << c.name;
  }
}

// A tool between its load and its save: the file compared with the version
// it read.
TEST(DataFileVersionTest, ChangedOnDiskComparesWithTheVersionReadOrWritten) {
  test::TempFolder folder;
  const auto path = folder / "TOLVAN.DAT";
  FakeMessageBoxes messages;
  DataFile file(path, messages, kCountry);
  file.RememberDiskVersion();
  ConversionData data;
  ASSERT_TRUE(file.LoadConversionData(data));  // missing
  EXPECT_FALSE(file.ChangedOnDisk());
  WriteBytes(path, Image(Tables("Mile", "Yard", 1760)));
  EXPECT_TRUE(file.ChangedOnDisk());  // made meanwhile
  ASSERT_TRUE(file.LoadConversionData(data));
  EXPECT_FALSE(file.ChangedOnDisk());
  WriteBytes(path, Image(Tables("Mile", "Yard", 1760)));  // rewritten, same bytes
  EXPECT_FALSE(file.ChangedOnDisk());
  WriteBytes(path, Image(Tables("Mile", "Yard", 1761)));  // in place, same size
  EXPECT_TRUE(file.ChangedOnDisk());
  ASSERT_TRUE(file.SaveConversionData(data));
  EXPECT_FALSE(file.ChangedOnDisk());
}

// What the window says at start about a damaged or cut-short file.
class LoadAtStartTest : public ::testing::Test {
 protected:
  test::TempFolder folder;
  std::filesystem::path path = folder / "TOLVAN.DAT";
  std::filesystem::path defaults = folder / "default.dat";
  FakeMessageBoxes messages;
  DataFile file{path, messages, kCountry};
  ConversionData tables;

  void SetUp() override {
    file.NameFileInMessages();
    WriteBytes(defaults, Image(Tables("Metre", "Centimetre", 100)));
  }
};

TEST_F(LoadAtStartTest, ADamagedFileOffersTheDefaultData) {
  for (MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
    const bool yes = answer == MsgAnswer::Yes;
    SCOPED_TRACE(yes ? "Yes" : "No");
    std::filesystem::remove(folder / "TOLVAN.DAT.bad");
    test::WriteText(path, std::string("Tolvan\0\0\0\0\0\0\0\0\0\0\0\0\0\0 short", 26));
    messages.shown.clear();
    messages.answers = {answer};
    file.SetDefaultData(defaults);
    ASSERT_TRUE(file.LoadAtStart(tables));
    ASSERT_GE(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              std::string(MSG_INVALID_DATA_FILE) + "\r\n" + path.string() + MSG_OFFER_DEFAULT_DATA);
    EXPECT_EQ(messages.shown[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(FirstFrom(tables), yes ? "Metre" : "");
    // Yes: saved at once, the damaged file kept aside (and the user told).
    EXPECT_EQ(std::filesystem::exists(folder / "TOLVAN.DAT.bad"), yes);
    EXPECT_EQ(messages.shown.size(), yes ? 2u : 1u);
    EXPECT_EQ(file.RejectedFilePending(), !yes);
  }
  // Without a default there is nothing to offer: it is said what happens.
  test::WriteText(path, "not ours");
  messages.shown.clear();
  DataFile plain(path, messages, kCountry);
  plain.NameFileInMessages();
  ASSERT_TRUE(plain.LoadAtStart(tables));
  EXPECT_THAT(messages.Texts(), ElementsAre(std::string(MSG_INVALID_DATA_FILE) + "\r\n" +
                                            path.string() + MSG_DAMAGED_FILE_EMPTY));
}

TEST_F(LoadAtStartTest, AFileCutShortSaysWhatItLacks) {
  ConversionData whole = Tables("Mile", "Yard", 1760);
  whole[1].conversions.push_back(MakeConversion("Foot", "Inch", 12, 0));
  whole[1].conversions.push_back(MakeConversion("Yard", "Foot", 3, 0));
  whole[2].conversions.push_back(MakeConversion("Hour", "Minute", 60, 0));
  UnitRecord unit;
  SetName(unit.name, "Hour");
  whole[2].units.push_back(unit);
  Bytes bytes = Image(whole);
  // Two Distance records whole, the third cut, nothing of Time.
  bytes.resize(DATA_HEADER_SIZE + 2 * CONVERSION_RECORD_BYTES + 10);
  WriteBytes(path, bytes);
  ASSERT_TRUE(file.LoadAtStart(tables));
  EXPECT_THAT(messages.Texts(),
              ElementsAre(MSG_DATA_FILE_CUT_SHORT + path.string() + MSG_DATA_FILE_CUT_SHORT_LOST +
                          "\r\nDistance: 1 of 3 conversions\r\nTime: the one conversion, the one "
                          "unit" +
                          MSG_DATA_FILE_CUT_SHORT_KEPT));
  EXPECT_EQ(messages.shown[0].icon, MsgIcon::Exclamation);
  EXPECT_TRUE(file.IncompleteFilePending());
  EXPECT_EQ(tables[1].conversions.size(), 3u);
}

}  // namespace
}  // namespace tolvan
