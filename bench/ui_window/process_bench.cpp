// SPDX-License-Identifier: GPL-3.0-or-later
// The program as a whole process, from start to exit, paired with a bare Qt
// window with the same controls (the floor, built here): each runs N times,
// the two taking turns, and the medians are printed with their ratio. The
// program's process is made as the entry point makes it (the platform
// services, the features, the session on a data file and a settings file in
// a folder on the disk); it paints its window once and closes it, writing
// what a close writes. The platform is the caller's (offscreen unless set).
//   process_bench [--runs N]
#include <fcntl.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/data/data_file.h"
#include "core/platform/dialog_runner.h"
#include "core/settings/country_code.h"
#include "core/settings/profile_store.h"
#include "qt/current_data/program_data_updates.h"
#include "qt/current_data/qt_time_zones.h"
#include "qt/current_data/rate_file_chooser.h"
#include "qt/editing/editing_dialogs.h"
#include "qt/platform/qt_clock.h"
#include "qt/platform/qt_file_dialogs.h"
#include "qt/platform/qt_message_boxes.h"
#include "qt/platform/qt_services.h"
#include "qt/platform/qt_single_instance.h"
#include "qt/platform/qt_timer_service.h"
#include "qt/platform/window_support.h"
#include "qt/settings/preferences_dialog.h"
#include "qt/transfer/transfer_commands.h"
#include "qt/window/program_session.h"
#include "tests/support/fakes.h"
#include "tests/support/sample_data.h"
#include "tests/support/test_support.h"

extern char** environ;

namespace tolvan {
namespace {

// One run of the program in this process, as its entry point composes it.
int RunProgram(const std::filesystem::path& folder) {
  QtMessageBoxes messages;
  QtTimerService timers;
  QtClock clock;
  QtCursor cursor;
  QtScreenMetrics screen;
  QtHelpEngine help;
  QtClipboard clipboard;
  ExecDialogRunner dialogs;
  QtSingleInstance instance(QString::fromStdString((folder / "instance").string()));
  PlatformServices services{messages, timers,    clock,   cursor,   screen,
                            help,     clipboard, dialogs, instance, CountryCodeFromLocale()};
  ProgramSession session(services, folder / "TOLVAN.DAT", folder / "TOLVAN.INI", false);
  Preferences preferences(session.Settings(), session.Data(), session.File(), session.Services());
  QtFileDialogs fileDialogs;
  ProgramTransferCommands transfer(session.Data(), session.File(), session.Settings(),
                                   session.Services(), fileDialogs);
  QtTimeZones timeZones;
  QtRateFileChooser rateFiles;
  ProgramDataUpdates updates(session.Settings(), session.Data(), session.File(), messages,
                             timeZones, rateFiles, services.countryCode);
  ProgramEditingDialogs editing(services, session.Settings(), session.Data());
  if (!session.Start(MainWindowFeatures{&editing, &preferences, &transfer, &updates})) return 1;
  session.Show();
  QPixmap shot = session.Window()->grab();  // the first paint
  if (shot.isNull()) return 1;
  session.Window()->close();
  return 0;
}

// The floor: a bare Qt window with the same controls, painted and closed.
int RunBareWindow() {
  QMainWindow window;
  for (const char* menu : {"&File", "&Edit", "&Category", "&Level", "&Help"}) {
    QMenu* m = window.menuBar()->addMenu(menu);
    for (int i = 0; i < 8; ++i) m->addAction(QString("Item %1").arg(i));
  }
  auto* client = new QWidget;
  auto* left = new QLineEdit(client);
  auto* right = new QLineEdit(client);
  auto* leftList = new QListWidget(client);
  auto* rightList = new QListWidget(client);
  left->setGeometry(8, 40, 150, 24);
  right->setGeometry(200, 40, 150, 24);
  leftList->setGeometry(8, 70, 150, 150);
  rightList->setGeometry(200, 70, 150, 150);
  const QStringList units = {"Centimetre", "Foot", "Inch", "Kilometre", "Metre"};
  leftList->addItems(units);
  rightList->addItems(units);
  for (int i = 0; i < 20; ++i) {
    auto* key = new QPushButton(QString::number(i), client);
    key->setGeometry(390 + (i % 4) * 28, 40 + (i / 4) * 24, 26, 22);
  }
  auto* status = new QLabel("Ready", client);
  status->setGeometry(8, 230, 340, 16);
  window.setCentralWidget(client);
  window.resize(529, 290);
  window.show();
  QPixmap shot = window.grab();
  if (shot.isNull()) return 1;
  window.close();
  return 0;
}

int RunChild(int argc, char** argv, const std::string& what, const std::string& folder) {
  ::prctl(PR_SET_NAME, what.c_str());  // the two apart in a profile
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  PrepareProgramEnvironment();
  QApplication app(argc, argv);
  InstallProgramLook(app);
  return what == "program" ? RunProgram(folder) : RunBareWindow();
}

double RunTimed(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  timespec t0{}, t1{};
  clock_gettime(CLOCK_MONOTONIC, &t0);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) return -1;
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  waitpid(pid, &status, 0);
  clock_gettime(CLOCK_MONOTONIC, &t1);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return (t1.tv_sec - t0.tv_sec) * 1e3 + (t1.tv_nsec - t0.tv_nsec) / 1e6;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace
}  // namespace tolvan

int main(int argc, char** argv) {
  using namespace tolvan;
  if (argc == 4 && !std::strcmp(argv[1], "--child")) return RunChild(1, argv, argv[2], argv[3]);
  int runs = 60;
  if (argc == 3 && !std::strcmp(argv[1], "--runs")) runs = std::max(1, std::atoi(argv[2]));
  // The files of a program used before: the sample data and a settings file
  // that is not new.
  test::TempFolder folder;
  FakeMessageBoxes quiet;
  DataFile data(folder / "TOLVAN.DAT", quiet, 0);
  if (!data.SaveConversionData(SampleConversionData())) return 1;
  ProfileStore ini(folder / "TOLVAN.INI");
  ini.WriteInt("Tolvan", "Calculator", 0);
  ini.WriteInt("Tolvan", "SetTimeZone", 0);
  ini.WriteInt("Tolvan", "Category", 2);
  ini.WriteText("Distance", "From", "Kilometre");
  ini.WriteText("Distance", "To", "Metre");

  const std::string self = "/proc/self/exe";
  char exe[4096] = {};
  if (readlink(self.c_str(), exe, sizeof exe - 1) < 0) return 1;
  const std::vector<std::string> program = {exe, "--child", "program", folder.Path().string()};
  const std::vector<std::string> bare = {exe, "--child", "bare", folder.Path().string()};
  for (int warm = 0; warm < 3; ++warm) {
    if (RunTimed(program) < 0 || RunTimed(bare) < 0) {
      std::fprintf(stderr, "a run failed\n");
      return 1;
    }
  }
  std::vector<double> programMs, bareMs;
  for (int i = 0; i < runs; ++i) {
    if (i % 2 == 0) {
      programMs.push_back(RunTimed(program));
      bareMs.push_back(RunTimed(bare));
    } else {
      bareMs.push_back(RunTimed(bare));
      programMs.push_back(RunTimed(program));
    }
  }
  const double p = Median(programMs), b = Median(bareMs);
  std::printf("%d runs each, alternating; start to exit, median\n", runs);
  std::printf("program:        %8.2f ms\nbare Qt window: %8.2f ms\nratio:          %8.2fx\n", p, b,
              p / b);
  return 0;
}
