// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings/profile_store.h"

#include <gtest/gtest.h>

#include "core/files/safe_file.h"
#include "tests/support/test_support.h"

namespace tolvan {
namespace {

using test::ReadText;
using test::TempFolder;
using test::WriteText;

// Puts exact text into a temporary settings file, runs ProfileStore on it, and compares the values
// returned and the bytes left behind. The fixture only names the file, so a test writes its
// starting text before it reads or edits through the shared store. That store exists before the
// file does, so the tests also rely on reads seeing content written after construction. Reading
// tests cover number parsing, name matching and cutting; writing tests cover what an edit may
// change.
class ProfileStoreTest : public ::testing::Test {
 protected:
  TempFolder temp;
  // Declaration order matters: the path is built from the folder, and the store from the path.
  std::filesystem::path file = temp.Path() / "TOLVAN.INI";
  ProfileStore store{file};
};

TEST_F(ProfileStoreTest, ReadsIntegersLikeTheWindowsProfile) {
  WriteText(file,
            "[Tolvan]\n"
            "Spaced=  12  \n"
            "Negative=-3\n"
            "Plus=+7\n"
            "Word=abc\n"
            "Tail=12abc\n"
            "Empty=\n"
            "Huge=99999999999\n"
            "Tiny=-99999999999\n"
            "Bare\n");
  struct Case {
    const char* key;
    int expected;
  } cases[] = {{"Spaced", 12}, {"Negative", -3}, {"Plus", 7},          {"Word", 0},
               {"Tail", 12},   {"Empty", 0},     {"Huge", 2147483647}, {"Tiny", -2147483647 - 1},
               {"Bare", 55},   {"Missing", 55}};
  // The default 55 differs from the parsed values, so it marks a key that was not found. "Empty="
  // and "Word=abc" count as found and give 0, while "Bare", having no equals sign, gives 55.
  // Numbers too large for an int stop at its limits.
  for (const Case& c : cases) {
    EXPECT_EQ(store.ReadInt("Tolvan", c.key, 55), c.expected) << c.key;
  }
  EXPECT_EQ(store.ReadInt("Other", "Spaced", 55), 55);
  EXPECT_EQ(ProfileStore(temp.Path() / "none.ini").ReadInt("Tolvan", "Spaced", -1), -1);
}

TEST_F(ProfileStoreTest, MatchesSectionsAndKeysWithoutRegardToCase) {
  WriteText(file,
            "; comment=1\r\n"
            "Top=9\r\n"
            "  [ import/EXPORT ]  \r\n"
            "  level1 = 0 \r\n"
            "Level1=5\r\n"
            "[Tolvan]\r\n"
            "Level2=8\r\n"
            "[Import/Export]\r\n"
            "Level2=6\r\n");
  EXPECT_EQ(store.ReadInt("Import/Export", "LEVEL1", 1), 0);  // first line of the key wins
  EXPECT_EQ(store.ReadInt("Import/Export", "Level2", 1), 1);  // only the first section counts
  EXPECT_EQ(store.ReadInt("Tolvan", "Level2", 1), 8);
  EXPECT_EQ(store.ReadInt("Tolvan", "Top", 1), 1);  // lines before any section belong to none
  EXPECT_EQ(store.ReadText("Import/Export", "level1", "d", 30), "0");
}

TEST_F(ProfileStoreTest, CutsTextToCapacityLessOne) {
  WriteText(file, "[Distance]\nFrom=  Nautical mile (international)  \n");
  EXPECT_EQ(store.ReadText("Distance", "From", "", 30), "Nautical mile (international)");
  // The capacity includes a place for a terminator, so 10 keeps nine characters. The blank at the
  // end stays, because trimming comes before cutting.
  EXPECT_EQ(store.ReadText("Distance", "From", "", 10), "Nautical ");
  EXPECT_EQ(store.ReadText("Distance", "From", "", 1), "");
  EXPECT_EQ(store.ReadText("Distance", "To", "none", 30), "none");
  // The default is cut by the same rule: 3 leaves two characters.
  EXPECT_EQ(store.ReadText("Distance", "To", "none", 3), "no");
}

TEST_F(ProfileStoreTest, WritesKeepEveryOtherLineByteForByte) {
  const std::string before =
      "\xEF\xBB\xBF; my settings\r\n"
      "[Tolvan]\r\n"
      "  calculator =  1   ; hand note\r\n"
      "Unknown=keep me\r\n"
      "\r\n"
      "[Distance]\n"
      "From=Metre\n"
      "\n"
      "[Weight]\n"
      "To=Gram";
  WriteText(file, before);
  // The whole line is replaced, hand note and spacing included, but it keeps its own CRLF ending.
  ASSERT_TRUE(store.WriteInt("TOLVAN", "Calculator", 0));
  ASSERT_TRUE(store.WriteText("distance", "To", "Foot"));
  // The last line has no line break, so one must be added first, or the new key would run into
  // "To=Gram".
  ASSERT_TRUE(store.WriteText("Weight", "From", "Pound"));
  ASSERT_TRUE(store.WriteText("Speed", "UserLevel", "2"));
  EXPECT_EQ(ReadText(file),
            "\xEF\xBB\xBF; my settings\r\n"
            "[Tolvan]\r\n"
            "calculator=0\r\n"
            "Unknown=keep me\r\n"
            "\r\n"
            "[Distance]\n"
            "From=Metre\n"
            "To=Foot\n"
            "\n"
            "[Weight]\n"
            "To=Gram\n"
            "From=Pound\n"
            "\n"
            "[Speed]\n"
            "UserLevel=2\n");
}

TEST_F(ProfileStoreTest, CreatesTheFolderAndFileOnFirstWrite) {
  ProfileStore nested(temp.Path() / "a" / "b" / "TOLVAN.INI");
  ASSERT_TRUE(nested.WriteInt("Tolvan", "Calculator", 0));
  // 70000 - 65536 = 4464.
  ASSERT_TRUE(nested.WriteInt("Tolvan", "X", 70000));  // stored as 16 bits
  ASSERT_TRUE(nested.WriteInt("Tolvan", "Y", -1));
  EXPECT_EQ(ReadText(nested.Path()), "[Tolvan]\nCalculator=0\nX=4464\nY=-1\n");
}

}  // namespace
}  // namespace tolvan
