// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system clock's local time of day.

namespace tolvan {

struct TimeOfDay {
  int hour = 0;    // 0..23
  int minute = 0;  // 0..59
  int second = 0;  // 0..59
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual TimeOfDay Now() const = 0;
};

}  // namespace tolvan
