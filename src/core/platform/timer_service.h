// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Timers per window and timer number. Starting a running timer restarts it.

namespace tolvan {

using WindowId = int;  // who owns a timer; the main window is MAIN_WINDOW
inline constexpr WindowId MAIN_WINDOW = 1;

inline constexpr int CLOCK_TIMER = 1;  // the World Time clock, 1,000 ms
inline constexpr int SPIN_TIMER = 2;   // a held spin button, 100 ms
// Settings changes waiting in memory are written when the program has been
// idle this long (restarted by every change).
inline constexpr int SETTINGS_TIMER = 3;
inline constexpr int SETTINGS_IDLE_MS = 1000;

class TimerService {
 public:
  virtual ~TimerService() = default;
  // False when the platform has no timer to give.
  virtual bool Start(WindowId window, int timer, int periodMs) = 0;
  virtual void Stop(WindowId window, int timer) = 0;
  virtual bool IsRunning(WindowId window, int timer) const = 0;
};

}  // namespace tolvan
