#pragma once
// Pixel rules of the main window: what a click in the title strip hits, and
// the fixed widths and least height of the window.
#include "resources/main_template.h"

namespace tolvan {

// What a click in the title strip hits: a category picture (index 0..9), a
// level picture (0..3), the calculator picture, or nothing. The band lies
// strictly between stripTop and stripTop + 22; the edges of each picture
// band belong to neither.
struct StripHit {
  enum Kind { Nothing, Category, Level, Calculator } kind = Nothing;
  int index = 0;
};
StripHit HitTitleStrip(int x, int y, int stripTop);

// The window's fixed outer width (frame included) for a layout scale.
inline int TrackingWidth(bool calculatorShown, int layoutScale) {
  return (calculatorShown ? WIDE_WIDTH_UNITS : NARROW_WIDTH_UNITS) * layoutScale / 100 + 5;
}
inline int MinimumTrackingHeight(int layoutScale) { return MIN_HEIGHT_UNITS * layoutScale / 100; }

}  // namespace tolvan
