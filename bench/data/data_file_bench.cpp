// SPDX-License-Identifier: GPL-3.0-or-later
// Load and save of a full data file: all nine categories at their capacity
// of 799 conversions and 1,927 units (1,179,380 bytes).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/data/data_file.h"
#include "core/data/data_file_format.h"
#include "tests/support/fakes.h"
#include "tests/support/test_support.h"

namespace tolvan {
namespace {

// Times the data file with and without the disk: two benchmarks write and read a real file in a
// temporary folder, two only turn tables into a byte image and back. All four take the full tables
// built here and build them before the timed loop, which keeps that cost out of the result. The
// disk runs also fail if a message box was shown.
ConversionData FullTables() {
  ConversionData data;
  for (Category c = 0; c < CATEGORY_COUNT; ++c) {
    for (int i = 0; i < MAX_CONVERSIONS; ++i) {
      // Record i links unit i to unit i + 1, so the last, i = 798, names unit 799, still within
      // the unit list filled below.
      data[c].conversions.push_back(MakeConversion("Unit number " + std::to_string(i),
                                                   "Unit number " + std::to_string(i + 1),
                                                   1.0L + i / 7.0L, i));
    }
    for (int i = 0; i < MAX_UNITS; ++i) {
      UnitRecord unit;
      SetName(unit.name, "Unit number " + std::to_string(i));
      unit.levels = 15;
      data[c].units.push_back(unit);
    }
  }
  return data;
}

// A load of a full file; `keepVersion` as the window's load: the file's
// version is kept (its stamp and the hashes of the file and of the tables)
// for the shared-file rule.
void LoadFullDataFile(benchmark::State& state, bool keepVersion) {
  test::TempFolder folder;
  FakeMessageBoxes messages;
  DataFile file(folder.File("TOLVAN.DAT"), messages, 44);
  if (!file.SaveConversionData(FullTables())) state.SkipWithError("save failed");
  if (keepVersion) file.RememberDiskVersion();
  ConversionData data;
  for (auto _ : state) {
    benchmark::DoNotOptimize(file.LoadConversionData(data));
  }
  if (!messages.shown.empty()) state.SkipWithError("unexpected message");
  state.SetBytesProcessed(state.iterations() * MAX_DATA_FILE_SIZE);
}

void BM_LoadFullDataFile(benchmark::State& state) { LoadFullDataFile(state, false); }
BENCHMARK(BM_LoadFullDataFile)->Unit(benchmark::kMillisecond);

void BM_SaveFullDataFile(benchmark::State& state) {
  test::TempFolder folder;
  FakeMessageBoxes messages;
  DataFile file(folder.File("TOLVAN.DAT"), messages, 44);
  const ConversionData data = FullTables();
  for (auto _ : state) {
    // From the second pass on, the path already holds the file of the pass before, so those passes
    // time a replacement.
    benchmark::DoNotOptimize(file.SaveConversionData(data));
  }
  if (!messages.shown.empty()) state.SkipWithError("unexpected message");
  state.SetBytesProcessed(state.iterations() * MAX_DATA_FILE_SIZE);
}
BENCHMARK(BM_SaveFullDataFile)->Unit(benchmark::kMillisecond);

void BM_LoadFullDataFileKeepingItsVersion(benchmark::State& state) {
  LoadFullDataFile(state, true);
}
BENCHMARK(BM_LoadFullDataFileKeepingItsVersion)->Unit(benchmark::kMillisecond);

// The window's close with the tables as they were read: nothing is written.
void BM_CloseSaveOfUnchangedTables(benchmark::State& state) {
  test::TempFolder folder;
  FakeMessageBoxes messages;
  DataFile file(folder.File("TOLVAN.DAT"), messages, 44);
  if (!file.SaveConversionData(FullTables())) state.SkipWithError("save failed");
  file.RememberDiskVersion();
  ConversionData data;
  file.LoadConversionData(data);
  for (auto _ : state) {
    benchmark::DoNotOptimize(file.SaveConversionDataIfChanged(data));
  }
  if (!messages.shown.empty()) state.SkipWithError("unexpected message");
}
BENCHMARK(BM_CloseSaveOfUnchangedTables)->Unit(benchmark::kMillisecond);

// The hash that tells versions of the file apart.
void BM_HashFullImage(benchmark::State& state) {
  std::vector<std::uint8_t> image;
  SerializeDataFile(FullTables(), image);
  for (auto _ : state) benchmark::DoNotOptimize(HashBytes(image));
  state.SetBytesProcessed(state.iterations() * std::int64_t(image.size()));
}
BENCHMARK(BM_HashFullImage)->Unit(benchmark::kMicrosecond);

// The same work without the disk: decoding and encoding the image.
void BM_ParseFullImage(benchmark::State& state) {
  std::vector<std::uint8_t> image;
  SerializeDataFile(FullTables(), image);
  ConversionData data;
  for (auto _ : state) benchmark::DoNotOptimize(ParseDataFile(image, data));
}
BENCHMARK(BM_ParseFullImage)->Unit(benchmark::kMillisecond);

void BM_SerializeFullImage(benchmark::State& state) {
  const ConversionData data = FullTables();
  std::vector<std::uint8_t> image;
  for (auto _ : state) benchmark::DoNotOptimize(SerializeDataFile(data, image));
}
BENCHMARK(BM_SerializeFullImage)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tolvan
