// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/resources/picture_canvas.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "qt/platform/window_support.h"

namespace tolvan::pictures {

namespace {

// The 5 × 7 font: one string of 35 characters per glyph, '#' set.
struct Glyph {
  char ch;
  // The seven rows run together without separators, so row r, column col is rows[r * 5 + col], and
  // each string must hold exactly 35 characters.
  const char* rows;
};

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

// A character without a glyph gets the last entry of kFont, so the blank must stay last. Such a
// character draws nothing but still takes up its advance.
const char* GlyphRows(char ch) {
  for (const Glyph& g : kFont)
    if (g.ch == ch) return g.rows;
  return kFont[sizeof(kFont) / sizeof(kFont[0]) - 1].rows;
}

// Five font columns, one more pixel when bold, and a gap one font column wide: 12 at scale 2, 7 at
// scale 1 in bold.
int GlyphAdvance(int scale, bool bold) { return 5 * scale + (bold ? 1 : 0) + scale; }

// The characters the pixel font draws as symbols, in a real face.
QString FaceText(std::string_view text) {
  QString s;
  for (char ch : text) {
    switch (ch) {
      case '/':
        s += QChar(0x00F7);  // division sign
        break;
      case 'x':
        s += QChar(0x00D7);  // multiplication sign
        break;
      case '~':
        s += QChar(0x00B1);  // plus-minus sign
        break;
      case '-':
        s += QChar(0x2212);  // minus sign
        break;
      default:
        s += QChar(ch);
    }
  }
  return s;
}

// The size at which the face is measured; the text is then scaled to fit.
constexpr int FACE_REFERENCE_HEIGHT = 64;

// A painter on the image whose coordinates are logical pixel indices: the
// point (x, y) is the centre of logical pixel (x, y). No blending.
class LogicalPainter {
 public:
  LogicalPainter(QImage& image, int k) : p_(&image) {
    p_.setRenderHint(QPainter::Antialiasing, false);
    // Scaling comes before the shift, so the shift counts in logical units: at k = 2, logical 3
    // lands on 2 × 3.5 = 7, the middle of image pixels 6 and 7.
    p_.scale(k, k);
    p_.translate(0.5, 0.5);
  }
  QPainter& operator*() { return p_; }
  QPainter* operator->() { return &p_; }

