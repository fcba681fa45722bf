// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/editing/rate_line.h"

#include <algorithm>

#include "core/numtext/number_format.h"

namespace tolvan {

// Decides which parts of a rate line a category shows, computes their rectangles from the pixel
// widths of the two unit names, and turns a stored number into box text and back. The layout gives
// hidden parts a rectangle too, so visibility comes from RateLinePartsFor alone. The text made for
// a box has to be kept, because reading the box back compares against it.
RateLineParts RateLinePartsFor(Category category) {
  RateLineParts p;
  if (category == WORLD_TIME) {
    p.one = false;
    p.rate = false;
    p.minutes = true;
  } else if (category == CURRENCY) {
    p.plus = false;
    p.offset = false;
  }
  return p;
}

int LimitNameWidth(int textWidth, int layoutScale) {
  // std::clamp needs a lower bound no greater than the upper one, so layoutScale must not be
  // negative. At scale 100 a width of 200 becomes 145.
  return std::clamp(textWidth, 0, LayoutUnits(145, layoutScale));
}

RateLineLayout LayOutRateLine(Category category, int w1, int w2, int clientWidth, int layoutScale,
                              int y, FixedTextWidths fixed) {
  const int U10 = LayoutUnits(10, layoutScale);
  // A glyph of 11 pixels gives e = 3 and g = 11; one of 6 gives e = 0 and g stays 8.
  const int e = std::max(0, fixed.glyph - 8);  // what each fixed text needs more
  const int g = 8 + e;
  w1 = LimitNameWidth(w1, layoutScale);
  w2 = LimitNameWidth(w2, layoutScale);
  RateLineLayout l;
  if (category == WORLD_TIME) {
    const int m = std::max(0, fixed.minutes - 50);
    const int x0 = clientWidth / 2 - (w1 + w2 + 216 + 2 * e + m) / 2;
    const int box = x0 + w1 + w2 + U10 + 20 + 2 * e;
    l.firstName = {x0 + 10, y + 4, w1, 20};
    l.equals = {x0 + w1 + 10, y + 4, g, 24};
    l.secondName = {x0 + w1 + U10 + 10 + e, y + 4, w2, 20};
    l.plus = {x0 + w1 + w2 + 20 + e, y + 4, g, 24};
    l.offset = {box, y, 75, 24};
    l.offsetSpin = {box + 77, y, SPIN_WIDTH, SPIN_HEIGHT};
    l.minutes = {box + 101, y + 4, 50 + m, 24};
    // The hidden parts keep the places of the other layout.
    l.one = {x0, y + 4, g, 24};
    l.rate = {x0 + w1 + U10 + 10 + 2 * e, y, 150, 24};
    l.rateSpin = {l.rate.x + 152, y, SPIN_WIDTH, SPIN_HEIGHT};
    return l;
  }
  // With w1 = 40, w2 = 60, a client width of 400, scale 100 and e = 0, x0 is 200 - 148 = 52 and
  // box is 112; the second name then runs from 288 to 348, which leaves 52 on both sides.
  const int x0 = clientWidth / 2 - (w1 + w2 + 196 + 2 * e) / 2;
  const int box = x0 + w1 + U10 + 10 + 2 * e;
  l.one = {x0, y + 4, g, 24};
  l.firstName = {x0 + 10 + e, y + 4, w1, 20};
  l.equals = {x0 + w1 + 10 + e, y + 4, g, 24};
  l.rate = {box, y, 150, 24};
  l.secondName = {box + 176, y + 4, w2, 20};
  l.plus = {l.equals.x, y + 34, g, 24};
  l.offset = {box, y + 30, 150, 24};
  l.rateSpin = {box + 152, y, SPIN_WIDTH, SPIN_HEIGHT};
  l.offsetSpin = {box + 152, y + 30, SPIN_WIDTH, SPIN_HEIGHT};
  l.minutes = {box, y + 4, 50, 24};
  return l;
}

std::string NumberBoxText(Extended value, BoxDigits digits) {
  return FormatExtended(digits == BoxDigits::Wizard ? "%.18Lg" : "%.16Lg", value);
}

Extended ReadNumberBox(std::string_view text, std::string_view shownText, Extended stored) {
  // Characters are compared, not values: 1.0 typed over a shown 1 is parsed again.
  if (text == shownText) return stored;
  return ReadNumberText(text);
}

}  // namespace tolvan
