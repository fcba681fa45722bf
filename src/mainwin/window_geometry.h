#pragma once
// Pixel rules of the main window: what a click in the title strip or beside
// the value edits hits, and the fixed widths and least height of the window.
#include "resources/main_template.h"

namespace tolvan {

// The transfer pictures' hit areas: 41·s < y < 41·s + 24, and
// 159·s < x < 159·s + 16 (left) or 352·s < x < 352·s + 16 (right).
inline constexpr int TRANSFER_HIT_HEIGHT = 24;
inline constexpr int TRANSFER_HIT_WIDTH = 16;
inline constexpr int LEFT_TRANSFER_HIT_X_UNITS = 159;   // ·s
inline constexpr int RIGHT_TRANSFER_HIT_X_UNITS = 352;  // ·s

// What a click hits: a category picture (index 0..9), a level picture
// (0..3), the calculator picture, a transfer picture, or nothing. The strip
// band lies strictly between stripTop and stripTop + 22; the edges of each
// picture band belong to neither.
struct StripHit {
  enum Kind { Nothing, Category, Level, Calculator, TransferLeft, TransferRight } kind = Nothing;
  int index = 0;
};
StripHit HitTitleStrip(int x, int y, int stripTop, int layoutScale);

// The window's fixed outer width (frame included) for a layout scale.
inline int TrackingWidth(bool calculatorShown, int layoutScale) {
  return (calculatorShown ? WIDE_WIDTH_UNITS : NARROW_WIDTH_UNITS) * layoutScale / 100 + 5;
}
inline int MinimumTrackingHeight(int layoutScale) { return MIN_HEIGHT_UNITS * layoutScale / 100; }

}  // namespace tolvan
