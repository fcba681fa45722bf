// SPDX-License-Identifier: GPL-3.0-or-later
// The row of pictures: where a click lands, one or many chosen, the pointer,
// the keyboard and what assistive technology sees.
#include "qt/platform/picture_row.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

#include "qt/resources/picture_rows.h"

namespace tolvan {
namespace {

// Drives a row of nine category pictures by mouse, pointer, keys and accessibility calls, and
// checks which picture ends up chosen and which signals go out. Each test builds its row through
// the fixture, in the mode where one picture is chosen or the one where many are. Positions are in
// the row's own coordinates, with each picture 24 wide, so x / 24 gives the picture.
class PictureRowTest : public ::testing::Test {
 protected:
  QWidget dialog;
  // The dialog is the parent and deletes the row with itself. The row is moved away from the
  // corner, so mixing up its coordinates with the dialog's would show.
  PictureRow* Row(PictureRow::Choice choice) {
    auto* row = new PictureRow(choice, &dialog);
    row->SetPictures(CategoryRowPictures());
    row->move(5, 75);
    dialog.resize(300, 120);
    return row;
  }
};

TEST_F(PictureRowTest, APressStrictlyInsideChoosesThePictureUnderIt) {
  PictureRow* row = Row(PictureRow::Choice::One);
  // Nine pictures of 24 make the width of 216.
  ASSERT_EQ(row->size(), QSize(216, 22));
  QSignalSpy picked(row, &PictureRow::Picked);
  // The outermost line at x = 0 or y = 0 picks nothing, while (1, 1) is already inside. 23 still
  // belongs to picture 0 and 24 starts picture 1; 100 / 24 gives 4 and 215 / 24 gives 8.
  struct Case {
    QPoint at;
    int chosen;  // -1: the press picks nothing
  } cases[] = {{{0, 10}, -1}, {{10, 0}, -1}, {{1, 1}, 0},   {{23, 21}, 0},
               {{24, 5}, 1},  {{215, 5}, 8}, {{100, 11}, 4}};
  for (const Case& c : cases) {
    row->SetChosen(-1);
    EXPECT_EQ(row->PictureAt(c.at), c.chosen) << c.at.x() << "," << c.at.y();
    QTest::mousePress(row, Qt::LeftButton, {}, c.at);
    QTest::mouseRelease(row, Qt::LeftButton, {}, c.at);
    EXPECT_EQ(row->Chosen(), c.chosen) << c.at.x() << "," << c.at.y();
  }
  // Two of the seven presses fall on the edge, which leaves five signals.
  EXPECT_EQ(picked.count(), 5);
  row->SetChosen(3);  // from code: no signal
  EXPECT_EQ(picked.count(), 5);
  QTest::mousePress(row, Qt::RightButton, {}, QPoint(40, 10));
  EXPECT_EQ(row->Chosen(), 3);
}

TEST_F(PictureRowTest, ManySwitchesEachPressedPicture) {
  PictureRow* row = Row(PictureRow::Choice::Many);
  row->SetChosenMask(0x1FF);
  // x = 30 is in picture 1, whose bit is 2: 0x1FF becomes 0x1FD, and a second click sets the bit
  // again.
  QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(30, 10));
  EXPECT_EQ(row->ChosenMask(), 0x1FDu);
  QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(30, 10));
  EXPECT_EQ(row->ChosenMask(), 0x1FFu);
  row->SetChosenMask(0xFFFF);  // only nine pictures
  EXPECT_EQ(row->ChosenMask(), 0x1FFu);
}

TEST_F(PictureRowTest, PointerMovesReportOnlyChanges) {
  PictureRow* row = Row(PictureRow::Choice::One);
  QSignalSpy hovered(row, &PictureRow::Hovered);
  // The first two points share picture 0 and give one signal; the third enters picture 1, and x =
  // 0 is on the edge, reported as -1. Four moves, three signals.
  for (QPoint p : {QPoint(5, 5), QPoint(6, 6), QPoint(30, 6), QPoint(0, 6)}) {
    QMouseEvent move(QEvent::MouseMove, QPointF(p), row->mapToGlobal(QPointF(p)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(row, &move);
  }
  ASSERT_EQ(hovered.count(), 3);
  EXPECT_EQ(hovered[0][0].toInt(), 0);
  EXPECT_EQ(hovered[1][0].toInt(), 1);
  EXPECT_EQ(hovered[2][0].toInt(), -1);
}

TEST_F(PictureRowTest, ArrowsMoveAndSpacePicks) {
  PictureRow* row = Row(PictureRow::Choice::One);
  // Choosing from code also sets where the keys start: two steps right of 2 is 4.
  row->SetChosen(2);
  QSignalSpy picked(row, &PictureRow::Picked);
  QTest::keyClick(row, Qt::Key_Right);
  QTest::keyClick(row, Qt::Key_Right);
  EXPECT_EQ(row->Chosen(), 2);  // moving does not choose
  QTest::keyClick(row, Qt::Key_Space);
  EXPECT_EQ(row->Chosen(), 4);
  QTest::keyClick(row, Qt::Key_Home);
  // Left at the first picture stays there and does not wrap to the last; Right at the last one
  // stays likewise.
  QTest::keyClick(row, Qt::Key_Left);
  QTest::keyClick(row, Qt::Key_Space);
  EXPECT_EQ(row->Chosen(), 0);
  QTest::keyClick(row, Qt::Key_End);
  QTest::keyClick(row, Qt::Key_Right);
  QTest::keyClick(row, Qt::Key_Space);
  EXPECT_EQ(row->Chosen(), 8);
  EXPECT_EQ(picked.count(), 3);
}

TEST_F(PictureRowTest, EachPictureIsAButtonWithItsNameAndState) {
  PictureRow* row = Row(PictureRow::Choice::One);
  row->SetChosen(1);
  dialog.show();
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(row);
  ASSERT_NE(iface, nullptr);
  ASSERT_EQ(iface->childCount(), 9);
  QAccessibleInterface* distance = iface->child(1);
  EXPECT_EQ(distance->text(QAccessible::Name), "Distance");
  EXPECT_EQ(distance->role(), QAccessible::Button);
  EXPECT_TRUE(distance->state().checked);
  QAccessibleInterface* weight = iface->child(5);
  EXPECT_EQ(weight->text(QAccessible::Name), "Weight");
  EXPECT_FALSE(weight->state().checked);
  EXPECT_EQ(iface->indexOfChild(weight), 5);
  EXPECT_EQ(weight->parent(), iface);
  // Picture 5 starts at 5 * 24 = 120. Accessible rectangles are in screen coordinates, hence the
  // mapping to global.
  EXPECT_EQ(weight->rect(), QRect(row->mapToGlobal(QPoint(120, 0)), QSize(24, 22)));
  EXPECT_EQ(iface->childAt(weight->rect().center().x(), weight->rect().center().y()), weight);
  QAccessibleActionInterface* action = weight->actionInterface();
  ASSERT_NE(action, nullptr);
  // Pressing through the accessibility interface must choose like a click, and in this mode it
  // also unchecks the picture chosen before.
  action->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(row->Chosen(), 5);
  EXPECT_TRUE(weight->state().checked);
  EXPECT_FALSE(distance->state().checked);
  EXPECT_EQ(iface->child(0)->text(QAccessible::Name), "Currency & Commodities");
}

}  // namespace
}  // namespace tolvan
