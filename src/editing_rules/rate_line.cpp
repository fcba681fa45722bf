/*
 * Works out which parts a rate line shows, where they stand, and how its number boxes are written
 * and read, without touching a window. Both layouts centre the line from the two name widths after
 * LimitNameWidth has cut them, so callers can pass raw text widths.
 */
#include "editing_rules/rate_line.h"

#include <algorithm>

#include "numtext/number_format.h"

namespace tolvan {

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
  return std::clamp(textWidth, 0, LayoutUnits(145, layoutScale));
}

RateLineLayout LayOutRateLine(Category category, int w1, int w2, int clientWidth, int layoutScale,
                              int y) {
  const int U10 = LayoutUnits(10, layoutScale);
  w1 = LimitNameWidth(w1, layoutScale);
  w2 = LimitNameWidth(w2, layoutScale);
  RateLineLayout l;
  if (category == WORLD_TIME) {
    // Centres names plus 216 pixels of fixed parts. With a client width of 400 and names of 50 and
    // 40, x0 is 200 - 153 = 47 and the first name starts at 57.
    const int x0 = clientWidth / 2 - (w1 + w2 + 216) / 2;
    l.firstName = {x0 + 10, y + 4, w1, 20};
    l.equals = {x0 + w1 + 10, y + 4, 8, 24};
    l.secondName = {x0 + w1 + U10 + 10, y + 4, w2, 20};
    l.plus = {x0 + w1 + w2 + 20, y + 4, 8, 24};
    l.offset = {x0 + w1 + w2 + U10 + 20, y, 75, 24};
    l.minutes = {x0 + w1 + w2 + U10 + 121, y + 4, 50, 24};
    l.offsetSpin = {x0 + w1 + w2 + U10 + 97, y, SPIN_WIDTH, SPIN_HEIGHT};
    // The hidden parts keep the places of the other layout.
    l.one = {x0, y + 4, 8, 24};
    l.rate = {x0 + w1 + U10 + 10, y, 150, 24};
    l.rateSpin = {x0 + w1 + U10 + 162, y, SPIN_WIDTH, SPIN_HEIGHT};
    return l;
  }
  const int x0 = clientWidth / 2 - (w1 + w2 + 196) / 2;
  // The rate box and the offset box 30 pixels below it share this left edge.
  const int box = x0 + w1 + U10 + 10;
  l.one = {x0, y + 4, 8, 24};
  l.firstName = {x0 + 10, y + 4, w1, 20};
  l.equals = {x0 + w1 + 10, y + 4, 8, 24};
  l.rate = {box, y, 150, 24};
  l.secondName = {x0 + w1 + U10 + 186, y + 4, w2, 20};
  l.plus = {x0 + w1 + 10, y + 34, 8, 24};
  l.offset = {box, y + 30, 150, 24};
  l.rateSpin = {x0 + w1 + U10 + 162, y, SPIN_WIDTH, SPIN_HEIGHT};
  l.offsetSpin = {x0 + w1 + U10 + 162, y + 30, SPIN_WIDTH, SPIN_HEIGHT};
  l.minutes = {x0 + w1 + U10 + 10, y + 4, 50, 24};
  return l;
}

std::string NumberBoxText(Extended value, BoxDigits digits) {
  return FormatExtended(digits == BoxDigits::Wizard ? "%.18Lg" : "%.16Lg", value);
}

Extended ReadNumberBox(std::string_view text, std::string_view shownText, Extended stored) {
  // An untouched box gives back the stored value, because the text is rounded: one third shown
  // with 16 digits would read back as 0.3333333333333333 and lose precision at each visit.
  if (text == shownText) return stored;
  return ReadNumberText(text);
}

}  // namespace tolvan
