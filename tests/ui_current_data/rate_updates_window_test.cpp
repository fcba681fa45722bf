// SPDX-License-Identifier: GPL-3.0-or-later
// File > Update Exchange Rates and the automatic update in the window,
// against the tests' own server on 127.0.0.1: what the user sees while the
// rates are fetched, what is set afterwards, and that a fetch that fails,
// is cancelled or is cut off by a close changes nothing.
#include <QDialog>
#include <QMenuBar>

#include "core/current_data/calendar.h"
#include "core/current_data/shipped_tables.h"
#include "core/data/table_ops.h"
#include "core/window/status_tables.h"
#include "qt/current_data/program_data_updates.h"
#include "qt/current_data/qt_time_zones.h"
#include "qt/current_data/rate_file_chooser.h"
#include "qt/platform/qt_http_fetch.h"
#include "tests/support/fixed_moment_zones.h"
#include "tests/support/local_rate_server.h"
#include "tests/support/window_fixture.h"

namespace tolvan {
namespace {

const std::filesystem::path FIXTURES = CURRENT_DATA_FIXTURES;
const std::filesystem::path DATASET = TOLVAN_DATASET_DIR;
constexpr const char* QUESTION = "Update the exchange rates by themselves once a day?";

// Returns whatever a test has put in file. Until then it is empty, as if the user had chosen
// nothing.
struct NoChooser : RateFileChooser {
  std::optional<std::filesystem::path> file;
  std::optional<std::filesystem::path> Choose(QWidget&) override { return file; }
};

// SetUp starts the server and writes the settings but leaves the session to Begin, so that each
// test can first change settings or scripted answers. Tests then trigger commands or timer ticks
// and compare four things: the messages shown, the settings, the data file and the server's list
// of requests.
class RateUpdatesWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    test::RateServerOptions options;
    options.root = FIXTURES;
    // The server must run before RatesFrom is called, which asks it for the full address. If it
    // does not start, the fatal failure below keeps the test body from running.
    server = std::make_unique<test::LocalRateServer>(TOLVAN_PYTHON, TOLVAN_RATE_SERVER, options,
                                                     dir.Path());
    ASSERT_TRUE(server->Started());
    SetView(CURRENCY, "Euro", "Deutsche Mark");
    RatesFrom("/daily.xml");
  }
  // The session was handed a pointer to updates, so it goes first. Left to the destructors, the
  // order would be the reverse: updates is a member of this class and would die before the
  // inherited session.
  void TearDown() override {
    session.reset();
    updates.reset();
  }
  // May also be called after Begin: the next update command then uses the new address, as the
  // failure test does for each of its cases.
  void RatesFrom(const std::string& path) {
    Ini().WriteText("Tolvan", "RatesUrl", server->Url(path));
  }
  // Starts as the program does, with the network, the timer and the cursor.
  void Begin(bool show = true, MainWindowFeatures features = {}) {
    // The order is fixed: updates is built from the session's settings, data and file, and must
    // have its fetching parts and be in the features before Start makes use of them.
    session = std::make_unique<ProgramSession>(Services(), DataPath(), IniPath(), false);
    updates = std::make_unique<ProgramDataUpdates>(
        session->Settings(), session->Data(), session->File(), messages, clock, chooser, 44,
        ShippedTablePaths{DATASET / ZONE_TABLE_FILE, DATASET / CURRENCY_TABLE_FILE});
    // The 300 is the time limit in milliseconds; the /silent case reports it as 0.3 seconds.
    updates->SetRateFetching(RateFetching{http, timers, cursor, 300});
    features.updates = updates.get();
    ASSERT_TRUE(session->Start(features));
    if (show) Show();
  }
  void Show() {
    session->Show();
    QApplication::setActiveWindow(Window());
  }
  void Choose(int command) {
    QAction* a = FindMenuAction(*Window()->menuBar(), command);
    ASSERT_NE(a, nullptr);
    a->trigger();
  }
  bool Enabled(int command) { return FindMenuAction(*Window()->menuBar(), command)->isEnabled(); }
  // Valid only after Begin, which creates updates.
  RateUpdates& Rates() { return *updates->Rates(); }
  // Waits, with the event loop running, until the fetch has ended and its
  // answer has been used.
  bool Ended() {
    return QTest::qWaitFor([&] { return !Rates().Busy(); }, 10000);
  }
  // The default "(none)" tells a key that was never written from one holding "0".
  std::string Setting(const char* key) { return Ini().ReadText("Tolvan", key, "(none)", 100); }
  // The interval of the running rate timer in milliseconds, or -1 if it is not running. Tests call
  // TimerTick themselves instead of waiting for it.
  int Timer() {
    auto it = timers.running.find({RATE_UPDATES, RATE_TIMER});
    return it == timers.running.end() ? -1 : it->second;
  }
  // Looks for an entry from Euro to the unit in the session's tables. The result -1 means there is
  // no such entry, which is how a test sees that fetched rates have not been set yet.
  Extended Rate(const char* unit) {
    const ConversionData& d = session->Data();
    auto at = FindConversion(d, CURRENCY, "Euro", unit);
    return at ? d[CURRENCY].conversions[*at].rate : -1;
  }
  std::string CurrencyPictureText() {
    const AreaBounds b =
        PictureAreaBounds({PictureArea::Category, 0}, State().stripTop, State().layoutScale);
    QTest::mouseMove(C().client, QPoint(AreaMiddleX(b), AreaMiddleY(b)));
    return ToStdString(Window()->Status().Text());
  }

