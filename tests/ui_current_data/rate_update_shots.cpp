// SPDX-License-Identifier: GPL-3.0-or-later
// Not a test: pictures of File > Update Exchange Rates as a user sees it (the
// File menu, the status line while it fetches and after Esc, the report, the
// question, a failure, the date after the Currency & Commodities picture's
// text), against the tests' own server on 127.0.0.1, for looking at.
// Run under Xvfb: xvfb-run -a -s "-screen 0 1024x768x24" tolvan-rate-update-shots OUTDIR
#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <deque>

#include "core/current_data/calendar.h"
#include "core/current_data/shipped_tables.h"
#include "core/window/status_tables.h"
#include "qt/current_data/program_data_updates.h"
#include "qt/current_data/qt_time_zones.h"
#include "qt/current_data/rate_file_chooser.h"
#include "qt/platform/qt_http_fetch.h"
#include "qt/platform/qt_message_boxes.h"
#include "qt/platform/qt_services.h"
#include "qt/platform/window_support.h"
#include "tests/support/fixed_moment_zones.h"
#include "tests/support/local_rate_server.h"
#include "tests/support/window_fixture.h"

namespace tolvan {
namespace {

// Fills the chooser argument that ProgramDataUpdates takes. It returns no file, and nothing in
// this program runs a command that imports one.
struct NoChooser : RateFileChooser {
  std::optional<std::filesystem::path> Choose(QWidget&) override { return std::nullopt; }
};

// Pending paint events are handled first, so the picture shows the current state. Window 0 means
// the whole screen, which brings in menus and message boxes, since these are top-level windows of
// their own.
void Shoot(const QString& file) {
  QApplication::processEvents();
  QGuiApplication::primaryScreen()->grabWindow(0).save(file);
}

}  // namespace
}  // namespace tolvan

