// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system's time-zone database through QTimeZone (the tzdata files).
#include "core/current_data/time_zones.h"

namespace tolvan {

class QtTimeZones : public TimeZones {
 public:
  std::optional<int> ZoneOffset(std::string_view zone, UtcSeconds moment) const override;
  int SystemOffset(UtcSeconds moment) const override;
  UtcSeconds Now() const override;
};

}  // namespace tolvan
