// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Euro reference rates as the central banks publish them: for a date, units
// of each currency per euro. The CSV forms are read here; the XML form by
// the platform layer's reader, with the same checks (IsCurrencyCode,
// ReadRate) and the same result.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/current_data/calendar.h"
#include "core/data/extended.h"

namespace tolvan {

struct CurrencyRate {
  std::string code;
  std::optional<Extended> rate;  // nothing: the file has no rate for it ("N/A")
};

struct RateSet {
  CivilDate date;
  std::vector<CurrencyRate> rates;  // in the file's order
};

// Either the rates of the newest date of a file, or what is wrong with the
// file ("line 4, JPY: ..."); a file with anything wrong gives no rates.
struct RateRead {
  std::optional<RateSet> rates;
  std::string error;
};

// Three capital letters.
bool IsCurrencyCode(std::string_view text);
// A positive decimal number written as digits with an optional point and
// fraction (blanks around it allowed); nothing for anything else, 0 included.
std::optional<Extended> ReadRate(std::string_view text);

// The daily CSV (a header "Date, USD, JPY, ..., " and one row dated like
// "15 July 2026") and the history CSV ("Date,USD,...", ISO dates, many
// rows, "N/A" where a currency has no rate). Every row is checked; the
// newest date's row is the result.
RateRead ReadRateCsv(std::string_view text);

// True when the text (after a byte-order mark and blanks) starts with "<".
bool LooksLikeXml(std::string_view text);

}  // namespace tolvan
