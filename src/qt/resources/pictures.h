// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures of the program (numbers 107–183) and its icon, drawn in code
// at their natural sizes with the 16-colour palette. Picture(n) maps a number
// to its pixmap; the helpers below name the numbers the windows use.
#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <map>
#include <utility>

namespace tolvan {

inline constexpr int PICTURE_TRANSFER_INTO_CALCULATOR = 107;  // calculator hidden
inline constexpr int PICTURE_TRANSFER_BACK = 108;             // calculator shown
inline constexpr int PICTURE_CALCULATOR_OFF = 109;            // calculator hidden
inline constexpr int PICTURE_CALCULATOR_ON = 110;             // calculator shown
inline constexpr int PICTURE_SPIN_REST = 179;
inline constexpr int PICTURE_SPIN_UP_PRESSED = 180;
inline constexpr int PICTURE_SPIN_DOWN_PRESSED = 181;
inline constexpr int PICTURE_WIZARD = 183;
inline constexpr int FIRST_PICTURE = 107;
inline constexpr int LAST_PICTURE = 183;

// Category i = 0..9 (9 All Categories), level i = 0..3.
inline constexpr int CategoryPicture(int i, bool down) { return 111 + 2 * i + (down ? 1 : 0); }
inline constexpr int LevelPicture(int i, bool down) { return 131 + 2 * i + (down ? 1 : 0); }
// Calculator key by command number 1010..1029.
int CalculatorKeyPicture(int command, bool down);

// The natural size of a picture, in logical pixels; empty for a number that
// has none.
QSize PictureSize(int number);
// The picture drawn afresh at a resolution (device pixels per logical pixel,
// see PictureResolution): resolution × its natural size, with that device
// pixel ratio, so it paints at its natural size in logical pixels. A null
// pixmap for a number that has none.
QPixmap Picture(int number, int resolution = 1);

// The icon "TolvanIcon", 32 × 32 at a resolution, and as a QIcon (16, 32
// and 64 pixels).
QPixmap ProgramIconPixmap(int resolution = 1);
QIcon ProgramIcon();

// Keeps each picture once drawn, at each resolution asked for, for windows
// that paint often.
class PictureCache {
 public:
  const QPixmap& Get(int number, int resolution = 1);

 private:
  std::map<std::pair<int, int>, QPixmap> cache_;
};

// The 16 colours of the palette.
namespace vga {
inline const QColor Black(0, 0, 0);
inline const QColor DarkRed(128, 0, 0);
inline const QColor DarkGreen(0, 128, 0);
inline const QColor DarkYellow(128, 128, 0);
inline const QColor DarkBlue(0, 0, 128);
inline const QColor DarkMagenta(128, 0, 128);
inline const QColor DarkCyan(0, 128, 128);
inline const QColor LightGrey(192, 192, 192);
inline const QColor DarkGrey(128, 128, 128);
inline const QColor Red(255, 0, 0);
inline const QColor Green(0, 255, 0);
inline const QColor Yellow(255, 255, 0);
inline const QColor Blue(0, 0, 255);
inline const QColor Magenta(255, 0, 255);
inline const QColor Cyan(0, 255, 255);
inline const QColor White(255, 255, 255);
}  // namespace vga

}  // namespace tolvan
