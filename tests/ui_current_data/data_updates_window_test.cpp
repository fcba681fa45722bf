// SPDX-License-Identifier: GPL-3.0-or-later
// File > Import Exchange Rates and Edit > Update World Time in the window,
// chosen from the menu as a user does, and World Time at start.
#include <QMenuBar>

#include "core/current_data/calendar.h"
#include "core/current_data/shipped_tables.h"
#include "core/data/table_ops.h"
#include "core/platform/help_topics.h"
#include "qt/current_data/program_data_updates.h"
#include "qt/current_data/qt_time_zones.h"
#include "qt/current_data/rate_file_chooser.h"
#include "qt/platform/help_topics.h"
#include "tests/support/fixed_moment_zones.h"
#include "tests/support/pipe_guard.h"
#include "tests/support/window_fixture.h"

namespace tolvan {
namespace {

const std::filesystem::path FIXTURES = CURRENT_DATA_FIXTURES;
const std::filesystem::path DATASET = TOLVAN_DATASET_DIR;

struct ScriptedChooser : RateFileChooser {
  std::optional<std::filesystem::path> file;
  int asked = 0;
  std::optional<std::filesystem::path> Choose(QWidget&) override {
    ++asked;
    return file;
  }
};

class DataUpdatesWindowTest : public WindowTest {
 protected:
  // Starts as the program does: the features made on the session's own
  // tables, settings and data file.
  void StartWithUpdates() {
    session = std::make_unique<ProgramSession>(Services(), DataPath(), IniPath(), false);
    updates = std::make_unique<ProgramDataUpdates>(
        session->Settings(), session->Data(), session->File(), messages, zones, chooser, 44,
        ShippedTablePaths{DATASET / ZONE_TABLE_FILE, DATASET / CURRENCY_TABLE_FILE});
    ASSERT_TRUE(session->Start(MainWindowFeatures{.updates = updates.get()}));
    session->Show();
    QApplication::setActiveWindow(Window());
  }
  // Chooses the menu item, as a click on it does.
  void Choose(int command) {
    QAction* a = FindMenuAction(*Window()->menuBar(), command);
    ASSERT_NE(a, nullptr);
    a->trigger();
  }
  QAction* Item(int command) { return FindMenuAction(*Window()->menuBar(), command); }
  ConversionData Saved() {
    ConversionData d;
    FakeMessageBoxes m;
    DataFile(DataPath(), m, 44).LoadConversionData(d);
    return d;
  }
  static Extended Offset(const ConversionData& d, const char* a, const char* b) {
    return d[WORLD_TIME].conversions[*FindConversion(d, WORLD_TIME, a, b)].offset;
  }

  FixedMomentZones zones;
  ScriptedChooser chooser;
  std::unique_ptr<ProgramDataUpdates> updates;
};

TEST_F(DataUpdatesWindowTest, UpdateWorldTimeFollowsSummerTimeAndSaysHowManyPlacesChanged) {
  SetView(WORLD_TIME, "Tokyo", "New York");
  StartWithUpdates();
  Type(C().leftValue, "21:00");
  EXPECT_EQ(RightText(), "7:00");  // standard time: 12:00 GMT
  messages.answers.push_back(MsgAnswer::Ok);
  Choose(cmd::UPDATE_WORLD_TIME);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].icon, MsgIcon::Information);
  EXPECT_EQ(messages.shown[0].text,
            "World Time has been brought up to date for 2026-07-15 12:00 UTC.\r\n"
            "1 place changed, 1 already right.\r\n"
            "The clock (<Current Time>) is now 60 minutes from GMT, was 0.");
  EXPECT_EQ(State().helpContext, topic::UPDATE_WORLD_TIME);
  // The other side follows at once; the pair and the typed time stay.
  EXPECT_EQ(LeftUnit(), "Tokyo");
  EXPECT_EQ(RightUnit(), "New York");
  EXPECT_EQ(LeftText(), "21:00");
  EXPECT_EQ(RightText(), "8:00");
  // Saved: New York (stored GMT -> New York) in summer time, Tokyo as it
  // was, the pair of the user's own untouched, the clock an hour from GMT
  // and Preferences showing that difference.
  const ConversionData saved = Saved();
  EXPECT_EQ(Offset(saved, "GMT", "New York"), 240);
  EXPECT_EQ(Offset(saved, "GMT", "Tokyo"), -540);
  EXPECT_EQ(Offset(saved, "Paris", "Berlin"), 0);
  EXPECT_EQ(Offset(saved, "<Current Time>", "GMT"), 60);
  EXPECT_EQ(Ini().ReadInt("Tolvan", "OffsetToGMT", 0), 60);
  EXPECT_EQ(Ini().ReadInt("Tolvan", "TimeOffsetOn", 0), 1);

