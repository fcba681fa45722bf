// SPDX-License-Identifier: GPL-3.0-or-later
// The window and the dialogs at a device pixel ratio of 2: the same logical
// layout as at 1, pictures painted at the full resolution, one-pixel frames
// two device pixels wide, and pictures drawn again for a screen of another
// ratio when a window moves there.
#include <gtest/gtest.h>

#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>

#include "core/editing/editing_state.h"
#include "core/window/status_tables.h"
#include "qt/editing/about_dialog.h"
#include "qt/editing/user_levels_dialog.h"
#include "qt/platform/picture_row.h"
#include "qt/platform/window_support.h"
#include "qt/resources/main_template.h"
#include "qt/resources/picture_rows.h"
#include "qt/resources/pictures.h"
#include "qt/window/main_window.h"
#include "tests/support/window_fixture.h"
#include "tests/ui_hidpi/layout_dump.h"

namespace tolvan {
namespace {

// Compares what the window and dialogs really paint with pictures drawn afresh for the same device
// pixel ratio. A test grabs a widget, Part cuts out a logical rectangle in device pixels, and
// Shows compares it with the expected picture. Images pass through Argb first, because QImage
// equality also depends on the format. Layout is checked separately, against a second process
// running at scale 1. Tests that need a screen of another ratio move a window with MoveTo, and
// skip those checks if there is only one screen.
QImage Argb(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }

// The part of a grab over a logical rectangle, in the grab's device pixels.
QImage Part(const QPixmap& grab, const QRect& logical) {
  const int k = int(grab.devicePixelRatio());
  // QImage::copy counts raw pixels, so both corner and size are multiplied: at ratio 2 the logical
  // rectangle (10, 5) of 26 × 22 becomes (20, 10) of 52 × 44. The factor is a whole number, which
  // suits the ratios 2 and 3 used here.
  return Argb(grab.toImage().copy(QRect(logical.topLeft() * k, logical.size() * k)));
}

// Whether a grab shows picture n at a logical point, drawn for the grab's
// own ratio.
bool Shows(const QPixmap& grab, QPoint at, int n) {
  const int k = int(grab.devicePixelRatio());
  // The match must be exact, pixel for pixel, so a picture drawn at resolution 1 and enlarged
  // fails wherever its details differ.
  return Part(grab, QRect(at, PictureSize(n))) == Argb(Picture(n, k).toImage());
}

// Moves a top-level window onto a screen.
void MoveTo(QWidget& window, QScreen* screen) {
  // windowHandle() is null until the native window exists, so the window must have been shown
  // before.
  window.windowHandle()->setScreen(screen);
  window.move(screen->geometry().topLeft() + QPoint(20, 20));
  // Lets the pending move and screen-change events arrive before the caller grabs anything.
  QApplication::processEvents();
}

// Null when the platform has a single screen; callers skip in that case.
QScreen* SecondScreen() {
  const QList<QScreen*> screens = QGuiApplication::screens();
  return screens.size() > 1 ? screens[1] : nullptr;
}

TEST(HidpiLayout, LayoutScaleIsMeasuredInLogicalPixels) {
  EXPECT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0);
  EXPECT_EQ(QFontInfo(QApplication::font()).pixelSize(), SYSTEM_FONT_HEIGHT);
  EXPECT_EQ(QtScreenMetrics().SystemAverageCharWidth(), 7);
  EXPECT_EQ(CurrentLayoutScale(), 100);
}

TEST(HidpiLayout, WindowAndDialogsAreLaidOutAsAtScaleOne) {
  // The same program at scale 1, in a process of its own, writes what it
  // lays out; here it is laid out at scale 2.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString file = dir.filePath("scale1.txt");
  QProcess one;
  // Runs this same test program again. Its main() turns --scale into QT_SCALE_FACTOR before
  // creating the QApplication, and Qt takes the factor at that point, so one process cannot lay
  // out at both scales.
  one.start(QCoreApplication::applicationFilePath(),
            {"--layout-dump=" + file, QStringLiteral("--scale=1")});
  ASSERT_TRUE(one.waitForFinished(60000));
  ASSERT_EQ(one.exitCode(), 0) << one.readAllStandardError().toStdString();
  QFile in(file);
  ASSERT_TRUE(in.open(QIODevice::ReadOnly));
  const QStringList atOne = QString::fromUtf8(in.readAll()).split('\n');
  const QStringList atTwo = QString::fromStdString(LayoutDump()).split('\n');
  // Keeps two nearly empty dumps from passing as equal.
  ASSERT_GT(atOne.size(), 100);
  EXPECT_EQ(atOne.front(), "layoutScale 100");
  // Lines are compared before the counts, so a missing or extra line is reported at the place
  // where the dumps part. The smaller size keeps the index inside both lists.
  for (qsizetype i = 0; i < std::min(atOne.size(), atTwo.size()); ++i)
    ASSERT_EQ(atTwo[i].toStdString(), atOne[i].toStdString()) << "line " << i + 1;
  EXPECT_EQ(atTwo.size(), atOne.size());
}

class HidpiWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // Written before the tests call Start(), so that the window comes up with the calculator on.
    ProfileStore ini = Ini();
    ini.WriteInt("Tolvan", "Calculator", 1);
  }
  QPixmap Client() { return C().client->grab(); }
};

