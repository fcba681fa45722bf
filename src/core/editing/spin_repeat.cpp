// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/editing/spin_repeat.h"

namespace tolvan {

// Maps a point to a half of a spin button and runs the repeat while that half is held. Press
// resets the count and starts the timer, Move can end the repeat, Tick turns a timer tick into a
// step, and Release also clears the pressed half.
SpinHalf SpinHalfAt(Point at) {
  if (at.x <= 0 || at.x >= 16 || at.y <= 0 || at.y >= 24) return SpinHalf::None;
  return at.y <= 12 ? SpinHalf::Up : SpinHalf::Down;
}

bool InHeldHalf(SpinHalf half, Point at, SpinHold hold) {
  if (at.x <= 0 || at.x >= 16) return false;
  switch (half) {
    case SpinHalf::Up:
      return at.y >= 1 && at.y <= 11;
    case SpinHalf::Down:
      return at.y >= 14 && at.y <= (hold == SpinHold::QuickEdit ? 21 : 23);
    case SpinHalf::None:
    default:
      return false;
  }
}

bool SpinRepeat::Press(int spin, Point at, SpinHold hold) {
  const SpinHalf half = SpinHalfAt(at);
  if (half == SpinHalf::None) return false;
  spin_ = spin;
  half_ = half;
  hold_ = hold;
  ticks_ = 0;
  multiplier_ = 1;
  repeating_ = timers_.Start(window_, SPIN_TIMER, SPIN_REPEAT_MS);
  return true;
}

void SpinRepeat::Move(Point at) {
  // Row 12 presses the upper half but lies outside its held range, so a move there already ends
  // the repeat.
  if (repeating_ && !InHeldHalf(half_, at, hold_)) Stop();
}

void SpinRepeat::Release() {
  Stop();
  half_ = SpinHalf::None;
  spin_ = -1;
}

void SpinRepeat::Stop() {
  if (repeating_) timers_.Stop(window_, SPIN_TIMER);
  repeating_ = false;
}

std::optional<SpinStep> SpinRepeat::Tick() {
  if (!repeating_) return std::nullopt;
  // Ticks 0 to 19 use the multiplier read at tick 0, ticks 20 to 39 the one read at 20.
  if (ticks_ % 20 == 0 && ticks_ <= 120) multiplier_ = RepeatMultiplier(ticks_);
  // The cap keeps a very long hold from overflowing the count.
  if (ticks_ < 1000000) ++ticks_;  // long past the last change of step
  return SpinStep{spin_, half_ == SpinHalf::Up ? StepDirection::Up : StepDirection::Down,
                  multiplier_};
}

}  // namespace tolvan
