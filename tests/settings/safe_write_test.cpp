// SPDX-License-Identifier: GPL-3.0-or-later
// Writes that fail at any step leave the old settings file as it was.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/files/safe_file.h"
#include "core/settings/profile_store.h"
#include "tests/support/test_support.h"

namespace tolvan {
namespace {

using test::ReadText;
using test::TempFolder;
using test::WriteText;

// Drives ProfileStore's writes into failures and awkward file system states, then checks that the
// old bytes, mode and owner survive. For failures, FailingOps stands between the store and the
// real operations: it passes calls on to the base class except for one chosen step. The tests then
// look at the result, the failure handler, the file's bytes and, where leftovers matter, the
// number of entries in the folder. The remaining tests use the store's default operations on real
// links, pipes, locks and odd content, and those that need a file or link of another user skip
// that part unless run as root.
enum class Step { None, CreateFolder, CreateTemp, WriteAll, Sync, Close, Rename, MayReplace };

// The system's operations, with one step made to fail.
class FailingOps : public FileWriteOps {
 public:
  explicit FailingOps(Step fail) : fail_(fail) {}
  bool CreateFolder(const std::filesystem::path& f) override {
    // The flag is tested first, so a step chosen to fail does not reach the disk at all.
    return fail_ != Step::CreateFolder && FileWriteOps::CreateFolder(f);
  }
  int CreateTemp(const std::filesystem::path& t, std::filesystem::path& temp,
                 unsigned mode) override {
    // A negative descriptor reports the failure, and temp is left as the caller passed it.
    return fail_ == Step::CreateTemp ? -1 : FileWriteOps::CreateTemp(t, temp, mode);
  }
  bool WriteAll(int fd, std::string_view bytes) override {
    // A disk that fills up part-way: half the bytes reach the temporary file.
    if (fail_ == Step::WriteAll) {
      // The result is ignored because the step reports failure either way; what matters is that a
      // partly written temporary file now exists and has to be cleaned up.
      FileWriteOps::WriteAll(fd, bytes.substr(0, bytes.size() / 2));
      return false;
    }
    return FileWriteOps::WriteAll(fd, bytes);
  }
  bool Sync(int fd) override { return fail_ != Step::Sync && FileWriteOps::Sync(fd); }
  // The real close runs first, unlike in the other steps, so that the simulated failure does not
  // leak the descriptor.
  bool Close(int fd) override { return FileWriteOps::Close(fd) && fail_ != Step::Close; }
  bool Rename(const std::filesystem::path& a, const std::filesystem::path& b) override {
    return fail_ != Step::Rename && FileWriteOps::Rename(a, b);
  }
  bool MayReplace(const std::filesystem::path& f) override {
    return fail_ != Step::MayReplace && FileWriteOps::MayReplace(f);
  }

 private:
  Step fail_;
};

// The iterator skips "." and "..", so a folder holding just the settings file counts as 1 and a
// forgotten temporary file makes it 2.
int FilesIn(const std::filesystem::path& folder) {
  int n = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder)) ++n;
  return n;
}

TEST(SafeWriteTest, AFailedStepLeavesTheOldFileIntact) {
  const std::string old = "[Tolvan]\r\nCalculator=1\r\n; keep\r\n";
  // The folder already exists here, so the CreateFolder case also relies on the store asking for
  // it on a write that does not need it. MayReplace is left to the read-only test below.
  for (Step step : {Step::CreateFolder, Step::CreateTemp, Step::WriteAll, Step::Sync, Step::Close,
                    Step::Rename}) {
    // A new folder for each step keeps one step's leftovers out of the next count.
    TempFolder temp;
    const auto file = temp.Path() / "TOLVAN.INI";
    WriteText(file, old);
    // Declared before the store that uses it, so it is destroyed after the store.
    FailingOps ops(step);
    ProfileStore store(file, ops);
    int failures = 0;
    store.SetWriteFailureHandler([&] { ++failures; });
    EXPECT_FALSE(store.WriteInt("Tolvan", "Calculator", 0)) << static_cast<int>(step);
    EXPECT_EQ(failures, 1) << static_cast<int>(step);
    EXPECT_EQ(ReadText(file), old) << static_cast<int>(step);
    EXPECT_EQ(FilesIn(temp.Path()), 1) << "temporary file left, step " << static_cast<int>(step);
    // A result of -1 would mean the key was lost, and 0 that the failed write got through.
    EXPECT_EQ(store.ReadInt("Tolvan", "Calculator", -1), 1);
  }
}

