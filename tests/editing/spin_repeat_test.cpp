// SPDX-License-Identifier: GPL-3.0-or-later
// The spin buttons: halves, the repeat and its growing steps, driven by
// ticks of a fake timer.
#include "core/editing/spin_repeat.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/fakes.h"

namespace tolvan {
namespace {

// Points are relative to a spin 16 wide and 24 high, whose border belongs to neither half. Presses
// at y 1 to 12 take the upper half, 13 to 23 the lower.
TEST(SpinHalves, PressAndHoldBands) {
  EXPECT_EQ(SpinHalfAt({8, 1}), SpinHalf::Up);
  EXPECT_EQ(SpinHalfAt({8, 12}), SpinHalf::Up);
  EXPECT_EQ(SpinHalfAt({8, 13}), SpinHalf::Down);
  EXPECT_EQ(SpinHalfAt({8, 23}), SpinHalf::Down);
  for (Point edge : {Point{0, 5}, Point{16, 5}, Point{8, 0}, Point{8, 24}}) {
    EXPECT_EQ(SpinHalfAt(edge), SpinHalf::None) << edge.x << "," << edge.y;
  }
  // A held half is narrower than a pressed one: y 12 presses the upper half, yet counts as outside
  // it once held, as y 13 does for the lower.
  EXPECT_TRUE(InHeldHalf(SpinHalf::Up, {8, 11}, SpinHold::Wizard));
  EXPECT_FALSE(InHeldHalf(SpinHalf::Up, {8, 12}, SpinHold::Wizard));
  EXPECT_FALSE(InHeldHalf(SpinHalf::Down, {8, 13}, SpinHold::Wizard));
  EXPECT_TRUE(InHeldHalf(SpinHalf::Down, {8, 23}, SpinHold::Wizard));
  // Quick Edit's held lower half ends at y 21, while the wizard's still takes 23.
  EXPECT_FALSE(InHeldHalf(SpinHalf::Down, {8, 22}, SpinHold::QuickEdit));
  EXPECT_TRUE(InHeldHalf(SpinHalf::Down, {8, 21}, SpinHold::QuickEdit));
  EXPECT_FALSE(InHeldHalf(SpinHalf::Up, {0, 5}, SpinHold::Wizard));
}

class SpinRepeatTest : public ::testing::Test {
 protected:
  // Holds until `ticks` ticks have come and applies each step to `text`.
  std::string Hold(std::string text, int ticks) {
    for (int i = 0; i < ticks; ++i) {
      auto step = spin.Tick();
      if (!step) break;
      // A step that StepNumberText refuses leaves the text as it was.
      if (auto next = StepNumberText(text, step->multiplier, step->direction, false)) {
        text = *next;
      }
    }
    return text;
  }
  bool TimerRunning() const { return timers.IsRunning(EDITING_DIALOG, SPIN_TIMER); }

  FakeTimerService timers;
  // Declared after timers, which it is built with, so the fake is constructed first and destroyed
  // last.
  SpinRepeat spin{timers, EDITING_DIALOG};
};

TEST_F(SpinRepeatTest, StepsGrowEveryTwentyTicks) {
  ASSERT_TRUE(spin.Press(0, {8, 5}, SpinHold::Wizard));
  EXPECT_TRUE(TimerRunning());
  EXPECT_EQ(timers.running.at({EDITING_DIALOG, SPIN_TIMER}), 100);
  std::vector<int> multipliers;
  // Tick is dereferenced unchecked, so the repeat must still be running. The 141st tick lies past
  // a seventh band of twenty and shows that the multiplier stays at 250.
  for (int i = 0; i < 141; ++i) multipliers.push_back(spin.Tick()->multiplier);
  for (int i = 0; i < 141; ++i) {
    const int expected = i < 20    ? 1
                         : i < 40  ? 5
                         : i < 60  ? 10
                         : i < 80  ? 25
                         : i < 100 ? 50
                         : i < 120 ? 100
                                   : 250;
    EXPECT_EQ(multipliers[size_t(i)], expected) << "tick " << i;
  }
}

TEST_F(SpinRepeatTest, ThreeSecondsUpIsTwentyOnesThenTenFives) {
  ASSERT_TRUE(spin.Press(0, {8, 5}, SpinHold::Wizard));
  // Twenty steps of 1 and ten of 5 give 20 + 50 = 70.
  EXPECT_EQ(Hold("0", 30), "70");
  spin.Release();
  EXPECT_FALSE(TimerRunning());
  EXPECT_EQ(spin.PressedHalf(), SpinHalf::None);
  // Pressed again, the count starts afresh; the lower half steps down.
  ASSERT_TRUE(spin.Press(1, {8, 20}, SpinHold::Wizard));
  EXPECT_EQ(spin.PressedSpin(), 1);
  // A step counts in the last decimal place, so three of 1 take 2.50 to 2.47. A count carried over
  // from the first press would step by 5 and end at 2.35.
  EXPECT_EQ(Hold("2.50", 3), "2.47");
}

TEST_F(SpinRepeatTest, MovingOutStopsForGoodButTheHalfStaysPressed) {
  ASSERT_TRUE(spin.Press(0, {8, 20}, SpinHold::QuickEdit));
  spin.Move({8, 21});
  EXPECT_TRUE(spin.Repeating());
  spin.Move({8, 22});  // below Quick Edit's held lower half
  EXPECT_FALSE(spin.Repeating());
  EXPECT_FALSE(TimerRunning());
  spin.Move({8, 20});  // coming back does not restart it
  EXPECT_FALSE(spin.Repeating());
  EXPECT_FALSE(spin.Tick());
  EXPECT_EQ(spin.PressedHalf(), SpinHalf::Down);
  spin.Release();
  EXPECT_EQ(spin.PressedSpin(), -1);
}

TEST_F(SpinRepeatTest, PressOnTheEdgeOrWithoutATimer) {
  EXPECT_FALSE(spin.Press(0, {0, 5}, SpinHold::Wizard));
  EXPECT_EQ(timers.starts, 0);
  timers.failStart = true;
  // Press reports that a half was hit, not that the timer started.
  EXPECT_TRUE(spin.Press(0, {8, 5}, SpinHold::Wizard));
  EXPECT_FALSE(spin.Repeating());
  EXPECT_FALSE(spin.Tick());  // no step without the timer
}

}  // namespace
}  // namespace tolvan