  // Again at once: nothing left to change, nothing saved.
  const auto written = std::filesystem::last_write_time(DataPath());
  messages.answers.push_back(MsgAnswer::Ok);
  Choose(cmd::UPDATE_WORLD_TIME);
  EXPECT_NE(messages.shown.back().text.find("0 places changed, 2 already right."),
            std::string::npos);
  EXPECT_EQ(std::filesystem::last_write_time(DataPath()), written);
}

TEST_F(DataUpdatesWindowTest, ImportExchangeRatesThenEuroToYen) {
  SetView(CURRENCY, "Euro", "Deutsche Mark");
  StartWithUpdates();
  chooser.file = FIXTURES / "daily.xml";
  messages.answers.push_back(MsgAnswer::Ok);
  Choose(cmd::IMPORT_EXCHANGE_RATES);
  EXPECT_EQ(chooser.asked, 1);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].icon, MsgIcon::Information);
  EXPECT_EQ(messages.shown[0].text,
            "Exchange rates of 15 July 2026: 4 rates set in Currency & Commodities, each to 1 "
            "Euro.\r\nNew units: US dollar, Japanese yen, Pound sterling, Swiss franc.");
  EXPECT_EQ(State().helpContext, topic::EXCHANGE_RATES);
  // The lists hold the new units; the pair stays.
  const auto left = Entries(*C().leftUnits);
  EXPECT_NE(std::find(left.begin(), left.end(), "Japanese yen"), left.end());
  EXPECT_EQ(LeftUnit(), "Euro");
  ClickUnit(C().rightUnits, "Japanese yen");
  Type(C().leftValue, "100");
  EXPECT_EQ(RightText(), "17,249.00");
  ClickUnit(C().rightUnits, "US dollar");
  EXPECT_EQ(RightText(), "117.02");
  // Saved, with the levels new units get.
  const ConversionData saved = Saved();
  auto yen = FindUnit(saved, CURRENCY, "Japanese yen");
  ASSERT_TRUE(yen);
  EXPECT_EQ(saved[CURRENCY].units[*yen].levels, 15);
}

TEST_F(DataUpdatesWindowTest, AFaultyRateFileChangesNothing) {
  SetView(CURRENCY, "Euro", "Deutsche Mark");
  StartWithUpdates();
  const std::string before = test::ReadText(DataPath());
  const ConversionData inMemory = session->Data();
  for (const char* bad : {"missing-column.csv", "not-a-number.xml", "cut-short.xml"}) {
    SCOPED_TRACE(bad);
    messages.shown.clear();
    chooser.file = FIXTURES / bad;
    messages.answers.push_back(MsgAnswer::Ok);
    Choose(cmd::IMPORT_EXCHANGE_RATES);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].icon, MsgIcon::Stop);
    EXPECT_EQ(messages.shown[0].text.rfind("The exchange rates could not be read from\r\n" +
                                               (FIXTURES / bad).string() + "\r\nLine ",
                                           0),
              0u)
        << messages.shown[0].text;
    EXPECT_NE(messages.shown[0].text.find("\r\nNothing has been changed."), std::string::npos);
  }
  EXPECT_EQ(test::ReadText(DataPath()), before);
  EXPECT_EQ(session->Data()[CURRENCY].conversions.size(), inMemory[CURRENCY].conversions.size());
  EXPECT_EQ(Entries(*C().leftUnits).size(), 6u);
  // Cancelling the open dialog does nothing at all.
  messages.shown.clear();
  chooser.file.reset();
  Choose(cmd::IMPORT_EXCHANGE_RATES);
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(test::ReadText(DataPath()), before);
}

// The rate file chosen may be a pipe or a device: it is refused at once,
// and the window does not wait for it.
TEST_F(DataUpdatesWindowTest, APipeOrDeviceAsRateFileIsRefusedAtOnce) {
  StartWithUpdates();
  const std::string before = test::ReadText(DataPath());
  test::PipeGuard pipe(dir / "rates.xml");
  ASSERT_TRUE(pipe.Made());
  for (const std::filesystem::path& file : {pipe.Path(), std::filesystem::path("/dev/zero")}) {
    SCOPED_TRACE(file.string());
    messages.shown.clear();
    chooser.file = file;
    messages.answers = {MsgAnswer::Ok};
    Choose(cmd::IMPORT_EXCHANGE_RATES);
    EXPECT_EQ(
        messages.Texts(),
        std::vector<std::string>{"The exchange rates could not be read from\r\n" + file.string() +
                                 "\r\nIt is not a regular file (a pipe or a device)."
                                 "\r\nNothing has been changed."});
  }
  EXPECT_FALSE(pipe.Finish()) << "the window waited for the pipe";
  EXPECT_EQ(test::ReadText(DataPath()), before);
}

