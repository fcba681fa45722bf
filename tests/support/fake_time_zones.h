// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Time zones with fixed offsets, for tests.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/current_data/time_zones.h"

namespace tolvan {

// Fixed offsets per zone, or a summer offset from `summerFrom` (inclusive)
// to `summerUntil` (exclusive) when one is given; zones not listed are
// unknown.
class FakeTimeZones : public TimeZones {
 public:
  struct Zone {
    int standard = 0;
    std::optional<int> summer;
  };
  std::map<std::string, Zone, std::less<>> zones;
  UtcSeconds summerFrom = 0;
  UtcSeconds summerUntil = 0;
  int systemOffset = 0;
  UtcSeconds now = 0;

  std::optional<int> ZoneOffset(std::string_view zone, UtcSeconds moment) const override {
    auto it = zones.find(zone);
    if (it == zones.end()) return std::nullopt;
    const bool summer = it->second.summer && moment >= summerFrom && moment < summerUntil;
    return summer ? *it->second.summer : it->second.standard;
  }
  int SystemOffset(UtcSeconds) const override { return systemOffset; }
  UtcSeconds Now() const override { return now; }
};

}  // namespace tolvan
