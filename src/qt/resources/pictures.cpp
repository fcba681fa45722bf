// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/resources/pictures.h"

#include <string_view>

#include "core/window/commands.h"
#include "qt/resources/picture_canvas.h"
#include "qt/resources/pictures_internal.h"

namespace tolvan {

namespace pictures {

namespace {

// Turns picture numbers into pixmaps and draws the calculator keys itself. Picture sends each
// range of numbers to its drawer, and in the paired ranges the up picture comes first and the down
// one follows. CalculatorKeyPicture gives the number for a command, from which Picture recovers
// the up number that KeyPixmap looks up in the key table. PictureCache calls Picture only for a
// number and resolution it has not yet stored.
struct KeyFace {
  int picture;  // the up picture; down is the next number
  std::string_view label;
  QColor colour;
  // Scale 1 also makes KeyPixmap draw the label in bold.
  int scale;
};

// Calculator keys by their up picture: digits dark blue, operators dark red,
// clearing red, Off black.
const KeyFace kKeys[] = {
    {139, "1", vga::DarkBlue, 2}, {141, "2", vga::DarkBlue, 2}, {143, "3", vga::DarkBlue, 2},
    {145, "4", vga::DarkBlue, 2}, {147, "5", vga::DarkBlue, 2}, {149, "6", vga::DarkBlue, 2},
    {151, "7", vga::DarkBlue, 2}, {153, "8", vga::DarkBlue, 2}, {155, "9", vga::DarkBlue, 2},
    {157, "0", vga::DarkBlue, 2}, {159, "/", vga::DarkRed, 2},  {161, "x", vga::DarkRed, 2},
    {163, "-", vga::DarkRed, 2},  {165, "+", vga::DarkRed, 2},  {167, ".", vga::DarkBlue, 2},
    {169, "~", vga::DarkRed, 2},  {171, "=", vga::DarkRed, 2},  {173, "C", vga::Red, 2},
    {175, "CE", vga::Red, 1},     {177, "Off", vga::Black, 1},
};

}  // namespace

// A number not in the table leaves a blank bevelled key.
QPixmap KeyPixmap(int firstPicture, bool down, int resolution) {
  Canvas c(26, 22, vga::LightGrey, resolution);
  c.Bevel(0, 0, 26, 22, down);
  for (const KeyFace& k : kKeys) {
    if (k.picture != firstPicture) continue;
    bool bold = k.scale == 1;
    int w = Canvas::TextWidth(k.label, k.scale, bold);
    int h = Canvas::TextHeight(k.scale);
    int o = down ? 1 : 0;
    // Centres the label, moved one pixel right and down when pressed: "CE" is 13 × 7, so it starts
    // at (6, 7) up and (7, 8) down.
    c.Text((26 - w) / 2 + o, (22 - h) / 2 + o, k.label, k.colour, k.scale, bold);
  }
  return c.ToPixmap();
}

}  // namespace pictures

int CalculatorKeyPicture(int command, bool down) {
  int up = 0;
  if (command == cmd::DIGIT_0) {
    up = 157;
  } else if (command > cmd::DIGIT_0 && command <= cmd::DIGIT_9) {
    // Digits 1 to 9 take two numbers each: 3 gives 139 + 2 × 2 = 143, or 144 when down. Zero is
    // handled apart because its pair follows that of 9.
    up = 139 + 2 * (command - cmd::DIGIT_0 - 1);
  } else {
    switch (command) {
      case cmd::CALC_DIVIDE:
        up = 159;
        break;
      case cmd::CALC_MULTIPLY:
        up = 161;
        break;
      case cmd::CALC_SUBTRACT:
        up = 163;
        break;
      case cmd::CALC_ADD:
        up = 165;
        break;
      case cmd::CALC_POINT:
        up = 167;
        break;
      case cmd::CALC_SIGN:
        up = 169;
        break;
      case cmd::CALC_CLEAR:
        up = 173;
        break;
      case cmd::CALC_CLEAR_ENTRY:
        up = 175;
        break;
      case cmd::CALC_EQUALS:
        up = 171;
        break;
      case cmd::CALC_OFF:
        up = 177;
        break;
      default:
        return 0;
    }
  }
  return up + (down ? 1 : 0);
}

// These ranges must stay in step with those in Picture; 182 has no picture in either.
QSize PictureSize(int n) {
  if (n == 107 || n == 108) return {16, 24};
  if (n == 109 || n == 110) return {16, 22};
  if (n >= 111 && n <= 138) return {24, 22};
  if (n >= 139 && n <= 178) return {26, 22};
  if (n >= 179 && n <= 181) return {16, 24};
  if (n == 183) return {38, 61};
  return {};
}

QPixmap Picture(int n, int k) {
  using namespace pictures;
  if (n == 107 || n == 108) return TransferPixmap(n == 108, k);
  if (n == 109 || n == 110) return CalculatorSwitchPixmap(n == 110, k);
  if (n >= 111 && n <= 130) return CategoryPixmap((n - 111) / 2, (n - 111) % 2 == 1, k);
  if (n >= 131 && n <= 138) return LevelPixmap((n - 131) / 2, (n - 131) % 2 == 1, k);
  // Steps back to the up number: 150 is an odd offset of 11, so it becomes 149 with down set.
  if (n >= 139 && n <= 178) return KeyPixmap(n - (n - 139) % 2, (n - 139) % 2 == 1, k);
  if (n >= 179 && n <= 181) return SpinPixmap(n - 179, k);
  if (n == 183) return WizardPixmap(k);
  return {};
}

QPixmap ProgramIconPixmap(int resolution) { return pictures::IconPixmap(resolution); }

QIcon ProgramIcon() {
  QIcon icon;
  QPixmap big = ProgramIconPixmap();
  icon.addPixmap(big);
  // Fast scaling picks existing pixels instead of blending them, so the small icon keeps the
  // palette's colours.
  icon.addPixmap(big.scaled(16, 16, Qt::IgnoreAspectRatio, Qt::FastTransformation));
  // 64 pixels: the icon drawn at twice the resolution, as a plain pixmap.
  QPixmap large = ProgramIconPixmap(2);
  large.setDevicePixelRatio(1);
  icon.addPixmap(large);
  return icon;
}

// The reference stays valid as later pictures are added, since a std::map does not move its
// elements; it ends with the cache. A number without a picture is stored as a null pixmap.
const QPixmap& PictureCache::Get(int number, int resolution) {
  const std::pair<int, int> key(number, resolution);
  auto it = cache_.find(key);
  if (it == cache_.end()) it = cache_.emplace(key, Picture(number, resolution)).first;
  return it->second;
}

}  // namespace tolvan
