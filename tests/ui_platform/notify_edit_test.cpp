// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/platform/notify_edit.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QTest>

namespace tolvan {
namespace {

// Records the notifications as "u" (update) and "c" (change), with the text
// each one saw.
class NotifyEditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QObject::connect(&edit, &NotifyEdit::editUpdate, [this] { log += "u:" + edit.text() + " "; });
    QObject::connect(&edit, &NotifyEdit::editChange, [this] { log += "c:" + edit.text() + " "; });
    edit.show();
    edit.setFocus();
  }
  NotifyEdit edit;
  QString log;
};

TEST_F(NotifyEditTest, TypingAndWritesNotifyUpdateThenChange) {
  QTest::keyClicks(&edit, "12");
  EXPECT_EQ(log, "u:1 c:1 u:12 c:12 ");
  log.clear();
  edit.WriteText("7");
  EXPECT_EQ(log, "u:7 c:7 ");
  log.clear();
  edit.WriteText("7");  // the same text again still notifies
  EXPECT_EQ(log, "u:7 c:7 ");
}

TEST_F(NotifyEditTest, SuppressFlagSilencesEverything) {
  bool updatingSides = true;
  edit.SetSuppressFlag(&updatingSides);
  edit.WriteText("5");
  QTest::keyClicks(&edit, "6");
  EXPECT_EQ(log, "");
  updatingSides = false;
  edit.WriteText("8");
  EXPECT_EQ(log, "u:8 c:8 ");
  log.clear();
  edit.SetSuppressed(true);
  edit.WriteText("9");
  EXPECT_EQ(log, "");
}

TEST_F(NotifyEditTest, AnUpdateHandlerCanReplaceTheTextBeforeTheChange) {
  // The owner refuses a text by writing the last good one back.
  QObject::connect(&edit, &NotifyEdit::editUpdate, [this] {
    if (edit.text().contains('x')) edit.WriteText("1");
  });
  QTest::keyClicks(&edit, "1x");
  EXPECT_EQ(edit.text(), "1");
}

TEST_F(NotifyEditTest, LimitRestrictsTypingOnly) {
  edit.SetTypingLimit(5);
  QTest::keyClicks(&edit, "1234567");
  EXPECT_EQ(edit.text(), "12345");
  edit.WriteText("1,234,567,890.5");  // a formatted result is never cut
  EXPECT_EQ(edit.text(), "1,234,567,890.5");
  edit.WriteText("12:30");
  edit.setSelection(0, 2);
  EXPECT_TRUE(edit.TypeText("9"));  // replaces the selection
  EXPECT_EQ(edit.text(), "9:30");
  edit.setCursorPosition(4);
  EXPECT_TRUE(edit.TypeText("0"));
  EXPECT_FALSE(edit.TypeText("0"));
  EXPECT_EQ(edit.text(), "9:300");

  QInputMethodEvent composed;
  composed.setCommitString("7");
  QCoreApplication::sendEvent(&edit, &composed);
  EXPECT_EQ(edit.text(), "9:300");  // composed text is typing too

  QGuiApplication::clipboard()->setText("abcdef\nsecond line");
  edit.WriteText("12");
  edit.setCursorPosition(2);
  QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(edit.text(), "12abc");
}

// X11 desktops paste their selection on a middle click; the offscreen
// platform has no selection, so this runs where one exists (under Xvfb with
// QT_QPA_PLATFORM=xcb).
TEST_F(NotifyEditTest, MiddleClickPasteKeepsTheLimit) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard->supportsSelection()) GTEST_SKIP() << "no selection clipboard here";
  edit.SetTypingLimit(5);
  edit.WriteText("12");
  clipboard->setText(QString(300, QLatin1Char('9')) + "\nmore", QClipboard::Selection);
  ASSERT_TRUE(QTest::qWaitFor([&] { return clipboard->text(QClipboard::Selection).size() > 300; }));
  QTest::mouseClick(&edit, Qt::MiddleButton, {}, QPoint(edit.width() - 4, edit.height() / 2));
  EXPECT_EQ(edit.text().toStdString(), "12999");
  edit.SetTypingLimit(0);
  edit.WriteText("1");
  QTest::mouseClick(&edit, Qt::MiddleButton, {}, QPoint(edit.width() - 4, edit.height() / 2));
  EXPECT_EQ(edit.text().toStdString(), "1" + std::string(300, '9'));  // the first line only
}

}  // namespace
}  // namespace tolvan
