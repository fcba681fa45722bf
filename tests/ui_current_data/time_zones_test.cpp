// SPDX-License-Identifier: GPL-3.0-or-later
// The system's time-zone database through QTimeZone (tzdata), and World
// Time of the default data brought up to date with it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>

#include "core/current_data/calendar.h"
#include "core/current_data/world_time_update.h"
#include "qt/current_data/qt_time_zones.h"
#include "tests/support/test_support.h"

namespace tolvan {
namespace {

// Checks the offsets that QtTimeZones gives, in minutes from UTC, and then what UpdateWorldTime
// makes of them in the World Time records. One moment in January and one in July stand for the two
// halves of the year, so that summer time is met both north and south of the equator. The zone
// table of the data folder links the two parts: its zones must be known to the system, and the
// update takes the offsets of its places from them.
const UtcSeconds JANUARY = *ParseMoment("2026-01-15T12:00:00Z");
const UtcSeconds JULY = *ParseMoment("2026-07-15T12:00:00Z");
const std::filesystem::path DATASET = TOLVAN_DATASET_DIR;

TEST(SystemTimeZones, OffsetsWithAndWithoutSummerTime) {
  struct Case {
    const char* zone;
    int january;
    int july;
  };
  // Minutes east of UTC: 330 is 5 hours 30, and -210 is 3 hours 30 behind. In the south the larger
  // value is January's, and Lord Howe moves by only half an hour, 660 to 630.
  const Case cases[] = {
      {"Europe/London", 0, 60},          {"America/New_York", -300, -240},
      {"Australia/Sydney", 660, 600},    {"Asia/Tokyo", 540, 540},
      {"Asia/Kolkata", 330, 330},        {"Asia/Kathmandu", 345, 345},
      {"Australia/Lord_Howe", 660, 630}, {"America/St_Johns", -210, -150},
      {"Pacific/Kiritimati", 840, 840},  {"Europe/Kyiv", 120, 180},
  };
  QtTimeZones zones;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zone);
    EXPECT_EQ(zones.ZoneOffset(c.zone, JANUARY), c.january);
    EXPECT_EQ(zones.ZoneOffset(c.zone, JULY), c.july);
  }
  // The change itself: New York moves its clocks at 2:00 local standard
  // time on 8 March 2026, 07:00 UTC.
  EXPECT_EQ(zones.ZoneOffset("America/New_York", *ParseMoment("2026-03-08T06:59:59Z")), -300);
  EXPECT_EQ(zones.ZoneOffset("America/New_York", *ParseMoment("2026-03-08T07:00:00Z")), -240);
  // A bare city name, an empty name and a path must give no offset at all, not an offset of 0,
  // which is a real answer for London in January.
  for (const char* unknown : {"Europe/Atlantis", "", "../etc/passwd", "London"})
    EXPECT_FALSE(zones.ZoneOffset(unknown, JULY)) << unknown;
}

TEST(SystemTimeZones, EveryZoneOfTheShippedTableIsKnown) {
  const auto table = LoadZoneTable(DATASET / ZONE_TABLE_FILE);
  ASSERT_TRUE(table.table) << table.error;
  QtTimeZones zones;
  for (const ZonePlace& p : *table.table) {
    // A row may name a place without a zone; there is nothing to look up for it.
    if (p.zone.empty()) continue;
    EXPECT_TRUE(zones.ZoneOffset(p.zone, JULY)) << p.place << " " << p.zone;
  }
}

