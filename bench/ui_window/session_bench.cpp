// SPDX-License-Identifier: GPL-3.0-or-later
// What the program's files cost the window: a whole session from start to
// exit beside a bare Qt window with the same controls, and a click on a
// unit beside a click on a bare list while another process keeps the disk
// busy writing and flushing. Run under Xvfb for real clicks on a real
// display (QT_QPA_PLATFORM=xcb); offscreen otherwise.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <algorithm>
#include <chrono>
#include <vector>

#include "core/data/data_file.h"
#include "tests/support/sample_data.h"
#include "tests/support/window_fixture.h"

namespace tolvan {
namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Another process that writes 16 MB and flushes it to the disk, over and
// over, in the folder given, until this object ends.
class BusyDisk {
 public:
  explicit BusyDisk(const std::filesystem::path& folder) : file_(folder / "busy.bin") {
    pid_ = ::fork();
    if (pid_ == 0) {
      const int fd = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      static char block[1 << 20];
      for (unsigned n = 0;; ++n) {
        for (std::size_t i = 0; i < sizeof block; i += 4096) block[i] = static_cast<char>(n);
        for (int i = 0; i < 16; ++i) {
          if (::pwrite(fd, block, sizeof block, off_t(i) * off_t(sizeof block)) < 0) ::_exit(1);
        }
        ::fsync(fd);
      }
    }
  }
  ~BusyDisk() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    std::filesystem::remove(file_);
  }

 private:
  std::filesystem::path file_;
  pid_t pid_ = -1;
};

// A settings file as some use leaves it, and the sample data, in a folder
// on the disk: the files every session of the benchmark starts from.
std::unique_ptr<ProgramPlace> Place() {
  auto place = std::make_unique<ProgramPlace>();
  place->WriteData(SampleConversionData());
  ProfileStore ini = place->Ini();
  ini.WriteInt("Tolvan", "Calculator", 0);
  ini.WriteInt("Tolvan", "SetTimeZone", 0);
  ini.WriteInt("Tolvan", "Category", 2);
  ini.WriteText("Distance", "From", "Kilometre");
  ini.WriteText("Distance", "To", "Metre");
  return place;
}

// The program: start, first paint, close (its settings and data written as
// a close writes them), end.
void BM_ProgramStartToExit(benchmark::State& state) {
  auto place = Place();
  for (auto _ : state) {
    place->StartSession();
    place->session->Show();
    QPixmap shot = place->Window()->grab();
    benchmark::DoNotOptimize(shot.width());
    place->Window()->close();
    place->session.reset();
  }
}
BENCHMARK(BM_ProgramStartToExit)->Unit(benchmark::kMillisecond);

// The floor: a bare Qt window with the same controls (menu bar, two edits,
// two lists with the entries of the Distance view, the keys of a
// calculator and a status line), shown, painted and closed.
void BM_BareQtWindowStartToExit(benchmark::State& state) {
  const QStringList units = {"Centimetre", "Foot", "Inch", "Kilometre", "Metre"};
  for (auto _ : state) {
    auto window = std::make_unique<QMainWindow>();
    for (const char* menu : {"&File", "&Edit", "&Category", "&Level", "&Help"}) {
      QMenu* m = window->menuBar()->addMenu(menu);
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
    leftList->addItems(units);
    rightList->addItems(units);
    for (int i = 0; i < 20; ++i) {
      auto* key = new QPushButton(QString::number(i), client);
      key->setGeometry(390 + (i % 4) * 28, 40 + (i / 4) * 24, 26, 22);
    }
    auto* status = new QLabel("Ready", client);
    status->setGeometry(8, 230, 340, 16);
    window->setCentralWidget(client);
    window->resize(529, 290);
    window->show();
    QPixmap shot = window->grab();
    benchmark::DoNotOptimize(shot.width());
    window->close();
  }
}
BENCHMARK(BM_BareQtWindowStartToExit)->Unit(benchmark::kMillisecond);

// Each click's own time, in milliseconds, as counters: the median, the
// 90th percentile and the slowest.
void ReportClicks(benchmark::State& state, std::vector<double>& ms) {
  if (ms.empty()) return;
  std::sort(ms.begin(), ms.end());
  state.counters["p50_ms"] = ms[ms.size() / 2];
  state.counters["p90_ms"] = ms[ms.size() * 9 / 10];
  state.counters["max_ms"] = ms.back();
  state.counters["over_16ms"] =
      double(std::count_if(ms.begin(), ms.end(), [](double t) { return t > 16; }));
}

void Click(QListWidget* list, int row) {
  QListWidgetItem* item = list->item(row);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// A click on a unit of the left list (the conversion, the list's own
// handling and whatever the window writes), while the disk is busy.
void BM_UnitClickWhileTheDiskIsBusy(benchmark::State& state) {
  auto place = Place();
  place->StartSession();
  place->session->Show();
  if (!QTest::qWaitForWindowExposed(place->Window())) state.SkipWithError("no window shown");
  ListBox* list = place->Window()->Controls().leftUnits;
  BusyDisk busy(place->dir.Path());
  std::vector<double> ms;
  int row = 0, missed = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    Click(list, row);
    ms.push_back(Ms(Clock::now() - start));
    missed += list->currentRow() != row;
    row = (row + 1) % list->count();
  }
  ReportClicks(state, ms);
  if (missed > 0) state.SkipWithError("a click did not reach the list");
  // The one write the clicks leave for a quiet moment, timed on its own.
  const auto start = Clock::now();
  if (place->timers.IsRunning(MAIN_WINDOW, SETTINGS_TIMER)) place->session->Tick(SETTINGS_TIMER);
  state.counters["idle_write_ms"] = Ms(Clock::now() - start);
  place->Window()->close();
}
BENCHMARK(BM_UnitClickWhileTheDiskIsBusy)->Unit(benchmark::kMillisecond)->Iterations(300);

// The floor: a click on a bare QListWidget with the same entries.
void BM_BareListClickWhileTheDiskIsBusy(benchmark::State& state) {
  test::TempFolder folder;
  QListWidget list;
  list.addItems({"Centimetre", "Foot", "Inch", "Kilometre", "Metre"});
  list.resize(150, 150);
  list.show();
  if (!QTest::qWaitForWindowExposed(&list)) state.SkipWithError("no window shown");
  BusyDisk busy(folder.Path());
  std::vector<double> ms;
  int row = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    Click(&list, row);
    ms.push_back(Ms(Clock::now() - start));
    row = (row + 1) % list.count();
  }
  ReportClicks(state, ms);
}
BENCHMARK(BM_BareListClickWhileTheDiskIsBusy)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
}  // namespace tolvan
