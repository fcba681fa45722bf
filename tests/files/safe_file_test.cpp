// SPDX-License-Identifier: GPL-3.0-or-later
// Links followed only where their owner may send this program, files
// replaced with their owner and mode, temporary files of killed writers
// removed, lock files that cannot be used, files that are no files.
#include "core/files/safe_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <string>
#include <vector>

#include "tests/support/test_support.h"

namespace tolvan {
namespace {

namespace fs = std::filesystem;
using test::ReadText;
using test::TempFolder;
using test::WriteText;

constexpr uid_t kNobody = 65534;  // a user other than root and the caller
constexpr gid_t kNogroup = 65534;

bool IsRoot() { return ::geteuid() == 0; }

#define SKIP_UNLESS_ROOT()                                                     \
  if (!IsRoot()) GTEST_SKIP() << "needs root: files of another user are made"; \
  static_assert(true)

std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

struct stat StatOf(const fs::path& file) {
  struct stat info {};
  EXPECT_EQ(::lstat(file.c_str(), &info), 0) << file;
  return info;
}

TEST(FollowLinksTest, LinksOfThisUserAreFollowedToTheEnd) {
  TempFolder temp;
  fs::create_directories(temp / "real/sub");
  WriteText(temp / "real/sub/file", "x");
  fs::create_symlink("real/sub/file", temp / "relative");
  fs::create_symlink(temp / "real", temp / "folder");
  fs::create_symlink("relative", temp / "chain");
  fs::create_symlink("../sub/file", temp / "real/sub/up");
  fs::create_symlink("nothing", temp / "dangling");
  fs::create_symlink("loop", temp / "loop");
  struct Case {
    const char* path;
    LinkCheck check;
    const char* resolved;  // under the folder
  };
  const Case cases[] = {
      {"relative", LinkCheck::Followed, "real/sub/file"},
      {"chain", LinkCheck::Followed, "real/sub/file"},
      {"folder/sub/file", LinkCheck::Followed, "real/sub/file"},
      {"folder/sub/up", LinkCheck::Followed, "real/sub/file"},
      {"folder/sub/../sub/new", LinkCheck::Followed, "real/sub/new"},  // a file to be made
      {"folder/missing/new", LinkCheck::Followed, "real/missing/new"},
      {"plain-new", LinkCheck::Followed, "plain-new"},
      {"dangling", LinkCheck::Dangling, ""},
      {"loop", LinkCheck::Loop, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    fs::path resolved;
    EXPECT_EQ(FollowLinks(temp / c.path, resolved), c.check);
    if (c.check == LinkCheck::Followed) {
      EXPECT_EQ(resolved, temp / c.resolved);
    }
  }
  EXPECT_TRUE(WriteTarget(temp / "dangling").empty());
  EXPECT_TRUE(WriteTarget(temp / "loop").empty());
  EXPECT_EQ(WriteTarget(temp / "relative"), temp / "real/sub/file");
}

// A link that another user made is not followed, wherever it is on the
// way, so that root running with that user's HOME is not sent to its own
// files: nothing is read, written or made there.
TEST(FollowLinksTest, ALinkAnotherUserOwnsIsNotFollowed) {
  SKIP_UNLESS_ROOT();
  TempFolder temp;
  fs::create_directory(temp / "root-only");
  fs::permissions(temp / "root-only", fs::perms::owner_all);
  WriteText(temp / "root-only/secret", "[Tolvan]\nsecret=1\n");
  fs::create_directory(temp / "home");
  ASSERT_EQ(::chown((temp / "home").c_str(), kNobody, kNogroup), 0);
  const fs::path toFile = temp / "home/TOLVAN.INI";
  const fs::path toFolder = temp / "home/tolvan";
  fs::create_symlink(temp / "root-only/secret", toFile);
  fs::create_symlink(temp / "root-only", toFolder);
  ASSERT_EQ(::lchown(toFile.c_str(), kNobody, kNogroup), 0);
  ASSERT_EQ(::lchown(toFolder.c_str(), kNobody, kNogroup), 0);

  for (const fs::path& path : {toFile, toFolder / "secret", toFolder / "new"}) {
    SCOPED_TRACE(path.string());
    fs::path resolved;
    EXPECT_EQ(FollowLinks(path, resolved), LinkCheck::Untrusted);
    std::string text;
    EXPECT_EQ(ReadWholeFile(path, text), FileReadResult::Error);
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(ReplaceFileSafely(path, "taken", 0666), SafeWriteStatus::CannotCreate);
  }
  EXPECT_EQ(ReadText(temp / "root-only/secret"), "[Tolvan]\nsecret=1\n");
  EXPECT_EQ(Names(temp / "root-only"), std::vector<std::string>{"secret"});
  // A link root made, or the caller, is followed as before.
  ASSERT_EQ(::lchown(toFile.c_str(), 0, 0), 0);
  std::string text;
  EXPECT_EQ(ReadWholeFile(toFile, text), FileReadResult::Ok);
  EXPECT_EQ(text, "[Tolvan]\nsecret=1\n");
}

TEST(FollowLinksTest, ADanglingLinkIsAnErrorNotANewFile) {
  TempFolder temp;
  fs::create_symlink("made-by-nobody", temp / "TOLVAN.INI");
  std::string text;
  EXPECT_EQ(ReadWholeFile(temp / "TOLVAN.INI", text), FileReadResult::Error);
  EXPECT_EQ(ReplaceFileSafely(temp / "TOLVAN.INI", "x", 0600), SafeWriteStatus::CannotCreate);
  EXPECT_FALSE(fs::exists(temp / "made-by-nobody"));
  EXPECT_EQ(Names(temp.Path()), std::vector<std::string>{"TOLVAN.INI"});
  // No file at all is still a file to be made.
  EXPECT_EQ(ReadWholeFile(temp / "other.ini", text), FileReadResult::Missing);
  EXPECT_EQ(ReplaceFileSafely(temp / "other.ini", "x", 0600), SafeWriteStatus::Written);
}

// A rewrite by root leaves the user's file the user's, with its mode; a
// file that took the place of one moved aside takes that one's.
TEST(ReplaceFileSafelyTest, KeepsTheOwnerGroupAndModeOfTheFileItReplaces) {
  SKIP_UNLESS_ROOT();
  TempFolder temp;
  struct Case {
    const char* name;
    mode_t mode;
    bool movedAside;
  };
  const Case cases[] = {
      {"private", 0600, false},
      {"group", 0640, false},
      {"moved aside, private", 0600, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = temp / c.name;
    WriteText(file, "old");
    ASSERT_EQ(::chown(file.c_str(), kNobody, kNogroup), 0);
    ASSERT_EQ(::chmod(file.c_str(), c.mode), 0);
    fs::path aside;
    if (c.movedAside) {
      aside = file.string() + ".bad";
      fs::rename(file, aside);
    }
    ASSERT_EQ(ReplaceFileSafely(file, "new", 0666, SystemFileWriteOps(), aside),
              SafeWriteStatus::Written);
    EXPECT_EQ(ReadText(file), "new");
    const struct stat info = StatOf(file);
    EXPECT_EQ(info.st_uid, kNobody);
    EXPECT_EQ(info.st_gid, kNogroup);
    EXPECT_EQ(info.st_mode & 07777, c.mode);
  }
}

TEST(ReplaceFileSafelyTest, ANewFileFollowsTheUmaskAndKeepsItsModeOnEveryRewrite) {
  TempFolder temp;
  const mode_t before = ::umask(027);
  const fs::path file = temp / "new.tvl";
  ASSERT_EQ(ReplaceFileSafely(file, "one", 0666), SafeWriteStatus::Written);
  ::umask(before);
  EXPECT_EQ(StatOf(file).st_mode & 0777, 0640u);
  ASSERT_EQ(::chmod(file.c_str(), 0604), 0);
  ASSERT_EQ(ReplaceFileSafely(file, "two", 0666), SafeWriteStatus::Written);
  EXPECT_EQ(StatOf(file).st_mode & 0777, 0604u);
  EXPECT_EQ(StatOf(file).st_uid, ::geteuid());
}

void SetAge(const fs::path& file, std::time_t seconds) {
  struct timespec times[2] = {{std::time(nullptr) - seconds, 0}, {std::time(nullptr) - seconds, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
}

// What killed writers left behind goes with the next save; what a living
// writer holds, what is new and empty, and whatever else has a similar
// name stay.
TEST(ReplaceFileSafelyTest, RemovesTheTemporaryFilesOfKilledWriters) {
  TempFolder temp;
  const fs::path file = temp / "TOLVAN.DAT";
  WriteText(file, "old");
  const std::vector<std::string> stale = {"TOLVAN.DAT.tmp-abcDEF", "TOLVAN.DAT.tmp-000000",
                                          "TOLVAN.DAT.tmp-oldnil"};
  for (const auto& name : stale) WriteText(temp / name, name == stale[2] ? "" : "half a file");
  SetAge(temp / stale[2], 3600);
  const std::vector<std::string> kept = {
      "TOLVAN.DAT.tmp-living",  // its writer holds it
      "TOLVAN.DAT.tmp-newnil",  // empty and new: a writer may just have made it
      "TOLVAN.DAT.tmp-abc",    "TOLVAN.DAT.tmp-abcDEFG", "TOLVAN.DAT.tmp-abc-EF",
      "TOLVAN.DAT.tmp",        "TOLVAN.INI.tmp-abcDEF",  "TOLVAN.DAT.lock",
      "TOLVAN.DAT.tmp-folder", "TOLVAN.DAT.tmp-linkto"};
  for (const auto& name : kept) {
    if (name.ends_with("folder")) {
      fs::create_directory(temp / name);
    } else if (name.ends_with("linkto")) {
      fs::create_symlink("other", temp / name);
    } else {
      WriteText(temp / name, name.ends_with("nil") ? "" : "x");
    }
  }
  WriteText(temp / "other", "target of a link");
  const int living = ::open((temp / "TOLVAN.DAT.tmp-living").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(living, 0);
  ASSERT_EQ(::flock(living, LOCK_EX), 0);

  ASSERT_EQ(ReplaceFileSafely(file, "new", 0666), SafeWriteStatus::Written);
  ::close(living);
  std::vector<std::string> expected = kept;
  expected.push_back("TOLVAN.DAT");
  expected.push_back("other");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Names(temp.Path()), expected);
  EXPECT_EQ(ReadText(temp / "other"), "target of a link");
}

// The writer's own temporary file is locked while it is written, so that
// another writer's save does not take it for a stale one.
TEST(ReplaceFileSafelyTest, TheTemporaryFileIsLockedUntilItIsInPlace) {
  class Watch : public FileWriteOps {
   public:
    bool lockedAtWrite = false, lockedAtRename = false;
    bool WriteAll(int fd, std::string_view bytes) override {
      lockedAtWrite = OtherCanLock(fd) == false;
      return FileWriteOps::WriteAll(fd, bytes);
    }
    bool Rename(const fs::path& from, const fs::path& to) override {
      const int fd = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
      lockedAtRename = fd >= 0 && !OtherCanLock(fd);
      if (fd >= 0) ::close(fd);
      return FileWriteOps::Rename(from, to);
    }

   private:
    static bool OtherCanLock(int fd) {
      // A lock of another open file description of the same file.
      const int other = ::open(("/proc/self/fd/" + std::to_string(fd)).c_str(), O_RDONLY);
      const bool can = other >= 0 && ::flock(other, LOCK_EX | LOCK_NB) == 0;
      if (other >= 0) ::close(other);
      return can;
    }
  } watch;
  TempFolder temp;
  ASSERT_EQ(ReplaceFileSafely(temp / "TOLVAN.INI", "[Tolvan]\n", 0600, watch),
            SafeWriteStatus::Written);
  EXPECT_TRUE(watch.lockedAtWrite);
  EXPECT_TRUE(watch.lockedAtRename);
}

// Whatever stands where the lock file goes, the lock is not taken and the
// caller learns that it is not, with the lock file's name.
TEST(WriterLockTest, ALockFileThatCannotBeUsedFailsTheLock) {
  TempFolder temp;
  const fs::path file = temp / "TOLVAN.DAT";
  const fs::path lock = temp / "TOLVAN.DAT.lock";
  struct Case {
    const char* name;
    void (*make)(const fs::path& lock);
  };
  const Case cases[] = {
      {"a link", [](const fs::path& l) { fs::create_symlink("elsewhere", l); }},
      {"a link to a file",
       [](const fs::path& l) {
         WriteText(l.parent_path() / "elsewhere", "");
         fs::create_symlink("elsewhere", l);
       }},
      {"a folder", [](const fs::path& l) { fs::create_directory(l); }},
      {"a pipe", [](const fs::path& l) { ASSERT_EQ(::mkfifo(l.c_str(), 0600), 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(lock);
    fs::remove_all(temp / "elsewhere");
    c.make(lock);
    WriterLock taken = WriterLock::Take(file);
    EXPECT_FALSE(taken.Held());
    EXPECT_TRUE(taken.Failed());
    EXPECT_EQ(taken.LockFile(), lock);
    EXPECT_FALSE(fs::exists(temp / "elsewhere") && !fs::is_empty(temp / "elsewhere"));
  }
  fs::remove_all(lock);
  WriterLock good = WriterLock::Take(file);
  EXPECT_TRUE(good.Held());
  EXPECT_FALSE(good.Failed());
  EXPECT_FALSE(WriterLock().Failed());  // no lock asked for
}

// Run by another user than the folder's owner (root runs it as nobody).
TEST(WriterLockTest, AFolderThatMayNotBeWrittenFailsTheLock) {
  TempFolder temp;
  const fs::path folder = temp / "read-only";
  fs::create_directory(folder);
  fs::permissions(temp.Path(), fs::perms::owner_all | fs::perms::others_exec);
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                              fs::perms::others_exec);
  auto check = [&folder] {
    WriterLock taken = WriterLock::Take(folder / "TOLVAN.DAT");
    return taken.Failed() && !taken.Held() && taken.LockFile() == folder / "TOLVAN.DAT.lock";
  };
  if (!IsRoot()) {
    EXPECT_TRUE(check());
    return;
  }
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const bool ok = ::setgid(kNogroup) == 0 && ::setuid(kNobody) == 0 && check();
    ::_exit(ok ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_FALSE(fs::exists(folder / "TOLVAN.DAT.lock"));
}

TEST(OpenRegularFileTest, PipesDevicesAndFoldersAreRefusedWithoutWaiting) {
  TempFolder temp;
  ASSERT_EQ(::mkfifo((temp / "pipe").c_str(), 0600), 0);  // opening it would wait for a writer
  fs::create_directory(temp / "folder");
  WriteText(temp / "file", "text");
  struct Case {
    fs::path path;
    int error;  // 0: opened
  };
  const Case cases[] = {
      {temp / "pipe", EINVAL},   {"/dev/zero", EINVAL},      {"/dev/null", EINVAL},
      {temp / "folder", EISDIR}, {temp / "missing", ENOENT}, {temp / "file", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.string());
    errno = 0;
    const int fd = OpenRegularFile(c.path);
    if (c.error == 0) {
      ASSERT_GE(fd, 0);
      char buffer[8] = {};
      EXPECT_EQ(::read(fd, buffer, sizeof buffer), 4);
      ::close(fd);
    } else {
      EXPECT_EQ(fd, -1);
      EXPECT_EQ(errno, c.error);
    }
  }
}

}  // namespace
}  // namespace tolvan
