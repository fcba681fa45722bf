// SPDX-License-Identifier: GPL-3.0-or-later
// The automatic update of the exchange rates must not delay the window's
// first paint: from the start of the session to the window painted once,
// without the setting (0) and with AutoUpdateRates=1, stale rates and the
// tests' own rate server on 127.0.0.1 (1). After each paint (not timed) the
// update runs to its end, so every start begins from the same stale state.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>
#include <QTest>

#include "core/current_data/calendar.h"
#include "core/current_data/shipped_tables.h"
#include "qt/current_data/program_data_updates.h"
#include "qt/current_data/qt_time_zones.h"
#include "qt/current_data/rate_file_chooser.h"
#include "qt/platform/qt_http_fetch.h"
#include "tests/support/fixed_moment_zones.h"
#include "tests/support/local_rate_server.h"
#include "tests/support/sample_data.h"
#include "tests/support/window_fixture.h"

namespace tolvan {
namespace {

struct NoChooser : RateFileChooser {
  std::optional<std::filesystem::path> Choose(QWidget&) override { return std::nullopt; }
};

void BM_StartToFirstPaintWithAutomaticRates(benchmark::State& state) {
  const bool automatic = state.range(0) != 0;
  ProgramPlace place;
  test::RateServerOptions options;
  options.root = CURRENT_DATA_FIXTURES;
  test::LocalRateServer server(TOLVAN_PYTHON, TOLVAN_RATE_SERVER, options, place.dir.Path());
  if (!server.Started()) {
    state.SkipWithError("the rate server did not start");
    return;
  }
  const std::filesystem::path dataset = TOLVAN_DATASET_DIR;
  FixedMomentZones clock;
  NoChooser chooser;
  QtHttpFetch http;
  auto reset = [&] {
    place.WriteData(SampleConversionData());
    ProfileStore ini = place.Ini();
    ini.WriteInt("Tolvan", "Calculator", 0);
    ini.WriteInt("Tolvan", "SetTimeZone", 0);
    ini.WriteInt("Tolvan", "AutoUpdateRates", automatic ? 1 : 0);
    ini.WriteText("Tolvan", "RatesDate", "2026-07-13");
    ini.WriteText("Tolvan", "RatesUrl", server.Url("/daily.xml"));
  };
  reset();
  std::unique_ptr<ProgramDataUpdates> updates;
  int fetched = 0;
  for (auto _ : state) {
    place.session = std::make_unique<ProgramSession>(place.Services(), place.DataPath(),
                                                     place.IniPath(), false);
    updates = std::make_unique<ProgramDataUpdates>(
        place.session->Settings(), place.session->Data(), place.session->File(), place.messages,
        clock, chooser, 44,
        ShippedTablePaths{dataset / ZONE_TABLE_FILE, dataset / CURRENCY_TABLE_FILE});
    updates->SetRateFetching(RateFetching{http, place.timers, place.cursor});
    place.session->Start(MainWindowFeatures{.updates = updates.get()});
    place.session->Show();
    QPixmap shot = place.Window()->grab();  // paints every control
    benchmark::DoNotOptimize(shot.width());
    state.PauseTiming();
    if (automatic) {
      const bool done = QTest::qWaitFor(
          [&] { return place.Ini().ReadText("Tolvan", "RatesDate", "", 20) == "2026-07-15"; },
          10000);
      if (done) ++fetched;
    }
    place.Window()->close();
    place.session.reset();
    updates.reset();
    reset();
    state.ResumeTiming();
  }
  state.counters["fetched"] = fetched;
}
BENCHMARK(BM_StartToFirstPaintWithAutomaticRates)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

}  // namespace
}  // namespace tolvan
