// SPDX-License-Identifier: GPL-3.0-or-later
// The program's entry point.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/data/data_file.h"
#include "core/editing/spin_repeat.h"
#include "core/platform/dialog_runner.h"
#include "core/settings/country_code.h"
#include "core/settings/data_location.h"
#include "core/settings/profile_store.h"
#include "qt/current_data/program_data_updates.h"
#include "qt/current_data/qt_time_zones.h"
#include "qt/current_data/rate_file_chooser.h"
#include "qt/editing/editing_dialogs.h"
#include "qt/find/program_find_unit.h"
#include "qt/platform/loaded_http_fetch.h"
#include "qt/platform/qt_clock.h"
#include "qt/platform/qt_file_dialogs.h"
#include "qt/platform/qt_message_boxes.h"
#include "qt/platform/qt_services.h"
#include "qt/platform/qt_single_instance.h"
#include "qt/platform/qt_timer_service.h"
#include "qt/platform/window_support.h"
#include "qt/resources/pictures.h"
#include "qt/settings/preferences_dialog.h"
#include "qt/transfer/transfer_commands.h"
#include "qt/window/program_session.h"
#include "qt/window/shutdown_signals.h"

namespace {

// Starts the desktop program and owns its long-lived objects. Help and version requests are
// answered first; then the Qt application is opened under a temporary message handler that holds
// Qt's messages back. After that main builds the platform services, the session and the dialogs
// and commands the window uses, all as locals, so they are destroyed in reverse order. Timer ticks
// and quit requests reach them through lambdas that capture those locals by reference, and
// session.Run() supplies the exit code.
constexpr const char* kUsage =
    "Usage: tolvan [--help] [--version]\n"
    "Tolvan, a two-sided conversion calculator with your own conversion tables.\n"
    "Started without options it opens its window; it needs a graphical session\n"
    "(X11 or Wayland). tolvan-tool does the same work from the command line.\n"
    "\n"
    "  --help     print this text and exit\n"
    "  --version  print the version and exit\n";

// What Qt says while the window system is being opened: kept back, and shown
// only with the program's own message when no window system could be opened.
std::vector<std::string> startMessages;
// The handler that was installed before StartHandler, kept so that main can put it back once the
// application object exists.
QtMessageHandler qtHandler = nullptr;

// Installed only while QApplication is constructed. Messages below fatal are stored; a fatal one
// prints the explanation, then the stored lines as its details, and ends the process.
void StartHandler(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type != QtFatalMsg) {
    startMessages.push_back(text.toStdString());
    return;
  }
  std::fputs(
      "tolvan: no graphical session could be opened (no X11 or Wayland display).\n"
      "Tolvan is a desktop program: start it from a desktop session, or on a machine\n"
      "without a display under a virtual one: xvfb-run -a tolvan\n",
      stderr);
  for (const std::string& line : startMessages) std::fprintf(stderr, "  (%s)\n", line.c_str());
  // _Exit need not flush stdio and runs no static destructors or atexit handlers, so the text is
  // flushed by hand and the half-built application is not torn down.
  std::fflush(stderr);
  std::_Exit(1);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace tolvan;
  // Runs before QApplication is constructed, so both options work without a display. The first
  // match wins: "--version --help" prints only the version. Other arguments are passed on to Qt.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      std::puts("tolvan " TOLVAN_VERSION);
      return 0;
    }
  }
  PrepareProgramEnvironment();
  qtHandler = qInstallMessageHandler(StartHandler);
  QApplication app(argc, argv);
  qInstallMessageHandler(qtHandler);
  // The earlier handler must be back by now: under StartHandler each qWarning would append to the
  // vector this loop is walking. Every line is replayed as a warning, whatever its first severity,
  // and "%s" keeps percent signs in the text from being read as formats.
  for (const std::string& line : startMessages) qWarning("%s", line.c_str());
  startMessages.clear();
  InstallProgramLook(app);
  app.setWindowIcon(ProgramIcon());  // the help window and the dialogs too

  QtMessageBoxes messages;
  QtTimerService timers;
  QtClock clock;
  QtCursor cursor;
  QtScreenMetrics screen;
  QtHelpEngine help;
  QtClipboard clipboard;
  ExecDialogRunner dialogs;
  QtSingleInstance instance(QtSingleInstance::DefaultServerName());
  PlatformServices services{messages, timers,    clock,   cursor,   screen,
                            help,     clipboard, dialogs, instance, CountryCodeFromLocale()};
  // The data file beside the program, else the user's own, made from the
  // shipped default the first time.
  const DataLocation data = FindDataLocation();
  std::string error;
  // A failure is reported but does not stop the start. The result is used again below, to tell the
  // updates whether the data file was made in this run.
  const MakeDataResult made = MakeUserDataFile(data, error);
  if (made == MakeDataResult::Failed) {
    messages.Error("Can't make the conversion data file from the default data\r\n" + error);
  }
  if (const std::string notice = DataLocationNotice(data); !notice.empty()) {
    messages.Show(MessageRequest{notice, PROGRAM_NAME, MsgIcon::Information});
  }
  ProgramSession session(services, data.file, DefaultSettingsPath());
  session.File().SetDefaultData(data.defaults);
  Preferences preferences(session.Settings(), session.Data(), session.File(), session.Services());
  QtFileDialogs fileDialogs;
  ProgramTransferCommands transfer(session.Data(), session.File(), session.Settings(),
                                   session.Services(), fileDialogs);
  QtTimeZones timeZones;
  QtRateFileChooser rateFiles;
  LoadedHttpFetch http;  // QtNetwork only once a fetch runs
  ProgramDataUpdates updates(session.Settings(), session.Data(), session.File(), messages,
                             timeZones, rateFiles, services.countryCode);
  updates.SetDataFileMadeNow(made == MakeDataResult::Made);
  updates.SetRateFetching(RateFetching{http, timers, cursor});
  // Rates() can be null, so it is tested at each tick.
  timers.SetHandler(RATE_UPDATES, [&updates](int) {
    if (updates.Rates()) updates.Rates()->TimerTick();
  });
  ProgramEditingDialogs editing(services, session.Settings(), session.Data());
  ProgramFindUnit find(services, session.Settings(), session.Data());
  // A start that declines ends the program with exit code 0, before any window is shown.
  if (!session.Start(MainWindowFeatures{&editing, &preferences, &transfer, &updates, &find}))
    return 0;
  // Possible only after Start; messages shown earlier have no owner window.
  messages.SetOwner(session.Window());
  fileDialogs.SetOwner(session.Window());
  // A clock tick goes to the window and then, like every other main window timer, to the session
  // too.
  timers.SetHandler(MAIN_WINDOW, [&session](int timer) {
    if (timer == CLOCK_TIMER && session.Window()) session.Window()->ClockTick();
    session.Tick(timer);
  });
  timers.SetHandler(EDITING_DIALOG, [&editing](int timer) { editing.TimerTick(timer); });
  // Stopping by the system, or the application quitting any other way, goes
  // through the window's close handling too.
  ShutdownSignals shutdown([&session] {
    if (session.Window()) session.Window()->close();
  });
  // Closed() keeps the close handling from running a second time when the window's own closing led
  // to the quit.
  QObject::connect(&app, &QCoreApplication::aboutToQuit, [&session] {
    if (session.Window() && !session.Window()->Closed()) session.Window()->close();
  });
  session.Show();
  int result = session.Run();
  // The timer service was declared before the session, updates and editing, so it outlives them.
  // Emptying the handlers leaves no tick that could call into a destroyed object.
  timers.SetHandler(MAIN_WINDOW, {});
  timers.SetHandler(EDITING_DIALOG, {});
  timers.SetHandler(RATE_UPDATES, {});
  return result;
}
