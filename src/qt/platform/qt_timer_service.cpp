// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/platform/qt_timer_service.h"

namespace tolvan {

// Keeps one QTimer for a window and timer number, made at the first Start and reused after that. A
// tick looks up the handler when it fires, so SetHandler may come before or after Start, and a
// tick without a handler is dropped.
void QtTimerService::SetHandler(WindowId window, Handler handler) {
  handlers_[window] = std::move(handler);
}

bool QtTimerService::Start(WindowId window, int timer, int periodMs) {
  if (periodMs <= 0) return false;
  auto& slot = timers_[{window, timer}];
  if (!slot) {
    slot = std::make_unique<QTimer>();
    slot->setTimerType(Qt::CoarseTimer);
    QObject::connect(slot.get(), &QTimer::timeout, this, [this, window, timer] {
      auto it = handlers_.find(window);
      if (it != handlers_.end() && it->second) it->second(timer);
    });
  }
  slot->start(periodMs);  // restarts a running timer
  return slot->isActive();
}

void QtTimerService::Stop(WindowId window, int timer) {
  auto it = timers_.find({window, timer});
  // The timer stays in the map with its connection, ready for the next Start.
  if (it != timers_.end()) it->second->stop();
}

bool QtTimerService::IsRunning(WindowId window, int timer) const {
  auto it = timers_.find({window, timer});
  return it != timers_.end() && it->second->isActive();
}

}  // namespace tolvan