TEST_F(DataUpdatesWindowTest, MissingTablesAreNamedAndChangeNothing) {
  session = std::make_unique<ProgramSession>(Services(), DataPath(), IniPath(), false);
  const auto missing = dir / "share" / "none.tsv";
  updates = std::make_unique<ProgramDataUpdates>(session->Settings(), session->Data(),
                                                 session->File(), messages, zones, chooser, 44,
                                                 ShippedTablePaths{missing, missing});
  ASSERT_TRUE(session->Start(MainWindowFeatures{.updates = updates.get()}));
  const std::string before = test::ReadText(DataPath());
  chooser.file = FIXTURES / "daily.xml";
  messages.answers = {MsgAnswer::Ok, MsgAnswer::Ok};
  Window()->Command(cmd::UPDATE_WORLD_TIME);
  Window()->Command(cmd::IMPORT_EXCHANGE_RATES);
  ASSERT_EQ(messages.shown.size(), 2u);
  EXPECT_EQ(messages.Texts()[0],
            "World Time cannot be brought up to date: the table of its time zones cannot be "
            "used.\r\n" +
                missing.string() + ": it cannot be opened");
  EXPECT_EQ(messages.Texts()[1],
            "Exchange rates cannot be imported: the table of currency codes cannot be "
            "used.\r\n" +
                missing.string() + ": it cannot be opened");
  EXPECT_EQ(chooser.asked, 0);  // told before the open dialog
  EXPECT_EQ(test::ReadText(DataPath()), before);
}