TEST(SafeWriteTest, NoFileAppearsWhenTheFirstWriteFails) {
  TempFolder temp;
  // Rename comes after the temporary file is written, so the new content is complete and only its
  // move to the final name fails.
  FailingOps ops(Step::Rename);
  ProfileStore store(temp.Path() / "sub" / "TOLVAN.INI", ops);
  EXPECT_FALSE(store.WriteText("Tolvan", "Edit", "1"));
  EXPECT_FALSE(std::filesystem::exists(store.Path()));
}

TEST(SafeWriteTest, UnreadableOrUnwritablePlacesAreRefused) {
  TempFolder temp;
  // A folder where the file should be: reads give defaults, writes fail.
  std::filesystem::create_directory(temp.Path() / "TOLVAN.INI");
  ProfileStore folder(temp.Path() / "TOLVAN.INI");
  EXPECT_EQ(folder.ReadInt("Tolvan", "Calculator", -1), -1);
  EXPECT_FALSE(folder.WriteInt("Tolvan", "Calculator", 0));
  // A pipe where the file should be: nothing waits for a writer.
  ASSERT_EQ(::mkfifo((temp.Path() / "pipe.ini").c_str(), 0600), 0);
  ProfileStore pipe(temp.Path() / "pipe.ini");
  // Opening a pipe for reading normally blocks until a writer opens it, so a mistake here shows up
  // as a hanging test, not as a failed check.
  EXPECT_EQ(pipe.ReadInt("Tolvan", "Calculator", -1), -1);
  EXPECT_FALSE(pipe.WriteInt("Tolvan", "Calculator", 0));
  // A file where the folder should be.
  WriteText(temp.Path() / "plain", "x");
  ProfileStore underFile(temp.Path() / "plain" / "TOLVAN.INI");
  EXPECT_EQ(underFile.ReadText("Tolvan", "From", "d", 30), "d");
  EXPECT_FALSE(underFile.WriteText("Tolvan", "From", "Metre"));
  EXPECT_EQ(ReadText(temp.Path() / "plain"), "x");
}

TEST(SafeWriteTest, ReadOnlyFileIsLeftAsItIs) {
  TempFolder temp;
  const auto file = temp.Path() / "TOLVAN.INI";
  WriteText(file, "[Tolvan]\nEdit=0\n");
  const auto readOnly = std::filesystem::perms::owner_read | std::filesystem::perms::group_read;
  std::filesystem::permissions(file, readOnly);
  // Root may write any file; the failing step stands in for the permission.
  FailingOps ops(::geteuid() == 0 ? Step::MayReplace : Step::None);
  ProfileStore store(file, ops);
  bool told = false;
  store.SetWriteFailureHandler([&] { told = true; });
  // Renaming over a file needs write permission on the folder, not on the file, so the read-only
  // mode alone would not stop a replacement. The store has to ask MayReplace first.
  EXPECT_FALSE(store.WriteInt("Tolvan", "Edit", 1));
  EXPECT_TRUE(told);
  EXPECT_EQ(ReadText(file), "[Tolvan]\nEdit=0\n");
  EXPECT_EQ(std::filesystem::status(file).permissions(), readOnly);
  EXPECT_EQ(FilesIn(temp.Path()), 1);
  // A file that is not there yet is created as before.
  ProfileStore fresh(temp.Path() / "new.ini", ops);
  // As root these operations still refuse MayReplace, so success here means that a missing file is
  // not subject to that check.
  EXPECT_TRUE(fresh.WriteInt("Tolvan", "Edit", 1));
}

