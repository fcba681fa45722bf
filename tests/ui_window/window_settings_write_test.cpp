// SPDX-License-Identifier: GPL-3.0-or-later
// When the window writes its files: a click waits for no disk, a close
// writes the settings file once and the data file only when its tables
// changed, and a settings file that is no settings file is left alone.
#include <sys/stat.h>

#include "core/files/safe_file.h"
#include "tests/support/window_fixture.h"

namespace tolvan {
namespace {

// The system's steps, counting the replacements of each file.
class CountingOps : public FileWriteOps {
 public:
  std::map<std::string, int> renames;  // by file name
  bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    ++renames[to.filename().string()];
    return FileWriteOps::Rename(from, to);
  }
};

struct FileState {
  std::string bytes;
  ino_t inode = 0;
  std::int64_t modified = 0;
  bool operator==(const FileState&) const = default;
};

FileState StateOf(const std::filesystem::path& file) {
  struct stat st {};
  ::stat(file.c_str(), &st);
  return {test::ReadText(file), st.st_ino, st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec};
}

class SettingsWriteTest : public WindowTest {
 protected:
  CountingOps ops;
  // Starts as the program does, with the settings writes counted.
  bool StartCounted() {
    session = std::make_unique<ProgramSession>(Services(), DataPath(), IniPath(), false);
    session->Settings().UseWriteOps(ops);
    if (!session->Start()) return false;
    session->Show();
    return true;
  }
  int IniWrites() { return ops.renames["TOLVAN.INI"]; }
};

TEST_F(SettingsWriteTest, AChangedSelectionWaitsUntilTheWindowHasBeenIdle) {
  SetView(1, "Kilometre", "Metre");
  ASSERT_TRUE(StartCounted());
  const FileState before = StateOf(IniPath());
  ClickUnit(C().leftUnits, "Foot");
  ClickUnit(C().rightUnits, "Inch");
  QTest::keyClick(C().rightUnits, Qt::Key_Down);
  const std::string to = RightUnit();
  // Nothing reached the disk; the wait for a quiet moment runs.
  EXPECT_EQ(IniWrites(), 0);
  EXPECT_TRUE(StateOf(IniPath()) == before);
  ASSERT_TRUE(timers.IsRunning(MAIN_WINDOW, SETTINGS_TIMER));
  EXPECT_EQ(timers.running.at({MAIN_WINDOW, SETTINGS_TIMER}), SETTINGS_IDLE_MS);
  // The window's own reads see the new pair at once.
  EXPECT_EQ(session->Settings().ReadText("Distance", "From", "", 30), "Foot");
  // A moment without changes: the selection is written, once.
  session->Tick(SETTINGS_TIMER);
  EXPECT_FALSE(timers.IsRunning(MAIN_WINDOW, SETTINGS_TIMER));
  EXPECT_EQ(IniWrites(), 1);
  ProfileStore saved(IniPath());
  EXPECT_EQ(saved.ReadText("Distance", "From", "", 30), "Foot");
  EXPECT_EQ(saved.ReadText("Distance", "To", "", 30), to);
}

TEST_F(SettingsWriteTest, ACloseWritesTheSettingsFileOnceWithEveryKey) {
  SetView(1, "Kilometre", "Metre");
  ASSERT_TRUE(StartCounted());
  ClickUnit(C().leftUnits, "Foot");
  Type(C().leftValue, "2");
  Window()->Command(cmd::LEVEL_FIRST + 1);
  Window()->Command(cmd::CATEGORY_FIRST + 2);
  ASSERT_EQ(IniWrites(), 0);
  Window()->close();
  EXPECT_EQ(IniWrites(), 1);
  EXPECT_FALSE(timers.IsRunning(MAIN_WINDOW, SETTINGS_TIMER));
  ProfileStore saved(IniPath());
  EXPECT_EQ(saved.ReadInt("Tolvan", "Category", 0), 3);
  EXPECT_EQ(saved.ReadInt("Tolvan", "UserLevel", 0), 2);
  EXPECT_TRUE(saved.HasKey("Tolvan", "X"));
  EXPECT_TRUE(saved.HasKey("Tolvan", "GeneralDec"));
  EXPECT_EQ(saved.ReadText("Distance", "From", "", 30), "Foot");
  EXPECT_NE(saved.ReadText("MostRecentlyUsed", "From1", "", 30), "");
  session.reset();
  EXPECT_EQ(IniWrites(), 1);  // nothing was left to write
}

TEST_F(SettingsWriteTest, ACloseWritesTheDataFileOnlyAfterAChange) {
  SetView(1, "Kilometre", "Metre");
  ASSERT_TRUE(StartCounted());
  ClickUnit(C().leftUnits, "Foot");
  const FileState before = StateOf(DataPath());
  Window()->close();
  EXPECT_TRUE(StateOf(DataPath()) == before) << "unchanged tables were written";

  ASSERT_TRUE(StartCounted());
  session->Data()[1].conversions.push_back(MakeConversion("Yard", "Foot", 3, 0));
  Window()->close();
  EXPECT_FALSE(StateOf(DataPath()) == before);
  ConversionData saved;
  FakeMessageBoxes quiet;
  DataFile file(DataPath(), quiet, 0);
  ASSERT_TRUE(file.LoadConversionData(saved));
  EXPECT_EQ(saved[1].conversions.size(), SampleConversionData()[1].conversions.size() + 1);
}

TEST_F(SettingsWriteTest, ASettingsFileThatIsNoneIsLeftAloneAndNamed) {
  std::string huge = "[Tolvan]\nCalculator=0\nSetTimeZone=0\n";
  huge += std::string(SETTINGS_FILE_LIMIT, ';');
  std::string utf16 = "\xFF\xFE";
  for (char c : std::string("[Tolvan]\r\nCalculator=0\r\nSetTimeZone=0\r\n")) {
    utf16 += std::string{c, '\0'};
  }
  for (const std::string& bytes : {huge, utf16}) {
    test::WriteText(IniPath(), bytes);
    messages.shown.clear();
    // The refusal and the first start's notice, answered as Enter does.
    messages.answers = {MsgAnswer::Ok, MsgAnswer::Ok};
    ASSERT_TRUE(StartCounted());
    ClickUnit(C().leftUnits, LeftUnit() == "Euro" ? "Shilling" : "Euro");
    Window()->close();
    // The refusal, once (then the notice of a first start: the file reads as new).
    ASSERT_GE(messages.Texts().size(), 1u);
    const std::string text = messages.Texts()[0];
    EXPECT_NE(text.find(IniPath().string()), std::string::npos) << text;
    EXPECT_NE(text.find(bytes == huge ? "larger than 1 MB" : "8-bit characters"), std::string::npos)
        << text;
    for (size_t i = 1; i < messages.Texts().size(); ++i) {
      EXPECT_NE(messages.Texts()[i], text);
    }
    EXPECT_TRUE(test::ReadText(IniPath()) == bytes) << "the settings file was changed";
    session.reset();
  }
  EXPECT_EQ(IniWrites(), 0);
}

}  // namespace
}  // namespace tolvan