TEST_F(HidpiWindowTest, PicturesArePaintedAtTheFullResolution) {
  ASSERT_TRUE(Start());
  const QPixmap painted = Client();
  ASSERT_EQ(painted.devicePixelRatio(), 2.0);
  EXPECT_EQ(painted.size(), C().client->size() * 2);
  const int top = State().stripTop;
  // The bound is inclusive: ALL_CATEGORIES is itself the index of a picture in the strip.
  for (int i = 0; i <= ALL_CATEGORIES; ++i)
    EXPECT_TRUE(Shows(painted, QPoint(CategoryPictureX(i), top),
                      CategoryPicture(i, i == State().currentCategory)))
        << i;
  for (int i = 0; i < 4; ++i)
    EXPECT_TRUE(
        Shows(painted, QPoint(LevelPictureX(i), top), LevelPicture(i, i == State().currentLevel)))
        << i;
  EXPECT_TRUE(Shows(painted, QPoint(CALCULATOR_PICTURE_X, top), PICTURE_CALCULATOR_ON));
  EXPECT_TRUE(Shows(painted, QPoint(157, 41), PICTURE_TRANSFER_BACK));
  for (int command : {1017, 1010, 1027, 1029}) {
    QAbstractButton* key = Window()->CalculatorKey(command);
    ASSERT_NE(key, nullptr);
    // pos() is relative to the key's parent, and serves as a point of the client grab because the
    // two origins coincide.
    EXPECT_TRUE(Shows(painted, key->pos(), CalculatorKeyPicture(command, false))) << command;
  }
}

// At a ratio of 2 too, every status text fits the narrow window's line: by
// its measure, and as painted (its last dark device pixel before the
// line's end).
TEST_F(HidpiWindowTest, EveryStatusTextFitsTheNarrowLine) {
  Ini().WriteInt("Tolvan", "Calculator", 0);
  ASSERT_TRUE(Start());
  const QRect r = Window()->StatusTextRect();
  int widest = 0;
  for (int id : StatusTexts()) {
    Window()->Status().Show(id);
    ASSERT_FALSE(Window()->Status().Text().isEmpty()) << id;
    EXPECT_FALSE(Window()->Status().TextCut()) << id;
    const QImage painted = Argb(Client().toImage());
    int last = -1;
    for (int y = 2 * r.top(); y <= 2 * r.bottom() + 1; ++y) {
      for (int x = 2 * r.left(); x <= 2 * r.right() + 1; ++x) {
        if (qGray(painted.pixel(x, y)) < 100) last = std::max(last, x);
      }
    }
    ASSERT_GE(last, 0) << id;
    EXPECT_LT(last, 2 * r.right()) << id;
    widest = std::max(widest, last / 2 - r.left() + 1);
  }
  RecordProperty("widest_text_px", widest);
  RecordProperty("line_px", r.width());
}

TEST_F(HidpiWindowTest, OnePixelFramesAreTwoDevicePixelsOnTheirLogicalPixel) {
  ASSERT_TRUE(Start());
  const QImage painted = Argb(Client().toImage());
  const int s = State().layoutScale;
  auto black = [&](int x, int y) { return painted.pixel(x, y) == vga::Black.rgba(); };
  // The calculator's keys frame: its left edge is logical column x, device
  // columns 2x and 2x + 1; its top edge rows 2y and 2y + 1.
  const QRect keys = DialogUnitRect(219, 45, 77, 78, s);
  // Probes halfway down the side edges, and three logical pixels in from the left along the top
  // edge, clear of the corner. Each edge is tested on its two device pixels and on the neighbour
  // at either side, so a line too thick, too thin or half a logical pixel off is caught.
  const int midY = 2 * keys.center().y(), midX = 2 * (keys.left() + 3);
  EXPECT_FALSE(black(2 * keys.left() - 1, midY));
  EXPECT_TRUE(black(2 * keys.left(), midY));
  EXPECT_TRUE(black(2 * keys.left() + 1, midY));
  EXPECT_FALSE(black(2 * keys.left() + 2, midY));
  EXPECT_FALSE(black(midX, 2 * keys.top() - 1));
  EXPECT_TRUE(black(midX, 2 * keys.top()));
  EXPECT_TRUE(black(midX, 2 * keys.top() + 1));
  EXPECT_FALSE(black(midX, 2 * keys.top() + 2));
  // Its right edge: logical column right(), device 2·right and 2·right + 1.
  EXPECT_TRUE(black(2 * keys.right(), midY));
  // QRect::right() is left + width - 1, the last column inside: with left 10 and width 5 it is 14,
  // so device columns 28 and 29 are black.
  EXPECT_TRUE(black(2 * keys.right() + 1, midY));
  EXPECT_FALSE(black(2 * keys.right() + 2, midY));
  EXPECT_FALSE(black(2 * keys.right() - 1, midY));
  // The status frame's bottom edge.
  const int h = C().client->height(), bottom = h - Scaled(22, s) + Scaled(18, s) - 1;
  EXPECT_TRUE(black(40, 2 * bottom));
  EXPECT_TRUE(black(40, 2 * bottom + 1));
  EXPECT_FALSE(black(40, 2 * bottom + 2));
  EXPECT_FALSE(black(40, 2 * bottom - 1));
}