TEST(SystemTimeZones, TheSystemsOwnOffset) {
  QtTimeZones zones;
  const char* old = std::getenv("TZ");
  // Copied because setenv may invalidate the text getenv points to; afterwards `old` only tells
  // whether TZ was set at all.
  const std::string saved = old ? old : "";
  // `zones` already exists when TZ changes, and the answers must follow both changes, so the
  // system's zone cannot be remembered from an earlier call.
  setenv("TZ", "Europe/Paris", 1);
  EXPECT_EQ(zones.SystemOffset(JANUARY), 60);
  EXPECT_EQ(zones.SystemOffset(JULY), 120);
  setenv("TZ", "UTC", 1);
  EXPECT_EQ(zones.SystemOffset(JULY), 0);
  // TZ belongs to the whole process, so later tests would see a value left here. A variable that
  // was unset is removed again, since an empty TZ does not mean the same as none.
  if (old) {
    setenv("TZ", saved.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  EXPECT_GT(zones.Now(), *ParseMoment("2024-01-01T00:00:00Z"));
}

// The World Time records of the default data (world_time.tvl), with a
// record of the user's own.
ConversionData DefaultWorldTime() {
  ConversionData data;
  const std::string text = test::ReadText(DATASET / "world_time.tvl");
  // Takes two quoted names and a whole number from the start of a line: "Tokyo","GMT",540 gives a
  // record from Tokyo to GMT with rate 1 and offset 540. Lines of another shape are passed over.
  static const std::regex record("^\"([^\"]+)\",\"([^\"]+)\",(-?[0-9]+)");
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    // A last line without a line break ends at the end of the text; `at` then goes one past it and
    // the loop stops.
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(at, end - at);
    std::smatch m;
    if (std::regex_search(line, m, record))
      data[WORLD_TIME].conversions.push_back(
          MakeConversion(m[1].str(), m[2].str(), 1, std::stoi(m[3].str())));
    at = end + 1;
  }
  data[WORLD_TIME].conversions.push_back(MakeConversion("Our office", "GMT", 1, 75));
  return data;
}

TEST(SystemTimeZones, DefaultWorldTimeInJanuaryAndJuly) {
  const auto table = LoadZoneTable(DATASET / ZONE_TABLE_FILE);
  ASSERT_TRUE(table.table) << table.error;
  QtTimeZones zones;
  ConversionData data = DefaultWorldTime();
  // Looks the record up at each call, so it shows the tables as the latest update left them. The
  // place must have a record to GMT, as the result is used unchecked.
  auto offset = [&](const char* place) {
    return data[WORLD_TIME].conversions[*FindConversion(data, WORLD_TIME, place, "GMT")].offset;
  };
  struct Case {
    const char* place;
    int january;
    int july;
  };
  const Case cases[] = {{"London", 0, 60},
                        {"New York", -300, -240},
                        {"Sydney", 660, 600},
                        {"Tokyo", 540, 540},
                        {"Santiago", -180, -240},
                        {"Phoenix", -420, -420},
                        // Fixed by what they are, and the user's own record.
                        {"UTC", 0, 0},
                        {"Eastern Standard Time (EST)", -300, -300},
                        {"Central European Time (CET)", 60, 60},
                        {"Baker Island", -720, -720},
                        {"Our office", 75, 75}};
  // July comes first and January works on the same tables, so offsets must be set and not added
  // up: London goes from 60 back to 0.
  UpdateWorldTime(data, *table.table, zones, JULY);
  for (const Case& c : cases) EXPECT_EQ(offset(c.place), c.july) << c.place;
  const WorldTimeReport january = UpdateWorldTime(data, *table.table, zones, JANUARY);
  for (const Case& c : cases) EXPECT_EQ(offset(c.place), c.january) << c.place;
  EXPECT_TRUE(january.unknownZones.empty());
  // The shipped offsets are standard time: in January the places of the
  // north all stand where the data has them.
  ConversionData fresh = DefaultWorldTime();
  const WorldTimeReport again = UpdateWorldTime(fresh, *table.table, zones, JANUARY);
  // A change in January can then only be a place having its summer, such as Sydney going from 600
  // to 660.
  for (const OffsetChange& c : again.changed) EXPECT_GT(c.after, c.before) << c.place;
}

}  // namespace
}  // namespace tolvan