 private:
  QPainter p_;
};

QPen StrokeOf(const QColor& c) {
  QPen pen(c, 1.0);  // one logical pixel
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

}  // namespace

// image_ is sized with k_, which works because the class declares k_ before it. A resolution below
// 1 counts as 1.
Canvas::Canvas(int width, int height, const QColor& background, int resolution)
    : width_(width),
      height_(height),
      k_(std::max(1, resolution)),
      image_(width * k_, height * k_, QImage::Format_ARGB32) {
  image_.fill(background);
}

// Drops points outside the image, so Disc, Ring and Overlay can run past its edges. The cast
// relies on the 32-bit format chosen in the constructor.
void Canvas::DevicePixel(int i, int j, QRgb c) {
  if (i >= 0 && j >= 0 && i < image_.width() && j < image_.height())
    reinterpret_cast<QRgb*>(image_.scanLine(j))[i] = c;
}

void Canvas::FillDevice(int i, int j, int w, int h, QRgb c) {
  // Right and bottom are exclusive ends; clipping them keeps the row pointers below inside the
  // image.
  const int left = std::max(i, 0), right = std::min(i + w, image_.width());
  const int top = std::max(j, 0), bottom = std::min(j + h, image_.height());
  if (left >= right || top >= bottom) return;
  uchar* bits = image_.bits();  // one look-up of the rows, not one per row
  const qsizetype stride = image_.bytesPerLine();
  for (int row = top; row < bottom; ++row) {
    QRgb* line = reinterpret_cast<QRgb*>(bits + row * stride);
    std::fill(line + left, line + right, c);
  }
}

void Canvas::Pixel(int x, int y, const QColor& c) {
  if (x >= 0 && y >= 0 && x < width_ && y < height_) FillDevice(x * k_, y * k_, k_, k_, c.rgba());
}

// Both ends must be in rising order, as a reversed pair draws nothing; HLine and VLine therefore
// swap theirs first. With x0 = -3 and x1 = 2 at k = 2, the range becomes 0..2 and 3 × 2 = 6 image
// columns are filled.
void Canvas::FillLogical(int x0, int x1, int y0, int y1, const QColor& c) {
  // The pixels of the box that lie on the canvas, as Pixel would colour them
  // one by one, in one fill.
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min(x1, width_ - 1);
  y1 = std::min(y1, height_ - 1);
  if (x0 > x1 || y0 > y1) return;
  FillDevice(x0 * k_, y0 * k_, (x1 - x0 + 1) * k_, (y1 - y0 + 1) * k_, c.rgba());
}

void Canvas::HLine(int x0, int x1, int y, const QColor& c) {
  if (x0 > x1) std::swap(x0, x1);
  FillLogical(x0, x1, y, y, c);
}

void Canvas::VLine(int x, int y0, int y1, const QColor& c) {
  if (y0 > y1) std::swap(y0, y1);
  FillLogical(x, x, y0, y1, c);
}

void Canvas::Fill(int x, int y, int w, int h, const QColor& c) {
  // Each row as HLine draws it: from x to x + w - 1, whichever is smaller.
  if (h <= 0) return;
  // Puts the ends in rising order for FillLogical: at x = 5, w = 3 covers 5..7 and w = -1 covers
  // 3..5.
  FillLogical(std::min(x, x + w - 1), std::max(x, x + w - 1), y, y + h - 1, c);
}

void Canvas::Frame(int x, int y, int w, int h, const QColor& c) {
  HLine(x, x + w - 1, y, c);
  HLine(x, x + w - 1, y + h - 1, c);
  VLine(x, y, y + h - 1, c);
  VLine(x + w - 1, y, y + h - 1, c);
}

void Canvas::Line(int x0, int y0, int x1, int y1, const QColor& c) {
  if (k_ > 1) {
    if (x0 == x1) return VLine(x0, y0, y1, c);
    if (y0 == y1) return HLine(x0, x1, y0, c);
    {
      LogicalPainter p(image_, k_);
      QPen pen = StrokeOf(c);
      // Flat ends stop at the centres of the end pixels, which are then added whole. The block
      // ends the painter before Pixel writes to the same image directly.
      pen.setCapStyle(Qt::FlatCap);
      p->setPen(pen);
      p->drawLine(QPointF(x0, y0), QPointF(x1, y1));
    }
    // Both end pixels whole, as at k = 1.
    Pixel(x0, y0, c);
    Pixel(x1, y1, c);
    return;
  }
  // dx is kept at or above 0 and dy at or below 0, so one error term serves every direction. From
  // (0, 0) to (3, 1), err starts at 3 - 1 = 2 and the pixels are (0, 0), (1, 0), (2, 1), (3, 1).
  int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    Pixel(x0, y0, c);
    if (x0 == x1 && y0 == y1) break;
    // Taken once per step, because both tests must judge the error before either changes it; when
    // both pass, the step is diagonal.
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
  if (k_ > 1) {
    // The fill between the outline's centres, then the outline itself.
    QPolygonF shape;
    for (const QPoint& q : p) shape << QPointF(q);
    {
      LogicalPainter painter(image_, k_);
      painter->setPen(Qt::NoPen);
      painter->setBrush(c);
      painter->drawPolygon(shape, Qt::OddEvenFill);
    }
  } else {
    int top = p[0].y(), bottom = p[0].y();
    for (const QPoint& q : p) {
      top = std::min(top, q.y());
      bottom = std::max(bottom, q.y());
    }
    for (int y = top; y <= bottom; ++y) {
      // Vertices have whole coordinates, so none lies exactly on a row's centre height. At y =
      // bottom no edge crosses; that row comes from the outline alone.
      double cy = y + 0.5;
      std::vector<double> xs;
      for (std::size_t i = 0; i < p.size(); ++i) {
        QPoint a = p[i], b = p[(i + 1) % p.size()];
        // Skips edges that don't cross this height, horizontal ones among them, so the division
        // below never has a zero divisor.
        if ((a.y() <= cy) == (b.y() <= cy)) continue;
        xs.push_back(a.x() + (cy - a.y()) * (b.x() - a.x()) / double(b.y() - a.y()));
      }
      // Once sorted, the crossings pair up as entry and exit, which gives the even-odd rule.
      std::sort(xs.begin(), xs.end());
      for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
        // Takes the pixels whose centres lie between the crossings: for 1.2 to 4.6 the loop starts
        // at ceil(0.7) = 1 and ends at 4, since 4.5 fits and 5.5 does not.
        for (int x = int(std::ceil(xs[i] - 0.5)); x + 0.5 <= xs[i + 1]; ++x) Pixel(x, y, c);
      }
    }
  }
  // The outline's own pixels, so thin shapes keep their corners.
  for (std::size_t i = 0; i < p.size(); ++i) {
    QPoint a = p[i], b = p[(i + 1) % p.size()];
    Line(a.x(), a.y(), b.x(), b.y(), c);
  }
}

namespace {
// Image pixel (i, j)'s centre within r of (cx, cy), all in image pixels.
bool InCircle(int i, int j, double cx, double cy, double r) {
  double dx = i + 0.5 - cx, dy = j + 0.5 - cy;
  return dx * dx + dy * dy <= r * r;
}
}  // namespace

void Canvas::Disc(int x, int y, int d, const QColor& c) {
  const int k = k_;
  // The extra 0.2 takes in pixels just past the radius: for d = 7 at k = 1, a pixel 3 across and 2
  // down from the centre has squared distance 13, outside 3.5² = 12.25 but inside 3.7² = 13.69.
  // Ring must use the same reach to follow the disc's edge.
  const double r = d / 2.0, cx = k * (x + r), cy = k * (y + r), reach = k * (r + 0.2);
  const QRgb rgb = c.rgba();
  for (int j = k * y; j < k * (y + d); ++j)
    for (int i = k * x; i < k * (x + d); ++i)
      if (InCircle(i, j, cx, cy, reach)) DevicePixel(i, j, rgb);
}

void Canvas::Ring(int x, int y, int d, const QColor& c) {
  // On the ring: on the disc with a neighbour one logical pixel away (left,
  // right, up or down) off it.
  const int k = k_;
  const double r = d / 2.0, cx = k * (x + r), cy = k * (y + r), reach = k * (r + 0.2);
  const QRgb rgb = c.rgba();
  for (int j = k * y; j < k * (y + d); ++j)
    for (int i = k * x; i < k * (x + d); ++i) {
      if (!InCircle(i, j, cx, cy, reach)) continue;
      // Tests the geometry, not the colours in the image, so earlier drawing has no influence.
      // Stepping by k keeps the ring's thickness in logical pixels at every resolution.
      if (!InCircle(i - k, j, cx, cy, reach) || !InCircle(i + k, j, cx, cy, reach) ||
          !InCircle(i, j - k, cx, cy, reach) || !InCircle(i, j + k, cx, cy, reach))
        DevicePixel(i, j, rgb);
    }
}

// Each point of the upright ellipse is turned by a and then moved to the centre; as y grows
// downwards, a positive angle turns clockwise on screen. The loops include s = steps, which
// repeats the first point and closes the outline.
void Canvas::Ellipse(double cx, double cy, double rx, double ry, double degrees, const QColor& c) {
  const double a = degrees * M_PI / 180.0;
  const int steps = 72;
  if (k_ > 1) {
    QPolygonF outline;
    for (int s = 0; s <= steps; ++s) {
      double t = 2 * M_PI * s / steps;
      double ex = rx * std::cos(t), ey = ry * std::sin(t);
      outline << QPointF(cx + ex * std::cos(a) - ey * std::sin(a),
                         cy + ex * std::sin(a) + ey * std::cos(a));
    }
    LogicalPainter p(image_, k_);
    p->setPen(StrokeOf(c));
    p->drawPolyline(outline);
    return;
  }
  int px = 0, py = 0;
  for (int s = 0; s <= steps; ++s) {
    double t = 2 * M_PI * s / steps;
    double ex = rx * std::cos(t), ey = ry * std::sin(t);
    int x = int(std::lround(cx + ex * std::cos(a) - ey * std::sin(a)));
    int y = int(std::lround(cy + ex * std::sin(a) + ey * std::cos(a)));
    if (s > 0) Line(px, py, x, y, c);
    px = x;
    py = y;
  }
}

int Canvas::Text(int x, int y, std::string_view text, const QColor& c, int scale, bool bold) {
  if (k_ > 1) {
    SmoothText(x, y, text, c, scale, bold);
    // Returns the pixel font's width whatever the face measures, so layouts agree at every
    // resolution.
    return TextWidth(text, scale, bold);
  }
  int start = x;
  for (char ch : text) {
    const char* rows = GlyphRows(ch);
    for (int r = 0; r < 7; ++r)
      for (int col = 0; col < 5; ++col) {
        if (rows[r * 5 + col] != '#') continue;
        // Bold widens each set font pixel by one logical pixel to the right, for which
        // GlyphAdvance leaves room.
        Fill(x + col * scale, y + r * scale, scale + (bold ? 1 : 0), scale, c);
      }
    x += GlyphAdvance(scale, bold);
  }
  return x - start - (text.empty() ? 0 : scale);
}

void Canvas::SmoothText(int x, int y, std::string_view text, const QColor& c, int scale,
                        bool bold) {
  if (text.empty()) return;
  // The digits fill the pixel font's box from top to bottom; a text that
  // would not fit (wider, or with taller letters) is made smaller until it
  // does, and kept inside the box.
  const QFont face = ProgramFont(FACE_REFERENCE_HEIGHT, true);
  const QFontMetricsF metrics(face);
  const QString shown = FaceText(text);
  const QRectF band = metrics.tightBoundingRect(QStringLiteral("0"));
  const QRectF ink = metrics.tightBoundingRect(shown);
  const QRectF box(x * k_, y * k_, TextWidth(text, scale, bold) * k_, TextHeight(scale) * k_);
  // Without ink there is nothing to draw, and the digit height and text width are divisors below.
  if (band.height() <= 0 || ink.width() <= 0) return;
  // The smallest ratio wins, so the digit height, the text's width and its own height all fit.
  // Scale 2 at k = 2 gives a box 28 image pixels high; if digits measured 56, the factor would be
  // at most 0.5.
  const double f = std::min(
      {box.height() / band.height(), box.width() / ink.width(), box.height() / ink.height()});
  // Centring the digit band rather than the ink keeps a point or minus sign at its usual height
  // beside digits. The next line moves the baseline only where the ink would leave the box.
  double top = box.center().y() - band.center().y() * f;  // where the baseline goes
  top = std::min(std::max(top, box.top() - ink.top() * f), box.bottom() - ink.bottom() * f);
  QPainter p(&image_);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setClipRect(box);  // hinting may move an edge by a pixel: never past the box
  // Translating before scaling keeps the offset in image pixels. The text is drawn from the
  // origin, the baseline point its rectangles are measured from.
  p.translate(box.center().x() - ink.center().x() * f, top);
  p.scale(f, f);
  p.setFont(face);
  p.setPen(c);
  p.drawText(QPointF(0, 0), shown);
}

int Canvas::TextWidth(std::string_view text, int scale, bool bold) {
  if (text.empty()) return 0;
  return int(text.size()) * GlyphAdvance(scale, bold) - scale;
}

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
  // Starts one row below the top line, so the upper right inner corner keeps the top colour; the
  // lower left one takes the bottom colour, which is drawn later.
  VLine(x + w - 2, y + 2, y + h - 2, bottomRight);
}

