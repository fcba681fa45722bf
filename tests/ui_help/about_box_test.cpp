// SPDX-License-Identifier: GPL-3.0-or-later
// The About box: its lines, its icon, its place over the owner, and the ways
// it ends (OK, Enter, Esc, the system close), through a scripted runner and
// through its own modal loop.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "qt/editing/about_dialog.h"
#include "qt/platform/window_support.h"
#include "tests/support/ui_fakes.h"

namespace tolvan {
namespace {

class AboutBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    owner.setGeometry(200, 150, 534, 300);
    owner.show();
  }
  QWidget owner;
  QFont editFont = ProgramFont(EDIT_FONT_HEIGHT);
};

TEST_F(AboutBoxTest, ShowsNameVersionIconAndThreeCentredCreditLines) {
  EXPECT_EQ(AboutNameLine("Tolvan"), "Tolvan V2.02");
  AboutDialog box(&owner, editFont, 100);
  EXPECT_EQ(box.TemplateName(), "About");
  EXPECT_EQ(box.windowTitle(), "About");
  EXPECT_EQ(box.Line(ABOUT_NAME_LINE)->text(), "Tolvan V2.02");
  EXPECT_EQ(box.Line(4711), nullptr);
  EXPECT_EQ(box.IconLabel()->pixmap().size(), QSize(32, 32));
  std::vector<int> ids{ABOUT_NAME_LINE};
  ids.insert(ids.end(), std::begin(ABOUT_CREDIT_LINES), std::end(ABOUT_CREDIT_LINES));
  QStringList texts;
  for (int id : ids) {
    SCOPED_TRACE(id);
    QLabel* line = box.Line(id);
    ASSERT_NE(line, nullptr);
    EXPECT_FALSE(line->text().isEmpty());
    EXPECT_TRUE(line->alignment() & Qt::AlignHCenter);
    EXPECT_EQ(QFontInfo(line->font()).pixelSize(), EDIT_FONT_HEIGHT);
    // The whole text fits its line: nothing is clipped.
    QFontMetrics m(line->font());
    EXPECT_LE(m.horizontalAdvance(line->text()), line->width());
    EXPECT_LE(m.height(), line->height());
    EXPECT_TRUE(box.rect().contains(line->geometry()));
    texts << line->text();
  }
  texts.removeDuplicates();
  EXPECT_EQ(texts.size(), 4);
  EXPECT_TRUE(box.OkButton()->isDefault());
  EXPECT_EQ(box.size(), QSize(DialogX(ABOUT_WIDTH_UNITS, 100), DialogY(ABOUT_HEIGHT_UNITS, 100)));
}

TEST_F(AboutBoxTest, RunsThroughTheDialogRunner) {
  FakeDialogRunner runner;
  std::string shown;
  runner.Expect("About", [&](ModalDialog& d) {
    auto& box = dynamic_cast<AboutDialog&>(d);
    shown = box.Line(ABOUT_NAME_LINE)->text().toStdString();
    box.OkButton()->click();
    return 1;
  });
  EXPECT_EQ(RunAboutBox(runner, &owner, editFont, 100), 1);
  EXPECT_EQ(shown, "Tolvan V2.02");
  EXPECT_EQ(runner.opened, std::vector<std::string>{"About"});
}

TEST_F(AboutBoxTest, OpensCentredOverItsOwner) {
  AboutDialog box(&owner, editFont, 100);
  box.show();
  QRect o = owner.frameGeometry(), d = box.frameGeometry();
  EXPECT_EQ(d.topLeft(),
            QPoint(o.x() + o.width() / 2 - d.width() / 2, o.y() + o.height() / 2 - d.height() / 2));
  box.hide();
}

// Each way out of the box's own modal loop; a watchdog ends a loop that a
// key did not end, so the test fails instead of hanging.
TEST_F(AboutBoxTest, EnterEscAndTheSystemCloseEndIt) {
  struct Way {
    const char* name;
    std::function<void(AboutDialog&)> act;
    int result;
  };
  const Way ways[] = {
      {"Enter", [](AboutDialog& b) { QTest::keyClick(&b, Qt::Key_Return); }, 1},
      {"keypad Enter", [](AboutDialog& b) { QTest::keyClick(&b, Qt::Key_Enter); }, 1},
      {"OK", [](AboutDialog& b) { b.OkButton()->click(); }, 1},
      {"Esc", [](AboutDialog& b) { QTest::keyClick(&b, Qt::Key_Escape); }, 0},
      {"system close", [](AboutDialog& b) { b.close(); }, 0},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    AboutDialog box(&owner, editFont, 100);
    bool timedOut = false;
    QTimer::singleShot(0, &box, [&] {
      if (QApplication::activeModalWidget() == &box) way.act(box);
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
      timedOut = true;
      box.done(-1);
    });
    watchdog.start(3000);
    int result = box.Exec();
    watchdog.stop();
    EXPECT_FALSE(timedOut);
    EXPECT_EQ(result, way.result);
  }
}

}  // namespace
}  // namespace tolvan
