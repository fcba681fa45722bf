// Speed of what the main window does on every fill and every keystroke, on
// tables at their capacity.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <string>

#include "data/data_file.h"
#include "engine/engine.h"
#include "mainwin/logic/mainwin_logic.h"
#include "mainwin/program_session.h"
#include "platform/api/fakes.h"
#include "platform/api/ui_fakes.h"
#include "platform/qt/list_box.h"
#include "platform/qt/program_text.h"
#include "platform/qt/window_support.h"
#include "tests/ui_mainwin/sample_data.h"
#include "tests/ui_mainwin/temp_dir.h"

namespace tolvan {
namespace {

// Every category full: 799 records, each linking a new unit to a hub, so the
// lists hold 800 names per category and any pair is two links apart.
ConversionData FullData() {
  ConversionData d;
  for (Category c = 0; c < CATEGORY_COUNT; ++c) {
    for (int i = 0; i < MAX_CONVERSIONS; ++i) {
      d[c].conversions.push_back(
          MakeConversion("Unit number " + std::to_string(i), "Hub", 1.5L + i, 0));
    }
  }
  return d;
}

void BM_FillUnitListsAllCategories(benchmark::State& state) {
  const ConversionData data = FullData();
  for (auto _ : state) {
    UnitListEntries e = FillUnitLists(data, ALL_CATEGORIES, 0);
    benchmark::DoNotOptimize(e.left.data());
  }
}
BENCHMARK(BM_FillUnitListsAllCategories)->Unit(benchmark::kMillisecond);

// Fake services and a temporary data file for sessions of the program.
struct BenchPlace {
  TempDir dir;
  FakeMessageBoxes messages;
  FakeTimerService timers;
  FakeClock clock;
  FakeCursor cursor;
  FakeScreenMetrics screen;
  FakeHelpEngine help;

  explicit BenchPlace(const ConversionData& data) {
    DataFile file(dir.path() / "TOLVAN.DAT", messages, 0);
    file.SaveConversionData(data);
  }
  std::unique_ptr<ProgramSession> Session(SingleInstance& instance) {
    ProgramServices services{messages, timers, clock, cursor, screen, help, instance, 0};
    MainWindowHooks hooks;
    hooks.postQuit = [] {};
    auto session = std::make_unique<ProgramSession>(services, dir.path() / "TOLVAN.DAT",
                                                    dir.path() / "TOLVAN.INI", hooks);
    session->Start();
    return session;
  }
};

// The window's own refill of both lists in the All Categories view at
// capacity: entries, list boxes, selection and the first conversion.
void BM_WindowFillAllCategories(benchmark::State& state) {
  BenchPlace place(FullData());
  FakeSingleInstance instance;
  auto session = place.Session(instance);
  session->Window()->Command(1040);
  for (auto _ : state) {
    session->Window()->Selection().FillUnitLists("", "");
    benchmark::DoNotOptimize(session->Window()->Controls().leftUnits->count());
  }
  session->Window()->close();
}
BENCHMARK(BM_WindowFillAllCategories)->Unit(benchmark::kMillisecond);

void BM_KeystrokeInAFullCategory(benchmark::State& state) {
  const ConversionData data = FullData();
  EngineState engine;
  FakeTimerService timers;
  EngineConverter converter(data, engine, ConvertContext{1, 0, &timers, MAIN_WINDOW});
  DisplaySettings display;
  for (auto _ : state) {
    CheckedText t = CheckEditText("1,234,567.5", "", 1, 1, true);
    SideResult r = ConvertEditText(
        ConversionRequest{t.text, "Unit number 3", "Unit number 798", true, 1, "12:00"}, display,
        converter);
    benchmark::DoNotOptimize(r.targetText);
  }
}
BENCHMARK(BM_KeystrokeInAFullCategory)->Unit(benchmark::kMicrosecond);

// From the start of the session to the window painted once, on the sample
// data with a settings file that is not new.
void BM_StartToFirstPaint(benchmark::State& state) {
  BenchPlace place(SampleConversionData());
  for (auto _ : state) {
    FakeSingleInstance instance;
    auto session = place.Session(instance);
    session->Show();
    QPixmap shot = session->Window()->grab();  // paints every control
    benchmark::DoNotOptimize(shot.width());
    state.PauseTiming();
    session->Window()->close();
    session.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartToFirstPaint)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tolvan

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  tolvan::PrepareProgramEnvironment();
  QApplication app(argc, argv);
  tolvan::InstallProgramLook(app);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