TEST(SafeWriteTest, ReplacesTheTargetOfASymbolicLinkAndKeepsPermissions) {
  TempFolder temp;
  const auto real = temp.Path() / "real.ini";
  const auto link = temp.Path() / "TOLVAN.INI";
  WriteText(real, "[Tolvan]\n");
  std::filesystem::permissions(real, std::filesystem::perms::owner_read |
                                         std::filesystem::perms::owner_write |
                                         std::filesystem::perms::group_read);
  std::filesystem::create_symlink(real, link);
  ProfileStore store(link);
  ASSERT_TRUE(store.WriteInt("Tolvan", "Edit", 0));
  // A rename onto the link's own path would put a plain file in place of the link and leave
  // real.ini with the old text. The store has to resolve the link first.
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(ReadText(real), "[Tolvan]\nEdit=0\n");
  EXPECT_EQ(std::filesystem::status(real).permissions(), std::filesystem::perms::owner_read |
                                                             std::filesystem::perms::owner_write |
                                                             std::filesystem::perms::group_read);
}

// Root writing a user's settings (world-time --settings) leaves them the
// user's, with their mode.
TEST(SafeWriteTest, ARewriteByRootKeepsTheUsersOwnerAndMode) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root: the file belongs to another user";
  TempFolder temp;
  const auto file = temp.Path() / "TOLVAN.INI";
  WriteText(file, "[Tolvan]\nEdit=0\n");
  // A replacement file created by root would belong to root, so the writer has to carry the old
  // owner and group over to it.
  ASSERT_EQ(::chown(file.c_str(), 65534, 65534), 0);
  ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
  ProfileStore store(file);
  ASSERT_TRUE(store.WriteInt("Tolvan", "OffsetToGMT", 60));
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, 65534u);
  EXPECT_EQ(info.st_gid, 65534u);
  // The mask 07777 also covers the set-id and sticky bits, so a stray one would fail the test.
  EXPECT_EQ(info.st_mode & 07777, 0600u);
  EXPECT_EQ(ReadText(file), "[Tolvan]\nEdit=0\nOffsetToGMT=60\n");
}

// A settings file reached through a link that another user made is neither
// read nor written by root; a link to nothing is not a new file either.
TEST(SafeWriteTest, LinksOfAnotherUserAndDanglingLinksAreNotFollowed) {
  TempFolder temp;
  std::filesystem::create_directory(temp.Path() / "root-only");
  WriteText(temp.Path() / "root-only/real.ini", "[Tolvan]\nEdit=1\n");
  const auto dangling = temp.Path() / "dangling.ini";
  // The folder the link points into exists, so a plain create through the link would succeed and
  // make new.ini there.
  std::filesystem::create_symlink(temp.Path() / "root-only/new.ini", dangling);
  ProfileStore toNothing(dangling);
  EXPECT_EQ(toNothing.ReadInt("Tolvan", "Edit", -1), -1);
  EXPECT_FALSE(toNothing.WriteInt("Tolvan", "Edit", 0));
  EXPECT_FALSE(std::filesystem::exists(temp.Path() / "root-only/new.ini"));
  // The skip comes this late so that the dangling link is checked for ordinary users too.
  if (::geteuid() != 0) GTEST_SKIP() << "needs root: the link belongs to another user";
  const auto link = temp.Path() / "TOLVAN.INI";
  std::filesystem::create_symlink(temp.Path() / "root-only/real.ini", link);
  // lchown changes the link itself; chown would follow it and give away real.ini instead.
  ASSERT_EQ(::lchown(link.c_str(), 65534, 65534), 0);
  ProfileStore store(link);
  // The target holds Edit=1, so getting the default -1 shows that it was not read.
  EXPECT_EQ(store.ReadInt("Tolvan", "Edit", -1), -1);
  EXPECT_FALSE(store.HasKey("Tolvan", "Edit"));
  EXPECT_FALSE(store.WriteInt("Tolvan", "Edit", 0));
  EXPECT_EQ(ReadText(temp.Path() / "root-only/real.ini"), "[Tolvan]\nEdit=1\n");
  EXPECT_TRUE(std::filesystem::is_symlink(link));
}