  std::unique_ptr<test::LocalRateServer> server;
  // The time stands still until a test changes now, which counts in seconds.
  FixedMomentZones clock;
  NoChooser chooser;
  // Declared before updates, which is given a reference to it, so it is destroyed after updates.
  QtHttpFetch http;
  std::unique_ptr<ProgramDataUpdates> updates;
};

TEST_F(RateUpdatesWindowTest, UpdateSetsTheRatesTellsTheirDateAndAsksOnce) {
  RatesFrom("/redirect/daily.xml");  // sent on to a second path of the same server
  Begin();
  const std::string before = test::ReadText(DataPath());
  // The command returns while the fetch is still running, as the answer comes in through the event
  // loop. The checks up to Ended() therefore see the running state without any wait.
  Choose(cmd::UPDATE_EXCHANGE_RATES);
  // Running: the wait cursor, the status text, the table commands grayed;
  // the window goes on converting.
  EXPECT_TRUE(Rates().Busy());
  EXPECT_TRUE(cursor.wait);
  EXPECT_EQ(Window()->Status().TextId(), STATUS_FETCHING_RATES);
  EXPECT_EQ(State().helpContext, topic::UPDATE_EXCHANGE_RATES);
  for (int c : {cmd::IMPORT, cmd::QUICK_EDIT, cmd::NEW_CONVERSION, cmd::PREFERENCES,
                cmd::IMPORT_EXCHANGE_RATES, cmd::UPDATE_EXCHANGE_RATES})
    EXPECT_FALSE(Enabled(c)) << c;
  EXPECT_TRUE(Enabled(cmd::ABOUT));
  Type(C().leftValue, "2");
  // At 1.95583 marks to the Euro, 2 Euro make 3.91166, shown as 3.91.
  EXPECT_EQ(RightText(), "3.91");  // 2 Euro in marks, fixed by law
  EXPECT_EQ(test::ReadText(DataPath()), before);

  ASSERT_TRUE(Ended());
  ASSERT_EQ(messages.shown.size(), 2u);
  EXPECT_EQ(messages.shown[0].icon, MsgIcon::Information);
  EXPECT_EQ(messages.shown[0].text,
            "Exchange rates of 15 July 2026: 4 rates set in Currency & Commodities, each to 1 "
            "Euro.\r\nNew units: US dollar, Japanese yen, Pound sterling, Swiss franc.");
  EXPECT_EQ(messages.shown[1].text, QUESTION);
  EXPECT_EQ(messages.shown[1].buttons, MsgButtons::YesNo);
  EXPECT_EQ(messages.shown[1].icon, MsgIcon::Question);
  EXPECT_EQ(Setting("AutoUpdateRates"), "1");  // the fake answers Yes
  EXPECT_EQ(Setting("RatesDate"), "2026-07-15");
  EXPECT_FALSE(cursor.wait);
  for (int c : {cmd::IMPORT, cmd::QUICK_EDIT, cmd::PREFERENCES, cmd::UPDATE_EXCHANGE_RATES})
    EXPECT_TRUE(Enabled(c)) << c;
  // The whole list is compared, so an extra or repeated request would fail here too.
  EXPECT_EQ(server->Requests(),
            (std::vector<std::string>{"GET /redirect/daily.xml", "GET /daily.xml"}));
  // The new rates convert at once; the pair stayed.
  EXPECT_EQ(LeftUnit(), "Euro");
  ClickUnit(C().rightUnits, "Japanese yen");
  Type(C().leftValue, "100");
  // 100 Euro at the fetched 172.49 yen.
  EXPECT_EQ(RightText(), "17,249.00");
  EXPECT_EQ(CurrencyPictureText(),
            "Currency & Commodities - exchange rates and commodity prices. Rates of 15 July 2026.");

  // Again: the report, and no question.
  Choose(cmd::UPDATE_EXCHANGE_RATES);
  ASSERT_TRUE(Ended());
  // Two messages from the first update and one from this one. The stored answer in AutoUpdateRates
  // is what keeps the question away.
  EXPECT_EQ(messages.shown.size(), 3u);
  // rfind with position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(messages.Texts().back().rfind("Exchange rates of 15 July 2026: 4 rates set", 0), 0u);
}

