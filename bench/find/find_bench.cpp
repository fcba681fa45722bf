// SPDX-License-Identifier: GPL-3.0-or-later
// A keystroke in the find box: the search and the typed question on the
// text so far, on the default data and with every category at capacity
// (799 conversions, 1,927 unit records each); the rows of the Find Unit
// dialog for it; and rebuilding the index after the tables change.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/find/find_bench_data.h"
#include "core/find/find_index.h"
#include "core/find/find_unit_model.h"
#include "core/find/question.h"

namespace tolvan {
namespace {

using bench::Aliases;
using bench::DefaultData;
using bench::FullData;

const ConversionData& Tables(bool full) {
  static const ConversionData defaults = DefaultData();
  static const ConversionData fullData = FullData();
  return full ? fullData : defaults;
}

const FindIndex& Index(bool full) {
  static const FindIndex defaults(Tables(false), Aliases());
  static const FindIndex fullIndex(Tables(true), Aliases());
  return full ? fullIndex : defaults;
}

// What the find box holds after a keystroke.
const char* const TEXTS[] = {"k",
                             "kilo",
                             "miles",
                             "5 mi to km",
                             "12:30 London to Tokyo",
                             "1 gallon to l",
                             "100 \xC2\xB0"
                             "F = \xC2\xB0"
                             "C",
                             "zzz"};

AskContext Context() {
  AskContext c;
  c.find = FindSettings{1, 0, ALL_LEVELS};
  c.currentTime = "08:15";
  return c;
}

// Both halves of a keystroke: the list of matches and the question.
void BM_Keystroke(benchmark::State& state) {
  const bool full = state.range(1) != 0;
  const char* text = TEXTS[state.range(0)];
  const ConversionData& data = Tables(full);
  const FindIndex& index = Index(full);
  const AskContext context = Context();
  std::size_t found = 0;
  for (auto _ : state) {
    auto matches = index.Find(text, context.find);
    auto answer = Ask(text, data, index, context);
    found = matches.size();
    benchmark::DoNotOptimize(answer);
  }
  state.SetLabel(std::string(full ? "capacity: " : "default: ") + text + " (" +
                 std::to_string(found) + " found)");
}
BENCHMARK(BM_Keystroke)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6, 7}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// The Find Unit dialog's whole keystroke without its window: the rows and
// the line under them, as FindUnitModel makes them (at most 100 rows).
void BM_DialogRows(benchmark::State& state) {
  const bool full = state.range(1) != 0;
  const char* text = TEXTS[state.range(0)];
  FindView view;
  view.currentCategory = 1;
  view.viewLevels.fill(0);
  view.currentTime = "08:15";
  FindUnitModel model(Tables(full), Index(full), view);
  for (auto _ : state) {
    model.SetText(text);
    benchmark::DoNotOptimize(model.Rows().data());
  }
  state.SetLabel(std::string(full ? "capacity: " : "default: ") + text + " (" +
                 std::to_string(model.Rows().size()) + " rows)");
}
BENCHMARK(BM_DialogRows)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6, 7}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

void BM_RebuildIndex(benchmark::State& state) {
  const bool full = state.range(0) != 0;
  const ConversionData& data = Tables(full);
  const AliasTable aliases = Aliases();
  FindIndex index;
  for (auto _ : state) {
    index.Rebuild(data, aliases);
    benchmark::DoNotOptimize(index);
  }
  state.SetLabel(std::string(full ? "capacity, " : "default, ") + std::to_string(index.size()) +
                 " units");
}
BENCHMARK(BM_RebuildIndex)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tolvan