void Canvas::Shade(int x, int y, int w, int h, const Shader& shade) {
  const int k = k_;
  for (int j = std::max(0, k * y); j < std::min(image_.height(), k * (y + h)); ++j) {
    QRgb* line = reinterpret_cast<QRgb*>(image_.scanLine(j));
    for (int i = std::max(0, k * x); i < std::min(image_.width(), k * (x + w)); ++i) {
      // In logical units of the whole canvas, not of the box: at k = 2, image column 5 gives x =
      // 2.75.
      const QPointF centre((i + 0.5) / k, (j + 0.5) / k);
      if (std::optional<QColor> col = shade(centre, QColor::fromRgba(line[i])))
        line[i] = col->rgba();
    }
  }
}

// The match is exact, alpha included, so a pixel blended to another shade keeps its colour.
void Canvas::Recolour(int x, int y, const QColor& from, const QColor& to) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  for (int j = y * k_; j < (y + 1) * k_; ++j) {
    QRgb* line = reinterpret_cast<QRgb*>(image_.scanLine(j));
    for (int i = x * k_; i < (x + 1) * k_; ++i)
      if (line[i] == from.rgba()) line[i] = to.rgba();
  }
}

// Copies one image pixel to one image pixel without scaling, replacing rather than blending. Rows
// past the source's height are ignored, and DevicePixel drops what falls off this canvas.
void Canvas::Overlay(const Canvas& source, int x, int y, int rows, const QColor& skip) {
  const QImage& from = source.image_;
  for (int j = 0; j < std::min(rows * k_, from.height()); ++j) {
    const QRgb* line = reinterpret_cast<const QRgb*>(from.constScanLine(j));
    for (int i = 0; i < from.width(); ++i)
      if (line[i] != skip.rgba()) DevicePixel(x * k_ + i, y * k_ + j, line[i]);
  }
}

QPixmap Canvas::ToPixmap() const {
  QPixmap pixmap = QPixmap::fromImage(image_);
  pixmap.setDevicePixelRatio(k_);
  return pixmap;
}

}  // namespace tolvan::pictures
