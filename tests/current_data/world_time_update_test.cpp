// SPDX-License-Identifier: GPL-3.0-or-later
// World Time brought up to date: the places the zone table names, the clock
// record, and everything else left alone.
#include "core/current_data/world_time_update.h"

#include <gtest/gtest.h>

#include "core/data/table_ops.h"
#include "core/settings/profile_store.h"
#include "tests/support/fake_time_zones.h"
#include "tests/support/test_support.h"

namespace tolvan {
namespace {

// Runs UpdateWorldTime on a small hand-made World Time table with a fake zone source, at one
// moment in January and one in July. SetUp fills the records and zones afresh for each test, and
// Offset reads a stored offset back. The tests compare the stored offsets with the
// WorldTimeReport, then hand that report to WorldTimeReportText and KeepClockOffsetInSettings.
// Within a test the order of calls matters: a second update starts from the offsets the first one
// left.
constexpr UtcSeconds JANUARY = 1768478400;  // 2026-01-15 12:00 UTC
constexpr UtcSeconds JULY = 1784116800;     // 2026-07-15 12:00 UTC

class WorldTimeUpdate : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& t = data[WORLD_TIME].conversions;
    // The clock has to stay the first record: later tests reach it as conversions[0] and erase it
    // through begin().
    t.push_back(MakeConversion("<Current Time>", "GMT", 0, 0));
    t.push_back(MakeConversion("London", "GMT", 1, 0));
    t.push_back(MakeConversion("New York", "GMT", 1, -300));
    t.push_back(MakeConversion("GMT", "Sydney", 1, -600));  // stored the other way round
    t.push_back(MakeConversion("Tokyo", "GMT", 1, 540));
    t.push_back(MakeConversion("Eastern Standard Time (EST)", "GMT", 1, -300));
    t.push_back(MakeConversion("My office", "GMT", 1, 75));  // the user's own
    t.push_back(MakeConversion("London", "My office", 1, 12));
    // Summer runs 90 days either side of JULY, so JANUARY falls outside it. Of the two offsets of
    // a zone below, the first holds outside this span and the second inside: London gives 0 in
    // January and 60 in July.
    zones.summerFrom = JULY - 86400 * 90;
    zones.summerUntil = JULY + 86400 * 90;
    zones.zones = {{"Europe/London", {0, 60}},
                   {"America/New_York", {-300, -240}},
                   {"Australia/Sydney", {660, 600}},  // summer in January there
                   {"Asia/Tokyo", {540, std::nullopt}}};
    zones.systemOffset = 60;
  }
  // The pair must exist, as the lookup result is dereferenced unchecked. FindConversion matches
  // names in either order, so the sign is that of the stored record: asking for Sydney and GMT
  // would also give -600.
  Extended Offset(const char* a, const char* b) {
    return data[WORLD_TIME].conversions[*FindConversion(data, WORLD_TIME, a, b)].offset;
  }

  ConversionData data;
  FakeTimeZones zones;
  // Paris has neither a record nor a fake zone, yet must not turn up among the unknown zones: a
  // place without a record is passed over.
  const ZoneTable table = {{"London", "Europe/London"},        {"New York", "America/New_York"},
                           {"Sydney", "Australia/Sydney"},     {"Tokyo", "Asia/Tokyo"},
                           {"Paris", "Europe/Paris"},  // not in this data
                           {"Eastern Standard Time (EST)", ""}};
};

TEST_F(WorldTimeUpdate, PlacesTakeTheirZonesOffsetAtTheMoment) {
  const ConversionData before = data;
  WorldTimeReport r = UpdateWorldTime(data, table, zones, JULY);
  EXPECT_EQ(Offset("London", "GMT"), 60);
  EXPECT_EQ(Offset("New York", "GMT"), -240);
  EXPECT_EQ(Offset("GMT", "Sydney"), -600);  // Sydney = GMT + 600
  EXPECT_EQ(Offset("Tokyo", "GMT"), 540);
  // The clock moves from 0 to 60 in this run too, but it is reported apart from the places and
  // does not count here.
  ASSERT_EQ(r.changed.size(), 2u);  // London, New York
  EXPECT_EQ(r.changed[1].place, "New York");
  EXPECT_EQ(r.changed[1].before, -300);
  EXPECT_EQ(r.changed[1].after, -240);
  EXPECT_EQ(r.unchanged, 2);  // Sydney, Tokyo
  EXPECT_TRUE(r.unknownZones.empty());

  // Starts from the July offsets, so three places move: London 60 to 0, New York -240 to -300,
  // Sydney 600 to 660.
  r = UpdateWorldTime(data, table, zones, JANUARY);
  EXPECT_EQ(Offset("London", "GMT"), 0);
  EXPECT_EQ(Offset("New York", "GMT"), -300);
  EXPECT_EQ(Offset("GMT", "Sydney"), -660);
  EXPECT_EQ(Offset("Tokyo", "GMT"), 540);
  ASSERT_EQ(r.changed.size(), 3u);
  EXPECT_EQ(r.changed[2].place, "Sydney");
  EXPECT_EQ(r.changed[2].before, 600);  // as the record means it: east of GMT
  EXPECT_EQ(r.changed[2].after, 660);

  // Only offsets changed; records, rates, order and units are as before, and
  // the records of places the table does not name or keeps fixed too.
  const auto& now = data[WORLD_TIME].conversions;
  ASSERT_EQ(now.size(), before[WORLD_TIME].conversions.size());
  for (std::size_t i = 0; i < now.size(); ++i) {
    const ConversionRecord& was = before[WORLD_TIME].conversions[i];
    EXPECT_EQ(NameOf(now[i].from), NameOf(was.from));
    EXPECT_EQ(NameOf(now[i].to), NameOf(was.to));
    EXPECT_EQ(now[i].rate, was.rate);
  }
  // The same offset as New York in winter, but with no zone to follow it also stayed at -300
  // through the July run.
  EXPECT_EQ(Offset("Eastern Standard Time (EST)", "GMT"), -300);
  EXPECT_EQ(Offset("My office", "GMT"), 75);
  EXPECT_EQ(Offset("London", "My office"), 12);
}

