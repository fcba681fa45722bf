// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Timers on QTimer. A window registers a handler that receives its ticks with
// the timer number; starting a running timer restarts it.
#include <QObject>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "core/platform/timer_service.h"

namespace tolvan {

class QtTimerService : public QObject, public TimerService {
  Q_OBJECT
 public:
  using Handler = std::function<void(int timer)>;
  explicit QtTimerService(QObject* parent = nullptr) : QObject(parent) {}

  // The ticks of every timer of the window go to the handler. Setting an
  // empty handler stops them reaching anyone (the timers keep running).
  void SetHandler(WindowId window, Handler handler);

  bool Start(WindowId window, int timer, int periodMs) override;
  void Stop(WindowId window, int timer) override;
  bool IsRunning(WindowId window, int timer) const override;

 private:
  std::map<WindowId, Handler> handlers_;
  std::map<std::pair<WindowId, int>, std::unique_ptr<QTimer>> timers_;
};

}  // namespace tolvan