// Everything is set up before app.exec(); the work then runs from two timers inside it. The single
// shot walks through the commands, while the repeating one answers the message boxes that those
// commands open.
int main(int argc, char** argv) {
  using namespace tolvan;
  PrepareProgramEnvironment();
  QApplication app(argc, argv);
  InstallProgramLook(app);
  const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");

  ProgramPlace place;
  place.WriteData(SampleConversionData());
  test::RateServerOptions options;
  options.root = CURRENT_DATA_FIXTURES;
  test::LocalRateServer server(TOLVAN_PYTHON, TOLVAN_RATE_SERVER, options, place.dir.Path());
  if (!server.Started()) return 1;
  {
    // The settings are written before the session is built on the same file, so it starts with
    // them. The category is stored counting from one, hence CURRENCY + 1.
    ProfileStore ini = place.Ini();
    ini.WriteInt("Tolvan", "Calculator", 0);
    ini.WriteInt("Tolvan", "SetTimeZone", 0);
    ini.WriteInt("Tolvan", "Category", CURRENCY + 1);
    ini.WriteText("Currency & Commodities", "From", "Euro");
    ini.WriteText("Currency & Commodities", "To", "Deutsche Mark");
    // The slow path keeps the first fetch going long enough to be pictured and then cancelled with
    // Esc.
    ini.WriteText("Tolvan", "RatesUrl", server.Url("/slow/daily.xml"));
  }
  QtMessageBoxes messages;
  QtCursor cursor;
  PlatformServices services{
      messages,   place.timers,    place.clock,   cursor,         place.screen,
      place.help, place.clipboard, place.dialogs, place.instance, 44};
  ProgramSession session(services, place.DataPath(), place.IniPath(), false);
  FixedMomentZones zones;
  NoChooser chooser;
  QtHttpFetch http;
  const std::filesystem::path dataset = TOLVAN_DATASET_DIR;
  ProgramDataUpdates updates(session.Settings(), session.Data(), session.File(), messages, zones,
                             chooser, 44,
                             {dataset / ZONE_TABLE_FILE, dataset / CURRENCY_TABLE_FILE});
  updates.SetRateFetching(RateFetching{http, place.timers, cursor});
  if (!session.Start(MainWindowFeatures{.updates = &updates})) return 1;
  MainWindow& window = *session.Window();
  // The owner can be set only now, because the window is taken from the session after Start has
  // succeeded.
  messages.SetOwner(&window);
  session.Show();
  window.move(40, 40);

  // Each message box is shot and answered: the report OK, the question No.
  std::deque<QString> names = {"rates_fetched_message", "rates_question", "rates_fetch_failure"};
  int shots = 0;
  QTimer boxes;
  // Polls for a modal box, since a box holds up the code that opened it and must be answered from
  // outside. The empty check matters because front() on an empty deque is undefined.
  QObject::connect(&boxes, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible() || names.empty()) return;
    Shoot(out + "/" + names.front() + ".png");
    names.pop_front();
    ++shots;
    // button() gives null for a box without a No button, which tells the question from the report
    // and the failure.
    if (QAbstractButton* no = box->button(QMessageBox::No)) {
      no->click();
    } else {
      box->accept();
    }
  });
  boxes.start(300);

  QTimer::singleShot(500, [&] {
    QMenu* file = MenuBarPopup(*window.menuBar(), 0);
    const QRect r = window.menuBar()->actionGeometry(file->menuAction());
    // popup() returns at once, unlike exec(), so the code below can highlight the entry and take
    // the picture while the menu is open.
    file->popup(window.menuBar()->mapToGlobal(r.bottomLeft()));
    QApplication::processEvents();
    if (QAction* a = FindMenuAction(*window.menuBar(), cmd::UPDATE_EXCHANGE_RATES)) {
      file->setActiveAction(a);
    }
    Shoot(out + "/rates_file_menu.png");
    file->hide();
    QApplication::processEvents();

    window.Command(cmd::UPDATE_EXCHANGE_RATES);
    (void)QTest::qWaitFor([&] { return !server.Requests().empty(); }, 10000);
    // A request logged by the server shows that the fetch is under way, so the picture is not
    // taken too early.
    Shoot(out + "/rates_fetching.png");
    QTest::keyClick(window.Controls().leftValue, Qt::Key_Escape);
    Shoot(out + "/rates_cancelled.png");

    session.Settings().WriteText("Tolvan", "RatesUrl", server.Url("/daily.xml"));
    // The boxes timer keeps firing during the wait below and answers both the report and the
    // question.
    window.Command(cmd::UPDATE_EXCHANGE_RATES);
    (void)QTest::qWaitFor([&] { return !updates.Rates()->Busy(); }, 10000);
    const AreaBounds b = PictureAreaBounds({PictureArea::Category, 0}, window.State().stripTop,
                                           window.State().layoutScale);
    QTest::mouseMove(window.Controls().client, QPoint(AreaMiddleX(b), AreaMiddleY(b)));
    (void)QTest::qWaitFor([&] { return window.Status().TextId() == 1; }, 5000);
    Shoot(out + "/rates_date_status.png");
    window.Command(cmd::CALCULATOR);
    // One pixel beside the earlier point, so that the pointer really moves.
    QTest::mouseMove(window.Controls().client, QPoint(AreaMiddleX(b) + 1, AreaMiddleY(b)));
    (void)QTest::qWaitFor([&] { return window.Status().TextId() == 1; }, 5000);
    Shoot(out + "/rates_date_status_wide.png");

    session.Settings().WriteText("Tolvan", "RatesUrl", server.Url("/status/404"));
    window.Command(cmd::UPDATE_EXCHANGE_RATES);
    (void)QTest::qWaitFor([&] { return !updates.Rates()->Busy(); }, 10000);
    window.close();
    app.quit();
  });
  app.exec();
  // Fewer than three boxes answered, for instance when a fetch timed out, makes the exit code 1.
  return shots == 3 ? 0 : 1;
}
