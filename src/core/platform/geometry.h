// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pixel geometry shared by every window: the layout scale, dialog units and
// the placement of dialogs over their owner. Plain integer arithmetic.

#include <algorithm>
#include <vector>

namespace tolvan {

struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

// Average width of the letters "A".."Z" "a".."z" from the pixel width of that
// 52-letter string, rounded the Windows way.
inline int AverageCharWidthFromExtent(int extentOf52Letters) {
  return (extentOf52Letters / 26 + 1) / 2;
}

// layoutScale: hundredths of the layout unit, 100 for a 7-pixel system font.
inline int LayoutScaleFromCharWidth(int averageCharWidth) { return averageCharWidth * 100 / 7; }

// n·s: a pixel measure scaled by layoutScale.
inline int Scaled(int n, int layoutScale) { return n * layoutScale / 100; }

// Dialog units to pixels, with base units of 7 × 13 pixels at scale 100.
inline int DialogX(int units, int layoutScale) { return units * 7 * layoutScale / 400; }
inline int DialogY(int units, int layoutScale) { return units * 13 * layoutScale / 800; }
inline Rect DialogRect(int x, int y, int w, int h, int layoutScale) {
  return {DialogX(x, layoutScale), DialogY(y, layoutScale), DialogX(w, layoutScale),
          DialogY(h, layoutScale)};
}

// Where a dialog of the given size opens over its owner: centred (halves
// truncated), never left of or above the screen, moved back so that it ends
// at the screen's right or bottom edge when it would pass it. The size is
// never changed.
inline Point CentreOverOwnerPosition(const Rect& owner, int width, int height, int screenWidth,
                                     int screenHeight) {
  int x = owner.x + owner.width / 2 - width / 2;
  int y = owner.y + owner.height / 2 - height / 2;
  if (x < 0) x = 0;
  if (y < 0) y = 0;
  if (x + width > screenWidth) x = screenWidth - width;
  if (y + height > screenHeight) y = screenHeight - height;
  // A dialog larger than the screen keeps its top-left corner on the screen.
  if (x < 0) x = 0;
  if (y < 0) y = 0;
  return {x, y};
}

// Where a window (its outer rectangle, frame included) may stand on the
// screens there are now: where it is when one screen holds it whole, else
// moved the least way into the screen that holds most of it (the first
// screen when none holds any of it). A window larger than that screen keeps
// its top-left corner on it.
inline Point KeepOnScreens(const Rect& window, const std::vector<Rect>& screens) {
  if (screens.empty()) return {window.x, window.y};
  auto overlap = [&](const Rect& s) {
    const long w = std::min(window.x + window.width, s.x + s.width) - std::max(window.x, s.x);
    const long h = std::min(window.y + window.height, s.y + s.height) - std::max(window.y, s.y);
    return w > 0 && h > 0 ? w * h : 0L;
  };
  const Rect* best = &screens.front();
  for (const Rect& s : screens) {
    if (window.x >= s.x && window.y >= s.y && window.x + window.width <= s.x + s.width &&
        window.y + window.height <= s.y + s.height) {
      return {window.x, window.y};
    }
    if (overlap(s) > overlap(*best)) best = &s;
  }
  auto into = [](int at, int size, int from, int extent) {
    return std::max(from, std::min(at, from + extent - size));
  };
  return {into(window.x, window.width, best->x, best->width),
          into(window.y, window.height, best->y, best->height)};
}

}  // namespace tolvan
