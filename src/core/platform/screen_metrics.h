// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen's size and the system font's average character width.
#include <vector>

#include "core/platform/geometry.h"

namespace tolvan {

struct ScreenSize {
  int width = 0;
  int height = 0;
};

class ScreenMetrics {
 public:
  virtual ~ScreenMetrics() = default;
  virtual ScreenSize Screen() const = 0;
  // Every screen there is now, in desktop coordinates; the first is the
  // primary screen. By default the primary screen alone.
  virtual std::vector<Rect> Screens() const {
    const ScreenSize s = Screen();
    return {Rect{0, 0, s.width, s.height}};
  }
  // Average character width of the system font in pixels, measured the
  // Windows way: the width of "A".."Z" "a".."z" divided by 52, rounded.
  virtual int SystemAverageCharWidth() const = 0;
  // Whether the windows are Wayland surfaces: no program can keep its window
  // above the others there, and a maximised window must take the size the
  // compositor gives it (or the compositor ends the program).
  virtual bool Wayland() const { return false; }
};

}  // namespace tolvan