TEST_F(WorldTimeUpdate, TheClockTakesTheSystemsOffsetNow) {
  zones.systemOffset = 60;
  // London is at 0 in January, so a clock at 60 can only have come from systemOffset.
  WorldTimeReport r = UpdateWorldTime(data, table, zones, JANUARY);
  EXPECT_TRUE(r.clockFound);
  EXPECT_EQ(r.clockOffset, 60);
  ASSERT_TRUE(r.clockChange);
  EXPECT_EQ(r.clockChange->before, 0);
  EXPECT_EQ(Offset("<Current Time>", "GMT"), 60);
  // Stored the other way round, the record still means GMT = clock − 60.
  auto& clock = data[WORLD_TIME].conversions[0];
  clock = MakeConversion("GMT", "<Current Time>", 0, -60);
  r = UpdateWorldTime(data, table, zones, JANUARY);
  // The stored -60 already means a clock 60 minutes ahead of GMT, which equals systemOffset, so
  // there is no change to report.
  EXPECT_FALSE(r.clockChange);
  zones.systemOffset = -420;
  r = UpdateWorldTime(data, table, zones, JANUARY);
  // The record holds GMT minus clock, so -420 is stored as 420, while the report gives the earlier
  // value from the clock's side, 60 and not -60.
  EXPECT_EQ(clock.offset, 420);
  EXPECT_EQ(r.clockChange->before, 60);
}

TEST_F(WorldTimeUpdate, UnknownZonesAndAMissingClockAreReported) {
  data[WORLD_TIME].conversions.erase(data[WORLD_TIME].conversions.begin());  // the clock
  zones.zones.erase("America/New_York");
  WorldTimeReport r = UpdateWorldTime(data, table, zones, JANUARY);
  EXPECT_EQ(Offset("New York", "GMT"), -300);
  EXPECT_EQ(r.unknownZones, std::vector<std::string>{"New York (America/New_York)"});
  EXPECT_FALSE(r.clockFound);
  // New York counts neither as changed nor as already right, since its zone was not found; London
  // and Tokyo are the two already right. Passing true adds the line for each changed place, which
  // the July report with false leaves out.
  EXPECT_EQ(WorldTimeReportText(r, true),
            "World Time has been brought up to date for 2026-01-15 12:00 UTC.\r\n"
            "1 place changed, 2 already right.\r\n"
            "  Sydney: 600 -> 660 minutes\r\n"
            "There is no '<Current Time>' to 'GMT' conversion; the clock is left as it is.\r\n"
            "The system's time-zone database does not know these zones; their places are left "
            "as they are:\r\n"
            "  New York (America/New_York)");
}

TEST_F(WorldTimeUpdate, ReportAndTheTimeDifferenceInTheSettings) {
  WorldTimeReport r = UpdateWorldTime(data, table, zones, JULY);
  EXPECT_EQ(WorldTimeReportText(r, false),
            "World Time has been brought up to date for 2026-07-15 12:00 UTC.\r\n"
            "2 places changed, 2 already right.\r\n"
            "The clock (<Current Time>) is now 60 minutes from GMT, was 0.");
  test::TempFolder folder;
  ProfileStore settings(folder / "TOLVAN.INI");
  settings.WriteInt("Tolvan", "OffsetToGMT", 4);
  EXPECT_TRUE(KeepClockOffsetInSettings(settings, r));
  // The default of 0 differs from the expected 1, so the value must really have been written.
  EXPECT_EQ(settings.ReadInt("Tolvan", "TimeOffsetOn", 0), 1);
  EXPECT_EQ(settings.ReadInt("Tolvan", "OffsetToGMT", 0), 60);
  // Without a clock record the settings stay as they are.
  r.clockFound = false;
  // Putting 4 back makes an unwanted write of 60 visible; having nothing to store still counts as
  // success.
  settings.WriteInt("Tolvan", "OffsetToGMT", 4);
  EXPECT_TRUE(KeepClockOffsetInSettings(settings, r));
  EXPECT_EQ(settings.ReadInt("Tolvan", "OffsetToGMT", 0), 4);
}

}  // namespace
}  // namespace tolvan