TEST_F(DataUpdatesWindowTest, EditingLockGraysBothCommands) {
  Ini().WriteInt("Tolvan", "Edit", 0);
  StartWithUpdates();
  EXPECT_FALSE(Item(cmd::IMPORT_EXCHANGE_RATES)->isEnabled());
  EXPECT_FALSE(Item(cmd::UPDATE_WORLD_TIME)->isEnabled());
  chooser.file = FIXTURES / "daily.xml";
  Choose(cmd::IMPORT_EXCHANGE_RATES);
  Choose(cmd::UPDATE_WORLD_TIME);
  EXPECT_EQ(chooser.asked, 0);
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(DataUpdatesWindowTest, FollowDaylightSavingUpdatesWorldTimeAtEveryStart) {
  SetView(WORLD_TIME, "New York", "GMT");
  Ini().WriteInt("Tolvan", "FollowDaylightSaving", 1);
  StartWithUpdates();
  // Before the lists were filled, without a message; saved at close.
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(Offset(session->Data(), "GMT", "New York"), 240);
  Type(C().leftValue, "8:00");
  EXPECT_EQ(RightText(), "12:00");
  EXPECT_EQ(Offset(Saved(), "GMT", "New York"), 300);  // not saved before the close
  Window()->close();
  EXPECT_EQ(Offset(Saved(), "GMT", "New York"), 240);
  session.reset();

  // Any other value leaves World Time as the data file has it.
  ASSERT_TRUE(WriteData(SampleConversionData()));
  for (int value : {0, 2}) {
    Ini().WriteInt("Tolvan", "FollowDaylightSaving", value);
    StartWithUpdates();
    EXPECT_EQ(Offset(session->Data(), "GMT", "New York"), 300) << value;
    session.reset();
  }
}

// The first start outside the UK: the clock follows the system's own
// difference from GMT (New York in winter: 5 hours behind), not the fixed
// first-run value; a data file the user already had keeps its places.
TEST_F(DataUpdatesWindowTest, FirstStartTakesTheSystemsDifferenceFromGMT) {
  SetView(WORLD_TIME, "<Current Time>", "GMT");
  std::filesystem::remove(IniPath());  // no settings yet
  zones.systemOffset = -300;
  messages.answers.push_back(MsgAnswer::Ok);  // the first start's notice
  StartWithUpdates();
  EXPECT_EQ(Ini().ReadInt("Tolvan", "OffsetToGMT", 0), -300);
  EXPECT_EQ(Ini().ReadInt("Tolvan", "TimeOffsetOn", 0), 1);
  EXPECT_EQ(Offset(session->Data(), "<Current Time>", "GMT"), -300);
  EXPECT_EQ(Offset(Saved(), "<Current Time>", "GMT"), -300);
  EXPECT_EQ(Offset(Saved(), "GMT", "New York"), 300);  // the user's own places untouched
  session.reset();

  // A later start changes nothing.
  zones.systemOffset = 60;
  StartWithUpdates();
  EXPECT_EQ(Ini().ReadInt("Tolvan", "OffsetToGMT", 0), -300);
  EXPECT_EQ(Offset(session->Data(), "<Current Time>", "GMT"), -300);
}

// A data file made just now from the shipped default: its places are brought
// up to date once, as Update World Time does, and saved.
TEST_F(DataUpdatesWindowTest, ADataFileMadeNowIsBroughtUpToDateOnce) {
  SetView(WORLD_TIME, "New York", "GMT");
  session = std::make_unique<ProgramSession>(Services(), DataPath(), IniPath(), false);
  updates = std::make_unique<ProgramDataUpdates>(
      session->Settings(), session->Data(), session->File(), messages, zones, chooser, 44,
      ShippedTablePaths{DATASET / ZONE_TABLE_FILE, DATASET / CURRENCY_TABLE_FILE});
  updates->SetDataFileMadeNow(true);
  ASSERT_TRUE(session->Start(MainWindowFeatures{.updates = updates.get()}));
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(Offset(session->Data(), "GMT", "New York"), 240);  // summer time on 15 July
  EXPECT_EQ(Offset(Saved(), "GMT", "New York"), 240);
  EXPECT_EQ(Offset(Saved(), "<Current Time>", "GMT"), 60);
  session.reset();
  // Once: the next start of the same features keeps what the file holds.
  ConversionData winter = Saved();
  winter[WORLD_TIME].conversions[*FindConversion(winter, WORLD_TIME, "GMT", "New York")].offset =
      300;
  ASSERT_TRUE(WriteData(winter));
  session = std::make_unique<ProgramSession>(Services(), DataPath(), IniPath(), false);
  ASSERT_TRUE(session->Start(MainWindowFeatures{.updates = updates.get()}));
  EXPECT_EQ(Offset(session->Data(), "GMT", "New York"), 300);
}

TEST(DataUpdatesHelp, BothCommandsHaveTheirPages) {
  ASSERT_NE(FindHelpTopic(topic::UPDATE_WORLD_TIME), nullptr);
  EXPECT_EQ(FindHelpTopic(topic::UPDATE_WORLD_TIME)->page, "update_world_time.html");
  ASSERT_NE(FindHelpTopic(topic::EXCHANGE_RATES), nullptr);
  EXPECT_EQ(FindHelpTopic(topic::EXCHANGE_RATES)->page, "exchange_rates.html");
}

// Both commands change the tables: the window looks the selected pair up
// again instead of using the chain it kept, then keeps the new one.
TEST_F(DataUpdatesWindowTest, EachUpdateMakesTheWindowLookThePairUpAgain) {
  SetView(WORLD_TIME, "Tokyo", "New York");
  StartWithUpdates();
  auto typeLeft = [&](const char* keys) {
    FocusAndSelectAll(C().leftValue);
    QTest::keyClicks(C().leftValue, keys);
  };
  typeLeft("21:00");
  ASSERT_EQ(RightText(), "7:00");
  long long before = session->Engine().lookups;
  messages.answers = {MsgAnswer::Ok};  // the report
  Choose(cmd::UPDATE_WORLD_TIME);
  typeLeft("21:00");
  EXPECT_EQ(RightText(), "8:00");
  EXPECT_GT(session->Engine().lookups, before);
  before = session->Engine().lookups;
  typeLeft("22:30");
  EXPECT_EQ(RightText(), "9:30");
  EXPECT_EQ(session->Engine().lookups, before);

  Window()->Command(cmd::CategoryCommand(CURRENCY));
  ClickUnit(C().leftUnits, "Euro");
  ClickUnit(C().rightUnits, "Deutsche Mark");
  typeLeft("1");
  ASSERT_EQ(RightText(), "1.96");
  before = session->Engine().lookups;
  chooser.file = FIXTURES / "daily.xml";
  messages.answers = {MsgAnswer::Ok};  // the report
  Choose(cmd::IMPORT_EXCHANGE_RATES);
  EXPECT_EQ(LeftUnit(), "Euro");
  typeLeft("2");
  EXPECT_EQ(RightText(), "3.91");
  EXPECT_GT(session->Engine().lookups, before);
}

}  // namespace
}  // namespace tolvan
