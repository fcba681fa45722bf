// SPDX-License-Identifier: GPL-3.0-or-later
// Dates of the rate files and the moments of the World Time update.
#include "core/current_data/calendar.h"

#include <gtest/gtest.h>

namespace tolvan {
namespace {

// 2026-07-15 12:00 UTC.
constexpr UtcSeconds JULY_15_NOON = 1784116800;

// Several spellings of one instant must give the same number: 14:00 at +02:00, 07:00 at -05 and
// 17:45 at +05:45 are all 12:00 UTC. The fraction .250 is accepted but dropped, as the result is
// whole seconds.
TEST(Calendar, MomentsWithTheirZones) {
  struct Case {
    const char* text;
    std::optional<UtcSeconds> want;
  };
  const Case cases[] = {
      {"2026-07-15T12:00:00Z", JULY_15_NOON},
      {"2026-07-15T12:00Z", JULY_15_NOON},
      {"2026-07-15t12:00:00z", JULY_15_NOON},
      {"2026-07-15T14:00:00+02:00", JULY_15_NOON},
      {"2026-07-15T14:00+0200", JULY_15_NOON},
      {"2026-07-15T07:00-05", JULY_15_NOON},
      {"2026-07-15T17:45:00.250+05:45", JULY_15_NOON},
      {"2026-07-15T12:00:59Z", JULY_15_NOON + 59},
      {"1970-01-01T00:00:00Z", 0},
      {"1969-12-31T23:00:00Z", -3600},
      {"2024-02-29T00:00:00Z", 1709164800},
      // Refused: no zone, not a date or time, out of range, trailing text.
      {"2026-07-15T12:00:00", std::nullopt},
      {"2026-07-15 12:00:00Z", std::nullopt},
      {"2026-07-15", std::nullopt},
      {"2025-02-29T00:00:00Z", std::nullopt},
      {"2026-13-01T00:00:00Z", std::nullopt},
      {"2026-07-15T24:00:00Z", std::nullopt},
      {"2026-07-15T12:60:00Z", std::nullopt},
      {"2026-07-15T12:00:00+24:00", std::nullopt},
      {"2026-07-15T12:00:00Zulu", std::nullopt},
      {"2026-07-15T12:00:00.Z", std::nullopt},
      {"now", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseMoment(c.text), c.want) << c.text;
  }
  EXPECT_EQ(MomentText(JULY_15_NOON), "2026-07-15 12:00 UTC");
  // Moments before 1970 must round down to their day: -60 is the last minute of 31 December 1969,
  // while division towards zero would put it on 1 January.
  EXPECT_EQ(MomentText(-60), "1969-12-31 23:59 UTC");
}

TEST(Calendar, IsoAndLongDates) {
  EXPECT_EQ(ParseIsoDate("2026-07-15"), (CivilDate{2026, 7, 15}));
  EXPECT_EQ(ParseLongDate("15 July 2026"), (CivilDate{2026, 7, 15}));
  EXPECT_EQ(ParseLongDate("  4   january 1999 "), (CivilDate{1999, 1, 4}));
  // Month and day need two digits each, and a well-formed year of 0999 is refused too.
  for (const char* bad : {"2026-7-15", "2026-07-32", "26-07-15", "2026-07-15x", "0999-01-01"})
    EXPECT_FALSE(ParseIsoDate(bad)) << bad;
  // Month names must be written in full, and the day must exist in its month: June has 30.
  for (const char* bad : {"15 Jul 2026", "31 June 2026", "15 July", "July 15 2026",
                          "15 July 2026 x", "150 July 2026"})
    EXPECT_FALSE(ParseLongDate(bad)) << bad;
  EXPECT_EQ(LongDateText({2026, 7, 15}), "15 July 2026");
  // Every day of four centuries goes there and back.
  for (long long d = DaysFromCivil({1900, 1, 1}); d < DaysFromCivil({2300, 1, 1}); ++d) {
    // The loop covers 146,097 days; ASSERT stops at the first mismatch instead of reporting each
    // one.
    ASSERT_EQ(DaysFromCivil(CivilFromDays(d)), d);
  }
  // 2000 divides by 400 and has a 29 February, so the gap is two days; 1900 divides by 100 but not
  // by 400, so there it is one.
  EXPECT_EQ(DaysFromCivil({2000, 3, 1}) - DaysFromCivil({2000, 2, 28}), 2);
  EXPECT_EQ(DaysFromCivil({1900, 3, 1}) - DaysFromCivil({1900, 2, 28}), 1);
}

}  // namespace
}  // namespace tolvan
