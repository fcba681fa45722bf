// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen's size and the system font's average character width.

namespace tolvan {

struct ScreenSize {
  int width = 0;
  int height = 0;
};

class ScreenMetrics {
 public:
  virtual ~ScreenMetrics() = default;
  virtual ScreenSize Screen() const = 0;
  // Average character width of the system font in pixels, measured the
  // Windows way: the width of "A".."Z" "a".."z" divided by 52, rounded.
  virtual int SystemAverageCharWidth() const = 0;
};

}  // namespace tolvan
