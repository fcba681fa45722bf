// SPDX-License-Identifier: GPL-3.0-or-later
// Saves of the data file through a symbolic link and saves that overlap.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "byte_builder.h"
#include "core/data/data_file.h"
#include "core/data/data_file_format.h"
#include "tests/support/fakes.h"
#include "tests/support/faulty_file_ops.h"

namespace tolvan {
namespace {

using test::Bytes;
using test::FaultyFileOps;
using test::ReadBytes;
using test::WriteBytes;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kCountry = 44;

ConversionData Tables(const char* from, const char* to, Extended rate) {
  ConversionData data;
  data[1].conversions.push_back(MakeConversion(from, to, rate, 0));
  UnitRecord unit;
  SetName(unit.name, from);
  unit.levels = 1;
  data[1].units.push_back(unit);
  return data;
}

Bytes Image(const ConversionData& data) {
  Bytes bytes;
  EXPECT_EQ(SerializeDataFile(data, bytes), SerializeStatus::Written);
  return bytes;
}

std::vector<std::string> Names(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A TOLVAN.DAT that is a link stays a link; the file it points to is the
// one replaced, and a damaged one is kept aside beside it.
TEST(DataFileLinkTest, SavesWriteThroughTheLinkToItsTarget) {
  const ConversionData before = Tables("Mile", "Yard", 1760);
  const ConversionData after = Tables("Chain", "Yard", 22);
  struct Case {
    const char* name;
    bool relative;
    bool damaged;  // the target is not a data file
  };
  const Case cases[] = {
      {"relative link", true, false},
      {"absolute link", false, false},
      {"link to a rejected file", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempFolder folder;
    std::filesystem::create_directory(folder / "real");
    const auto target = folder / "real" / "data.bin";
    Bytes old = Image(before);
    if (c.damaged) old = {'x'};
    WriteBytes(target, old);
    const std::filesystem::path linkText =
        c.relative ? std::filesystem::path("real/data.bin") : target;
    const auto link = folder / "TOLVAN.DAT";
    std::filesystem::create_symlink(linkText, link);

    FakeMessageBoxes messages;
    DataFile file(link, messages, kCountry);
    ConversionData data;
    ASSERT_TRUE(file.LoadConversionData(data));
    ASSERT_EQ(data[1].conversions.size(), c.damaged ? 0u : 1u);
    messages.shown.clear();
    ASSERT_TRUE(file.SaveConversionData(after));

    ASSERT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(std::filesystem::read_symlink(link), linkText);
    EXPECT_EQ(ReadBytes(target), Image(after));
    EXPECT_THAT(Names(folder.Path()), ElementsAre("TOLVAN.DAT", "real"));
    if (c.damaged) {
      EXPECT_EQ(ReadBytes(folder / "real" / "data.bin.bad"), old);
      EXPECT_THAT(Names(folder / "real"), ElementsAre("data.bin", "data.bin.bad"));
      EXPECT_THAT(messages.Texts(), ElementsAre(MSG_REJECTED_FILE_KEPT +
                                                (folder / "real" / "data.bin.bad").string()));
    } else {
      EXPECT_THAT(Names(folder / "real"), ElementsAre("data.bin"));
      EXPECT_THAT(messages.Texts(), IsEmpty());
    }
  }
}

// A link that points to nothing is an error, not a new file: the file is
// not made where the link points.
TEST(DataFileLinkTest, ALinkToNoFileIsNotWrittenThrough) {
  test::TempFolder folder;
  const auto link = folder / "TOLVAN.DAT";
  std::filesystem::create_symlink("made.bin", link);
  FakeMessageBoxes messages;
  DataFile file(link, messages, kCountry);
  ConversionData data;
  ASSERT_TRUE(file.LoadConversionData(data));
  EXPECT_THAT(messages.Texts(), ElementsAre(MSG_CANT_OPEN_DATA_FILE));
  EXPECT_FALSE(file.SaveConversionData(Tables("Mile", "Yard", 1760)));
  EXPECT_THAT(messages.Texts(), ElementsAre(MSG_CANT_OPEN_DATA_FILE, MSG_CANT_OPEN_DATA_FILE));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_THAT(Names(folder.Path()), ElementsAre("TOLVAN.DAT"));
}

// Root running with a user's HOME follows no link of that user's: a file
// of root's is neither read, nor moved aside, nor replaced, and none is
// made in a folder of root's.
TEST(DataFileLinkTest, ALinkAnotherUserOwnsIsNotFollowedByRoot) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root: the link belongs to another user";
  for (bool exists : {true, false}) {
    SCOPED_TRACE(exists ? "to a file of root's" : "to a new file in root's folder");
    test::TempFolder folder;
    const auto rootOnly = folder / "root-only";
    std::filesystem::create_directory(rootOnly);
    std::filesystem::permissions(rootOnly, std::filesystem::perms::owner_all);
    const Bytes secret = {'s', 'e', 'c', 'r', 'e', 't'};
    if (exists) WriteBytes(rootOnly / "file", secret);
    const auto link = folder / "TOLVAN.DAT";
    std::filesystem::create_symlink(rootOnly / "file", link);
    ASSERT_EQ(::lchown(link.c_str(), 65534, 65534), 0);

    FakeMessageBoxes messages;
    DataFile file(link, messages, kCountry);
    ConversionData data = Tables("Chain", "Yard", 22);
    ASSERT_TRUE(file.LoadConversionData(data));
    EXPECT_THAT(messages.Texts(), ElementsAre(MSG_CANT_OPEN_DATA_FILE));
    EXPECT_EQ(data[1].conversions.size(), 1u);  // nothing read
    EXPECT_FALSE(file.SaveConversionData(data));
    EXPECT_EQ(messages.Texts().back(), MSG_CANT_OPEN_DATA_FILE);
    if (exists) {
      EXPECT_THAT(Names(rootOnly), ElementsAre("file"));
      EXPECT_EQ(ReadBytes(rootOnly / "file"), secret);
    } else {
      EXPECT_THAT(Names(rootOnly), IsEmpty());
    }
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_THAT(Names(folder.Path()), ElementsAre("TOLVAN.DAT", "root-only"));
  }
}

// A save that starts while another is writing waits for it, then replaces
// its file; both report success and nothing is left beside the file.
TEST(DataFileWritersTest, ASecondSaveWaitsUntilTheFirstIsOnDisk) {
  test::TempFolder folder;
  const auto path = folder / "TOLVAN.DAT";
  const ConversionData first = Tables("Mile", "Yard", 1760);
  const ConversionData second = Tables("Hour", "Minute", 60);
  FaultyFileOps slowOps;
  FakeMessageBoxes firstMessages, secondMessages;
  DataFile firstFile(path, firstMessages, kCountry, slowOps);
  DataFile secondFile(path, secondMessages, kCountry);

  std::mutex mutex;
  std::condition_variable changed;
  bool secondWaits = false, secondDone = false, secondSaved = false;
  std::vector<std::filesystem::path> noticed;
  secondFile.SetWaitNotice([&](const std::filesystem::path& p) {
    std::lock_guard<std::mutex> lock(mutex);
    noticed.push_back(p);
    secondWaits = true;
    changed.notify_all();
  });
  std::thread secondWriter;
  Bytes onDiskWhileFirstWrites;
  slowOps.onTempCreated = [&] {
    if (secondWriter.joinable()) return;
    secondWriter = std::thread([&] {
      const bool saved = secondFile.SaveConversionData(second);
      std::lock_guard<std::mutex> lock(mutex);
      secondSaved = saved;
      secondDone = true;
      changed.notify_all();
    });
    // The first save goes on only once the second has either finished (no
    // lock) or started to wait for the first.
    std::unique_lock<std::mutex> lock(mutex);
    changed.wait(lock, [&] { return secondWaits || secondDone; });
    onDiskWhileFirstWrites = ReadBytes(path);
  };

  EXPECT_TRUE(firstFile.SaveConversionData(first));
  secondWriter.join();
  EXPECT_TRUE(secondWaits);
  EXPECT_THAT(noticed, ElementsAre(path));
  EXPECT_TRUE(onDiskWhileFirstWrites.empty());  // the second did not write meanwhile
  EXPECT_TRUE(secondSaved);
  EXPECT_THAT(firstMessages.Texts(), IsEmpty());
  EXPECT_THAT(secondMessages.Texts(), IsEmpty());
  EXPECT_EQ(ReadBytes(path), Image(second));
  EXPECT_THAT(Names(folder.Path()), ElementsAre("TOLVAN.DAT"));
}

// Two writers saving over and over at the same time: every save succeeds,
// the file is always one writer's whole file, nothing is left beside it.
TEST(DataFileWritersTest, OverlappingSavesNeverReportAFalseFailure) {
  test::TempFolder folder;
  const auto path = folder / "TOLVAN.DAT";
  const ConversionData tables[2] = {Tables("Mile", "Yard", 1760), Tables("Hour", "Minute", 60)};
  constexpr int kRounds = 60;
  int failures[2] = {0, 0};
  std::size_t messages[2] = {0, 0};
  auto writer = [&](int w) {
    FakeMessageBoxes shown;
    DataFile file(path, shown, kCountry);
    for (int i = 0; i < kRounds; ++i) {
      if (!file.SaveConversionData(tables[w])) ++failures[w];
    }
    messages[w] = shown.shown.size();
  };
  std::thread a(writer, 0), b(writer, 1);
  a.join();
  b.join();
  EXPECT_EQ(failures[0], 0);
  EXPECT_EQ(failures[1], 0);
  EXPECT_EQ(messages[0], 0u);
  EXPECT_EQ(messages[1], 0u);
  const Bytes last = ReadBytes(path);
  EXPECT_TRUE(last == Image(tables[0]) || last == Image(tables[1]));
  EXPECT_THAT(Names(folder.Path()), ElementsAre("TOLVAN.DAT"));
}

// The tool's way: load, change and save under one lock, so that a writer
// that comes in between follows instead of being lost.
TEST(DataFileWritersTest, AHeldLockKeepsALoadChangeSaveWhole) {
  test::TempFolder folder;
  const auto path = folder / "TOLVAN.DAT";
  FakeMessageBoxes messages;
  ASSERT_TRUE(DataFile(path, messages, kCountry).SaveConversionData(ConversionData()));

  auto addOne = [&](const char* from) {
    FakeMessageBoxes shown;
    DataFile file(path, shown, kCountry);
    file.HoldWriterLock();
    ConversionData data;
    EXPECT_TRUE(file.LoadConversionData(data));
    data[1].conversions.push_back(MakeConversion(from, "Metre", 2, 0));
    EXPECT_TRUE(file.SaveConversionData(data));
    EXPECT_THAT(shown.Texts(), IsEmpty());
  };
  constexpr int kEach = 25;
  std::thread a([&] {
    for (int i = 0; i < kEach; ++i) addOne("A");
  });
  std::thread b([&] {
    for (int i = 0; i < kEach; ++i) addOne("B");
  });
  a.join();
  b.join();
  ConversionData data;
  ASSERT_TRUE(DataFile(path, messages, kCountry).LoadConversionData(data));
  EXPECT_EQ(data[1].conversions.size(), 2u * kEach);
  EXPECT_THAT(Names(folder.Path()), ElementsAre("TOLVAN.DAT"));
}

// Whether some writer holds the lock of `file` now.
bool LockHeld(const std::filesystem::path& file) {
  int fd = ::open((file.string() + ".lock").c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
  ::close(fd);
  return held;
}

// A message box waits for the user: no other writer may wait for it.
TEST(DataFileWritersTest, MessagesComeAfterTheLockIsLetGo) {
  struct LockWatch : FakeMessageBoxes {
    std::filesystem::path file;
    std::vector<bool> heldAtShow;
    MsgAnswer Show(const MessageRequest& request) override {
      heldAtShow.push_back(LockHeld(file));
      return FakeMessageBoxes::Show(request);
    }
  };
  test::TempFolder folder;
  const auto path = folder / "TOLVAN.DAT";
  WriteBytes(path, {'x'});
  LockWatch messages;
  messages.file = path;
  FaultyFileOps ops;
  DataFile file(path, messages, kCountry, ops);
  ConversionData data;
  ASSERT_TRUE(file.LoadConversionData(data));
  ops.onTempCreated = [&] { EXPECT_TRUE(LockHeld(path)); };
  ASSERT_TRUE(file.SaveConversionData(data));  // keeps the rejected file, says so
  ops.failWrite = true;
  EXPECT_FALSE(file.SaveConversionData(data));
  EXPECT_EQ(messages.Texts().size(), 3u);
  EXPECT_THAT(messages.heldAtShow, ElementsAre(false, false, false));
}

}  // namespace
}  // namespace tolvan