TEST_F(RateUpdatesWindowTest, NoIsKeptAndAsksNoMore) {
  // Used in the order of the boxes: Ok for the report, No for the question.
  messages.answers = {MsgAnswer::Ok, MsgAnswer::No};
  Begin();
  Choose(cmd::UPDATE_EXCHANGE_RATES);
  ASSERT_TRUE(Ended());
  EXPECT_EQ(messages.Texts().back(), QUESTION);
  // A stored "0" is not the same as a missing key: it records that the question was answered.
  EXPECT_EQ(Setting("AutoUpdateRates"), "0");
  Choose(cmd::UPDATE_EXCHANGE_RATES);
  ASSERT_TRUE(Ended());
  EXPECT_NE(messages.Texts().back(), QUESTION);
  EXPECT_EQ(Timer(), -1);  // nothing looks by itself
}

TEST_F(RateUpdatesWindowTest, EveryFailureSaysWhyAndChangesNothing) {
  Begin();
  const std::string data = test::ReadText(DataPath());
  const ConversionData tables = session->Data();
  // why follows "The exchange rates could not be " in the message, and its @ stands for the
  // address, known only once the server runs.
  struct Case {
    std::string path;
    std::string why;
  };
  // "Fetched from" marks failures of the transfer, "read from" an answer that arrived whole but is
  // no valid rate file. Size is tested twice: /big is refused by its announced length, /big-stream
  // only once too much has arrived. The limit is 1024 * 1024 = 1,048,576 bytes.
  const Case cases[] = {
      {"/status/404", "fetched from\r\n@\r\nThe server answered 404 Not Found."},
      {"/status/500", "fetched from\r\n@\r\nThe server answered 500 Internal Server Error."},
      {"/silent", "fetched from\r\n@\r\nNo answer within 0.3 seconds."},
      {"/cut/daily.xml",
       "fetched from\r\n@\r\nThe answer was cut short: 268 of its 537 bytes "
       "arrived."},
      {"/big",
       "fetched from\r\n@\r\nThe answer would be 5,000,000 bytes, more than the "
       "1,048,576 allowed."},
      {"/big-stream",
       "fetched from\r\n@\r\nThe answer is larger than the 1,048,576 bytes "
       "allowed."},
      {"/html", "read from\r\n@\r\nLine 1: this is not a published rate file"},
      {"/not-a-number.xml", "read from\r\n@\r\nLine 10: the Cube element of JPY"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // Cleared for each case, so that the count of one below also shows that no question followed
    // the failure.
    messages.shown.clear();
    RatesFrom(c.path);
    Choose(cmd::UPDATE_EXCHANGE_RATES);
    ASSERT_TRUE(Ended());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].icon, MsgIcon::Stop);
    std::string why = c.why;
    why.replace(why.find('@'), 1, server->Url(c.path));
    EXPECT_EQ(messages.shown[0].text.rfind("The exchange rates could not be " + why, 0), 0u)
        << messages.shown[0].text;
    EXPECT_NE(messages.shown[0].text.find("\r\nNothing has been changed."), std::string::npos);
    EXPECT_EQ(test::ReadText(DataPath()), data);
    EXPECT_EQ(session->Data()[CURRENCY].conversions.size(), tables[CURRENCY].conversions.size());
    EXPECT_FALSE(cursor.wait);
    EXPECT_TRUE(Enabled(cmd::IMPORT));
  }
  EXPECT_EQ(Setting("RatesDate"), "(none)");
  EXPECT_EQ(Setting("AutoUpdateRates"), "(none)");  // asked only after a success
}

