// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pixel drawing for the program's pictures, in logical pixels of which each is
// k × k pixels of the image (k, the resolution, is the screen's device pixel
// ratio rounded up). Fills, lines along the axes and frames cover whole
// logical pixels at every k; at k ≥ 2 curves, slanted lines, polygons and
// text are drawn at the image's own resolution, one logical pixel thick, so
// they are smooth rather than enlarged steps. At k = 1 every operation draws
// the whole-pixel shape of old. No blending except in text at k ≥ 2.
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QPointF>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace tolvan::pictures {

class Canvas {
 public:
  Canvas(int width, int height, const QColor& background, int resolution = 1);

  int Resolution() const { return k_; }

  void Pixel(int x, int y, const QColor& c);
  void HLine(int x0, int x1, int y, const QColor& c);
  void VLine(int x, int y0, int y1, const QColor& c);
  void Fill(int x, int y, int w, int h, const QColor& c);
  void Frame(int x, int y, int w, int h, const QColor& c);
  // From pixel (x0, y0) to pixel (x1, y1), both included: Bresenham at k = 1.
  void Line(int x0, int y0, int x1, int y1, const QColor& c);
  // A filled convex or concave polygon, even-odd rule at pixel centres, with
  // its outline.
  void Polygon(std::initializer_list<QPoint> points, const QColor& c);

  // Circles inside the box (x, y, d × d): symmetric for every d.
  void Disc(int x, int y, int d, const QColor& c);
  void Ring(int x, int y, int d, const QColor& c);
  // An ellipse outline about (cx, cy), radii rx, ry, turned by degrees.
  void Ellipse(double cx, double cy, double rx, double ry, double degrees, const QColor& c);

  // Text in the box of the 5 × 7 pixel font, each font pixel scale × scale;
  // bold adds a second column. At k = 1 the pixel font itself; at k ≥ 2 the
  // same characters in the program's bold sans-serif face, fitted to that
  // box. Returns the box's width.
  int Text(int x, int y, std::string_view text, const QColor& c, int scale = 1, bool bold = false);
  static int TextWidth(std::string_view text, int scale = 1, bool bold = false);
  static int TextHeight(int scale = 1) { return 7 * scale; }

  // A picture button's face: black edge, white highlight top and left, dark
  // grey shadow bottom and right; down swaps highlight and shadow.
  void Bevel(int x, int y, int w, int h, bool down);

  // Colours each image pixel of the logical box (x, y, w × h) with what shade
  // returns for it (nothing: left as it is). shade gets the pixel's centre in
  // logical coordinates (i + 0.5 at k = 1) and its colour now.
  using Shader = std::function<std::optional<QColor>(QPointF centre, const QColor& now)>;
  void Shade(int x, int y, int w, int h, const Shader& shade);
  // The image pixels of logical pixel (x, y) that have colour from get to.
  void Recolour(int x, int y, const QColor& from, const QColor& to);
  // Copies the top rows logical rows of source (of the same resolution) to
  // (x, y), leaving out its pixels of colour skip.
  void Overlay(const Canvas& source, int x, int y, int rows, const QColor& skip);

  // A pixmap of k × the logical size whose device pixel ratio is k.
  QPixmap ToPixmap() const;

 private:
  void DevicePixel(int i, int j, QRgb c);
  void FillDevice(int i, int j, int w, int h, QRgb c);
  // Logical pixels x0..x1 × y0..y1 (both ends included), clipped to the canvas.
  void FillLogical(int x0, int x1, int y0, int y1, const QColor& c);
  void SmoothText(int x, int y, std::string_view text, const QColor& c, int scale, bool bold);

  int width_, height_, k_;
  QImage image_;
};

}  // namespace tolvan::pictures
