// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every command that sets exchange rates shares: the date of the rates
// set last (RatesDate in the settings), setting a read file's rates and
// saving them once, and the messages of a download that brought none.
#include <optional>
#include <string>
#include <string_view>

#include "core/current_data/rate_apply.h"

namespace tolvan {

class DataFile;
class ProfileStore;

// The date of the rates set last, as stored; nothing when none is stored or
// the stored text is not an ISO date.
std::optional<CivilDate> StoredRatesDate(const ProfileStore& settings);
bool StoreRatesDate(ProfileStore& settings, const CivilDate& date);
// "Rates of 15 July 2026." for the status line and the reports; empty when
// no date is stored.
std::string RatesDateNote(const ProfileStore& settings);

struct RatesApplied {
  RateReport report;
  bool saved = true;  // false: the save failed and the user has been told
};

// Sets the rates as Import Exchange Rates does (ApplyRates, with the levels
// the settings give new units), saves the data file once when any rate was
// set, and then stores the rates' own date as RatesDate.
RatesApplied ApplyRatesAndSave(ConversionData& data, DataFile& file, ProfileStore& settings,
                               const RateSet& rates, const CurrencyTable& table, int countryCode);

// A download that failed: the address and the reason (one line).
std::string RateFetchFailureText(std::string_view url, std::string_view reason);

}  // namespace tolvan
