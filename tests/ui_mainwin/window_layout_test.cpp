// The controls at the template's places and the pictures painted at theirs.
#include <QImage>

#include "platform/qt/window_support.h"
#include "resources/main_template.h"
#include "resources/pictures.h"
#include "tests/support/window_fixture.h"

namespace tolvan {
namespace {

// Checks where the main window puts its controls and what it paints. One test compares geometry
// with fixed pixel figures, the next works the places out from the template at the current layout
// scale, and the last compares patches of a grabbed image with the expected pictures. Start must
// succeed before the controls or the state are read.
class LayoutTest : public WindowTest {
 protected:
  // The client area as painted, at 1:1 pixels.
  QImage Painted() { return C().client->grab().toImage().convertToFormat(QImage::Format_RGB32); }
  static bool Shows(const QImage& painted, QPoint at, int picture) {
    // QImage equality compares pixels, so both sides are brought to the same format first.
    QImage expected = Picture(picture).toImage().convertToFormat(QImage::Format_RGB32);
    return painted.copy(QRect(at, expected.size())) == expected;
  }
};

TEST_F(LayoutTest, ControlsAtTheirPlaces) {
  ASSERT_TRUE(Start());
  // The lists grow with the client height: top 74 plus height h - 102 puts their end 28 pixels
  // above the bottom.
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
  // A QRect made from two points includes both corners: x from 12 to 363 is 352 wide, and h - 21
  // to h - 6 is 16 high.
  EXPECT_EQ(Window()->StatusTextRect(), QRect(QPoint(12, h - 21), QPoint(376 - 13, h - 6)));
}

TEST_F(LayoutTest, ControlsWhereTheTemplatePutsThem) {
  ASSERT_TRUE(Start());
  const int s = State().layoutScale;
  int keys = 0;
  for (const TemplateControl& t : MainTemplate()) {
    SCOPED_TRACE(t.id);
    const QRect place = DialogUnitRect(t.x, t.y, t.w, t.h, s);
    if (t.kind == ControlKind::KeyButton) {
      QAbstractButton* key = Window()->CalculatorKey(t.id);
      ASSERT_NE(key, nullptr);
      // Sized to the key pictures without moving.
      EXPECT_EQ(key->geometry(), QRect(place.topLeft(), QSize(KEY_WIDTH, KEY_HEIGHT)));
      ++keys;
    } else if (t.kind == ControlKind::ValueEdit) {
      EXPECT_EQ((t.id == 1003 ? C().leftValue : C().rightValue)->geometry(), place);
    } else if (t.kind == ControlKind::UnitList) {
      // The lists keep their place; their size follows the window.
      EXPECT_EQ((t.id == 1001 ? C().leftUnits : C().rightUnits)->pos(), place.topLeft());
    }
  }
  // Without this count the loop would also pass if the template listed no keys.
  EXPECT_EQ(keys, 20);
}

TEST_F(LayoutTest, PicturesShowTheViewTheLevelAndTheCalculator) {
  SetView(2, "", "");
  ASSERT_TRUE(Start());
  Window()->Command(cmd::LEVEL_FIRST + 3);
  Window()->Command(cmd::CALCULATOR);
  // The grab is a snapshot, so it must come after both commands; the checks below all read this
  // one image.
  const QImage painted = Painted();
  const int top = State().stripTop;
  // The bound is inclusive, so ALL_CATEGORIES has a picture too. They stand 24 pixels apart: the
  // selected one, 2, starts at x = 54.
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
  // Two opposite corners stand for the whole frame: top left here, bottom right on the next line.
  EXPECT_EQ(painted.pixelColor(8, h - 22), QColor(0, 0, 0));
  EXPECT_EQ(painted.pixelColor(painted.width() - 9, h - 5), QColor(0, 0, 0));
}

}  // namespace
}  // namespace tolvan
