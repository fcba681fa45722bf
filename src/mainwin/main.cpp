// The program's entry point.
#include <QApplication>

#include "data/data_file.h"
#include "mainwin/program_session.h"
#include "mainwin/shutdown_signals.h"
#include "platform/api/dialog_runner.h"
#include "platform/qt/qt_clock.h"
#include "platform/qt/qt_file_dialogs.h"
#include "platform/qt/qt_message_boxes.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/qt_single_instance.h"
#include "platform/qt/qt_timer_service.h"
#include "platform/qt/window_support.h"
#include "settings/store/country_code.h"
#include "settings/store/profile_store.h"
#include "transfer/ui/transfer_commands.h"

// Builds the platform services, starts the session on them and runs the event loop. The services
// are declared before the session because locals are destroyed in reverse order, so they outlive
// it.
int main(int argc, char** argv) {
  using namespace tolvan;
  PrepareProgramEnvironment();
  QApplication app(argc, argv);
  InstallProgramLook(app);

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
  ProgramSession session(services, DefaultDataPath(), DefaultSettingsPath());
  QtFileDialogs fileDialogs;
  ProgramTransferCommands transfer(session.Data(), session.File(), session.Settings(),
                                   session.Services(), fileDialogs);
  // When the start fails or declines, the program ends with code 0 and the event loop is never
  // entered.
  if (!session.Start(MainWindowFeatures{nullptr, nullptr, &transfer})) return 0;
  messages.SetOwner(session.Window());
  fileDialogs.SetOwner(session.Window());
  // The window is looked up at each tick rather than captured, so a tick without a window does
  // nothing.
  timers.SetHandler(MAIN_WINDOW, [&session](int timer) {
    if (timer == CLOCK_TIMER && session.Window()) session.Window()->ClockTick();
  });
  // Stopping by the system, or the application quitting any other way, goes
  // through the window's close handling too.
  ShutdownSignals shutdown([&session] {
    if (session.Window()) session.Window()->close();
  });
  QObject::connect(&app, &QCoreApplication::aboutToQuit, [&session] {
    // After an ordinary close Closed() is already true, which keeps quitting from closing the
    // window a second time.
    if (session.Window() && !session.Window()->Closed()) session.Window()->close();
  });
  session.Show();
  int result = session.Run();
  // The handler refers to the session, which is destroyed before the timer service; it has to be
  // taken out first.
  timers.SetHandler(MAIN_WINDOW, {});
  return result;
}
