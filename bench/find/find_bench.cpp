// SPDX-License-Identifier: GPL-3.0-or-later
// A keystroke in the find box: the search and the typed question on the
// text so far, on the default data and with every category at capacity
// (799 conversions, 1,927 unit records each); and rebuilding the index after
// the tables change.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "core/find/find_index.h"
#include "core/find/question.h"
#include "core/settings/profile_store.h"
#include "core/transfer/import.h"
#include "tests/support/fake_import_questions.h"
#include "tests/support/fakes.h"

namespace tolvan {
namespace {

namespace fs = std::filesystem;
const fs::path DATASET = TOLVAN_DATASET_DIR;

ConversionData DefaultData() {
  ConversionData data;
  FakeMessageBoxes messages;
  FakeImportQuestions questions;
  questions.AnswerEveryNew(NewConversionAnswer::YesToAll);
  ProfileStore settings(fs::temp_directory_path() / "tolvan-find-bench-no-such.ini");
  ImportContext context{data, messages, questions, settings, 44};
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(DATASET))
    if (entry.path().extension() == ".tvl") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  for (const auto& file : files) ImportFile(context, file, ImportKind::Conversions);
  ImportFile(context, DATASET / "levels.usl", ImportKind::UserLevels);
  return data;
}

// The default data with every category filled up: new units, named from a
// few syllables so that their names differ all along, each linked to the
// category's first unit, and unit records up to the capacity.
ConversionData FullData() {
  ConversionData data = DefaultData();
  const char* syllables[] = {"ka", "lo", "mi", "ne", "tor", "vex", "qua", "bri", "dun", "sel"};
  for (Category c = 0; c < CATEGORY_COUNT; ++c) {
    auto& t = data[c];
    const std::string hub(NameOf(t.conversions.front().to));
    for (int i = 0; t.conversions.size() < std::size_t(MAX_CONVERSIONS); ++i) {
      std::string name;
      for (int n = i + 1; n > 0; n /= 10) name += syllables[n % 10];
      name[0] = static_cast<char>(name[0] - 'a' + 'A');
      name += " " + std::to_string(i);
      t.conversions.push_back(MakeConversion(name, hub, 1.5L + i, 0));
      if (t.units.size() < std::size_t(MAX_UNITS)) {
        UnitRecord u;
        SetName(u.name, name);
        u.levels = static_cast<LevelMask>(1 + i % 15);
        t.units.push_back(u);
      }
    }
    while (t.units.size() < std::size_t(MAX_UNITS)) {
      UnitRecord u;
      SetName(u.name, "Unused " + std::to_string(t.units.size()));
      u.levels = ALL_LEVELS;
      t.units.push_back(u);
    }
  }
  return data;
}

AliasTable Aliases() {
  auto read = LoadAliasTable(DATASET / ALIAS_TABLE_FILE);
  return read.table.value_or(AliasTable{});
}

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
