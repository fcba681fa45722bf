// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The spin buttons beside the rate and offset boxes: which half a point
// presses, and the repeat while a half is held (a step every 100 ms, larger
// steps the longer it is held), driven by the ticks of the dialog's timer.
#include <optional>

#include "core/numtext/number_input.h"
#include "core/platform/geometry.h"
#include "core/platform/timer_service.h"

namespace tolvan {

// The timers of the open editing dialog belong to this window id.
inline constexpr WindowId EDITING_DIALOG = 2;
inline constexpr int SPIN_REPEAT_MS = 100;

enum class SpinHalf { None, Up, Down };
// The held half is a little narrower than the pressed one, and in Quick
// Edit its lower half ends higher.
enum class SpinHold { Wizard, QuickEdit };

// The half of a 16 × 24 spin that a point (relative to its top-left)
// presses: strictly inside the spin, rows 1–12 up and 13–23 down.
SpinHalf SpinHalfAt(Point at);
// Whether a held half still has the pointer: rows 1–11 for the upper half;
// 14–23 (wizard) or 14–21 (Quick Edit) for the lower one; strictly between
// the left and right edges.
bool InHeldHalf(SpinHalf half, Point at, SpinHold hold);

struct SpinStep {
  int spin = 0;  // the caller's number of the spin
  StepDirection direction = StepDirection::Up;
  int multiplier = 1;
};

class SpinRepeat {
 public:
  SpinRepeat(TimerService& timers, WindowId window) : timers_(timers), window_(window) {}
  ~SpinRepeat() { Stop(); }
  SpinRepeat(const SpinRepeat&) = delete;
  SpinRepeat& operator=(const SpinRepeat&) = delete;

  // A button press at `at` on spin number `spin`: on a half it shows that
  // half pressed, counts from tick 0 and starts the timer (the first step
  // comes with the first tick). False when the point is on neither half.
  bool Press(int spin, Point at, SpinHold hold);
  // The pointer moved while the button is held: leaving the pressed half
  // stops the repeat for good; the half still shows pressed.
  void Move(Point at);
  // The button came up: the repeat stops and the spin is at rest.
  void Release();
  // A tick of the timer: the step to make now, or nothing when no repeat
  // runs. Steps grow from 1 to 5, 10, 25, 50 and 100 every 20 ticks and
  // stay 250 from the 120th on.
  std::optional<SpinStep> Tick();

  int PressedSpin() const { return half_ == SpinHalf::None ? -1 : spin_; }
  SpinHalf PressedHalf() const { return half_; }
  bool Repeating() const { return repeating_; }

 private:
  void Stop();

  TimerService& timers_;
  WindowId window_;
  SpinHold hold_ = SpinHold::Wizard;
  int spin_ = -1;
  SpinHalf half_ = SpinHalf::None;
  bool repeating_ = false;
  int ticks_ = 0;
  int multiplier_ = 1;
};

}  // namespace tolvan
