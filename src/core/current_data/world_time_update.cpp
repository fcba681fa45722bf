// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/current_data/world_time_update.h"

#include <cstdio>

#include "core/current_data/calendar.h"
#include "core/data/table_ops.h"
#include "core/settings/profile_store.h"
#include "core/settings/setting_keys.h"

namespace tolvan {
namespace {

// Sets the record that links `unit` and GMT so that it means "GMT = time in
// unit − minutes". True when it changed; `before` gets the old meaning.
bool SetOffset(ConversionData& data, int position, std::string_view unit, int minutes,
               Extended& before) {
  // The data is not const here, so this lookup goes through the counting operator[] and makes
  // earlier stamps of World Time stale, even when the offset proves right already.
  const ConversionRecord& record = data[WORLD_TIME].conversions[position];
  const bool fromUnit = NameOf(record.from) == unit;
  // The sign follows the direction of the record. For a place 540 minutes east, a record from the
  // place to GMT stores 540 and one from GMT to the place stores -540.
  const Extended stored = fromUnit ? Extended(minutes) : -Extended(minutes);
  // Undoing the sign gives minutes east whichever way round the record is. It has to be read
  // before the write below, since the record is a reference into the table being changed.
  before = fromUnit ? record.offset : -record.offset;
  if (record.offset == stored) return false;
  SetConversionNumbers(data, WORLD_TIME, position, record.rate, stored);
  return true;
}

// Six significant digits without trailing zeros: 330 gives "330" and 345.5 gives "345.5". An old
// offset in the data need not be a whole number.
std::string Minutes(Extended value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.6Lg", value);
  return buffer;
}

// Only exactly 1 takes the singular, so 0 gives "0 places changed".
std::string Plural(std::size_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

WorldTimeReport UpdateWorldTime(ConversionData& data, const ZoneTable& zones,
                                const TimeZones& timeZones, UtcSeconds moment) {
  WorldTimeReport report;
  report.moment = moment;
  for (const ZonePlace& place : zones) {
    // GMT is the reference the offsets are measured from, so it has no link to itself to set.
    if (place.zone.empty() || place.place == GMT_UNIT) continue;
    auto position = FindConversion(data, WORLD_TIME, place.place, GMT_UNIT);
    if (!position) continue;  // the user's data has no such place
    // The offset is asked for the given moment, so daylight saving counts as it stands then:
    // Europe/Paris gives 60 in January and 120 in July.
    const std::optional<int> minutes = timeZones.ZoneOffset(place.zone, moment);
    if (!minutes) {
      report.unknownZones.push_back(place.place + " (" + place.zone + ")");
      continue;
    }
    // The 0 only holds the place of the old offset; SetOffset fills it in, even when it returns
    // false.
    OffsetChange change{place.place, 0, *minutes};
    if (SetOffset(data, *position, place.place, *minutes, change.before)) {
      report.changed.push_back(std::move(change));
    } else {
      ++report.unchanged;
    }
  }
  if (auto clock = FindConversion(data, WORLD_TIME, CURRENT_TIME_UNIT, GMT_UNIT)) {
    report.clockFound = true;
    // Kept in the report even when the record had this offset already, because
    // KeepClockOffsetInSettings writes it either way.
    report.clockOffset = timeZones.SystemOffset(timeZones.Now());
    OffsetChange change{CURRENT_TIME_UNIT, 0, report.clockOffset};
    if (SetOffset(data, *clock, CURRENT_TIME_UNIT, report.clockOffset, change.before)) {
      // The clock stays out of the changed list and the unchanged count, as the report text gives
      // it a line of its own.
      report.clockChange = change;
    }
  }
  return report;
}

std::string WorldTimeReportText(const WorldTimeReport& report, bool everyChange) {
  std::string text = "World Time has been brought up to date for " + MomentText(report.moment) +
                     ".\r\n" + Plural(report.changed.size(), "place changed", "places changed") +
                     ", " + std::to_string(report.unchanged) + " already right.";
  if (everyChange) {
    for (const OffsetChange& c : report.changed) {
      text += "\r\n  " + c.place + ": " + Minutes(c.before) + " -> " + std::to_string(c.after) +
              " minutes";
    }
  }
  if (report.clockFound) {
    text += "\r\nThe clock (<Current Time>) is now " + std::to_string(report.clockOffset) +
            " minutes from GMT" +
            (report.clockChange ? ", was " + Minutes(report.clockChange->before) + "." : ".");
  } else {
    text += "\r\nThere is no '<Current Time>' to 'GMT' conversion; the clock is left as it is.";
  }
  if (!report.unknownZones.empty()) {
    text +=
        "\r\nThe system's time-zone database does not know these zones; their places are "
        "left as they are:";
    for (const std::string& z : report.unknownZones) text += "\r\n  " + z;
  }
  return text;
}

bool KeepClockOffsetInSettings(ProfileStore& settings, const WorldTimeReport& report) {
  // Having nothing to write is not a failure.
  if (!report.clockFound) return true;
  const std::string on = IntSettingText(1);
  const std::string minutes = IntSettingText(report.clockOffset);
  const ProfileWrite writes[] = {{SECTION_TOLVAN, KEY_TIME_OFFSET_ON, on},
                                 {SECTION_TOLVAN, KEY_OFFSET_TO_GMT, minutes}};
  // Both keys go in one call, so a single result covers the switch and the minutes.
  return settings.WriteAll(writes);
}

}  // namespace tolvan
