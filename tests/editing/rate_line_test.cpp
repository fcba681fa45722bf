// SPDX-License-Identifier: GPL-3.0-or-later
// The rate line: parts, places, filling and reading its boxes, and the
// typing filters.
#include "core/editing/rate_line.h"

#include <gtest/gtest.h>

#include "core/editing/number_box.h"

namespace tolvan {
namespace {

TEST(RateLine, PartsByCategory) {
  const RateLineParts world = RateLinePartsFor(WORLD_TIME);
  EXPECT_FALSE(world.one);
  EXPECT_FALSE(world.rate);
  EXPECT_TRUE(world.plus && world.offset && world.minutes);
  const RateLineParts money = RateLinePartsFor(CURRENCY);
  EXPECT_TRUE(money.one && money.rate);
  EXPECT_FALSE(money.plus || money.offset || money.minutes);
  const RateLineParts other = RateLinePartsFor(5);
  EXPECT_TRUE(other.one && other.rate && other.plus && other.offset);
  EXPECT_FALSE(other.minutes);
}

TEST(RateLine, PlacesOfBothLayouts) {
  // Names 60 and 200 pixels wide (the second limited to 145), scale 100.
  RateLineLayout l = LayOutRateLine(1, 60, 200, 500, 100, 145);
  const int x0 = 250 - (60 + 145 + 196) / 2;
  EXPECT_EQ(l.one, (Rect{x0, 149, 8, 24}));
  EXPECT_EQ(l.firstName, (Rect{x0 + 10, 149, 60, 20}));
  EXPECT_EQ(l.equals, (Rect{x0 + 70, 149, 8, 24}));
  EXPECT_EQ(l.rate, (Rect{x0 + 80, 145, 150, 24}));
  EXPECT_EQ(l.rateSpin, (Rect{x0 + 232, 145, 16, 24}));
  EXPECT_EQ(l.secondName, (Rect{x0 + 256, 149, 145, 20}));
  EXPECT_EQ(l.plus, (Rect{x0 + 70, 179, 8, 24}));
  EXPECT_EQ(l.offset, (Rect{x0 + 80, 175, 150, 24}));
  EXPECT_EQ(l.offsetSpin, (Rect{x0 + 232, 175, 16, 24}));

  l = LayOutRateLine(WORLD_TIME, 50, 40, 500, 100, 130);
  const int w0 = 250 - (50 + 40 + 216) / 2;
  EXPECT_EQ(l.firstName, (Rect{w0 + 10, 134, 50, 20}));
  EXPECT_EQ(l.equals, (Rect{w0 + 60, 134, 8, 24}));
  EXPECT_EQ(l.secondName, (Rect{w0 + 70, 134, 40, 20}));
  EXPECT_EQ(l.plus, (Rect{w0 + 110, 134, 8, 24}));
  EXPECT_EQ(l.offset, (Rect{w0 + 120, 130, 75, 24}));
  EXPECT_EQ(l.offsetSpin, (Rect{w0 + 197, 130, 16, 24}));
  EXPECT_EQ(l.minutes, (Rect{w0 + 221, 134, 50, 24}));

  // Fixed texts wider than their places widen the line by what they need.
  l = LayOutRateLine(1, 60, 145, 500, 100, 145, {18, 50});
  const int x1 = 250 - (60 + 145 + 196 + 20) / 2;
  EXPECT_EQ(l.one, (Rect{x1, 149, 18, 24}));
  EXPECT_EQ(l.firstName.x, x1 + 20);
  EXPECT_EQ(l.equals, (Rect{x1 + 80, 149, 18, 24}));
  EXPECT_EQ(l.rate.x, x1 + 100);
  EXPECT_EQ(l.secondName.x, x1 + 276);
  l = LayOutRateLine(WORLD_TIME, 50, 40, 500, 100, 130, {18, 66});
  const int w1 = 250 - (50 + 40 + 216 + 20 + 16) / 2;
  EXPECT_EQ(l.secondName.x, w1 + 80);
  EXPECT_EQ(l.plus, (Rect{w1 + 120, 134, 18, 24}));
  EXPECT_EQ(l.offset.x, w1 + 140);
  EXPECT_EQ(l.minutes, (Rect{w1 + 241, 134, 66, 24}));

  // A larger scale widens the gaps of 0.1U and the limit of 1.45U.
  l = LayOutRateLine(1, 300, 10, 700, 142, 200);
  EXPECT_EQ(l.firstName.width, 205);
  EXPECT_EQ(l.rate.x - l.equals.x, 14);  // 0.1U
}

TEST(RateLine, BoxTextsAndReadingBack) {
  EXPECT_EQ(NumberBoxText(0, BoxDigits::Wizard), "0");
  EXPECT_EQ(NumberBoxText(1 / 3.0L, BoxDigits::Wizard), "0.333333333333333333");
  EXPECT_EQ(NumberBoxText(1 / 3.0L, BoxDigits::QuickEdit), "0.3333333333333333");
  EXPECT_EQ(NumberBoxText(0.45359237e-3L, BoxDigits::QuickEdit), "0.00045359237");
  EXPECT_EQ(NumberBoxText(-540, BoxDigits::QuickEdit), "-540");

  const Extended third = 1 / 3.0L;
  const std::string shown = NumberBoxText(third, BoxDigits::QuickEdit);
  EXPECT_EQ(ReadNumberBox(shown, shown, third), third);  // every digit kept
  EXPECT_EQ(ReadNumberBox("0.25", shown, third), 0.25L);
  EXPECT_EQ(ReadNumberBox("", shown, third), 0);
  EXPECT_EQ(ReadNumberBox("1e", shown, third), 1);
}

TEST(NumberBox, RefusedTypingRestoresTheLastGoodTextAndCaret) {
  NumberBoxFilter box;
  EXPECT_TRUE(box.Check("2", 1, 1).accepted);
  EXPECT_TRUE(box.Check("2.5", 1, 3).accepted);
  // A letter typed at the end, and one typed after the "2".
  auto v = box.Check("2.5x", 1, 4);
  EXPECT_FALSE(v.accepted);
  EXPECT_EQ(v.text, "2.5");
  EXPECT_EQ(v.caret, 3);
  v = box.Check("2x.5", 1, 2);
  EXPECT_EQ(v.text, "2.5");
  EXPECT_EQ(v.caret, 1);
  // A selection "5" replaced by "." gives "2.."; the caret goes to the
  // selection's end.
  v = box.Check("2..", 1, 3);
  EXPECT_EQ(v.caret, 3);
  // Deleting the "1" of "1e5" leaves "e5", refused: the caret goes back.
  box.Reset("1e5");
  v = box.Check("e5", 1, 0);
  EXPECT_EQ(v.text, "1e5");
  EXPECT_EQ(v.caret, 1);
  // Money is never negative; the empty text is always good.
  EXPECT_FALSE(box.Check("-", CURRENCY, 1).accepted);
  EXPECT_TRUE(box.Check("-", 5, 1).accepted);
  EXPECT_TRUE(box.Check("", CURRENCY, 0).accepted);
  EXPECT_EQ(box.LastGood(), "");
}

TEST(NumberBox, UnitNamesHoldThirtyBytes) {
  EXPECT_TRUE(FitsUnitName(std::string(30, 'a')));
  EXPECT_FALSE(FitsUnitName(std::string(31, 'a')));
}

}  // namespace
}  // namespace tolvan
