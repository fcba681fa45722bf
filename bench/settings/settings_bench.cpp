// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of reading and writing the settings file: a start-up reads some fifty
// keys (from memory, once the file is read), a close writes about as many in
// one replacement.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "core/files/safe_file.h"
#include "core/settings/first_run.h"
#include "core/settings/profile_store.h"
#include "core/settings/setting_keys.h"
#include "core/settings/user_levels.h"
#include "tests/support/test_support.h"

namespace {

using namespace tolvan;

// A settings file as a few weeks of use leave it.
class TypicalFile {
 public:
  TypicalFile() {
    ProfileStore store(Path());
    WriteFirstRunSettings(store);
    for (Category view = 0; view <= ALL_CATEGORIES; ++view) {
      WriteViewSelection(store, view, "Some unit name", "Another unit name", 1);
    }
    std::array<StoredRecentEntry, RECENT_COUNT> recent;
    for (auto& e : recent) e = {"Kilometre per hour", "Mile per hour", 7, 0};
    WriteRecentEntries(store, recent);
    for (IntSetting s : {IntSetting::X, IntSetting::Y, IntSetting::H, IntSetting::SetTimeZone,
                         IntSetting::TimeOffsetOn, IntSetting::OffsetToGMT}) {
      WriteSetting(store, s, 100);
    }
    // A file written a moment ago is read again at every read (its times
    // could not tell a change made within the same tick); the program's file
    // is older than that.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
  }
  std::filesystem::path Path() const { return folder_ / "TOLVAN.INI"; }

 private:
  test::TempFolder folder_;
};

void BM_ReadOneKey(benchmark::State& state) {
  TypicalFile f;
  ProfileStore store(f.Path());
  for (auto _ : state) benchmark::DoNotOptimize(ReadSetting(store, IntSetting::OffsetToGMT));
}
BENCHMARK(BM_ReadOneKey);

// What the main window reads when it starts.
void BM_StartUpReads(benchmark::State& state) {
  TypicalFile f;
  ProfileStore store(f.Path());
  for (auto _ : state) {
    for (const IntSettingInfo& info : IntSettings()) {
      benchmark::DoNotOptimize(ReadSetting(store, info.id));
    }
    benchmark::DoNotOptimize(ReadStartUserLevel(store));
    benchmark::DoNotOptimize(ReadRecentEntries(store));
    benchmark::DoNotOptimize(ReadViewFrom(store, 7));
    benchmark::DoNotOptimize(ReadViewTo(store, 7));
  }
}
BENCHMARK(BM_StartUpReads)->Unit(benchmark::kMicrosecond);

void BM_WriteOneKeyDurably(benchmark::State& state) {
  TypicalFile f;
  ProfileStore store(f.Path());
  int v = 0;
  for (auto _ : state) WriteSetting(store, IntSetting::X, ++v & 1023);
}
BENCHMARK(BM_WriteOneKeyDurably)->Unit(benchmark::kMicrosecond);

// The recently used entries at close: twenty keys in one replacement.
void BM_WriteRecentEntries(benchmark::State& state) {
  TypicalFile f;
  ProfileStore store(f.Path());
  std::array<StoredRecentEntry, RECENT_COUNT> recent;
  for (auto& e : recent) e = {"Metre", "Foot", 1, 0};
  for (auto _ : state) WriteRecentEntries(store, recent);
}
BENCHMARK(BM_WriteRecentEntries)->Unit(benchmark::kMicrosecond);

// What a close writes: its twelve keys, the selection and the recent list,
// changed, in one durable replacement.
void BM_CloseWritesOnce(benchmark::State& state) {
  TypicalFile f;
  ProfileStore store(f.Path());
  std::array<StoredRecentEntry, RECENT_COUNT> recent;
  int v = 0;
  for (auto _ : state) {
    ++v;
    ProfileStore::Batch once(store);
    for (IntSetting s :
         {IntSetting::AlwaysOnTop, IntSetting::Calculator, IntSetting::CurrentCategory,
          IntSetting::UserLevel, IntSetting::CurrencyDec, IntSetting::CurrencyZero,
          IntSetting::GeneralDec, IntSetting::GeneralZero, IntSetting::Edit, IntSetting::X,
          IntSetting::Y, IntSetting::H}) {
      WriteSetting(store, s, v & 1);
    }
    WriteViewSelectionLater(store, 1, "Metre", v & 1 ? "Foot" : "Inch", 0);
    for (auto& e : recent) e = {"Metre", v & 1 ? "Foot" : "Inch", 1, 0};
    WriteRecentEntries(store, recent);
  }
}
BENCHMARK(BM_CloseWritesOnce)->Unit(benchmark::kMicrosecond);

// The in-memory rules alone, without the file system.
void BM_FindValueInText(benchmark::State& state) {
  TypicalFile f;
  std::string text;
  ReadWholeFile(f.Path(), text);
  std::string_view value;
  for (auto _ : state) {
    benchmark::DoNotOptimize(profile_text::FindValue(text, "MostRecentlyUsed", "Use5", value));
  }
}
BENCHMARK(BM_FindValueInText);

}  // namespace
