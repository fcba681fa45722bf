// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Setting a file's euro reference rates in Currency & Commodities: the unit
// of each code the currency table knows gets its record to "Euro" set to
// the rate (the unit and the record are made when missing), through the
// table operations and their capacities.
#include <filesystem>
#include <string>
#include <vector>

#include "core/current_data/rate_set.h"
#include "core/current_data/shipped_tables.h"
#include "core/data/conversion_data.h"

namespace tolvan {

inline constexpr const char* EURO_UNIT = "Euro";

struct RateReport {
  CivilDate date;
  int set = 0;                         // rates set, new ones included
  std::vector<std::string> created;    // units made for their first rate
  std::vector<std::string> unknown;    // codes with a rate that the table does not know
  std::vector<std::string> fixedKept;  // codes whose rate is fixed by law: kept
  std::vector<std::string> noRate;     // known codes the file has no rate for on that date
  std::vector<std::string> noRoom;     // units that did not fit into the tables
};

// Sets every rate of `rates` as above: an existing record linking the unit
// and "Euro" (the first, either way round) gets rate and offset 0 so that
// 1 Euro = rate units; otherwise AddConversion("Euro", unit, rate) with
// `newUnitMask` for the units it makes. A record that does not fit (799
// conversions, 1,927 units) is named in noRoom; the rest is set.
RateReport ApplyRates(ConversionData& data, const RateSet& rates, const CurrencyTable& table,
                      int countryCode, LevelMask newUnitMask);

// What was set, for a message box (lines separated by "\r\n").
std::string RateReportText(const RateReport& report);
// A file that could not be used, with what is wrong with it.
std::string RateFailureText(const std::filesystem::path& file, const std::string& error);

}  // namespace tolvan