TEST_F(RateUpdatesWindowTest, EscCancelsASlowFetchAndACloseEndsOne) {
  ScriptedFeatures scripted;
  int imports = 0, quickEdits = 0, preferences = 0;
  // The comma operator counts the call and then returns the second value. The counters show
  // whether a command got through to its feature.
  scripted.import = [&] { return ++imports, false; };
  scripted.quickEdit = [&]() { return ++quickEdits, 0; };
  scripted.preferences = [&] { ++preferences; };
  RatesFrom("/slow/daily.xml");  // a byte every tenth of a second
  Begin(true, scripted.All());
  const std::string data = test::ReadText(DataPath());
  Choose(cmd::UPDATE_EXCHANGE_RATES);
  // Waiting for the request makes sure that Esc meets a fetch in progress, not one that has yet to
  // reach the server.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !server->Requests().empty(); }, 10000));
  // What changes the tables waits, whichever way it is asked for.
  Window()->Command(cmd::IMPORT);
  // Command() does not go through the menu entries, so graying them is not enough: the window
  // itself has to hold these commands back.
  Window()->Command(cmd::PREFERENCES);
  QTest::mouseDClick(C().leftUnits->viewport(), Qt::LeftButton, {},
                     C().leftUnits->visualItemRect(C().leftUnits->item(0)).center());
  QCoreApplication::processEvents();
  EXPECT_EQ(imports + quickEdits + preferences, 0);

  // Cancelling takes effect within the key press; the checks below run without returning to the
  // event loop.
  QTest::keyClick(C().leftValue, Qt::Key_Escape);
  EXPECT_FALSE(Rates().Busy());
  EXPECT_FALSE(http.Running());
  EXPECT_FALSE(cursor.wait);
  EXPECT_EQ(Window()->Status().TextId(), STATUS_FETCH_CANCELLED);
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(test::ReadText(DataPath()), data);
  // The same call now reaches the feature, so the zero above came from the fetch and not from a
  // feature that was never connected.
  Window()->Command(cmd::IMPORT);
  EXPECT_EQ(imports, 1);

  // A close while it fetches ends the window at once; nothing of the fetch
  // is set, then or later.
  Choose(cmd::UPDATE_EXCHANGE_RATES);
  EXPECT_TRUE(http.Running());
  Window()->close();
  EXPECT_TRUE(Window()->Closed());
  EXPECT_FALSE(http.Running());
  EXPECT_FALSE(Rates().Busy());
  // Gives anything still queued from the ended fetch a chance to arrive before the checks.
  QCoreApplication::processEvents();
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(test::ReadText(DataPath()), data);
  EXPECT_EQ(Setting("RatesDate"), "(none)");
  EXPECT_EQ(Setting("Edit"), "1");  // the grayed commands did not count as a lock
}

