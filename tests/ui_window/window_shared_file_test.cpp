// SPDX-License-Identifier: GPL-3.0-or-later
// The window and another program writing the data file while it is open:
// tolvan-tool as a real second writer, a lock held by another process, and
// what the window says at start about a damaged file.
#include <sys/wait.h>

#include <QElapsedTimer>
#include <chrono>

#include "core/data/data_file_format.h"
#include "tests/support/lock_holder.h"
#include "tests/support/window_fixture.h"

namespace tolvan {
namespace {

class SharedFileWindowTest : public WindowTest {
 protected:
  // tolvan-tool imports `text` into the window's data file, with settings of
  // its own; its messages go to a file of the folder.
  int ToolImports(const std::string& text) {
    const auto file = dir / "z.tvl";
    test::WriteText(file, "[Tolvan V2.00]\r\n" + text);
    const std::string command = "'" TOLVAN_TOOL "' import --new all --country 0 --data '" +
                                DataPath().string() + "' --settings '" +
                                (dir / "tool.ini").string() + "' '" + file.string() + "' 2> '" +
                                (dir / "tool.err").string() + "'";
    const int raw = std::system(command.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }
  std::vector<std::string> Distances() {
    ConversionData data;
    FakeMessageBoxes quiet;
    EXPECT_TRUE(DataFile(DataPath(), quiet, 0).LoadConversionData(data));
    std::vector<std::string> names;
    for (const auto& r : data[1].conversions) names.emplace_back(NameOf(r.from));
    return names;
  }
  static bool Has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
  }
  // A change made in the window, as the wizard makes it: in memory only.
  void ChangeInTheWindow() {
    session->Data()[1].conversions.push_back(MakeConversion("Rod", "Yard", 5.5L, 0));
  }
  std::string Question() const {
    return MSG_CHANGED_BY_ANOTHER_PROGRAM + DataPath().string() + MSG_KEEP_OTHER_VERSION;
  }
};

// The tool imports while the window is open, then the window closes: the
// import stays, because the window's tables had not changed.
TEST_F(SharedFileWindowTest, TheToolsImportSurvivesTheWindowsClose) {
  SetView(1, "Mile", "Foot");
  ASSERT_TRUE(Start());
  ASSERT_EQ(ToolImports("[Distance]\r\nFurlong,Yard,220,0"), 0) << test::ReadText(dir / "tool.err");
  Window()->close();
  EXPECT_TRUE(Window()->Closed());
  EXPECT_TRUE(Has(Distances(), "Furlong"));
  EXPECT_TRUE(messages.shown.empty()) << messages.shown[0].text;
}

// Noticed while open (the file watcher): the window takes the new file,
// the selection kept.
TEST_F(SharedFileWindowTest, TheWindowTakesInTheToolsImportWhenItNoticesIt) {
  SetView(1, "Kilometre", "Metre");
  ASSERT_TRUE(Start());
  ASSERT_EQ(LeftUnit(), "Kilometre");
  Type(C().leftValue, "2");
  ASSERT_EQ(ToolImports("[Distance]\r\nFurlong,Yard,220,0"), 0);
  // Waits for the file system's notice, no longer.
  ASSERT_TRUE(QTest::qWaitFor([&] { return Has(Entries(*C().leftUnits), "Furlong"); }, 10000));
  EXPECT_EQ(LeftUnit(), "Kilometre");
  EXPECT_EQ(RightUnit(), "Metre");
  EXPECT_EQ(LeftText(), "2");
  EXPECT_EQ(RightText(), "2,000");
  EXPECT_TRUE(messages.shown.empty());
  // A change made now is saved over the tool's version, which it includes.
  ChangeInTheWindow();
  Window()->close();
  const auto names = Distances();
  EXPECT_TRUE(Has(names, "Furlong"));
  EXPECT_TRUE(Has(names, "Rod"));
  EXPECT_TRUE(messages.shown.empty());
}

// Both changed: the close asks, naming the file, and does what the answer
// says; never replaces the tool's version silently.
TEST_F(SharedFileWindowTest, BothChangedTheCloseAsksWhichToKeep) {
  struct Case {
    MsgAnswer answer;
    bool toolKept;
  };
  for (const Case& c : {Case{MsgAnswer::Yes, true}, Case{MsgAnswer::No, false}}) {
    SCOPED_TRACE(c.toolKept ? "keep the tool's" : "replace it");
    ASSERT_TRUE(WriteData(SampleConversionData()));
    messages.shown.clear();
    ASSERT_TRUE(Start());
    ChangeInTheWindow();
    ASSERT_EQ(ToolImports("[Distance]\r\nFurlong,Yard,220,0"), 0);
    messages.answers = {c.answer};
    Window()->close();
    EXPECT_TRUE(Window()->Closed());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, Question());
    const auto names = Distances();
    EXPECT_EQ(Has(names, "Furlong"), c.toolKept);
    EXPECT_EQ(Has(names, "Rod"), !c.toolKept);
    session.reset();
  }
}

// The same check before the saves of Quick Edit and Edit User Levels: the
// tool's version is what they start from.
TEST_F(SharedFileWindowTest, QuickEditAndEditUserLevelsStartFromTheToolsVersion) {
  ScriptedFeatures features;
  std::vector<std::string> seen;
  features.quickEdit = [&]() {
    for (const auto& r : session->Data()[1].conversions) seen.emplace_back(NameOf(r.from));
    return 1;
  };
  ASSERT_TRUE(Start(features.All()));
  ASSERT_EQ(ToolImports("[Distance]\r\nFurlong,Yard,220,0"), 0);
  Window()->Command(cmd::QUICK_EDIT);
  EXPECT_TRUE(Has(seen, "Furlong"));
  EXPECT_TRUE(messages.shown.empty());

  ChangeInTheWindow();
  ASSERT_EQ(ToolImports("[Distance]\r\nLeague,Mile,3,0"), 0);
  messages.answers = {MsgAnswer::No};  // keep the window's (with the tool's Furlong)
  Window()->Command(cmd::EDIT_USER_LEVELS);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, Question());
  const auto names = Distances();
  EXPECT_TRUE(Has(names, "Rod"));
  EXPECT_TRUE(Has(names, "Furlong"));
  EXPECT_FALSE(Has(names, "League"));
}

