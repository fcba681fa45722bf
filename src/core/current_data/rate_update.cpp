// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/current_data/rate_update.h"

#include "core/data/data_file.h"
#include "core/settings/profile_store.h"
#include "core/settings/setting_keys.h"
#include "core/settings/user_levels.h"

namespace tolvan {

// Ties the applying of rates to the data file and the settings. ApplyRatesAndSave changes the data
// in memory, saves it once, and only then records the rates' date, which StoredRatesDate and
// RatesDateNote read back.
std::optional<CivilDate> StoredRatesDate(const ProfileStore& settings) {
  return ParseIsoDate(ReadSetting(settings, TextSetting::RatesDate));
}

bool StoreRatesDate(ProfileStore& settings, const CivilDate& date) {
  return WriteSetting(settings, TextSetting::RatesDate, IsoDateText(date));
}

std::string RatesDateNote(const ProfileStore& settings) {
  const std::optional<CivilDate> date = StoredRatesDate(settings);
  return date ? "Rates of " + LongDateText(*date) + "." : std::string();
}

RatesApplied ApplyRatesAndSave(ConversionData& data, DataFile& file, ProfileStore& settings,
                               const RateSet& rates, const CurrencyTable& table, int countryCode) {
  RatesApplied applied;
  applied.report = ApplyRates(data, rates, table, countryCode, NewUnitMask(settings));
  // With no rate set, the file and the stored date stay untouched, and `saved` keeps its default
  // of true.
  if (applied.report.set == 0) return applied;
  applied.saved = file.SaveConversionData(data);
  // The date is stored only after a successful save, so it does not claim rates that the data file
  // lacks.
  if (applied.saved) StoreRatesDate(settings, rates.date);
  return applied;
}

std::string RateFetchFailureText(std::string_view url, std::string_view reason) {
  std::string detail(reason);
  if (!detail.empty() && detail[0] >= 'a' && detail[0] <= 'z') detail[0] -= 'a' - 'A';
  return "The exchange rates could not be fetched from\r\n" + std::string(url) + "\r\n" + detail +
         ".\r\nNothing has been changed.";
}

}  // namespace tolvan
