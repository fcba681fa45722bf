// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/current_data/rate_schedule.h"

#include <algorithm>

namespace tolvan {
namespace {

// Works out which day's rates should be out at a given moment and when the next fetch may start.
// LastPublicationDay shifts the moment to Frankfurt time and steps back to a day that
// IsPublicationDay accepts; RatesStale compares the stored date with it. RateUpdateSchedule keeps
// the last try and the current wait, so its caller has to report a finished fetch to Tried before
// MayTry and SecondsToNextLook can take it into account.
constexpr std::int64_t DAY = 86400;

// Rounds down where plain division rounds toward zero: second -1 belongs to day -1, not day 0.
long long FloorDiv(long long a, long long b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

// The last Sunday of a month, 01:00 UTC, as a moment.
UtcSeconds LastSundayOneUtc(int year, int month, int lastDay) {
  const CivilDate last{year, month, lastDay};
  // Sunday is 0, so the weekday is also the number of days back to Sunday: 31 March 2026 is a
  // Tuesday, and 31 - 2 = 29.
  const long long day = DaysFromCivil(last) - Weekday(last);
  return day * DAY + 3600;
}

CivilDate DayBefore(const CivilDate& date) { return CivilFromDays(DaysFromCivil(date) - 1); }

}  // namespace

// The anonymous Gregorian algorithm (Meeus/Jones/Butcher).
CivilDate EasterSunday(int year) {
  const int a = year % 19;
  const int b = year / 100;
  const int c = year % 100;
  const int d = b / 4;
  const int e = b % 4;
  const int f = (b + 8) / 25;
  const int g = (b - f + 1) / 3;
  const int h = (19 * a + b - d - g + 15) % 30;
  const int i = c / 4;
  const int k = c % 4;
  const int l = (32 + 2 * e + 2 * i - h - k) % 7;
  const int m = (a + 11 * h + 22 * l) / 451;
  const int month = (h + l - 7 * m + 114) / 31;
  const int day = (h + l - 7 * m + 114) % 31 + 1;
  return {year, month, day};
}

int Weekday(const CivilDate& date) {
  // 1970-01-01 was a Thursday.
  return static_cast<int>(((DaysFromCivil(date) + 4) % 7 + 7) % 7);
}

bool IsTargetHoliday(const CivilDate& date) {
  const int m = date.month;
  const int d = date.day;
  if ((m == 1 && d == 1) || (m == 5 && d == 1) || (m == 12 && (d == 25 || d == 26))) return true;
  const long long easter = DaysFromCivil(EasterSunday(date.year));
  const long long day = DaysFromCivil(date);
  return day == easter - 2 || day == easter + 1;
}

bool IsPublicationDay(const CivilDate& date) {
  const int w = Weekday(date);
  return w != 0 && w != 6 && !IsTargetHoliday(date);
}

int FrankfurtOffset(UtcSeconds moment) {
  const int year = CivilFromDays(FloorDiv(moment, DAY)).year;
  const UtcSeconds summerFrom = LastSundayOneUtc(year, 3, 31);
  const UtcSeconds summerTo = LastSundayOneUtc(year, 10, 31);
  return moment >= summerFrom && moment < summerTo ? 120 : 60;
}

CivilDate LastPublicationDay(UtcSeconds now) {
  const UtcSeconds local = now + FrankfurtOffset(now) * 60;
  const long long dayNumber = FloorDiv(local, DAY);
  const CivilDate today = CivilFromDays(dayNumber);
  const bool outToday = local - dayNumber * DAY >= PUBLICATION_HOUR * 3600;
  // At 16:00 sharp today already counts. On Easter Monday, 6 April 2026, the search passes the
  // weekend and Good Friday and ends at Thursday, 2 April.
  CivilDate day = IsPublicationDay(today) && outToday ? today : DayBefore(today);
  while (!IsPublicationDay(day)) day = DayBefore(day);
  return day;
}

bool RatesStale(const std::optional<CivilDate>& stored, UtcSeconds now) {
  return !stored || *stored < LastPublicationDay(now);
}

bool RateUpdateSchedule::MayTry(UtcSeconds now) const {
  return !lastTry_ || now >= *lastTry_ + wait_;
}

// Without a NetworkBack between them, failures in a row give waits of 30 minutes, then 1, 2 and 4
// hours, where it stays. A success starts a wait of 30 minutes too, since lastTry_ is set either
// way.
void RateUpdateSchedule::Tried(UtcSeconds at, bool succeeded) {
  if (succeeded) {
    failures_ = 0;
    wait_ = SHORTEST_WAIT;
  } else {
    // The first failure waits the shortest time, each later one twice as long.
    if (failures_ > 0) wait_ = std::min(wait_ * 2, LONGEST_WAIT);
    ++failures_;
  }
  lastTry_ = at;
}

std::int64_t RateUpdateSchedule::SecondsToNextLook(UtcSeconds now, bool stale) const {
  if (!stale) return CHECK_PERIOD;
  if (MayTry(now)) return 1;
  // lastTry_ holds a value here, as MayTry is true without one.
  return std::max<std::int64_t>(1, *lastTry_ + wait_ - now);
}

}  // namespace tolvan
