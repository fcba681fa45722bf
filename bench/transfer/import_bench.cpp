// SPDX-License-Identifier: GPL-3.0-or-later
// Import of a conversion file just under the 64 KiB limit, into empty tables
// and over the same conversions again, and the export that writes it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "core/data/conversion_data.h"
#include "core/settings/profile_store.h"
#include "core/transfer/export.h"
#include "core/transfer/import.h"
#include "core/transfer/import_questions.h"
#include "tests/support/fake_import_questions.h"
#include "tests/support/fakes.h"

namespace tolvan {
namespace {

// Records in a star around one unit per category, spread over six
// categories, until the file nears 64 KiB.
std::string LargeConversionFile() {
  constexpr Category kCategories[] = {1, 2, 4, 5, 6, 7};
  ConversionData data;
  FakeMessageBoxes messages;
  for (int i = 0;; ++i) {
    Category c = kCategories[i % 6];
    data[c].conversions.push_back(
        MakeConversion("Reference unit", "Unit number " + std::to_string(i), 1.0L + i / 7.0L, 0));
    StringSink sink;
    ExportConversions(data, ALL_CATEGORIES_MASK, sink, messages);
    if (sink.text.size() > 64000) {
      data[c].conversions.pop_back();
      StringSink last;
      ExportConversions(data, ALL_CATEGORIES_MASK, last, messages);
      return last.text;
    }
  }
}

struct ImportBench {
  std::string text = LargeConversionFile();
  FakeMessageBoxes messages;
  FakeImportQuestions questions;
  ProfileStore settings{std::filesystem::temp_directory_path() / "tolvan-bench-none.ini"};

  ImportBench() { questions.AnswerEveryNew(NewConversionAnswer::YesToAll); }
  bool Run(ConversionData& data) {
    ImportContext context{data, messages, questions, settings, 44, nullptr};
    messages.shown.clear();
    bool ok = ImportText(context, text, ImportKind::Conversions);
    // "Import Complete" is the one message a good run shows.
    return ok && messages.shown.size() <= 1;
  }
};

void BM_ImportIntoEmptyTables(benchmark::State& state) {
  ImportBench bench;
  for (auto _ : state) {
    ConversionData data;
    if (!bench.Run(data)) state.SkipWithError("import failed");
    benchmark::DoNotOptimize(data);
  }
  state.SetBytesProcessed(state.iterations() * bench.text.size());
}
BENCHMARK(BM_ImportIntoEmptyTables)->Unit(benchmark::kMillisecond);

void BM_ImportOverSameConversions(benchmark::State& state) {
  ImportBench bench;
  ConversionData data;
  bench.Run(data);
  for (auto _ : state) {
    if (!bench.Run(data)) state.SkipWithError("import failed");
  }
  state.SetBytesProcessed(state.iterations() * bench.text.size());
}
BENCHMARK(BM_ImportOverSameConversions)->Unit(benchmark::kMillisecond);

void BM_ExportLargeFile(benchmark::State& state) {
  ImportBench bench;
  ConversionData data;
  bench.Run(data);
  FakeMessageBoxes messages;
  for (auto _ : state) {
    StringSink sink;
    ExportConversions(data, ALL_CATEGORIES_MASK, sink, messages);
    benchmark::DoNotOptimize(sink.text);
  }
}
BENCHMARK(BM_ExportLargeFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tolvan

BENCHMARK_MAIN();
