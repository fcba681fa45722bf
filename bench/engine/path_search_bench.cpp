// SPDX-License-Identifier: GPL-3.0-or-later
// Chain search: the plain depth-first rule against our memoised search, and
// Convert on a full category, looking the pair up or using the kept chain.
#include <benchmark/benchmark.h>

#include <string>

#include "core/engine/engine.h"
#include "literal_path_search.h"
#include "tests/support/fakes.h"

namespace tolvan {
namespace {

constexpr Category DISTANCE = 1;

std::string Name(char side, int i) { return side + std::to_string(i); }

// A ladder of `units` units (two rails, a rung at every step: full of
// cycles; braced, also a diagonal in every square) and, apart from it, the
// record X-T: a search from L0 to T fails only after exploring every walk
// the rule allows.
ConversionData Ladder(int units, bool braced = false) {
  ConversionData data;
  auto& table = data[DISTANCE].conversions;
  const int rungs = units / 2;
  for (int i = 0; i < rungs; ++i) {
    table.push_back(MakeConversion(Name('L', i), Name('R', i), 2, 0));
    if (i + 1 < rungs) {
      table.push_back(MakeConversion(Name('L', i), Name('L', i + 1), 2, 0));
      table.push_back(MakeConversion(Name('R', i), Name('R', i + 1), 2, 0));
      if (braced) table.push_back(MakeConversion(Name('L', i), Name('R', i + 1), 2, 0));
    }
  }
  table.push_back(MakeConversion("X", "T", 2, 0));
  return data;
}

void BM_PlainRuleUnreachable(benchmark::State& st) {
  const ConversionData data = Ladder(static_cast<int>(st.range(0)), st.range(1) != 0);
  long long calls = 0;
  for (auto _ : st) {
    PathArray path{};
    testing::LiteralPathSearch search(data[DISTANCE].conversions, "T", path, 1LL << 62);
    benchmark::DoNotOptimize(search.Run("L0", "", 0));
    calls = search.Calls();
  }
  st.counters["records"] = static_cast<double>(data[DISTANCE].conversions.size());
  st.counters["calls"] = static_cast<double>(calls);
}
BENCHMARK(BM_PlainRuleUnreachable)
    ->ArgNames({"units", "braced"})
    ->ArgsProduct({{4, 6, 8, 10, 12}, {0}})
    ->ArgsProduct({{4, 6, 8}, {1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_FindPathUnreachable(benchmark::State& st) {
  const ConversionData data = Ladder(static_cast<int>(st.range(0)), st.range(1) != 0);
  for (auto _ : st) {
    PathArray path{};
    benchmark::DoNotOptimize(FindPath(data, DISTANCE, "L0", "T", "", 0, path));
  }
  st.counters["records"] = static_cast<double>(data[DISTANCE].conversions.size());
}
BENCHMARK(BM_FindPathUnreachable)
    ->ArgNames({"units", "braced"})
    ->ArgsProduct({{4, 6, 8, 10, 12, 40}, {0, 1}})
    ->Args({532, 0})  // 797 records
    ->Args({400, 1})  // 797 records
    ->Unit(benchmark::kMicrosecond);

// A full category (799 records). Shapes: a ladder searched end to end, the
// same with an unreachable target, and a tree (a hub with chains of four
// hanging off it) searched from one leaf to another.
ConversionData FullTree() {
  ConversionData data;
  auto& table = data[DISTANCE].conversions;
  for (int branch = 0; static_cast<int>(table.size()) < MAX_CONVERSIONS; ++branch) {
    std::string previous = "Hub";
    for (int k = 0; k < 4 && static_cast<int>(table.size()) < MAX_CONVERSIONS; ++k) {
      std::string next = "B" + std::to_string(branch) + "_" + std::to_string(k);
      table.push_back(MakeConversion(previous, next, 1.0001L, 0));
      previous = next;
    }
  }
  return data;
}

// Each call looks the pair up in the tables (what a new pair or changed
// tables cost), or with `kept` applies the chain kept from the call before
// (what every further keystroke costs).
void RunConvert(benchmark::State& st, const ConversionData& data, const char* from, const char* to,
                bool expectFound, bool kept = false) {
  EngineState state;
  FakeTimerService timers;
  const ConvertContext context{DISTANCE, 0, &timers, MAIN_WINDOW};
  for (auto _ : st) {
    if (!kept) state.kept = KeptChain{};
    benchmark::DoNotOptimize(Convert(data, state, context, from, to, 1));
  }
  if (kept && state.lookups != 1) st.SkipWithError("looked up again");
  if (state.NoConversionFlag == expectFound) st.SkipWithError("unexpected result");
  st.counters["records"] = static_cast<double>(data[DISTANCE].conversions.size());
}

void BM_ConvertFullLadder(benchmark::State& st) {
  const ConversionData data = Ladder(532);
  RunConvert(st, data, "L0", "R9", true);
}
BENCHMARK(BM_ConvertFullLadder)->Unit(benchmark::kMicrosecond);

void BM_ConvertFullLadderUnreachable(benchmark::State& st) {
  const ConversionData data = Ladder(532);
  RunConvert(st, data, "L0", "T", false);
}
BENCHMARK(BM_ConvertFullLadderUnreachable)->Unit(benchmark::kMicrosecond);

void BM_ConvertFullTree(benchmark::State& st) {
  const ConversionData data = FullTree();
  RunConvert(st, data, "B0_3", "B198_3", true);
}
BENCHMARK(BM_ConvertFullTree)->Unit(benchmark::kMicrosecond);

void BM_ConvertFullTreeKept(benchmark::State& st) {
  const ConversionData data = FullTree();
  RunConvert(st, data, "B0_3", "B198_3", true, true);
}
BENCHMARK(BM_ConvertFullTreeKept)->Unit(benchmark::kMicrosecond);

// The worst shape for the search: every pair of 40 units linked (780
// records), the target unreachable.
void BM_ConvertFullCompleteUnreachable(benchmark::State& st) {
  ConversionData data;
  auto& table = data[DISTANCE].conversions;
  for (int i = 0; i < 40; ++i) {
    for (int j = i + 1; j < 40; ++j)
      table.push_back(MakeConversion(Name('K', i), Name('K', j), 2, 0));
  }
  table.push_back(MakeConversion("X", "T", 2, 0));
  RunConvert(st, data, "K0", "T", false);
}
BENCHMARK(BM_ConvertFullCompleteUnreachable)->Unit(benchmark::kMicrosecond);

void BM_ConvertFullDirect(benchmark::State& st) {
  const ConversionData data = FullTree();
  RunConvert(st, data, "B198_2", "B198_3", true);
}
BENCHMARK(BM_ConvertFullDirect)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tolvan
