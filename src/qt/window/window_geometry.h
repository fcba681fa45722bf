// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fixed widths and least height of the main window. (What a click or
// the pointer is over: PictureAt in view/status_tables.h.)
#include "qt/resources/main_template.h"

namespace tolvan {

// The window's fixed outer width (frame included) for a layout scale.
inline int TrackingWidth(bool calculatorShown, int layoutScale) {
  return (calculatorShown ? WIDE_WIDTH_UNITS : NARROW_WIDTH_UNITS) * layoutScale / 100 + 5;
}
inline int MinimumTrackingHeight(int layoutScale) { return MIN_HEIGHT_UNITS * layoutScale / 100; }

}  // namespace tolvan
