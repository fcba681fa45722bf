#pragma once
// Pixel drawing for the program's pictures: whole pixels only, no blending.
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <initializer_list>
#include <string_view>

namespace tolvan::pictures {

class Canvas {
 public:
  Canvas(int width, int height, const QColor& background);

  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }

  void Pixel(int x, int y, const QColor& c);
  void HLine(int x0, int x1, int y, const QColor& c);
  void VLine(int x, int y0, int y1, const QColor& c);
  void Fill(int x, int y, int w, int h, const QColor& c);
  void Frame(int x, int y, int w, int h, const QColor& c);
  void Line(int x0, int y0, int x1, int y1, const QColor& c);  // Bresenham
  // A filled convex or concave polygon, even-odd rule at pixel centres.
  void Polygon(std::initializer_list<QPoint> points, const QColor& c);

  // Circles inside the box (x, y, d × d): whole-pixel, symmetric for every d.
  void Disc(int x, int y, int d, const QColor& c);
  void Ring(int x, int y, int d, const QColor& c);
  // An ellipse outline about (cx, cy), radii rx, ry, turned by degrees.
  void Ellipse(double cx, double cy, double rx, double ry, double degrees, const QColor& c);

  // Text in the 5 × 7 pixel font, each font pixel scale × scale; bold adds
  // a second column. Returns the width drawn.
  int Text(int x, int y, std::string_view text, const QColor& c, int scale = 1, bool bold = false);
  static int TextWidth(std::string_view text, int scale = 1, bool bold = false);
  static int TextHeight(int scale = 1) { return 7 * scale; }

  // A picture button's face: black edge, white highlight top and left, dark
  // grey shadow bottom and right; down swaps highlight and shadow.
  void Bevel(int x, int y, int w, int h, bool down);

  QImage& Image() { return image_; }
  QPixmap ToPixmap() const { return QPixmap::fromImage(image_); }

 private:
  QImage image_;
};

}  // namespace tolvan::pictures