TEST_F(HidpiWindowTest, MovedToAScreenOfAnotherRatioItDrawsForThatRatio) {
  QScreen* second = SecondScreen();
  if (second == nullptr) GTEST_SKIP() << "one screen only (not the offscreen pair)";
  ASSERT_EQ(second->devicePixelRatio(), 3.0);
  ASSERT_TRUE(Start());
  MoveTo(*Window(), second);
  // Confirms that the move took effect before any picture is judged.
  ASSERT_EQ(C().client->devicePixelRatioF(), 3.0);
  const QPixmap painted = Client();
  EXPECT_EQ(painted.devicePixelRatio(), 3.0);
  const int top = State().stripTop;
  EXPECT_TRUE(Shows(painted, QPoint(CategoryPictureX(0), top),
                    CategoryPicture(0, State().currentCategory == 0)));
  QAbstractButton* key = Window()->CalculatorKey(1017);
  // The key is grabbed by itself here, so its picture starts at (0, 0) and not at its place in the
  // window.
  EXPECT_TRUE(Shows(key->grab(), QPoint(0, 0), CalculatorKeyPicture(1017, false)));
  EXPECT_EQ(key->geometry(), QRect(390, 76, 26, 22));  // logically where it was
  // Going back must bring the pictures of ratio 2 again, not leave those drawn for 3.
  MoveTo(*Window(), QGuiApplication::primaryScreen());
  EXPECT_TRUE(Shows(Client(), QPoint(CategoryPictureX(0), top),
                    CategoryPicture(0, State().currentCategory == 0)));
}

TEST_F(HidpiWindowTest, PictureRowsAndTheAboutIconFollowTheirScreen) {
  ASSERT_TRUE(Start());
  ConversionData data = SampleConversionData();
  EditingState editing;
  editing.wizardCategory = 1;
  UserLevelsWindow levels(Window(), data, editing, 2, State().layoutScale);
  levels.show();
  levels.List(false)->setFocus();  // no focus frame over the pictures
  QApplication::processEvents();
  PictureRow* row = levels.CategoryRow();
  EXPECT_EQ(row->size(), QSize(9 * 24, 22));
  // Compares a row with the pictures expected, each in its chosen or unchosen form. Picture i
  // covers logical columns 24i to 24i + 23, so number 2 covers 48 to 71. The pictures passed in
  // must be drawn for the ratio the row is on, or the image sizes already differ.
  auto showsRow = [](PictureRow* r, const std::vector<PictureRow::Picture>& pictures) {
    const QPixmap painted = r->grab();
    for (int i = 0; i < int(pictures.size()); ++i) {
      const PictureRow::Picture& p = pictures[std::size_t(i)];
      const QImage expected = Argb((r->IsChosen(i) ? p.down : p.up).toImage());
      if (Part(painted, QRect(QPoint(24 * i, 0), QSize(24, 22))) != expected) return false;
    }
    return true;
  };
  EXPECT_TRUE(showsRow(row, CategoryRowPictures(9, 2)));
  EXPECT_TRUE(showsRow(levels.LevelRow(), LevelRowPictures(2)));

  AboutDialog about(Window(), ProgramFont(EDIT_FONT_HEIGHT), State().layoutScale);
  about.show();
  QApplication::processEvents();
  EXPECT_EQ(about.IconLabel()->pixmap().devicePixelRatio(), 2.0);
  EXPECT_EQ(about.IconLabel()->pixmap().deviceIndependentSize().toSize(), QSize(32, 32));

  QScreen* second = SecondScreen();
  // Placed after the checks at ratio 2, so those still run where there is one screen.
  if (second == nullptr) GTEST_SKIP() << "one screen only (not the offscreen pair)";
  MoveTo(levels, second);
  MoveTo(about, second);
  EXPECT_TRUE(showsRow(row, CategoryRowPictures(9, 3)));
  EXPECT_TRUE(showsRow(levels.LevelRow(), LevelRowPictures(3)));
  EXPECT_EQ(row->size(), QSize(9 * 24, 22));
  EXPECT_EQ(about.IconLabel()->pixmap().devicePixelRatio(), 3.0);
  // The ratio alone would also fit an enlarged icon; the pixels show that it was drawn at
  // resolution 3.
  EXPECT_EQ(Argb(about.IconLabel()->pixmap().toImage()), Argb(ProgramIconPixmap(3).toImage()));
}

}  // namespace
}  // namespace tolvan