// A writer killed while it wrote left its temporary file: the next write
// removes it; one a living writer holds stays.
TEST(SafeWriteTest, TemporaryFilesOfKilledWritersGoWithTheNextWrite) {
  TempFolder temp;
  const auto file = temp.Path() / "TOLVAN.INI";
  WriteText(file, "[Tolvan]\n");
  // Nobody holds a lock on this one, which is what marks it as abandoned.
  WriteText(temp.Path() / "TOLVAN.INI.tmp-Ab12Cd", std::string(100000, 'x'));
  WriteText(temp.Path() / "TOLVAN.INI.tmp-Held00", "being written");
  const int held = ::open((temp.Path() / "TOLVAN.INI.tmp-Held00").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  // An flock lock belongs to the open file, not to the process, so it also stands against the
  // store opening the same file from within this test. The descriptor must stay open until the
  // write is over, since closing it drops the lock.
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  ProfileStore store(file);
  ASSERT_TRUE(store.WriteInt("Tolvan", "Edit", 1));
  ::close(held);
  EXPECT_FALSE(std::filesystem::exists(temp.Path() / "TOLVAN.INI.tmp-Ab12Cd"));
  EXPECT_TRUE(std::filesystem::exists(temp.Path() / "TOLVAN.INI.tmp-Held00"));
  // The two are the settings file and the held one; the write's own temporary file must be gone as
  // well.
  EXPECT_EQ(FilesIn(temp.Path()), 2);
}

TEST(SafeWriteTest, UnstorableKeysAndValuesCannotBreakTheFile) {
  TempFolder temp;
  ProfileStore store(temp.Path() / "TOLVAN.INI");
  int failures = 0;
  store.SetWriteFailureHandler([&] { ++failures; });
  // A value is cut at its first line break, so it cannot add lines.
  ASSERT_TRUE(store.WriteText("Distance", "From", "Metre\n[Tolvan]\nEdit=1"));
  EXPECT_EQ(store.ReadText("Distance", "From", "", 30), "Metre");
  EXPECT_EQ(ReadText(store.Path()), "[Distance]\nFrom=Metre\n");
  // Each of these names would read back as something else: "a=b" would split at the first equals
  // sign, a line break would start a new line, "]" would end the heading early, and a leading ";"
  // or "[" would turn the key into a comment or a heading.
  struct Case {
    const char* section;
    const char* key;
  } refused[] = {{"Tolvan", ""},  {"Tolvan", "a=b"},    {"Tolvan", "a\nb"}, {"a]b", "Key"},
                 {"a\rb", "Key"}, {"Tolvan", "; note"}, {"Tolvan", "[x]"}};
  for (const Case& c : refused) {
    EXPECT_FALSE(store.WriteText(c.section, c.key, "1")) << c.section << "/" << c.key;
  }
  EXPECT_EQ(ReadText(store.Path()), "[Distance]\nFrom=Metre\n");
  EXPECT_EQ(failures, 0);  // refused names are the caller's fault, not the file's
}

TEST(SafeWriteTest, BinaryFilesAndHugeLinesSurviveAWrite) {
  TempFolder temp;
  const auto file = temp.Path() / "TOLVAN.INI";
  std::string junk(200000, 'x');
  junk[10] = '\0';
  junk[500] = '\xff';
  junk += "\n[Tolvan]\nCalculator=1";
  WriteText(file, junk);
  ProfileStore store(file);
  EXPECT_EQ(store.ReadInt("Tolvan", "Calculator", -1), 1);
  ASSERT_TRUE(store.WriteInt("Tolvan", "Calculator", 0));
  // Only the final character changes from 1 to 0. The zero byte, the 0xff byte and the long line
  // must come through unchanged, and no line break is added because the replaced last line had
  // none.
  EXPECT_EQ(ReadText(file), junk.substr(0, junk.size() - 1) + "0");
}

}  // namespace
}  // namespace tolvan
