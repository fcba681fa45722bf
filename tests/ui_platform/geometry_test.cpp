// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/platform/geometry.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <cctype>

#include "core/platform/single_instance.h"
#include "qt/platform/qt_services.h"
#include "qt/platform/window_support.h"

namespace tolvan {
namespace {

TEST(Geometry, ScaleAndDialogUnits) {
  EXPECT_EQ(AverageCharWidthFromExtent(7 * 52), 7);
  EXPECT_EQ(AverageCharWidthFromExtent(6 * 52 + 30), 7);  // 6.58 rounds up
  EXPECT_EQ(AverageCharWidthFromExtent(6 * 52 + 10), 6);  // 6.19 rounds down
  // The scale is the width as a percentage of 7 pixels, truncated: 6/7 is 85.7 and gives 85, 8/7
  // is 114.3 and gives 114.
  EXPECT_EQ(LayoutScaleFromCharWidth(7), 100);
  EXPECT_EQ(LayoutScaleFromCharWidth(6), 85);
  EXPECT_EQ(LayoutScaleFromCharWidth(8), 114);
  EXPECT_EQ(Scaled(379, 100), 379);
  EXPECT_EQ(Scaled(379, 85), 322);

  struct Case {
    int units, scale, x, y;
  };
  // The main window's template figures: width 302, edit ends at 90, the
  // edits' top 25 and height 15, the calculator keys from 223.
  const Case cases[] = {{302, 100, 528, 490}, {90, 100, 157, 146},  {25, 100, 43, 40},
                        {15, 100, 26, 24},    {223, 100, 390, 362}, {302, 85, 449, 417}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.units);
    // At scale 100 a unit is 7/4 pixels across and 13/8 down, so 302 gives 528.5 and 490.75, cut
    // to 528 and 490. The scale has to be applied before cutting: 85% of 528.5 is 449, but 85% of
    // 528 would give 448.
    EXPECT_EQ(DialogX(c.units, c.scale), c.x);
    EXPECT_EQ(DialogY(c.units, c.scale), c.y);
  }
  // Position and size are converted separately, so the right edge is 8 + 148 = 156, one less than
  // DialogX(90, 100) gives.
  EXPECT_EQ(DialogRect(5, 25, 85, 15, 100), (Rect{8, 40, 148, 24}));
}

TEST(Geometry, CentreOverOwner) {
  struct Case {
    const char* what;
    Rect owner;
    int w, h;
    Point expected;
  };
  // In the third case the centred x is 900 + 100 - 50 = 950, which would end at 1050, so it moves
  // back to 1024 - 100 = 924. In the last case that step gives 1024 - 1100 = -76, so the limit at
  // 0 must win.
  const Case cases[] = {
      {"centred, halves truncated", {100, 100, 301, 201}, 100, 51, {200, 175}},
      {"negative x and y become 0", {-200, -100, 100, 100}, 50, 50, {0, 0}},
      {"past the right edge: ends there", {900, 100, 200, 100}, 100, 50, {924, 125}},
      {"past the bottom edge: ends there", {100, 700, 100, 100}, 50, 100, {125, 668}},
      {"past both", {1000, 740, 100, 100}, 80, 60, {944, 708}},
      {"larger than the screen stays on it", {0, 0, 1024, 768}, 1100, 800, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(CentreOverOwnerPosition(c.owner, c.w, c.h, 1024, 768), c.expected);
  }
}

TEST(Geometry, KeepOnScreensHoldsTheWholeWindow) {
  const std::vector<Rect> one{{0, 0, 800, 500}};
  const std::vector<Rect> two{{0, 0, 800, 500}, {800, 0, 1024, 768}};
  struct Case {
    Rect window;
    const std::vector<Rect>* screens;
    Point want;
  } cases[] = {
      {{10, 20, 537, 300}, &one, {10, 20}},      // wholly on it: unchanged
      {{612, 376, 537, 300}, &one, {263, 200}},  // moved the least way back
      {{-1, -1, 537, 300}, &one, {0, 0}},         {{-300, 100, 537, 300}, &one, {0, 100}},
      {{100, 100, 900, 600}, &one, {0, 0}},        // larger than the screen
      {{900, 100, 537, 300}, &two, {900, 100}},    // wholly on the second screen
      {{700, 100, 537, 300}, &two, {800, 100}},    // mostly on the second
      {{5000, 5000, 537, 300}, &two, {263, 200}},  // on none: the first
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KeepOnScreens(c.window, *c.screens), c.want) << c.window.x << "," << c.window.y;
  }
}

TEST(Geometry, CentreOverOwnerMovesAWidgetWithoutResizingIt) {
  QWidget owner;
  owner.setGeometry(40, 60, 400, 300);
  QWidget dialog(&owner, Qt::Dialog);
  dialog.resize(200, 100);
  CentreOverOwner(dialog);
  // The frame includes any title bar and borders, and pos() is also measured to the frame, so both
  // sides compare like with like.
  QRect ownerFrame = owner.frameGeometry();
  EXPECT_EQ(dialog.pos().x(), ownerFrame.x() + ownerFrame.width() / 2 - 100);
  EXPECT_EQ(dialog.pos().y(), ownerFrame.y() + ownerFrame.height() / 2 - 50);
  EXPECT_EQ(dialog.size(), QSize(200, 100));
}

// Placed before its first show, a dialog's frame is not known yet: the
// frame it then gets (like the owner's) is centred, title bar included, not
// only its client area.
TEST(Geometry, CentreOverOwnerCentresTheFrameTheDialogWillHave) {
  QWidget owner;
  owner.setGeometry(40, 60, 400, 300);
  owner.show();
  const QRect o = owner.frameGeometry();
  ASSERT_NE(o, owner.geometry()) << "the platform draws no frame";
  QWidget dialog(&owner, Qt::Dialog);
  dialog.resize(200, 100);
  CentreOverOwner(dialog);
  dialog.show();
  const QRect d = dialog.frameGeometry();
  EXPECT_EQ(d.topLeft(),
            QPoint(o.x() + o.width() / 2 - d.width() / 2, o.y() + o.height() / 2 - d.height() / 2));
  EXPECT_EQ(dialog.size(), QSize(200, 100));
}

// The pinned look must give the 7-pixel average width that the window
// geometry is drawn for.
TEST(Geometry, ApplicationFontGivesScale100) {
  EXPECT_EQ(AverageCharWidth(QApplication::font()), 7);
  EXPECT_EQ(CurrentLayoutScale(), 100);
  QtScreenMetrics metrics;
  EXPECT_EQ(metrics.SystemAverageCharWidth(), 7);
  EXPECT_GT(metrics.Screen().width, 0);
}

TEST(SingleInstanceName, OnePerUserAndDisplay) {
  // The name must repeat for the same user and display, or a second start could not find the
  // first.
  EXPECT_EQ(SingleInstanceName(1000, ":0"), SingleInstanceName(1000, ":0"));
  EXPECT_NE(SingleInstanceName(1000, ":0"), SingleInstanceName(1001, ":0"));
  EXPECT_NE(SingleInstanceName(1000, ":0"), SingleInstanceName(1000, ":1"));
  EXPECT_NE(SingleInstanceName(1000, ":0"), SingleInstanceName(1000, "wayland-0"));
  for (const char* display : {":0.0", "host:10/../x", "wayland-1", ""}) {
    std::string name = SingleInstanceName(7, display);
    // The cast matters because isalnum is undefined for negative char values.
    for (char c : name)
      EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') << name;
  }
}

}  // namespace
}  // namespace tolvan
