// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rate line of the wizards' rate page and of Quick Edit: which of its
// parts a category shows, where they go, and how the two number boxes are
// filled and read back.
#include <string>
#include <string_view>

#include "core/data/categories.h"
#include "core/data/extended.h"
#include "core/platform/geometry.h"

namespace tolvan {

// Shown parts; the rate spin goes with the rate box, the offset spin with
// the offset box.
struct RateLineParts {
  bool one = true;  // the "1" before the first name
  bool rate = true;
  bool plus = true;
  bool offset = true;
  bool minutes = false;
};
// World Time: no "1", no rate box, "Minutes"; Currency & Commodities: no
// "+", no offset box.
RateLineParts RateLinePartsFor(Category category);

inline constexpr int SPIN_WIDTH = 16;
inline constexpr int SPIN_HEIGHT = 24;
inline constexpr int NUMBER_BOX_LIMIT = 18;  // characters the user may type

struct RateLineLayout {
  Rect one, firstName, equals, rate, secondName, plus, offset, minutes;
  Rect rateSpin, offsetSpin;
};
// The widths the fixed texts need in the font they are drawn in: the
// places are made for "1", "=" and "+" 8 pixels wide and "Minutes" 50; wider
// texts widen the line by what they need more.
struct FixedTextWidths {
  int glyph = 8;     // the widest of "1", "=" and "+"
  int minutes = 50;  // "Minutes"
};

// The places of the parts, with w1 and w2 the pixel widths of the two unit
// names (each limited to 1.45 layout units), `clientWidth` the dialog's and
// `y` the line's top. Other categories: "1 first = [rate] second" with
// "+ [offset]" below; World Time on one line: "first = second + [offset]
// Minutes".
RateLineLayout LayOutRateLine(Category category, int w1, int w2, int clientWidth, int layoutScale,
                              int y, FixedTextWidths fixed = {});
// The pixel width a unit name gets: its own, at most 1.45 layout units.
int LimitNameWidth(int textWidth, int layoutScale);

// a × U pixels for a given in hundredths (145 for 1.45U), computed in 32
// bits and truncated.
inline int LayoutUnits(int hundredths, int layoutScale) { return layoutScale * hundredths / 100; }

// The text a number box shows for a stored value: "%.18Lg" in the wizards,
// "%.16Lg" in Quick Edit.
enum class BoxDigits { Wizard, QuickEdit };
std::string NumberBoxText(Extended value, BoxDigits digits);
// The value a number box gives back: the stored value itself when the box
// still shows the text it was filled with (so showing a value never rounds
// it), else the value of the text (0 for an empty one).
Extended ReadNumberBox(std::string_view text, std::string_view shownText, Extended stored);

}  // namespace tolvan
