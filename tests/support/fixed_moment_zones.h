// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system's real time-zone database at a moment the test sets (by
// default 15 July 2026, 12:00 UTC, in the northern summer), with a fixed
// difference of the system's own from UTC.
#include <optional>
#include <string_view>

#include "core/current_data/calendar.h"
#include "core/current_data/time_zones.h"
#include "qt/current_data/qt_time_zones.h"

namespace tolvan {

class FixedMomentZones : public TimeZones {
 public:
  UtcSeconds now = *ParseMoment("2026-07-15T12:00:00Z");
  int systemOffset = 60;
  std::optional<int> ZoneOffset(std::string_view zone, UtcSeconds moment) const override {
    return real_.ZoneOffset(zone, moment);
  }
  int SystemOffset(UtcSeconds) const override { return systemOffset; }
  UtcSeconds Now() const override { return now; }

 private:
  QtTimeZones real_;
};

}  // namespace tolvan
