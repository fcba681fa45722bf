// SPDX-License-Identifier: GPL-3.0-or-later
// What tolvan-tool loads: convert, list, import and export no Qt library at
// all; world-time and rates bring QtCore in with their module when they run.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/test_support.h"

namespace tolvan {
namespace {

class ToolStartTest : public ::testing::Test {
 protected:
  test::TempFolder folder;
  std::filesystem::path dat = folder.File("TOLVAN.DAT");
  std::filesystem::path ini = folder.File("TOLVAN.INI");

  // The shared objects the dynamic loader brought in while the tool ran
  // (LD_DEBUG=libs); the exit status in `status`.
  std::string Loaded(const std::vector<std::string>& args, int& status) {
    std::string command =
        "LD_DEBUG=libs LD_DEBUG_OUTPUT='" + folder.File("ld").string() + "' '" TOLVAN_TOOL "'";
    for (const auto& a : args) command += " '" + a + "'";
    command += " < /dev/null > /dev/null 2>&1";
    std::filesystem::remove_all(folder.File("ld"));
    const int raw = std::system(command.c_str());
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::string all;
    for (const auto& f : std::filesystem::directory_iterator(folder.Path())) {
      const std::string name = f.path().filename().string();
      if (name.rfind("ld.", 0) == 0) all += test::ReadText(f.path());
    }
    return all;
  }
};

TEST_F(ToolStartTest, ConvertListImportAndExportLoadNoQt) {
  const std::string tvl =
      folder
          .Write("one.tvl",
                 "[TOLVAN v2.00]\r\n\r\n[Distance]\r\n\"Furlong\",\"Metre\",201.168,0\r\n")
          .string();
  int status = -1;
  struct Case {
    std::vector<std::string> args;
    int status;
  } cases[] = {
      {{"import", "--data", dat.string(), "--settings", ini.string(), "--new", "all", tvl}, 0},
      {{"convert", "--data", dat.string(), "--settings", ini.string(), "--plain", "Distance", "1",
        "Furlong", "Metre"},
       0},
      {{"list", "--data", dat.string(), "--settings", ini.string(), "Distance"}, 0},
      {{"export", "--data", dat.string(), folder.File("out.tvl").string()}, 0},
  };
  for (const Case& c : cases) {
    const std::string loaded = Loaded(c.args, status);
    EXPECT_EQ(status, c.status) << c.args[0];
    EXPECT_NE(loaded.find("libc.so"), std::string::npos) << c.args[0] << ": no loader trace";
    EXPECT_EQ(loaded.find("libQt6"), std::string::npos) << c.args[0] << " loaded Qt";
    EXPECT_EQ(loaded.find("libicu"), std::string::npos) << c.args[0] << " loaded ICU";
  }
}

TEST_F(ToolStartTest, WorldTimeAndRatesBringQtWithTheirModule) {
  if (!TOLVAN_TOOL_CURRENT_DATA) GTEST_SKIP() << "a build without Qt has no world-time";
  int status = -1;
  // Without a data file each fails, but only after its module has been
  // loaded.
  const std::vector<std::string> runs[] = {
      {"world-time", "--data", dat.string(), "--settings", ini.string()},
      {"rates", "--data", dat.string(), "--settings", ini.string(),
       folder.Write("rates.csv", "x").string()}};
  for (const auto& args : runs) {
    const std::string loaded = Loaded(args, status);
    EXPECT_EQ(status, 1) << args[0];
    EXPECT_NE(loaded.find("tolvan-tool-current.so"), std::string::npos) << args[0];
    EXPECT_NE(loaded.find("libQt6Core"), std::string::npos) << args[0];
  }
}

}  // namespace
}  // namespace tolvan
