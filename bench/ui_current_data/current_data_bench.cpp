// SPDX-License-Identifier: GPL-3.0-or-later
// What the World Time and exchange-rate commands cost: reading a history
// CSV of many years, a daily XML file, setting a day's rates, and bringing
// the default data's World Time up to date through the system's time-zone
// database (what FollowDaylightSaving adds to every start).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <regex>

#include "core/current_data/rate_apply.h"
#include "core/current_data/world_time_update.h"
#include "qt/current_data/qt_time_zones.h"
#include "qt/current_data/rate_file.h"
#include "tests/support/test_support.h"

namespace tolvan {
namespace {

// Times rate reading, rate applying and the World Time update on data prepared before the loop.
// The rate texts are generated in memory, so reading them involves no disk, while the currency
// table, the zone table and the World Time records come from this folder, which the build must
// define. Both benchmarks that change tables give each pass a fresh set, since a second run over
// updated tables could do different work.
const std::filesystem::path DATASET = TOLVAN_DATASET_DIR;
constexpr const char* CODES[] = {"USD", "JPY", "BGN", "CYP", "CZK", "DKK", "EEK", "GBP", "HUF",
                                 "LTL", "LVL", "MTL", "PLN", "ROL", "RON", "SEK", "SIT", "SKK",
                                 "CHF", "ISK", "NOK", "HRK", "RUB", "TRL", "TRY", "AUD", "BRL",
                                 "CAD", "CNY", "HKD", "IDR", "ILS", "INR", "KRW", "MXN", "MYR",
                                 "NZD", "PHP", "SGD", "THB", "ZAR"};

// Working days of 1999 to 2026 (about 7,300 rows of 41 currencies, a few
// megabytes), newest first, with N/A where a currency has no rate.
std::string HistoryCsv() {
  std::string text = "Date";
  for (const char* c : CODES) text += std::string(",") + c;
  // Header and rows all end in a comma, so a line splits into 43 fields: the date, 41 currencies
  // and an empty last one.
  text += ",\n";
  char buffer[32];
  for (long long day = DaysFromCivil({2026, 7, 15}); day >= DaysFromCivil({1999, 1, 4}); --day) {
    if ((day + 4) % 7 >= 5) continue;  // Saturday and Sunday
    const CivilDate d = CivilFromDays(day);
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", d.year, d.month, d.day);
    text += buffer;
    for (std::size_t k = 0; k < std::size(CODES); ++k) {
      // The gap moves one column from one day to the next. With day % 5 == 2 it falls on k = 3, 8,
      // 13 and so on up to 38, eight cells of the 41.
      if ((day + k) % 5 == 0) {
        text += ",N/A";
      } else {
        // The remainder runs from 0 to 996, so rates lie between 1.0000 and 997.0000 and are never
        // zero; the longest text, nine characters, fits the buffer.
        std::snprintf(buffer, sizeof buffer, ",%.4f", 1.0 + static_cast<double>((day + k) % 997));
        text += buffer;
      }
    }
    text += ",\n";
  }
  return text;
}

std::string DailyXml() {
  std::string text =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gesmes:Envelope "
      "xmlns:gesmes=\"http://www.gesmes.org/xml/2002-08-01\" "
      "xmlns=\"http://www.ecb.int/vocabulary/2002-08-01/eurofxref\">\n<Cube>\n<Cube "
      "time='2026-07-15'>\n";
  for (const char* c : CODES) text += std::string("<Cube currency='") + c + "' rate='1.2345'/>\n";
  return text + "</Cube>\n</Cube>\n</gesmes:Envelope>\n";
}

void BM_ReadHistoryCsv(benchmark::State& state) {
  const std::string text = HistoryCsv();
  for (auto _ : state) benchmark::DoNotOptimize(ReadRateText(text));
  // The signed iteration count times the unsigned size gives an unsigned product, hence the cast
  // to the signed type the library takes.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadHistoryCsv)->Unit(benchmark::kMillisecond);

void BM_ReadDailyXml(benchmark::State& state) {
  const std::string text = DailyXml();
  for (auto _ : state) benchmark::DoNotOptimize(ReadRateText(text));
}
BENCHMARK(BM_ReadDailyXml)->Unit(benchmark::kMicrosecond);

void BM_ApplyADaysRates(benchmark::State& state) {
  const auto table = LoadCurrencyTable(DATASET / CURRENCY_TABLE_FILE);
  const RateRead read = ReadRateText(DailyXml());
  ConversionData data;
  for (auto _ : state) {
    state.PauseTiming();
    // Clearing also destroys the tables filled by the pass before, so it is done with the clock
    // stopped.
    data = ConversionData();
    state.ResumeTiming();
    benchmark::DoNotOptimize(ApplyRates(data, *read.rates, *table.table, 44, 15));
  }
}
BENCHMARK(BM_ApplyADaysRates)->Unit(benchmark::kMicrosecond);

// The default data's World Time records (world_time.tvl).
ConversionData DefaultWorldTime() {
  ConversionData data;
  const std::string text = test::ReadText(DATASET / "world_time.tvl");
  // Captures two non-empty quoted names and a signed whole number, so "A","B",-300 gives A, B and
  // -300. Text between matches is skipped. The pattern is static because compiling a regex is
  // slow.
  static const std::regex record("\"([^\"]+)\",\"([^\"]+)\",(-?[0-9]+)");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), record);
       it != std::sregex_iterator(); ++it) {
    data[WORLD_TIME].conversions.push_back(
        MakeConversion((*it)[1].str(), (*it)[2].str(), 1, std::stoi((*it)[3].str())));
  }
  return data;
}

void BM_UpdateDefaultWorldTimeThroughTheSystemsZones(benchmark::State& state) {
  const auto table = LoadZoneTable(DATASET / ZONE_TABLE_FILE);
  const ConversionData fresh = DefaultWorldTime();
  QtTimeZones zones;
  for (auto _ : state) {
    // The copy is inside the timed part, so its cost is included in the result.
    ConversionData data = fresh;
    benchmark::DoNotOptimize(UpdateWorldTime(data, *table.table, zones, zones.Now()));
  }
}
BENCHMARK(BM_UpdateDefaultWorldTimeThroughTheSystemsZones)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tolvan