TEST_F(RateUpdatesWindowTest, TheAutomaticUpdateStartsAfterTheFirstPaintAndAsksNothing) {
  Ini().WriteInt("Tolvan", "AutoUpdateRates", 1);
  // Two days older than the 15 July rates that the server hands out, so an update is due.
  Ini().WriteText("Tolvan", "RatesDate", "2026-07-13");
  Begin(false);
  // Nothing before the window has painted.
  QCoreApplication::processEvents();
  EXPECT_FALSE(Rates().Busy());
  EXPECT_TRUE(server->Requests().empty());
  Show();
  // In the background: no wait cursor, nothing grayed.
  ASSERT_TRUE(QTest::qWaitFor([&] { return http.Running(); }, 10000));
  EXPECT_FALSE(cursor.wait);
  EXPECT_TRUE(Enabled(cmd::IMPORT));
  ASSERT_TRUE(QTest::qWaitFor([&] { return Setting("RatesDate") == "2026-07-15"; }, 10000));
  ASSERT_TRUE(Ended());
  EXPECT_TRUE(messages.shown.empty());
  // The comparison is exact, hence the L: 172.49 has no exact binary form, and a plain double
  // would be rounded differently wherever long double is wider.
  EXPECT_EQ(Rate("Japanese yen"), 172.49L);
  EXPECT_EQ(Window()->Status().TextId(), STATUS_RATES_FETCHED);
  EXPECT_EQ(ToStdString(Window()->Status().Text()),
            "Exchange rates updated. Rates of 15 July 2026.");
  // The new unit must be in the visible list as well as in the tables, without a restart.
  const auto left = Entries(*C().leftUnits);
  EXPECT_NE(std::find(left.begin(), left.end(), "Japanese yen"), left.end());
  // Current now: the next look in three hours, and a look then asks nothing
  // of the server.
  EXPECT_EQ(Timer(), 3 * 3600 * 1000);
  Rates().TimerTick();
  EXPECT_EQ(server->Requests().size(), 1u);
  // After the publisher's next 16:00 the rates are stale again.
  clock.now = *ParseMoment("2026-07-16T14:05:00Z");
  Rates().TimerTick();
  ASSERT_TRUE(QTest::qWaitFor([&] { return server->Requests().size() == 2; }, 10000));
}

TEST_F(RateUpdatesWindowTest, NothingIsFetchedUnlessTheUserChoseIt) {
  // The empty value stands for a missing key and has to come first, because the loop writes
  // nothing for it and later values stay in the settings. The "2" shows that a number other than 1
  // does not switch the update on.
  for (const char* value : {"", "0", "2"}) {
    SCOPED_TRACE(value);
    if (*value) Ini().WriteText("Tolvan", "AutoUpdateRates", value);
    Begin();
    QCoreApplication::processEvents();
    // grab() makes the window paint, after which an automatic update would start if one were
    // switched on.
    Window()->grab();
    QCoreApplication::processEvents();
    Rates().TimerTick();
    EXPECT_FALSE(Rates().Busy());
    EXPECT_EQ(Timer(), -1);
    // Ends this session before the next Begin builds one on the same files.
    session.reset();
  }
  EXPECT_TRUE(server->Requests().empty());
}

