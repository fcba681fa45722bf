// SPDX-License-Identifier: GPL-3.0-or-later
// The controls at the template's places and the pictures painted at theirs.
#include <QImage>

#include "qt/resources/pictures.h"
#include "tests/support/window_fixture.h"

namespace tolvan {
namespace {

class LayoutTest : public WindowTest {
 protected:
  // The client area as painted, at 1:1 pixels.
  QImage Painted() { return C().client->grab().toImage().convertToFormat(QImage::Format_RGB32); }
  static bool Shows(const QImage& painted, QPoint at, int picture) {
    QImage expected = Picture(picture).toImage().convertToFormat(QImage::Format_RGB32);
    return painted.copy(QRect(at, expected.size())) == expected;
  }
};

TEST_F(LayoutTest, ControlsAtTheirPlaces) {
  ASSERT_TRUE(Start());
  const int h = C().client->height();
  struct Case {
    QWidget* control;
    QRect place;
  } cases[] = {
      {C().leftValue, QRect(8, 40, 148, 24)},
      {C().rightValue, QRect(201, 40, 148, 24)},
      {C().leftUnits, QRect(8, 74, 168, h - 102)},
      {C().rightUnits, QRect(201, 74, 168, h - 102)},
      {Window()->CalculatorKey(1017), QRect(390, 76, 26, 22)},
      {Window()->CalculatorKey(1028), QRect(484, 173, 26, 22)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.control->geometry(), c.place) << c.control->accessibleName().toStdString();
  EXPECT_EQ(State().stripTop, 3);
  EXPECT_EQ(Window()->StatusTextRect(), QRect(QPoint(12, h - 21), QPoint(376 - 13, h - 6)));
}

TEST_F(LayoutTest, ControlsWhereTheTemplatePutsThem) {
  // The pixel places of the template's edits, lists and keys for a system
  // font 7 pixels wide (scale 100) and 8 pixels wide (scale 114). The keys
  // stand in four columns and five rows and are 26 × 22 at any scale.
  struct Scale {
    int charWidth;
    QRect leftEdit, rightEdit;
    QPoint leftList, rightList;
    int columns[4];
    int rows[5];
  } scales[] = {
      {7,
       QRect(8, 40, 148, 24),
       QRect(201, 40, 148, 24),
       QPoint(8, 74),
       QPoint(201, 74),
       {390, 421, 453, 484},
       {76, 100, 125, 149, 173}},
      {8,
       QRect(9, 46, 169, 27),
       QRect(229, 46, 169, 27),
       QPoint(9, 85),
       QPoint(229, 85),
       {444, 480, 516, 552},
       {87, 114, 142, 170, 198}},
  };
  const int keys[5][4] = {{1017, 1018, 1019, 1020},
                          {1014, 1015, 1016, 1021},
                          {1011, 1012, 1013, 1022},
                          {1010, 1024, 1025, 1023},
                          {1029, 1026, 1027, 1028}};
  for (const Scale& scale : scales) {
    SCOPED_TRACE(scale.charWidth);
    screen.averageCharWidth = scale.charWidth;
    ASSERT_TRUE(Start());
    EXPECT_EQ(C().leftValue->geometry(), scale.leftEdit);
    EXPECT_EQ(C().rightValue->geometry(), scale.rightEdit);
    // The lists keep their place; their size follows the window.
    EXPECT_EQ(C().leftUnits->pos(), scale.leftList);
    EXPECT_EQ(C().rightUnits->pos(), scale.rightList);
    for (int row = 0; row < 5; ++row) {
      for (int column = 0; column < 4; ++column) {
        QAbstractButton* key = Window()->CalculatorKey(keys[row][column]);
        ASSERT_NE(key, nullptr) << keys[row][column];
        EXPECT_EQ(key->geometry(), QRect(scale.columns[column], scale.rows[row], 26, 22))
            << keys[row][column];
      }
    }
    session.reset();
  }
}

TEST_F(LayoutTest, PicturesShowTheViewTheLevelAndTheCalculator) {
  SetView(2, "", "");
  ASSERT_TRUE(Start());
  Window()->Command(cmd::LEVEL_FIRST + 3);
  Window()->Command(cmd::CALCULATOR);
  const QImage painted = Painted();
  const int top = State().stripTop;
  for (int i = 0; i <= ALL_CATEGORIES; ++i) {
    EXPECT_TRUE(Shows(painted, QPoint(6 + 24 * i, top), CategoryPicture(i, i == 2))) << i;
  }
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(Shows(painted, QPoint(252 + 24 * i, top), LevelPicture(i, i == 3))) << i;
  }
  EXPECT_TRUE(Shows(painted, QPoint(354, top), PICTURE_CALCULATOR_ON));
  EXPECT_TRUE(Shows(painted, QPoint(157, 41), PICTURE_TRANSFER_BACK));
  EXPECT_TRUE(Shows(painted, QPoint(350, 41), PICTURE_TRANSFER_BACK));
  EXPECT_TRUE(Shows(painted, QPoint(390, 76), CalculatorKeyPicture(1017, false)));
  // The status frame is a black box at the bottom.
  const int h = C().client->height();
  EXPECT_EQ(painted.pixelColor(8, h - 22), QColor(0, 0, 0));
  EXPECT_EQ(painted.pixelColor(painted.width() - 9, h - 5), QColor(0, 0, 0));
}

}  // namespace
}  // namespace tolvan
