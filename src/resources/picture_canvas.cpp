/*
 * Draws small pictures pixel by pixel into an ARGB image, without smoothing. The shapes are built
 * on one another: rectangles and text on horizontal lines, polygons and ellipses on Line, and all
 * of them end in Pixel, which does the clipping. A pixel is replaced, not blended, so what is
 * drawn later covers what came before and callers must draw from back to front.
 */
#include "resources/picture_canvas.h"

#include <QPolygon>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace tolvan::pictures {

namespace {

// The 5 × 7 font: one string of 35 characters per glyph, '#' set.
struct Glyph {
  char ch;
  const char* rows;
};

// The dot at row r and column c of a glyph is character r * 5 + c of its string, so each string
// needs exactly 35 characters. The space must stay last, because GlyphRows falls back to the last
// entry.
constexpr Glyph kFont[] = {
    {'0', " ### #   ##  ### # ###  ##   # ### "}, {'1', "  #   ##    #    #    #    #   ### "},
    {'2', " ### #   #    #  ##  #   #    #####"}, {'3', " ### #   #    #  ##     ##   # ### "},
    {'4', "   #   ##  # # #  # #####   #    # "}, {'5', "######    ####     #    ##   # ### "},
    {'6', "  ##  #   #    #### #   ##   # ### "}, {'7', "#####    #   #   #    #    #    #  "},
    {'8', " ### #   ##   # ### #   ##   # ### "}, {'9', " ### #   ##   # ####    #   #  ##  "},
    {'C', " ### #   ##    #    #    #   # ### "}, {'E', "######    #    #### #    #    #####"},
    {'O', " ### #   ##   ##   ##   ##   # ### "}, {'f', "  ##  #    #   ####  #    #    #   "},
    {'+', "       #    #  #####  #    #       "}, {'-', "               #####               "},
    {'x', "     #   # # #   #   # # #   #     "}, {'/', "       #       #####       #       "},
    {'=', "          #####     #####          "}, {'.', "                          ##   ##  "},
    {'~', "  #    #  #####  #    #       #####"}, {'?', " ### #   #    #   #   #         #  "},
    {' ', "                                   "},
};

// A character missing from the font is drawn as a space: it leaves no dots but still takes up its
// width.
const char* GlyphRows(char ch) {
  for (const Glyph& g : kFont)
    if (g.ch == ch) return g.rows;
  return kFont[sizeof(kFont) / sizeof(kFont[0]) - 1].rows;
}

// Five dots, one more pixel for bold, and a gap of one dot: scale 2 in bold gives 10 + 1 + 2 = 13.
int GlyphAdvance(int scale, bool bold) { return 5 * scale + (bold ? 1 : 0) + scale; }

}  // namespace

Canvas::Canvas(int width, int height, const QColor& background)
    : image_(width, height, QImage::Format_ARGB32) {
  // A new QImage holds undefined pixels until it is filled.
  image_.fill(background);
}

// Points outside the image are dropped here, so shapes may run over the edge without checks of
// their own.
void Canvas::Pixel(int x, int y, const QColor& c) {
  if (x >= 0 && y >= 0 && x < image_.width() && y < image_.height()) image_.setPixelColor(x, y, c);
}

void Canvas::HLine(int x0, int x1, int y, const QColor& c) {
  if (x0 > x1) std::swap(x0, x1);
  for (int x = x0; x <= x1; ++x) Pixel(x, y, c);
}

void Canvas::VLine(int x, int y0, int y1, const QColor& c) {
  if (y0 > y1) std::swap(y0, y1);
  for (int y = y0; y <= y1; ++y) Pixel(x, y, c);
}

void Canvas::Fill(int x, int y, int w, int h, const QColor& c) {
  for (int j = y; j < y + h; ++j) HLine(x, x + w - 1, j, c);
}

void Canvas::Frame(int x, int y, int w, int h, const QColor& c) {
  HLine(x, x + w - 1, y, c);
  HLine(x, x + w - 1, y + h - 1, c);
  VLine(x, y, y + h - 1, c);
  VLine(x + w - 1, y, y + h - 1, c);
}

// Integer Bresenham line with both ends included. dy is kept negative, so err balances the two
// directions. From (0,0) to (4,2) it sets (0,0), (1,1), (2,1), (3,2) and (4,2).
void Canvas::Line(int x0, int y0, int x1, int y1, const QColor& c) {
  int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    Pixel(x0, y0, c);
    if (x0 == x1 && y0 == y1) break;
    // Both tests must use the error from before this step, hence the copy; when both hold, the
    // step is diagonal.
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

void Canvas::Polygon(std::initializer_list<QPoint> points, const QColor& c) {
  std::vector<QPoint> p(points);
  if (p.size() < 3) return;
  int top = p[0].y(), bottom = p[0].y();
  for (const QPoint& q : p) {
    top = std::min(top, q.y());
    bottom = std::max(bottom, q.y());
  }
  for (int y = top; y <= bottom; ++y) {
    // Rows are sampled at pixel centres. Corners have whole coordinates, so a row never passes
    // through one and the crossings always come in pairs.
    double cy = y + 0.5;
    std::vector<double> xs;
    for (std::size_t i = 0; i < p.size(); ++i) {
      QPoint a = p[i], b = p[(i + 1) % p.size()];
      // Skips edges that do not cross the row. Horizontal edges are among them, which keeps the
      // division below from dividing by zero.
      if ((a.y() <= cy) == (b.y() <= cy)) continue;
      xs.push_back(a.x() + (cy - a.y()) * (b.x() - a.x()) / double(b.y() - a.y()));
    }
    std::sort(xs.begin(), xs.end());
    for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
      // Fills pixels whose centre lies between the two crossings: from 2.0 to 5.0 these are 2, 3
      // and 4.
      for (int x = int(std::ceil(xs[i] - 0.5)); x + 0.5 <= xs[i + 1]; ++x) Pixel(x, y, c);
    }
  }
  // The outline's own pixels, so thin shapes keep their corners.
  for (std::size_t i = 0; i < p.size(); ++i) {
    QPoint a = p[i], b = p[(i + 1) % p.size()];
    Line(a.x(), a.y(), b.x(), b.y(), c);
  }
}

