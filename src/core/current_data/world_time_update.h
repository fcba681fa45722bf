// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Bringing World Time up to date for a moment: each place the zone table
// names gets the offset its zone has then in the system's time-zone
// database, and the clock record the system's own current offset. Records
// of places the table does not name are left as they are.
#include <optional>
#include <string>
#include <vector>

#include "core/current_data/shipped_tables.h"
#include "core/current_data/time_zones.h"
#include "core/data/conversion_data.h"
#include "core/engine/time_text.h"

namespace tolvan {

class ProfileStore;

struct OffsetChange {
  std::string place;
  Extended before = 0;  // minutes east of GMT, as the record meant it
  int after = 0;
};

struct WorldTimeReport {
  UtcSeconds moment = 0;
  std::vector<OffsetChange> changed;
  int unchanged = 0;  // places whose offset was right already
  // Places whose zone the system's database does not know ("Kyiv (Europe/Kyiv)").
  std::vector<std::string> unknownZones;
  bool clockFound = false;  // a "<Current Time>"-"GMT" record exists
  int clockOffset = 0;      // the system's offset now, given to that record
  std::optional<OffsetChange> clockChange;

  bool Changed() const { return !changed.empty() || clockChange.has_value(); }
};

// For every place of `zones` with a zone, the first World Time record that
// links the place and "GMT" (either way round) gets the zone's offset at
// `moment` so that GMT = place's time − offset holds, whichever way round
// the record is stored; the record linking "<Current Time>" and "GMT" gets
// the system's offset now (the clock shows the present, whatever the
// moment). Offsets change through SetConversionNumbers; rates stay.
WorldTimeReport UpdateWorldTime(ConversionData& data, const ZoneTable& zones,
                                const TimeZones& timeZones, UtcSeconds moment);

// What the update did, for a message box (lines separated by "\r\n"); with
// `everyChange` each changed place on a line of its own.
std::string WorldTimeReportText(const WorldTimeReport& report, bool everyChange);

// Preferences shows the clock's time difference from the settings and
// writes it into the clock record when confirmed: after an update it shows
// the offset the update gave (TimeOffsetOn 1, OffsetToGMT the minutes).
// Nothing is written when there was no clock record. False when a write failed.
bool KeepClockOffsetInSettings(ProfileStore& settings, const WorldTimeReport& report);

}  // namespace tolvan
