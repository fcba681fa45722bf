// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of opening the help: the first request (the window made, the page
// laid out and painted) and a later one (the window already made), and the
// search over the pages' words.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>
#include <cstdlib>

#include "qt/platform/help_viewer.h"
#include "qt/platform/qt_help_engine.h"
#include "qt/platform/window_support.h"

namespace tolvan {
namespace {

constexpr int kTopics[] = {0, 5, 15, 40, 63, 66, 80, 92, 108};

// A new engine each time: the viewer is made, shows topic 66 (a long page)
// and is painted once.
void BM_FirstOpenAtTopic(benchmark::State& state) {
  for (auto _ : state) {
    QtHelpEngine help;
    help.ShowTopic(66);
    QPixmap shot = help.Viewer()->grab();
    benchmark::DoNotOptimize(shot.width());
    state.PauseTiming();
    help.Quit();
    state.ResumeTiming();
  }
}
// Once in a fresh process first (fonts and styles not loaded yet), then as
// often as it takes to measure.
BENCHMARK(BM_FirstOpenAtTopic)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstOpenAtTopic)->Unit(benchmark::kMillisecond);

// The window made before: it was closed, and a topic opens it again on
// another page, painted once.
void BM_LaterOpenAtTopic(benchmark::State& state) {
  QtHelpEngine help;
  help.ShowTopic(0);
  help.Quit();
  std::size_t i = 0;
  for (auto _ : state) {
    help.ShowTopic(kTopics[i++ % std::size(kTopics)]);
    QPixmap shot = help.Viewer()->grab();
    benchmark::DoNotOptimize(shot.width());
    state.PauseTiming();
    help.Quit();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LaterOpenAtTopic)->Unit(benchmark::kMillisecond);

// The first search builds the word index over every page.
void BM_FirstSearch(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto viewer = std::make_unique<HelpViewer>();
    state.ResumeTiming();
    QStringList found = viewer->Search(QStringLiteral("clipboard"));
    benchmark::DoNotOptimize(found.size());
    state.PauseTiming();
    viewer.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FirstSearch)->Unit(benchmark::kMillisecond);

// A later search: the index is there; the results are listed and the best
// page opened.
void BM_LaterSearch(benchmark::State& state) {
  HelpViewer viewer;
  viewer.Search(QStringLiteral("time"));
  for (auto _ : state) {
    QStringList found = viewer.Search(QStringLiteral("calc"));
    benchmark::DoNotOptimize(found.size());
  }
}
BENCHMARK(BM_LaterSearch)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tolvan
