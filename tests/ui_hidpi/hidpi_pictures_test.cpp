// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures drawn for a screen of device pixel ratio 2: twice the pixels,
// the same logical size, whole-pixel fills as 2 × 2 blocks, and text drawn
// in a real face instead of the enlarged pixel font.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QWidget>

#include "qt/platform/window_support.h"
#include "qt/resources/pictures.h"

namespace tolvan {
namespace {

QImage Rgb(const QPixmap& p) { return p.toImage().convertToFormat(QImage::Format_ARGB32); }

// Every pixel of an image as a 2 × 2 block.
QImage Doubled(const QImage& image) {
  QImage out(image.width() * 2, image.height() * 2, QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y)
    for (int x = 0; x < out.width(); ++x) out.setPixel(x, y, image.pixel(x / 2, y / 2));
  return out;
}

// The pixels where two images of one size differ, inside and outside a box.
struct Differences {
  int inside = 0, outside = 0;
};
Differences Compare(const QImage& a, const QImage& b, const QRect& box) {
  Differences d;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) ++(box.contains(x, y) ? d.inside : d.outside);
  return d;
}

TEST(HidpiPictures, TwiceThePixelsAtTheSameLogicalSize) {
  QWidget widget;
  ASSERT_EQ(widget.devicePixelRatioF(), 2.0);
  const int k = PictureResolution(widget);
  ASSERT_EQ(k, 2);
  int pictures = 0;
  for (int n = FIRST_PICTURE; n <= LAST_PICTURE; ++n) {
    const QSize size = PictureSize(n);
    if (size.isEmpty()) continue;
    SCOPED_TRACE(n);
    const QPixmap p = Picture(n, k);
    EXPECT_EQ(p.size(), size * 2);
    EXPECT_EQ(p.devicePixelRatio(), 2.0);
    EXPECT_EQ(p.deviceIndependentSize().toSize(), size);
    ++pictures;
  }
  EXPECT_EQ(pictures, 76);
  PictureCache cache;
  EXPECT_EQ(cache.Get(151, 2).size(), QSize(52, 44));
  EXPECT_EQ(cache.Get(151, 1).size(), QSize(26, 22));
  EXPECT_EQ(&cache.Get(151, 2), &cache.Get(151, 2));

  const QPixmap icon = ProgramIconPixmap(k);
  EXPECT_EQ(icon.size(), QSize(64, 64));
  EXPECT_EQ(icon.deviceIndependentSize().toSize(), QSize(32, 32));
  // The window icon holds 16, 32 and 64 pixels; at ratio 2 a 32-pixel icon
  // is the one drawn at resolution 2, not the 32-pixel one enlarged.
  const QIcon programIcon = ProgramIcon();
  const QList<QSize> sizes = programIcon.availableSizes();
  for (int s : {16, 32, 64}) EXPECT_TRUE(sizes.contains(QSize(s, s))) << s;
  const QPixmap large = programIcon.pixmap(QSize(32, 32), 2.0);
  EXPECT_EQ(large.size(), QSize(64, 64));
  EXPECT_EQ(Rgb(large), Rgb(icon));
}

TEST(HidpiPictures, FillsAndStraightLinesAreWholeBlocks) {
  // Pictures drawn only with fills and lines along the axes: every pixel of
  // resolution 1 becomes a 2 × 2 block, nothing else changes.
  for (int n : {113, 114, 109, 110, 179, 180, 181}) {
    SCOPED_TRACE(n);
    EXPECT_EQ(Rgb(Picture(n, 2)), Doubled(Rgb(Picture(n, 1))));
  }
  EXPECT_EQ(Rgb(ProgramIconPixmap(2)), Doubled(Rgb(ProgramIconPixmap(1))));
  // Every button's black edge is whole blocks too, whatever its content.
  for (int n = 107; n <= 181; ++n) {
    SCOPED_TRACE(n);
    const QImage sharp = Rgb(Picture(n, 2)), blocks = Doubled(Rgb(Picture(n, 1)));
    const QRect content = QRect(QPoint(0, 0), sharp.size()).adjusted(2, 2, -2, -2);
    EXPECT_EQ(Compare(sharp, blocks, content).outside, 0);
  }
}

TEST(HidpiPictures, TextIsDrawnInARealFaceInsideThePixelFontsBox) {
  // The labels at resolution 2 against the pixel font enlarged: different
  // inside the label's box, the same outside it, in the label's colour.
  struct Case {
    int picture;
    QRect box;  // logical pixels
    QColor colour;
  };
  const Case cases[] = {
      {151, {8, 4, 10, 14}, vga::DarkBlue},  // "7"
      {152, {9, 5, 10, 14}, vga::DarkBlue},  // "7" down
      {161, {8, 4, 10, 14}, vga::DarkRed},   // multiply
      {175, {6, 7, 13, 7}, vga::Red},        // "CE"
      {177, {3, 7, 20, 7}, vga::Black},      // "Off"
      {131, {7, 4, 10, 14}, vga::DarkBlue},  // Level 1
      {138, {8, 5, 10, 14}, vga::DarkBlue},  // Level 4 down
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    const QImage sharp = Rgb(Picture(c.picture, 2)), blocks = Doubled(Rgb(Picture(c.picture, 1)));
    const QRect box(c.box.topLeft() * 2, c.box.size() * 2);
    const Differences d = Compare(sharp, blocks, box);
    EXPECT_GT(d.inside, 8);
    EXPECT_EQ(d.outside, 0);
    int ink = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
      for (int x = box.left(); x <= box.right(); ++x) ink += sharp.pixel(x, y) == c.colour.rgba();
    EXPECT_GT(ink, 10);
  }
}

}  // namespace
}  // namespace tolvan
