// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Dates and moments as the rate files and the World Time update write them:
// ISO dates (2026-07-15), long dates (15 July 2026) and ISO 8601 moments
// with a zone (2026-07-15T12:00:00Z, 2026-07-15T14:00+02:00).
#include <optional>
#include <string>
#include <string_view>

#include "core/current_data/time_zones.h"

namespace tolvan {

struct CivilDate {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31

  friend auto operator<=>(const CivilDate&, const CivilDate&) = default;
};

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar.
long long DaysFromCivil(const CivilDate& date);
CivilDate CivilFromDays(long long days);

// "YYYY-MM-DD", a real date of the years 1000..9999.
std::optional<CivilDate> ParseIsoDate(std::string_view text);
// "D Month YYYY" with the English month name ("15 July 2026"; letter case
// and the blanks between the parts are not minded).
std::optional<CivilDate> ParseLongDate(std::string_view text);
// "15 July 2026".
std::string LongDateText(const CivilDate& date);
// "2026-07-15".
std::string IsoDateText(const CivilDate& date);

// An ISO 8601 date and time that says its zone: YYYY-MM-DDTHH:MM[:SS[.fff]]
// followed by Z or an offset +HH:MM, +HHMM or +HH (or -). Nothing for
// anything else, a time without a zone included.
std::optional<UtcSeconds> ParseMoment(std::string_view text);
// "2026-07-15 12:00 UTC".
std::string MomentText(UtcSeconds moment);

}  // namespace tolvan
