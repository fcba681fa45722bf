// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the main window's pictures lie in its client area, in pixels: the
// title strip (categories, levels, the calculator picture) and the transfer
// pictures beside the value edits. Measures named _UNITS are n·s: they grow
// with layoutScale.
namespace tolvan {

inline constexpr int STRIP_PICTURE_WIDTH = 24;  // a category or level picture
inline constexpr int STRIP_PICTURE_HEIGHT = 22;
inline constexpr int CategoryPictureX(int i) { return 6 + STRIP_PICTURE_WIDTH * i; }  // i = 0..9
inline constexpr int LevelPictureX(int i) { return 252 + STRIP_PICTURE_WIDTH * i; }   // i = 0..3
inline constexpr int CALCULATOR_PICTURE_X = 354;
inline constexpr int SMALL_PICTURE_WIDTH = 16;  // the calculator and transfer pictures
inline constexpr int TRANSFER_PICTURE_Y_UNITS = 41;
inline constexpr int TRANSFER_PICTURE_HEIGHT = 24;
// Where a click on a transfer picture counts from (the picture itself is
// drawn just right of its edit).
inline constexpr int LEFT_TRANSFER_X_UNITS = 159;
inline constexpr int RIGHT_TRANSFER_X_UNITS = 352;

}  // namespace tolvan
