// SPDX-License-Identifier: GPL-3.0-or-later
// Not a test: pictures of the World Time and exchange-rate commands as a
// user sees them (the menus and the real message boxes), for looking at.
// Run under Xvfb: xvfb-run -a -s "-screen 0 1024x768x24" tolvan-current-data-shots OUTDIR
#include <QApplication>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <deque>

#include "core/current_data/calendar.h"
#include "core/current_data/shipped_tables.h"
#include "qt/current_data/program_data_updates.h"
#include "qt/current_data/qt_time_zones.h"
#include "qt/current_data/rate_file_chooser.h"
#include "qt/platform/qt_message_boxes.h"
#include "qt/platform/window_support.h"
#include "tests/support/fixed_moment_zones.h"
#include "tests/support/window_fixture.h"

namespace tolvan {
namespace {

// Starts the program's real window on a prepared folder and saves pictures of its menus, the open
// dialog and three message boxes. Commands run from a single-shot timer once the event loop is
// going, and each waits while its dialog is open. A second, repeating timer keeps firing
// meanwhile, takes the picture and closes the dialog, which lets the next command run. This
// chooser stands in for the open dialog during the imports and hands out its files in order, then
// nothing.
struct ListChooser : RateFileChooser {
  std::deque<std::filesystem::path> files;
  std::optional<std::filesystem::path> Choose(QWidget&) override {
    if (files.empty()) return std::nullopt;
    auto f = files.front();
    files.pop_front();
    return f;
  }
};

void Shoot(const QString& file) {
  // Lets waiting paint events finish, so the picture shows the window as it should look.
  QApplication::processEvents();
  // Window 0 is the whole screen, so menus and boxes are in the picture along with the main
  // window.
  QGuiApplication::primaryScreen()->grabWindow(0).save(file);
}

}  // namespace
}  // namespace tolvan

int main(int argc, char** argv) {
  using namespace tolvan;
  PrepareProgramEnvironment();
  QApplication app(argc, argv);
  InstallProgramLook(app);
  const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");

  ProgramPlace place;
  place.WriteData(SampleConversionData());
  {
    // The block ends the life of this store before the session is made on the same settings file.
    ProfileStore ini = place.Ini();
    ini.WriteInt("Tolvan", "Calculator", 0);
    ini.WriteInt("Tolvan", "SetTimeZone", 0);
    ini.WriteInt("Tolvan", "Category", WORLD_TIME + 1);
    ini.WriteText("World Time", "From", "Tokyo");
    ini.WriteText("World Time", "To", "New York");
  }
  QtMessageBoxes messages;
  PlatformServices services{
      messages,   place.timers,    place.clock,   place.cursor,   place.screen,
      place.help, place.clipboard, place.dialogs, place.instance, 44};
  ProgramSession session(services, place.DataPath(), place.IniPath(), false);
  FixedMomentZones zones;
  ListChooser chooser;
  const std::filesystem::path fixtures = CURRENT_DATA_FIXTURES;
  const std::filesystem::path dataset = TOLVAN_DATASET_DIR;
  // One file for each of the two import commands below: the first gives the report, the second the
  // failure.
  chooser.files = {fixtures / "daily.xml", fixtures / "not-a-number.xml"};
  // Works on the session's own settings, tables and data file, so the session has to be made
  // first.
  ProgramDataUpdates updates(session.Settings(), session.Data(), session.File(), messages, zones,
                             chooser, 44,
                             {dataset / ZONE_TABLE_FILE, dataset / CURRENCY_TABLE_FILE});
  if (!session.Start(MainWindowFeatures{.updates = &updates})) return 1;
  MainWindow& window = *session.Window();
  // Possible only now, because the window is available after Start.
  messages.SetOwner(&window);
  session.Show();
  window.move(40, 40);

  int shot = 0;
  // In the order in which the commands below open their boxes.
  const char* names[] = {"world_time_message", "rates_message", "rates_failure"};
  QTimer boxes;
  QObject::connect(&boxes, &QTimer::timeout, [&] {
    // The open dialog is handled apart and does not count as a shot, so the names stay in step
    // with the boxes.
    if (auto* open = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
      Shoot(out + "/rates_open_dialog.png");
      open->reject();
      return;
    }
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // The limit of 3 also keeps the index within names.
    if (!box || !box->isVisible() || shot >= 3) return;
    Shoot(out + "/" + names[shot++] + ".png");
    box->accept();
  });
  boxes.start(300);

  QTimer::singleShot(500, [&] {
    for (int popup : {0, 1}) {
      QMenu* menu = MenuBarPopup(*window.menuBar(), popup);
      const QRect r = window.menuBar()->actionGeometry(menu->menuAction());
      // popup returns at once, unlike exec, so the menu can be shot and hidden here.
      menu->popup(window.menuBar()->mapToGlobal(r.bottomLeft()));
      QApplication::processEvents();
      Shoot(out + (popup == 0 ? "/file_menu.png" : "/edit_menu.png"));
      menu->hide();
    }
    // Returns only after the timer above has rejected the dialog.
    QtRateFileChooser().Choose(window);  // the real open dialog, shot and cancelled
    window.Command(cmd::UPDATE_WORLD_TIME);
    window.Command(cmd::IMPORT_EXCHANGE_RATES);
    window.Command(cmd::IMPORT_EXCHANGE_RATES);
    window.close();
    app.quit();
  });
  app.exec();
  // Success means that all three message boxes were met and shot.
  return shot == 3 ? 0 : 1;
}
