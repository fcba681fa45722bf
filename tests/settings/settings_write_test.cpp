// SPDX-License-Identifier: GPL-3.0-or-later
// How the settings store writes: changes that wait in memory and reach the
// file in one replacement, under the writer lock other programs share; and
// files it refuses to rewrite.
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "core/files/safe_file.h"
#include "core/settings/profile_store.h"
#include "tests/support/test_support.h"

namespace tolvan {
namespace {

using test::ReadText;
using test::TempFolder;
using test::WriteText;

// The system's steps, counting the replacements of the file.
class CountingOps : public FileWriteOps {
 public:
  int renames = 0;
  bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    ++renames;
    return FileWriteOps::Rename(from, to);
  }
};

class SettingsWriteTest : public ::testing::Test {
 protected:
  TempFolder temp;
  std::filesystem::path file = temp.Path() / "TOLVAN.INI";
  CountingOps ops;
  ProfileStore store{file, ops};
};

TEST_F(SettingsWriteTest, WritesThatWaitReachTheFileOnceWithTheNextWrite) {
  WriteText(file, "; mine\n[Tolvan]\nCalculator=1\n");
  int told = 0;
  store.SetPendingHandler([&] { ++told; });
  const ProfileWrite view[] = {{"Distance", "From", "Metre"}, {"Distance", "To", "Foot"}};
  ASSERT_TRUE(store.WriteLater(view));
  const ProfileWrite again[] = {{"distance", "FROM", "Inch"}};
  ASSERT_TRUE(store.WriteLater(again));
  EXPECT_EQ(told, 2);
  // The reads see them at once; the file does not yet.
  EXPECT_EQ(store.ReadText("Distance", "From", "", 30), "Inch");
  EXPECT_TRUE(store.HasPendingWrites());
  EXPECT_EQ(ReadText(file), "; mine\n[Tolvan]\nCalculator=1\n");
  EXPECT_EQ(ops.renames, 0);
  // The next write takes them along, in the same replacement.
  ASSERT_TRUE(store.WriteInt("Tolvan", "Calculator", 0));
  EXPECT_EQ(ops.renames, 1);
  EXPECT_FALSE(store.HasPendingWrites());
  EXPECT_EQ(ReadText(file), "; mine\n[Tolvan]\nCalculator=0\n\n[Distance]\nFrom=Inch\nTo=Foot\n");
  EXPECT_TRUE(store.Flush());  // nothing waits: nothing written
  EXPECT_EQ(ops.renames, 1);
}

TEST_F(SettingsWriteTest, ABatchWritesEveryKeyInOneReplacementAndAnUnchangedFileNotAtAll) {
  {
    ProfileStore::Batch once(store);
    for (const char* key : {"X", "Y", "H", "Category", "UserLevel"}) {
      ASSERT_TRUE(store.WriteInt("Tolvan", key, 7));
    }
    const ProfileWrite view[] = {{"Weight", "From", "Gram"}};
    ASSERT_TRUE(store.WriteLater(view));
    EXPECT_EQ(ops.renames, 0);
    EXPECT_FALSE(std::filesystem::exists(file));
  }
  EXPECT_EQ(ops.renames, 1);
  EXPECT_EQ(ReadText(file),
            "[Tolvan]\nX=7\nY=7\nH=7\nCategory=7\nUserLevel=7\n\n"
            "[Weight]\nFrom=Gram\n");
  // The same values again: the text stays as it is, and so does the file.
  const auto before = std::filesystem::last_write_time(file);
  {
    ProfileStore::Batch once(store);
    for (const char* key : {"X", "Y", "H"}) ASSERT_TRUE(store.WriteInt("tolvan", key, 7));
  }
  EXPECT_EQ(ops.renames, 1);
  EXPECT_EQ(std::filesystem::last_write_time(file), before);
}

// Writes that leave the text as it is need no lock: a close after no change
// neither writes nor waits for another program that is writing.
TEST_F(SettingsWriteTest, WritesThatChangeNothingNeitherWaitForTheLockNorWrite) {
  WriteText(file, "[Tolvan]\nCalculator=1\n\n[Distance]\nFrom=Metre\n");
  std::optional<WriterLock> other;
  int waits = 0;
  store.SetWaitNotice([&] {
    ++waits;
    other.reset();  // the other program lets go
  });
  other.emplace(WriterLock::Take(file));
  ASSERT_TRUE(other->Held());
  {
    ProfileStore::Batch once(store);
    ASSERT_TRUE(store.WriteInt("tolvan", "calculator", 1));
    const ProfileWrite view[] = {{"Distance", "From", "Metre"}};
    ASSERT_TRUE(store.WriteLater(view));
  }
  EXPECT_TRUE(store.WriteText("Distance", "From", "Metre"));
  EXPECT_EQ(waits, 0);
  EXPECT_EQ(ops.renames, 0);
  EXPECT_FALSE(store.HasPendingWrites());
  // A change still waits for the other program, and is written.
  ASSERT_TRUE(store.WriteInt("Tolvan", "Calculator", 0));
  EXPECT_EQ(waits, 1);
  EXPECT_EQ(ops.renames, 1);
  EXPECT_EQ(ReadText(file), "[Tolvan]\nCalculator=0\n\n[Distance]\nFrom=Metre\n");
  EXPECT_EQ(store.ReadInt("Tolvan", "Calculator", -1), 0);
}

TEST_F(SettingsWriteTest, TheReadChangeWriteWaitsForAnotherWritersLockAndKeepsItsKeys) {
  WriteText(file, "[Tolvan]\nCalculator=1\n");
  EXPECT_EQ(store.ReadInt("Tolvan", "Calculator", -1), 1);  // read before the other's write
  std::mutex m;
  std::condition_variable changed;
  bool waiting = false, done = false;
  store.SetWaitNotice([&] {
    std::lock_guard<std::mutex> g(m);
    waiting = true;
    changed.notify_all();
  });
  std::optional<WriterLock> other(WriterLock::Take(file));
  ASSERT_TRUE(other->Held());
  std::thread writer([&] {
    store.WriteInt("Tolvan", "X", 5);
    std::lock_guard<std::mutex> g(m);
    done = true;
    changed.notify_all();
  });
  {
    std::unique_lock<std::mutex> g(m);
    changed.wait(g, [&] { return waiting || done; });
    EXPECT_TRUE(waiting) << "the write did not wait for the lock";
  }
  // The other program writes its key while it holds the lock.
  if (!done) WriteText(file, "[Tolvan]\nCalculator=1\nOffsetToGMT=60\n");
  other.reset();
  writer.join();
  EXPECT_EQ(ReadText(file), "[Tolvan]\nCalculator=1\nOffsetToGMT=60\nX=5\n");
  EXPECT_FALSE(std::filesystem::exists(temp.Path() / "TOLVAN.INI.lock"));
}

TEST_F(SettingsWriteTest, AFileTooLargeOrNotOf8BitCharactersIsNeverRewritten) {
  std::string huge = "[Tolvan]\nCalculator=1\n";
  huge += std::string(SETTINGS_FILE_LIMIT, ';');
  auto utf16 = [](std::string_view text, bool mark) {
    std::string out = mark ? "\xFF\xFE" : "";
    for (char c : text) out += std::string{c, '\0'};
    return out;
  };
  struct Case {
    const char* name;
    std::string bytes;
    SettingsRefusal refusal;
    int calculator;  // what a read gives
  } cases[] = {
      {"too large", huge, SettingsRefusal::TooLarge, -1},
      {"UTF-16 with its mark", utf16("[Tolvan]\r\nCalculator=1\r\n", true),
       SettingsRefusal::NotText, -1},
      {"UTF-16 without a mark", utf16("[Tolvan]\r\nCalculator=1\r\n", false),
       SettingsRefusal::NotText, -1},
  };
  for (const Case& c : cases) {
    WriteText(file, c.bytes);
    ProfileStore refused(file, ops);
    int failures = 0;
    refused.SetWriteFailureHandler([&] { ++failures; });
    EXPECT_EQ(refused.ReadInt("Tolvan", "Calculator", -1), c.calculator) << c.name;
    EXPECT_EQ(refused.Refusal(), c.refusal) << c.name;
    EXPECT_FALSE(refused.WriteInt("Tolvan", "Calculator", 0)) << c.name;
    const ProfileWrite view[] = {{"Distance", "From", "Metre"}};
    refused.WriteLater(view);
    EXPECT_FALSE(refused.Flush()) << c.name;
    EXPECT_EQ(failures, 2) << c.name;
    EXPECT_EQ(refused.Refusal(), c.refusal) << c.name;
    EXPECT_TRUE(ReadText(file) == c.bytes) << c.name << ": the file was changed";
    const std::string text = SettingsRefusalText(c.refusal, file);
    EXPECT_NE(text.find(file.string()), std::string::npos) << c.name;
  }
  EXPECT_EQ(ops.renames, 0);
  EXPECT_NE(SettingsRefusalText(SettingsRefusal::TooLarge, file).find("larger than 1 MB"),
            std::string::npos);
  EXPECT_NE(SettingsRefusalText(SettingsRefusal::NotText, file).find("8-bit"), std::string::npos);
  // Once the file is a settings file again, it is written as before.
  WriteText(file, "[Tolvan]\n");
  ProfileStore mended(file, ops);
  EXPECT_TRUE(mended.WriteInt("Tolvan", "Calculator", 0));
  EXPECT_EQ(mended.Refusal(), SettingsRefusal::None);
}

}  // namespace
}  // namespace tolvan