TEST_F(RateUpdatesWindowTest, ADeadServerLeavesStartAndTablesAsTheyWere) {
  Ini().WriteInt("Tolvan", "AutoUpdateRates", 1);
  Ini().WriteText("Tolvan", "RatesUrl", "http://127.0.0.1:1/eurofxref-daily.xml");
  const std::string data = test::ReadText(DataPath());
  Begin();
  const ConversionData tables = session->Data();
  // Ended() would not do here: Busy() is also false before the automatic fetch has begun. The
  // failure count changes only when a try has really failed.
  ASSERT_TRUE(QTest::qWaitFor([&] { return Rates().Schedule().Failures() == 1; }, 10000));
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(test::ReadText(DataPath()), data);
  EXPECT_EQ(session->Data()[CURRENCY].conversions.size(), tables[CURRENCY].conversions.size());
  EXPECT_EQ(ToStdString(Window()->Status().Text()),
            "Exchange rates not updated: the server 127.0.0.1 refused the connection. Tolvan "
            "tries again later.");
  // Tried again in half an hour, not sooner.
  EXPECT_EQ(Timer(), 30 * 60 * 1000);
  // The clock has not moved, so this tick comes too early and must not start a fetch.
  Rates().TimerTick();
  EXPECT_FALSE(http.Running());
  clock.now += 30 * 60;
  Rates().TimerTick();
  EXPECT_TRUE(http.Running());
  ASSERT_TRUE(QTest::qWaitFor([&] { return Rates().Schedule().Failures() == 2; }, 10000));
  // The second failure in a row doubles the wait, from 30 minutes to 60.
  EXPECT_EQ(Timer(), 60 * 60 * 1000);
  EXPECT_EQ(Setting("RatesDate"), "(none)");
}

TEST_F(RateUpdatesWindowTest, TheAutomaticUpdateWaitsForAnOpenDialog) {
  Ini().WriteInt("Tolvan", "AutoUpdateRates", 1);
  Begin(false);
  // Made after Begin because it needs the window as its parent. Being a local, it is destroyed
  // before TearDown destroys the window, which would otherwise delete its child.
  QDialog dialog(Window());
  dialog.setModal(true);
  // Open before the window is shown, so the first paint already finds a dialog in the way.
  dialog.show();
  Show();
  Window()->grab();  // the first paint
  QCoreApplication::processEvents();
  // Not started while the dialog is open.
  EXPECT_FALSE(http.Running());
  EXPECT_EQ(Timer(), RATE_BUSY_RETRY_MS);
  dialog.hide();
  Rates().TimerTick();
  EXPECT_TRUE(http.Running());
  // Its answer waits for a dialog opened meanwhile, then is set.
  dialog.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !http.Running(); }, 10000));
  // Busy() covers more than the transfer: it stays true until the answer has been used, which here
  // waits for the dialog.
  EXPECT_TRUE(Rates().Busy());
  EXPECT_EQ(Rate("Japanese yen"), -1);
  EXPECT_EQ(Setting("RatesDate"), "(none)");
  dialog.hide();
  // This tick sets the answer already held; no new fetch is needed.
  Rates().TimerTick();
  EXPECT_FALSE(Rates().Busy());
  EXPECT_EQ(Rate("Japanese yen"), 172.49L);
  EXPECT_EQ(Setting("RatesDate"), "2026-07-15");
}

TEST_F(RateUpdatesWindowTest, ImportExchangeRatesKeepsTheDateToo) {
  Begin();
  // With no RatesDate stored, the text ends without a date.
  EXPECT_EQ(CurrencyPictureText(), "Currency & Commodities - exchange rates and commodity prices.");
  chooser.file = FIXTURES / "history.csv";
  Choose(cmd::IMPORT_EXCHANGE_RATES);
  const std::string date = Setting("RatesDate");
  const std::optional<CivilDate> parsed = ParseIsoDate(date);
  // Checked before parsed is dereferenced below. The expected text is built from the stored date,
  // so the test ties the status line to the setting rather than to a fixed day.
  ASSERT_TRUE(parsed) << date;
  // The pointer still rests on the picture from the first check. Moving it away makes the next
  // move enter the picture again and fetch its text anew.
  QTest::mouseMove(C().client, QPoint(1, 1));
  EXPECT_EQ(CurrencyPictureText(),
            "Currency & Commodities - exchange rates and commodity "
            "prices. Rates of " +
                LongDateText(*parsed) + ".");
  EXPECT_TRUE(server->Requests().empty());
}

}  // namespace
}  // namespace tolvan