namespace {
bool InCircle(int i, int j, double cx, double cy, double r) {
  double dx = i + 0.5 - cx, dy = j + 0.5 - cy;
  return dx * dx + dy * dy <= r * r;
}
}  // namespace

// The extra 0.2 on the radius takes in pixels just past the edge. With d = 4 a corner pixel's
// centre is about 2.12 from the middle, within 2.2, so it is filled.
void Canvas::Disc(int x, int y, int d, const QColor& c) {
  double r = d / 2.0, cx = x + r, cy = y + r;
  for (int j = y; j < y + d; ++j)
    for (int i = x; i < x + d; ++i)
      if (InCircle(i, j, cx, cy, r + 0.2)) Pixel(i, j, c);
}

// Uses the same test as Disc, so with equal arguments the ring covers exactly the disc's outermost
// pixels and can outline it.
void Canvas::Ring(int x, int y, int d, const QColor& c) {
  double r = d / 2.0, cx = x + r, cy = y + r;
  for (int j = y; j < y + d; ++j)
    for (int i = x; i < x + d; ++i) {
      if (!InCircle(i, j, cx, cy, r + 0.2)) continue;
      // On the ring when a 4-neighbour lies outside the disc.
      if (!InCircle(i - 1, j, cx, cy, r + 0.2) || !InCircle(i + 1, j, cx, cy, r + 0.2) ||
          !InCircle(i, j - 1, cx, cy, r + 0.2) || !InCircle(i, j + 1, cx, cy, r + 0.2))
        Pixel(i, j, c);
    }
}

// Joins 72 chords of 5 degrees each. Step 0 only sets the starting point, and step 72 returns to
// it to close the curve. As y grows downwards, positive degrees turn the ellipse clockwise.
void Canvas::Ellipse(double cx, double cy, double rx, double ry, double degrees, const QColor& c) {
  const double a = degrees * M_PI / 180.0;
  const int steps = 72;
  int px = 0, py = 0;
  for (int k = 0; k <= steps; ++k) {
    double t = 2 * M_PI * k / steps;
    double ex = rx * std::cos(t), ey = ry * std::sin(t);
    int x = int(std::lround(cx + ex * std::cos(a) - ey * std::sin(a)));
    int y = int(std::lround(cy + ex * std::sin(a) + ey * std::cos(a)));
    if (k > 0) Line(px, py, x, y, c);
    px = x;
    py = y;
  }
}

// (x, y) is the top left corner of the first glyph. The result is the drawn width without the gap
// after the last glyph: "10" at scale 2 advances 24 and returns 22, the same as TextWidth, so the
// two must be changed together.
int Canvas::Text(int x, int y, std::string_view text, const QColor& c, int scale, bool bold) {
  int start = x;
  for (char ch : text) {
    const char* rows = GlyphRows(ch);
    for (int r = 0; r < 7; ++r)
      for (int col = 0; col < 5; ++col) {
        if (rows[r * 5 + col] != '#') continue;
        Fill(x + col * scale, y + r * scale, scale + (bold ? 1 : 0), scale, c);
      }
    x += GlyphAdvance(scale, bold);
  }
  return x - start - (text.empty() ? 0 : scale);
}

int Canvas::TextWidth(std::string_view text, int scale, bool bold) {
  if (text.empty()) return 0;
  return int(text.size()) * GlyphAdvance(scale, bold) - scale;
}

// The order matters: the face goes first, then the black frame, then the light and dark edges one
// pixel inside it. The bottom edge overwrites the lower left inner corner, while the right edge
// starts at y + 2 and leaves the upper right one to the top edge. Pressed simply swaps the two
// edge colours.
void Canvas::Bevel(int x, int y, int w, int h, bool down) {
  static const QColor black(0, 0, 0), white(255, 255, 255), face(192, 192, 192),
      shadow(128, 128, 128);
  Fill(x, y, w, h, face);
  Frame(x, y, w, h, black);
  const QColor& topLeft = down ? shadow : white;
  const QColor& bottomRight = down ? white : shadow;
  HLine(x + 1, x + w - 2, y + 1, topLeft);
  VLine(x + 1, y + 1, y + h - 2, topLeft);
  HLine(x + 1, x + w - 2, y + h - 2, bottomRight);
  VLine(x + w - 2, y + 2, y + h - 2, bottomRight);
}

}  // namespace tolvan::pictures
