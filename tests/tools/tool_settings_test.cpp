// SPDX-License-Identifier: GPL-3.0-or-later
// tolvan-tool and a settings file the program would not use: one too large
// or of 16-bit characters is named on standard error and never rewritten.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/test_support.h"

namespace tolvan {
namespace {

// Gives the tool two settings files it cannot use and checks that it still converts, names the
// file on standard error and leaves its bytes as they were. The data file is imported once; then
// each settings file is written and tried with convert and, where built in, with world-time.
class ToolSettingsTest : public ::testing::Test {
 protected:
  test::TempFolder folder;
  std::filesystem::path dat = folder.File("TOLVAN.DAT");
  std::filesystem::path ini = folder.File("TOLVAN.INI");

  // Replaces err on each call with what this run wrote; standard output is dropped.
  int Tool(const std::vector<std::string>& args, std::string& err) {
    std::string command = "'" TOLVAN_TOOL "'";
    for (const auto& a : args) command += " '" + a + "'";
    command += " < /dev/null > /dev/null 2> '" + folder.File("err.txt").string() + "'";
    const int raw = std::system(command.c_str());
    err = test::ReadText(folder.File("err.txt"));
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }
};

TEST_F(ToolSettingsTest, ASettingsFileTheProgramWouldNotUseIsNamedAndLeftAlone) {
  const std::string tvl =
      folder
          .Write("one.tvl",
                 "[TOLVAN v2.00]\r\n\r\n[Distance]\r\n\"Furlong\",\"Metre\",201.168,0\r\n")
          .string();
  std::string err;
  ASSERT_EQ(Tool({"import", "--data", dat.string(), "--new", "all", tvl}, err), 0) << err;
  // The bytes FF FE mark little-endian UTF-16. Adding a zero byte after each character turns the
  // text into 16-bit characters.
  std::string wide = "\xFF\xFE";
  for (char c : std::string("[Tolvan]\r\nGeneralDec=2\r\n")) wide += std::string{c, '\0'};
  // 2 << 20 is 2,097,152 semicolons, well over the limit of 1 MB, behind settings that would be
  // valid by themselves.
  const std::string huge = "[Tolvan]\nGeneralDec=2\n" + std::string(2 << 20, ';');
  for (const std::string& bytes : {huge, wide}) {
    test::WriteText(ini, bytes);
    EXPECT_EQ(Tool({"convert", "--data", dat.string(), "--settings", ini.string(), "--plain",
                    "Distance", "1", "Furlong", "Metre"},
                   err),
              0);
    EXPECT_NE(err.find(ini.string()), std::string::npos) << err;
    EXPECT_NE(err.find(bytes == huge ? "larger than 1 MB" : "8-bit characters"), std::string::npos)
        << err;
    if (TOLVAN_TOOL_CURRENT_DATA) {
      // world-time, which writes the settings when the data has a clock.
      Tool({"world-time", "--data", dat.string(), "--settings", ini.string()}, err);
      EXPECT_NE(err.find(ini.string()), std::string::npos) << err;
    }
    // EXPECT_TRUE keeps a failure from printing two megabytes of text, as EXPECT_EQ would.
    EXPECT_TRUE(test::ReadText(ini) == bytes) << "the settings file was changed";
  }
}

}  // namespace
}  // namespace tolvan
