// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// When the euro reference rates are new, and when the automatic update
// looks for them.
//
// The publisher sets the rates once on each of its working days, at about
// 16:00 in Frankfurt (Central European Time, summer time in summer). Its
// working days are Monday to Friday except the TARGET holidays: New Year's
// Day, Good Friday, Easter Monday, 1 May, 25 and 26 December. Rates dated
// before the last such day whose 16:00 has passed are stale. A day the
// publisher skips for another reason only makes the update try again later.
#include <cstdint>
#include <optional>

#include "core/current_data/calendar.h"
#include "core/current_data/time_zones.h"

namespace tolvan {

// Easter Sunday of a year of the Gregorian calendar.
CivilDate EasterSunday(int year);
// 0 Sunday, 1 Monday … 6 Saturday.
int Weekday(const CivilDate& date);
bool IsTargetHoliday(const CivilDate& date);
bool IsPublicationDay(const CivilDate& date);

// Minutes east of UTC of Frankfurt's time at a moment: 60, or 120 from the
// last Sunday of March 01:00 UTC to the last Sunday of October 01:00 UTC.
int FrankfurtOffset(UtcSeconds moment);
// The publication hour, Frankfurt time.
inline constexpr int PUBLICATION_HOUR = 16;

// The newest day whose rates are out at the moment.
CivilDate LastPublicationDay(UtcSeconds now);
// True when there are newer rates than those of `stored` (none stored: true).
bool RatesStale(const std::optional<CivilDate>& stored, UtcSeconds now);

// When the automatic update looks again: every few hours while the rates
// are current; after a try, never again within 30 minutes, and after each
// failure twice as long as after the one before, up to 4 hours. A network
// that comes back shortens the wait to the 30 minutes again.
class RateUpdateSchedule {
 public:
  static constexpr std::int64_t CHECK_PERIOD = 3 * 3600;
  static constexpr std::int64_t SHORTEST_WAIT = 30 * 60;
  static constexpr std::int64_t LONGEST_WAIT = 4 * 3600;

  // True when a fetch may start at `now`.
  bool MayTry(UtcSeconds now) const;
  // A fetch started at `at` ended; a failure doubles the wait.
  void Tried(UtcSeconds at, bool succeeded);
  // The system says the network is back.
  void NetworkBack() { wait_ = SHORTEST_WAIT; }
  // Seconds from `now` to the next look: the time a try must still wait
  // when the rates are stale, else CHECK_PERIOD. At least 1.
  std::int64_t SecondsToNextLook(UtcSeconds now, bool stale) const;

  std::int64_t Wait() const { return wait_; }
  int Failures() const { return failures_; }

 private:
  std::optional<UtcSeconds> lastTry_;
  std::int64_t wait_ = SHORTEST_WAIT;
  int failures_ = 0;
};

}  // namespace tolvan
