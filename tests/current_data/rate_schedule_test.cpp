// SPDX-License-Identifier: GPL-3.0-or-later
// When the publisher's rates are new, and when the automatic update looks
// for them: working days, TARGET holidays, 16:00 in Frankfurt in winter and
// summer, and the back-off after failures.
#include "core/current_data/rate_schedule.h"

#include <gtest/gtest.h>

namespace tolvan {
namespace {

UtcSeconds At(const char* moment) { return *ParseMoment(moment); }
CivilDate Day(const char* iso) { return *ParseIsoDate(iso); }

TEST(RateSchedule, EasterAndTheTargetHolidays) {
  const std::pair<int, const char*> easters[] = {
      {2000, "2000-04-23"}, {2019, "2019-04-21"}, {2024, "2024-03-31"}, {2025, "2025-04-20"},
      {2026, "2026-04-05"}, {2027, "2027-03-28"}, {2038, "2038-04-25"}};
  for (const auto& [year, date] : easters) EXPECT_EQ(EasterSunday(year), Day(date)) << year;

  const std::pair<const char*, bool> days[] = {
      {"2026-01-01", false},  // New Year's Day, a Thursday
      {"2026-01-02", true},  {"2026-04-02", true},  {"2026-04-03", false},  // Good Friday
      {"2026-04-06", false},                                                // Easter Monday
      {"2026-04-07", true},  {"2026-05-01", false}, {"2026-05-04", true},
      {"2026-12-24", true},  {"2026-12-25", false}, {"2026-12-28", true},
      {"2026-12-31", true},  {"2027-12-27", true},  // 26 December is a Sunday then
      {"2026-07-18", false},                        // a Saturday
      {"2026-07-19", false},                        // a Sunday
      {"2026-07-15", true},
  };
  for (const auto& [date, working] : days) EXPECT_EQ(IsPublicationDay(Day(date)), working) << date;
  EXPECT_EQ(Weekday(Day("2026-07-15")), 3);
  EXPECT_EQ(Weekday(Day("1970-01-01")), 4);
  EXPECT_EQ(Weekday(Day("1969-12-28")), 0);
}

TEST(RateSchedule, FrankfurtKeepsSummerTimeFromMarchToOctober) {
  EXPECT_EQ(FrankfurtOffset(At("2026-03-29T00:59:59Z")), 60);
  EXPECT_EQ(FrankfurtOffset(At("2026-03-29T01:00:00Z")), 120);
  EXPECT_EQ(FrankfurtOffset(At("2026-10-25T00:59:59Z")), 120);
  EXPECT_EQ(FrankfurtOffset(At("2026-10-25T01:00:00Z")), 60);
  EXPECT_EQ(FrankfurtOffset(At("2026-07-15T12:00:00Z")), 120);
  EXPECT_EQ(FrankfurtOffset(At("2026-01-15T12:00:00Z")), 60);
}

TEST(RateSchedule, TheLastPublicationDay) {
  const std::pair<const char*, const char*> cases[] = {
      // 16:00 in summer is 14:00 UTC, in winter 15:00 UTC.
      {"2026-07-15T13:59:59Z", "2026-07-14"},
      {"2026-07-15T14:00:00Z", "2026-07-15"},
      {"2026-01-15T14:59:59Z", "2026-01-14"},
      {"2026-01-15T15:00:00Z", "2026-01-15"},
      // After midnight in Frankfurt, still before midnight UTC.
      {"2026-07-15T22:30:00Z", "2026-07-15"},
      // Weekends and holidays go back to the working day before.
      {"2026-07-18T10:00:00Z", "2026-07-17"},
      {"2026-07-20T08:00:00Z", "2026-07-17"},
      {"2026-07-20T14:00:00Z", "2026-07-20"},
      {"2026-04-07T10:00:00Z", "2026-04-02"},
      {"2026-12-28T10:00:00Z", "2026-12-24"},
      {"2027-01-04T10:00:00Z", "2026-12-31"},
      {"2027-01-01T18:00:00Z", "2026-12-31"},
  };
  for (const auto& [now, day] : cases) {
    EXPECT_EQ(LastPublicationDay(At(now)), Day(day)) << now;
  }
}

TEST(RateSchedule, StaleWhenOlderThanTheLastPublicationDay) {
  const UtcSeconds friday = At("2026-07-17T15:00:00Z");
  EXPECT_TRUE(RatesStale(std::nullopt, friday));
  EXPECT_TRUE(RatesStale(Day("2026-07-16"), friday));
  EXPECT_FALSE(RatesStale(Day("2026-07-17"), friday));
  EXPECT_FALSE(RatesStale(Day("2026-07-18"), friday));  // a clock behind the publisher's
  // Friday's rates stay current over the weekend, until Monday 16:00.
  EXPECT_FALSE(RatesStale(Day("2026-07-17"), At("2026-07-20T13:59:00Z")));
  EXPECT_TRUE(RatesStale(Day("2026-07-17"), At("2026-07-20T14:00:00Z")));
}

TEST(RateSchedule, TriesBackOffAfterFailuresAndNeverComeWithinHalfAnHour) {
  RateUpdateSchedule s;
  const UtcSeconds t = At("2026-07-15T15:00:00Z");
  constexpr std::int64_t MIN = 60;
  EXPECT_TRUE(s.MayTry(t));
  EXPECT_EQ(s.SecondsToNextLook(t, true), 1);
  EXPECT_EQ(s.SecondsToNextLook(t, false), 3 * 3600);

  // The waits after each failure in a row, each try as soon as allowed.
  UtcSeconds last = t;
  for (std::int64_t wait : {30 * MIN, 60 * MIN, 120 * MIN, 240 * MIN, 240 * MIN}) {
    s.Tried(last, false);
    EXPECT_FALSE(s.MayTry(last + wait - 1)) << wait;
    EXPECT_TRUE(s.MayTry(last + wait)) << wait;
    EXPECT_EQ(s.SecondsToNextLook(last + 10 * MIN, true), wait - 10 * MIN);
    EXPECT_EQ(s.SecondsToNextLook(last + 10 * MIN, false), 3 * 3600);
    last += wait;
  }
  last -= 240 * MIN;  // the fifth try
  EXPECT_EQ(s.Failures(), 5);
  // The network back: the shortest wait again, counted from the last try.
  s.NetworkBack();
  EXPECT_FALSE(s.MayTry(last + 29 * MIN));
  EXPECT_TRUE(s.MayTry(last + 30 * MIN));
  // A success starts again from the shortest wait; still not twice within
  // half an hour (the publisher may not have set the day's rates yet).
  last += 30 * MIN;
  s.Tried(last, true);
  EXPECT_EQ(s.Failures(), 0);
  EXPECT_FALSE(s.MayTry(last + 29 * MIN));
  EXPECT_TRUE(s.MayTry(last + 30 * MIN));
  s.Tried(last + 30 * MIN, false);
  EXPECT_EQ(s.Wait(), 30 * MIN);
}

}  // namespace
}  // namespace tolvan
