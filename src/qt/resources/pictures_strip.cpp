// SPDX-License-Identifier: GPL-3.0-or-later
// The title-strip pictures: categories, levels, the calculator switch, the
// transfer arrows; and the spin buttons, the wizard and the program icon.
#include <cmath>
#include <optional>

#include "qt/resources/picture_canvas.h"
#include "qt/resources/pictures.h"
#include "qt/resources/pictures_internal.h"

namespace tolvan::pictures {

namespace {

// Each content drawer paints an 18 × 16 box at (x, y).
void CurrencyBars(Canvas& c, int x, int y) {
  // Three gold bars stacked, with a coin beside them.
  auto bar = [&](int bx, int by) {
    // Each bar is 9 wide and 5 high: the top edge runs from bx + 1 to bx + 7, the bottom from bx
    // to bx + 8. The body goes down first, because the shaded edges are drawn on top of it.
    c.Polygon({{bx + 1, by}, {bx + 7, by}, {bx + 8, by + 4}, {bx, by + 4}}, vga::Yellow);
    c.HLine(bx, bx + 8, by + 4, vga::DarkYellow);
    c.Line(bx + 7, by, bx + 8, by + 4, vga::DarkYellow);
    c.Line(bx + 1, by, bx, by + 4, vga::DarkYellow);
    // The highlight comes last, so the top corners, which the slanted edges also touch, end up
    // white.
    c.HLine(bx + 1, bx + 7, by, vga::White);
  };
  // The two lower bars cover x to x + 8 and x + 9 to x + 17, which uses the full 18 columns. The
  // third, from x + 4 to x + 12, rests across their joint.
  bar(x, y + 11);
  bar(x + 9, y + 11);
  bar(x + 4, y + 6);
  c.Disc(x + 12, y + 1, 6, vga::Yellow);
  c.Ring(x + 12, y + 1, 6, vga::DarkYellow);
  c.VLine(x + 15, y + 2, y + 5, vga::DarkYellow);
}

void Ruler(Canvas& c, int x, int y) {
  c.Fill(x, y + 4, 18, 8, vga::Yellow);
  c.Frame(x, y + 4, 18, 8, vga::Black);
  // Ticks stand two pixels apart. Multiples of four reach y + 8 and the others y + 6, so k = 2 is
  // short and k = 4 long. The last, k = 16, stops just inside the frame.
  for (int k = 2; k < 18; k += 2) c.VLine(x + k, y + 5, y + (k % 4 == 0 ? 8 : 6), vga::Black);
}

// Takes the centre pixel of the dial, not the corner of the box as the content drawers do.
void ClockHands(Canvas& c, int cx, int cy, const QColor& col) {
  c.VLine(cx, cy - 5, cy, col);         // minute hand at twelve
  c.Line(cx, cy, cx + 3, cy + 2, col);  // hour hand towards four
}

void ClockFace(Canvas& c, int x, int y) {
  c.Disc(x + 1, y, 16, vga::White);
  c.Ring(x + 1, y, 16, vga::Black);
  // The 16-pixel disc has no single middle pixel. This picks the upper left of the four middle
  // ones, and the hour marks below are placed from the disc's edges instead, two pixels in on each
  // side.
  const int cx = x + 8, cy = y + 7;
  c.Pixel(cx, y + 2, vga::Black);
  c.Pixel(cx, y + 13, vga::Black);
  c.Pixel(x + 3, cy, vga::Black);
  c.Pixel(x + 14, cy, vga::Black);
  ClockHands(c, cx, cy, vga::Black);
  c.Line(cx, cy, cx - 3, cy + 4, vga::Red);  // second hand
  c.Pixel(cx, cy, vga::Red);
}

void GlobeClock(Canvas& c, int x, int y) {
  // One character per pixel, with '#' for land. The loops read 16 characters from each of the 16
  // rows, so an edited row must keep its full width.
  static const char* land[16] = {
      "     ####       ", "   #######      ", "  ########   ## ", " #######    ####",
      " ######    #####", " ####      #####", "  ###       ####", "  ####     #### ",
      "   ####     ##  ", "    ###         ", "    ###    ##   ", "     ##   ####  ",
      "     #    ##### ", "          ####  ", "                ", "                "};
  c.Disc(x + 1, y, 16, vga::Blue);
  for (int j = 0; j < 16; ++j)
    for (int i = 0; i < 16; ++i) {
      if (land[j][i] != '#') continue;
      // Land is recoloured from blue instead of being filled in, so the disc has to be painted
      // first. Some '#' marks lie beyond the circle, such as the last one in row 3, where the disc
      // is narrower than the map.
      c.Recolour(x + 1 + i, y + j, vga::Blue, vga::Green);
    }
  c.Ring(x + 1, y, 16, vga::DarkBlue);
  const int cx = x + 8, cy = y + 7;
  // The hands are two pixels thick because the even-sized disc has two middle columns and two
  // middle rows. The black hub goes on last and covers their joint.
  c.VLine(cx, cy - 6, cy, vga::White);
  c.VLine(cx + 1, cy - 6, cy, vga::White);
  c.HLine(cx, cx + 5, cy, vga::White);
  c.HLine(cx, cx + 5, cy + 1, vga::White);
  c.Fill(cx, cy, 2, 2, vga::Black);
}

void Atom(Canvas& c, int x, int y) {
  const double cx = x + 8.5, cy = y + 7.5;
  // The same flat orbit is drawn three times, turned by 60 degrees each time. The nucleus then
  // covers the crossing, and the electrons sit roughly a third of a turn apart.
  c.Ellipse(cx, cy, 8, 3, 0, vga::DarkBlue);
  c.Ellipse(cx, cy, 8, 3, 60, vga::DarkBlue);
  c.Ellipse(cx, cy, 8, 3, 120, vga::DarkBlue);
  c.Disc(x + 7, y + 6, 4, vga::Red);
  c.Fill(x + 16, y + 7, 2, 2, vga::DarkGreen);
  c.Fill(x + 3, y + 1, 2, 2, vga::DarkGreen);
  c.Fill(x + 4, y + 13, 2, 2, vga::DarkGreen);
}

void WeightOne(Canvas& c, int x, int y) {
  c.Frame(x + 6, y, 6, 5, vga::Black);  // the handle
  // The black shape is the outline: the grey one inside it is a pixel smaller at the top and
  // bottom, and what stays uncovered forms the border.
  c.Polygon({{x + 4, y + 4}, {x + 13, y + 4}, {x + 17, y + 15}, {x, y + 15}}, vga::Black);
  c.Polygon({{x + 5, y + 5}, {x + 12, y + 5}, {x + 15, y + 14}, {x + 2, y + 14}}, vga::DarkGrey);
  c.Text(x + 7, y + 7, "1", vga::White);
}

void Pie(Canvas& c, int x, int y) {
  const double r = 8.0, cx = x + 1 + r, cy = y + r;
  c.Shade(x + 1, y, 16, 16, [&](QPointF p, const QColor&) -> std::optional<QColor> {
    double dx = p.x() - cx, dy = p.y() - cy;
    // The extra 0.2 lets in pixels that lie just on the rim. Points farther out return no colour.
    if (dx * dx + dy * dy > (r + 0.2) * (r + 0.2)) return std::nullopt;
    // Canvas y grows downwards, so dy is negated to make angles run anticlockwise from three
    // o'clock. atan2 gives -180 to 180, and negative results are moved up by a full turn: straight
    // down is -90 and becomes 270, which falls in the blue slice.
    double a = std::atan2(-dy, dx) * 180 / M_PI;
    if (a < 0) a += 360;
    return a < 130 ? vga::Red : a < 215 ? vga::Yellow : a < 300 ? vga::Blue : vga::Green;
  });
  c.Ring(x + 1, y, 16, vga::Black);
}

void Speedometer(Canvas& c, int x, int y) {
  // The upper two thirds of a round dial: white face, ticks, a red needle.
  const int d = 18, rows = 13;
  // The dial is drawn whole on a canvas of its own, at the same resolution, and then just its
  // first 13 rows are laid over the button.
  Canvas dial(d, d, vga::LightGrey, c.Resolution());
  dial.Disc(0, 0, d, vga::White);
  dial.Ring(0, 0, d, vga::Black);
  c.Overlay(dial, x, y, rows, vga::LightGrey);
  const double cx = x + 9.0, cy = y + 9.0;
  // Nine ticks, 30 degrees apart. Those at -30 and 210 land in row y + 12, the last dial row,
  // where the base line drawn next runs over them.
  for (int deg = -30; deg <= 210; deg += 30) {
    double a = deg * M_PI / 180;
    c.Pixel(int(std::floor(cx + 6.8 * std::cos(a))), int(std::floor(cy - 6.8 * std::sin(a))),
            vga::Black);
  }
  c.HLine(x + 2, x + 15, y + rows - 1, vga::Black);
  // Two parallel lines make the needle two pixels thick, and the hub is drawn afterwards to cover
  // its lower end.
  c.Line(x + 9, y + 9, x + 13, y + 4, vga::Red);
  c.Line(x + 8, y + 9, x + 12, y + 4, vga::Red);
  c.Fill(x + 8, y + 8, 2, 2, vga::Black);
  c.Fill(x + 6, y + 14, 6, 2, vga::DarkGrey);  // the dashboard under it
}

void ScalesQuestion(Canvas& c, int x, int y) {
  // A balance with a question mark over each pan.
  c.Text(x + 1, y, "?", vga::Red);
  c.Text(x + 12, y, "?", vga::Red);
  c.Fill(x + 8, y + 6, 2, 8, vga::DarkYellow);   // post
  c.Fill(x + 5, y + 14, 8, 2, vga::DarkYellow);  // foot
  c.HLine(x + 1, x + 16, y + 8, vga::Black);     // beam
  c.Fill(x + 8, y + 7, 2, 1, vga::Black);
  // px is the left end of a pan. The cords meet on the beam at px + 3 and spread to px and px + 6.
  auto pan = [&](int px) {
    c.Line(px + 3, y + 8, px, y + 12, vga::Black);
    c.Line(px + 3, y + 8, px + 6, y + 12, vga::Black);
    c.HLine(px, px + 6, y + 13, vga::DarkYellow);
    c.HLine(px + 1, px + 5, y + 14, vga::DarkYellow);
  };
  // The pans reach one pixel past the box on either side, from x - 1 to x + 18. CategoryPixmap's
  // margin leaves room for that, even with the picture shifted.
  pan(x - 1);
  pan(x + 12);
}

void Umbrella(Canvas& c, int x, int y) {
  // Canopy: the top half of a disc in red and white panels.
  const double r = 9.0, reach = r + 0.2;
  c.Shade(x, y + 1, 18, 9, [&](QPointF p, const QColor&) -> std::optional<QColor> {
    const double u = p.x() - x, v = p.y() - (y + 1);  // from the canopy's corner
    // The centre of the disc is the middle of the canopy's bottom edge, so the shaded area holds
    // its upper half.
    const double du = u - r, dv = v - r;
    if (du * du + dv * dv > reach * reach) return std::nullopt;
    double a = std::atan2(r - v, u - r) * 180 / M_PI;  // 0..180
    // Five panels of 36 degrees each. An angle of 100 gives panel 2, the middle one, which is red
    // like panels 0 and 4 at the two ends.
    int panel = int(a / 36.0);
    return panel % 2 == 0 ? vga::Red : vga::White;
  });
  c.HLine(x, x + 17, y + 9, vga::DarkRed);     // hem
  c.VLine(x + 9, y - 1, y + 1, vga::Black);    // tip
  c.VLine(x + 9, y + 10, y + 14, vga::Black);  // shaft
  c.Pixel(x + 8, y + 15, vga::Black);
  c.Pixel(x + 7, y + 15, vga::Black);
  c.Pixel(x + 6, y + 14, vga::Black);
}

// Indexed by CategoryPixmap. The order matches the category names stored as strings 80 to 88, with
// the umbrella in tenth place for All Categories, so moving an entry gives a category another
// picture.
void (*const kCategoryDrawers[10])(Canvas&, int, int) = {
    CurrencyBars, Ruler, ClockFace,   GlobeClock,     Atom,
    WeightOne,    Pie,   Speedometer, ScalesQuestion, Umbrella};

}  // namespace

// i must be 0 to 9, as it indexes the drawer table unchecked.
QPixmap CategoryPixmap(int i, bool down, int resolution) {
  Canvas c(24, 22, vga::LightGrey, resolution);
  c.Bevel(0, 0, 24, 22, down);
  // A pressed button moves its picture one pixel right and down, in step with the sunken bevel.
  int o = down ? 1 : 0;
  kCategoryDrawers[i](c, 3 + o, 3 + o);
  return c.ToPixmap();
}

QPixmap LevelPixmap(int i, bool down, int resolution) {
  Canvas c(24, 22, vga::LightGrey, resolution);
  c.Bevel(0, 0, 24, 22, down);
  int o = down ? 1 : 0;
  // i counts from zero, so 0 shows "1". The second element ends the string, and there is room for
  // one digit.
  const char digit[2] = {char('1' + i), 0};
  c.Text(7 + o, 4 + o, digit, vga::DarkBlue, 2);
  return c.ToPixmap();
}

namespace {

// A small calculator in the box (x, y, 10 × 16).
void MiniCalculator(Canvas& c, int x, int y, int w, int h, bool lit) {
  c.Fill(x, y, w, h, vga::DarkGrey);
  c.Frame(x, y, w, h, vga::Black);
  // The display is bright green when lit and dark green otherwise.
  c.Fill(x + 2, y + 2, w - 4, 3, lit ? vga::Green : vga::DarkGreen);
  // Keys are 2 × 2 at a spacing of 3, and as many are drawn as fit inside the frame. A 9 × 15 body
  // gets three rows of two keys, an 8 × 9 body a single row of two. The first key is red.
  for (int row = 0; y + 6 + row * 3 + 1 < y + h - 1; ++row)
    for (int col = 0; x + 2 + col * 3 + 1 < x + w - 1; ++col)
      c.Fill(x + 2 + col * 3, y + 6 + row * 3, 2, 2, row == 0 && col == 0 ? vga::Red : vga::White);
}

}  // namespace

QPixmap CalculatorSwitchPixmap(bool shown, int resolution) {
  Canvas c(16, 22, vga::LightGrey, resolution);
  // One flag drives three things: the sunken bevel, the shifted picture and the lit display.
  c.Bevel(0, 0, 16, 22, shown);
  int o = shown ? 1 : 0;
  MiniCalculator(c, 3 + o, 3 + o, 9, 15, shown);
  return c.ToPixmap();
}

QPixmap TransferPixmap(bool back, int resolution) {
  Canvas c(16, 24, vga::LightGrey, resolution);
  c.Bevel(0, 0, 16, 24, false);
  MiniCalculator(c, 4, 3, 8, 9, false);
  // A thick arrow: right into the calculator, left back out of it.
  const QColor col = back ? vga::DarkRed : vga::DarkGreen;
  const int y = 17;
  // The two arrows are mirror images within columns 3 to 12: the shaft covers 3 to 8 or 7 to 12,
  // and the head takes the rest.
  if (!back) {
    c.Fill(3, y - 1, 6, 3, col);
    c.Polygon({{9, y - 4}, {12, y}, {9, y + 4}}, col);
  } else {
    c.Fill(7, y - 1, 6, 3, col);
    c.Polygon({{6, y - 4}, {3, y}, {6, y + 4}}, col);
  }
  return c.ToPixmap();
}

QPixmap SpinPixmap(int pressedHalf, int resolution) {
  // Two buttons: rows 0..11 up, rows 12..23 down.
  Canvas c(16, 24, vga::LightGrey, resolution);
  for (int half = 0; half < 2; ++half) {
    // pressedHalf is 1 for the upper button and 2 for the lower. With any other value, such as 0,
    // both are drawn raised.
    bool down = pressedHalf == half + 1;
    int top = half * 12, o = down ? 1 : 0;
    c.Bevel(0, top, 16, 12, down);
    for (int k = 0; k < 4; ++k) {
      // Row k is 2 + 2k pixels wide, from 2 to 8. The upper half places the rows downwards from
      // the tip and the lower half upwards, which turns its arrow over.
      int row = half == 0 ? top + 4 + k : top + 7 - k;
      c.HLine(7 - k + o, 8 + k + o, row + o, vga::Black);
    }
  }
  return c.ToPixmap();
}

// Painted from back to front, so the order of the steps matters: the beard covers part of the
// face, robe and belt, and the mouth has to follow the beard, which starts a row above it.
QPixmap WizardPixmap(int resolution) {
  Canvas c(38, 61, vga::LightGrey, resolution);
  // Hat: a tall blue cone with yellow stars and a brim.
  c.Polygon({{19, 0}, {28, 19}, {10, 19}}, vga::DarkBlue);
  c.Line(19, 0, 24, 4, vga::DarkBlue);
  c.Pixel(19, 8, vga::Yellow);
  c.HLine(18, 20, 9, vga::Yellow);
  c.Pixel(19, 10, vga::Yellow);
  c.Pixel(15, 15, vga::Yellow);
  c.Pixel(23, 14, vga::Yellow);
  c.Fill(6, 19, 26, 3, vga::Blue);
  c.HLine(6, 31, 21, vga::DarkBlue);
  // Face, eyes and nose.
  c.Fill(13, 22, 12, 7, vga::White);
  c.Fill(15, 24, 2, 1, vga::Black);
  c.Fill(21, 24, 2, 1, vga::Black);
  c.Fill(18, 25, 2, 2, vga::DarkRed);
  // Robe: a purple cone with a belt.
  c.Polygon({{12, 29}, {26, 29}, {33, 60}, {5, 60}}, vga::DarkMagenta);
  c.Line(12, 29, 5, 60, vga::Black);
  c.Line(26, 29, 33, 60, vga::Black);
  c.HLine(5, 33, 60, vga::Black);
  c.HLine(9, 29, 44, vga::Yellow);
  // Beard: long and white over the robe.
  c.Polygon({{12, 27}, {26, 27}, {22, 41}, {19, 45}, {16, 41}}, vga::White);
  c.Line(16, 41, 19, 45, vga::LightGrey);
  c.HLine(17, 21, 28, vga::DarkGrey);  // mouth
  // Arm and wand with a star.
  c.Polygon({{26, 32}, {31, 36}, {29, 38}, {25, 35}}, vga::DarkMagenta);
  c.Fill(30, 35, 3, 2, vga::White);
  // The wand starts on the hand and is drawn after it. The star follows, so that it lies over the
  // wand's tip.
  c.Line(31, 35, 35, 26, vga::Black);
  c.Line(32, 35, 36, 26, vga::DarkYellow);
  c.Pixel(35, 23, vga::Yellow);
  c.HLine(33, 37, 24, vga::Yellow);
  c.HLine(34, 36, 25, vga::Yellow);
  c.Pixel(34, 26, vga::Yellow);
  c.Pixel(36, 26, vga::Yellow);
  return c.ToPixmap();
}

QPixmap IconPixmap(int resolution) {
  // A calculator with two arrows running both ways across its display.
  Canvas c(32, 32, QColor(0, 0, 0, 0), resolution);
  // The canvas starts fully transparent, unlike the grey buttons, so the area around the
  // calculator body stays clear.
  c.Fill(4, 1, 24, 30, vga::LightGrey);
  c.Frame(4, 1, 24, 30, vga::Black);
  c.HLine(5, 26, 2, vga::White);
  c.VLine(5, 2, 29, vga::White);
  // The dark edges follow the white ones and take over the lower left corner. The right edge
  // starts at row 3, which leaves the upper right corner white.
  c.HLine(5, 26, 29, vga::DarkGrey);
  c.VLine(26, 3, 29, vga::DarkGrey);
  c.Fill(7, 4, 18, 10, vga::DarkGreen);
  c.Frame(7, 4, 18, 10, vga::Black);
  // Upper arrow to the right, lower arrow to the left.
  c.HLine(9, 20, 7, vga::Yellow);
  // Each arrowhead narrows over three columns, from 5 pixels to 3 to 1. The lower arrow mirrors
  // the upper one, so their heads share rows 8 and 9 at opposite ends without touching.
  c.VLine(20, 5, 9, vga::Yellow);
  c.VLine(21, 6, 8, vga::Yellow);
  c.Pixel(22, 7, vga::Yellow);
  c.HLine(11, 22, 10, vga::Cyan);
  c.VLine(11, 8, 12, vga::Cyan);
  c.VLine(10, 9, 11, vga::Cyan);
  c.Pixel(9, 10, vga::Cyan);
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) {
      // Keys are 3 wide at a spacing of 4, and 2 high with a shadow row beneath. The last one ends
      // at column 22 and row 27, inside the body's shaded edge.
      int kx = 8 + col * 4, ky = 16 + row * 3;
      QColor face = col == 3 ? vga::Red : vga::White;
      c.Fill(kx, ky, 3, 2, face);
      c.HLine(kx, kx + 2, ky + 2, vga::DarkGrey);
    }
  return c.ToPixmap();
}

}  // namespace tolvan::pictures