// Another process holds the writer lock: the close does not block; it
// shows the wait, naming the lock file, and Cancel keeps the window open
// with nothing written. Once the lock is free the close saves.
TEST_F(SharedFileWindowTest, ALockHeldElsewhereNeverBlocksTheClose) {
  ASSERT_TRUE(Start());
  ChangeInTheWindow();
  const std::string before = test::ReadText(DataPath());
  test::LockHolder other(DataPath());
  ASSERT_TRUE(other.Holding());
  messages.answers = {MsgAnswer::Cancel};
  QElapsedTimer elapsed;
  elapsed.start();
  Window()->close();
  EXPECT_LT(elapsed.elapsed(), 5000);  // the holder lets go after ten seconds
  EXPECT_FALSE(Window()->Closed());
  EXPECT_EQ(messages.waits, 1);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, MSG_WAITING_FOR_DATA_FILE + DataPath().string() + ".lock");
  EXPECT_EQ(test::ReadText(DataPath()), before);

  // Waiting on until the other program is done: then it saves and closes.
  messages.answers = {MsgAnswer::Ok};
  messages.whileWaiting = [&] { other.Release(); };
  Window()->close();
  EXPECT_TRUE(Window()->Closed());
  EXPECT_TRUE(Has(Distances(), "Rod"));
}

// Cancelling the wait stops the command whose save it was: Quick Edit does
// not open, the import asks nothing.
TEST_F(SharedFileWindowTest, ACancelledWaitStopsTheCommand) {
  ScriptedFeatures features;
  int quickEdits = 0;
  features.quickEdit = [&]() { return ++quickEdits; };
  ASSERT_TRUE(Start(features.All()));
  test::LockHolder other(DataPath());
  ASSERT_TRUE(other.Holding());
  messages.answers = {MsgAnswer::Cancel};
  Window()->Command(cmd::QUICK_EDIT);
  EXPECT_EQ(quickEdits, 0);
  EXPECT_EQ(messages.waits, 1);
  other.Release();
  Window()->Command(cmd::QUICK_EDIT);
  EXPECT_EQ(quickEdits, 1);
}

// A damaged data file at start: said at once, naming the file, with the
// offer of the shipped default data.
TEST_F(SharedFileWindowTest, ADamagedFileAtStartOffersTheDefaultData) {
  const auto defaults = dir / "default.dat";
  ASSERT_TRUE(std::filesystem::copy_file(DataPath(), defaults));
  const std::string damaged("Tolvan\0\0\0\0\0\0\0\0\0\0\0\0\0\0but no counts", 33);
  test::WriteText(DataPath(), damaged);
  messages.answers = {MsgAnswer::Yes, MsgAnswer::Ok};  // the offer, then where the file went
  session = std::make_unique<ProgramSession>(Services(), DataPath(), IniPath(), false);
  session->File().SetDefaultData(defaults);
  ASSERT_TRUE(session->Start());
  ASSERT_EQ(messages.shown.size(), 2u);
  EXPECT_EQ(messages.shown[0].text, std::string(MSG_INVALID_DATA_FILE) + "\r\n" +
                                        DataPath().string() + MSG_OFFER_DEFAULT_DATA);
  EXPECT_EQ(messages.shown[1].text, MSG_REJECTED_FILE_KEPT + DataPath().string() + ".bad");
  EXPECT_EQ(session->Data()[1].conversions.size(), SampleConversionData()[1].conversions.size());
  EXPECT_EQ(test::ReadText(dir / "TOLVAN.DAT.bad"), damaged);
  EXPECT_TRUE(Has(Distances(), "Kilometre"));
}

TEST_F(SharedFileWindowTest, AFileCutShortAtStartSaysWhatItLacks) {
  std::string whole = test::ReadText(DataPath());
  test::WriteText(DataPath(), whole.substr(0, whole.size() - UNIT_RECORD_BYTES));
  messages.answers = {MsgAnswer::Ok};
  ASSERT_TRUE(Start());
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text,
            MSG_DATA_FILE_CUT_SHORT + DataPath().string() + MSG_DATA_FILE_CUT_SHORT_LOST +
                "\r\nDistance: 1 of 2 units" + MSG_DATA_FILE_CUT_SHORT_KEPT);
}

}  // namespace
}  // namespace tolvan
