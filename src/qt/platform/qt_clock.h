// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The local time of day from QTime.
#include <QTime>

#include "core/platform/clock.h"

namespace tolvan {

class QtClock : public Clock {
 public:
  TimeOfDay Now() const override {
    QTime t = QTime::currentTime();
    return {t.hour(), t.minute(), t.second()};
  }
};

}  // namespace tolvan
