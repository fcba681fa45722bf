// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system's time-zone database: the offset from UTC of a named (IANA)
// zone at a moment, and the system's own offset. Moments are seconds since
// 1970-01-01 00:00 UTC; offsets are minutes east of UTC.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tolvan {

using UtcSeconds = std::int64_t;

class TimeZones {
 public:
  virtual ~TimeZones() = default;
  // The zone's offset at the moment; nothing when the database has no such zone.
  virtual std::optional<int> ZoneOffset(std::string_view zone, UtcSeconds moment) const = 0;
  // The offset of the system's own local time at the moment.
  virtual int SystemOffset(UtcSeconds moment) const = 0;
  // The current moment.
  virtual UtcSeconds Now() const = 0;
};

}  // namespace tolvan
