// SPDX-License-Identifier: GPL-3.0-or-later
// Where the data file lives: beside the program when one is there, else the
// user's own, made from the shipped default and never replaced.
#include "core/settings/data_location.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>

#include "tests/support/test_support.h"

namespace tolvan {
namespace {

namespace fs = std::filesystem;

class DataLocationTest : public ::testing::Test {
 protected:
  test::TempFolder root;
  fs::path bin = root / "prefix/bin";
  fs::path shipped = root / "prefix/share/tolvan/TOLVAN.DAT";
  std::map<std::string, std::string> vars{{"HOME", (root / "home").string()}};

  DataLocationTest() {
    fs::create_directories(bin);
    fs::create_directories(shipped.parent_path());
    test::WriteText(shipped, "shipped data");
  }
  EnvLookup Env() const {
    return [this](const char* name) -> std::optional<std::string> {
      auto it = vars.find(name);
      if (it == vars.end()) return std::nullopt;
      return it->second;
    };
  }
  DataLocation Find() const { return FindDataLocation(bin, Env()); }
};

TEST_F(DataLocationTest, AFileBesideTheProgramIsUsedAsItIs) {
  test::WriteText(bin / "TOLVAN.DAT", "portable");
  const DataLocation at = Find();
  EXPECT_EQ(at.file, bin / "TOLVAN.DAT");
  EXPECT_TRUE(at.shipped.empty());
  std::string error;
  EXPECT_EQ(MakeUserDataFile(at, error), MakeDataResult::Present);
  EXPECT_EQ(test::ReadText(bin / "TOLVAN.DAT"), "portable");
  EXPECT_FALSE(fs::exists(root / "home/.local"));
}

TEST_F(DataLocationTest, WithoutOneTheUsersFileIsMadeFromTheShippedDefault) {
  const DataLocation at = Find();
  const fs::path user = root / "home/.local/share/tolvan/TOLVAN.DAT";
  EXPECT_EQ(at.file, user);
  EXPECT_EQ(at.shipped, shipped);
  std::string error;
  EXPECT_EQ(MakeUserDataFile(at, error), MakeDataResult::Made) << error;
  EXPECT_EQ(test::ReadText(user), "shipped data");
  // Only the file itself is left in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(user.parent_path()), fs::directory_iterator()), 1);
  // The user's own file is never replaced, not even by a newer default.
  test::WriteText(user, "my own conversions");
  test::WriteText(shipped, "a newer default");
  EXPECT_EQ(MakeUserDataFile(Find(), error), MakeDataResult::Present);
  EXPECT_EQ(test::ReadText(user), "my own conversions");
}

// A TOLVAN.DAT beside the program that links to nothing is passed over for
// the user's own file, and the notice says so, naming both.
TEST_F(DataLocationTest, ADanglingLinkBesideTheProgramIsNamedWithTheFileUsed) {
  EXPECT_EQ(DataLocationNotice(Find()), "");
  fs::create_symlink(root / "gone" / "TOLVAN.DAT", bin / "TOLVAN.DAT");
  const DataLocation at = Find();
  const fs::path user = root / "home/.local/share/tolvan/TOLVAN.DAT";
  EXPECT_EQ(at.file, user);
  EXPECT_EQ(at.danglingBeside, bin / "TOLVAN.DAT");
  EXPECT_EQ(DataLocationNotice(at), MSG_DANGLING_DATA_LINK + (bin / "TOLVAN.DAT").string() +
                                        " -> " + (root / "gone" / "TOLVAN.DAT").string() +
                                        MSG_DANGLING_DATA_LINK_USED + user.string());
}

// The shipped default to start again from: installed, or a build tree's.
TEST_F(DataLocationTest, TheDefaultDataInstalledOrInTheBuildTree) {
  test::WriteText(bin / "TOLVAN.DAT", "portable");
  EXPECT_EQ(Find().defaults, shipped);
  fs::remove(shipped);
  EXPECT_TRUE(Find().defaults.empty());
  fs::create_directories(root / "prefix/shipped");
  test::WriteText(root / "prefix/shipped/TOLVAN.DAT", "the build's default");
  EXPECT_EQ(Find().defaults, root / "prefix/shipped/TOLVAN.DAT");
}

TEST_F(DataLocationTest, XdgDataHomeWhenItIsAnAbsolutePath) {
  vars["XDG_DATA_HOME"] = (root / "xdg").string();
  EXPECT_EQ(Find().file, root / "xdg/tolvan/TOLVAN.DAT");
  vars["XDG_DATA_HOME"] = "relative/path";
  EXPECT_EQ(Find().file, root / "home/.local/share/tolvan/TOLVAN.DAT");
  vars["XDG_DATA_HOME"] = "";
  EXPECT_EQ(Find().file, root / "home/.local/share/tolvan/TOLVAN.DAT");
}

// Without HOME the user's own file goes into the home folder the password
// database gives, never into the current folder.
TEST_F(DataLocationTest, WithoutHomeThePasswordDatabasesHomeIsUsed) {
  const struct passwd* entry = ::getpwuid(::geteuid());
  ASSERT_NE(entry, nullptr);
  const fs::path expected = fs::path(entry->pw_dir) / ".local/share/tolvan/TOLVAN.DAT";
  for (const char* home : {static_cast<const char*>(nullptr), "", "relative"}) {
    SCOPED_TRACE(home == nullptr ? "unset" : home);
    if (home == nullptr) {
      vars.erase("HOME");
    } else {
      vars["HOME"] = home;
    }
    EXPECT_EQ(Find().file, expected);
  }
}

// The file made from the default is a new file of the user's: its mode is
// what the umask leaves of 0666, not one of its own.
TEST_F(DataLocationTest, TheFileMadeFollowsTheUmask) {
  for (mode_t mask : {mode_t{022}, mode_t{077}, mode_t{002}}) {
    SCOPED_TRACE(mask);
    fs::remove_all(root / "home");
    const mode_t before = ::umask(mask);
    std::string error;
    const MakeDataResult made = MakeUserDataFile(Find(), error);
    ::umask(before);
    ASSERT_EQ(made, MakeDataResult::Made) << error;
    struct stat info {};
    ASSERT_EQ(::stat(Find().file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask);
    EXPECT_EQ(test::ReadText(Find().file), "shipped data");
  }
}

TEST_F(DataLocationTest, NoDefaultAndAFolderThatCannotBeMade) {
  fs::remove(shipped);
  std::string error;
  EXPECT_EQ(MakeUserDataFile(Find(), error), MakeDataResult::NoDefault);
  test::WriteText(shipped, "shipped data");
  test::WriteText(root / "home", "a file where the home folder should be");
  EXPECT_EQ(MakeUserDataFile(Find(), error), MakeDataResult::Failed);
  EXPECT_NE(error.find((root / "home").string()), std::string::npos) << error;
}

// Root running with a user's HOME makes nothing through a link of that
// user's (here the data folder itself is one, to a folder of root's).
TEST_F(DataLocationTest, NothingIsMadeThroughALinkOfAnotherUser) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root: the link belongs to another user";
  const fs::path rootOnly = root / "root-only";
  fs::create_directories(rootOnly);
  fs::permissions(rootOnly, fs::perms::owner_all);
  fs::create_directories(root / "home/.local/share");
  const fs::path link = root / "home/.local/share/tolvan";
  fs::create_symlink(rootOnly, link);
  ASSERT_EQ(::lchown(link.c_str(), 65534, 65534), 0);
  std::string error;
  EXPECT_EQ(MakeUserDataFile(Find(), error), MakeDataResult::Failed);
  EXPECT_NE(error.find("symbolic link"), std::string::npos) << error;
  EXPECT_TRUE(fs::is_empty(rootOnly));
}

// The rule does not look at who runs the program: a plain user and root get
// the same answer (the test runs the rule as a plain user too when it can).
TEST_F(DataLocationTest, TheSameRuleForRootAndAPlainUser) {
  const DataLocation asRunning = Find();
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to run a part as a plain user";
  fs::permissions(root.Path(), fs::perms::all, fs::perm_options::add);
  for (const fs::path& p : fs::recursive_directory_iterator(root.Path())) {
    fs::permissions(p, fs::perms::all, fs::perm_options::add);
  }
  const pid_t child = ::fork();
  if (child == 0) {
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
    const DataLocation asUser = Find();
    std::string error;
    const bool same = asUser.file == asRunning.file && asUser.shipped == asRunning.shipped;
    ::_exit(same && MakeUserDataFile(asUser, error) == MakeDataResult::Made ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(test::ReadText(asRunning.file), "shipped data");
}

TEST(ProgramFolderTest, IsTheRunningExecutablesFolder) {
  char exe[4096] = {};
  ASSERT_GT(::readlink("/proc/self/exe", exe, sizeof exe - 1), 0);
  EXPECT_EQ(ProgramFolder(), fs::path(exe).parent_path());
}

}  // namespace
}  // namespace tolvan
