// SPDX-License-Identifier: GPL-3.0-or-later
// The CAT, EXCAT and NEWCONMSG dialogs as the user meets them: sizes, what
// they show, mouse and keyboard, and how each of them ends.
#include "qt/transfer/transfer_dialogs.h"

#include <gtest/gtest.h>

#include <QTest>

#include "core/platform/geometry.h"
#include "qt/transfer/dialog_questions.h"
#include "tests/support/fakes.h"
#include "tests/support/ui_fakes.h"

namespace tolvan {
namespace {

// Checks each transfer dialog on its own, without a main window or an import. Most tests build the
// dialog directly, send it mouse and key events, and then read its texts, its choice and the
// result it ended with. The last test goes through DialogImportQuestions instead, where a fake
// runner hands each dialog to a script and the results come back as answers. The same scale is
// passed to the dialogs and to DialogX and DialogY, so expected and actual sizes are worked out
// alike.
constexpr int SCALE = 100;

// Sends a move with no button held straight to the widget. sendEvent delivers it before returning,
// so the effect can be checked on the next line, even in a dialog that has not been shown.
void Move(QWidget* w, QPoint p) {
  QMouseEvent move(QEvent::MouseMove, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &move);
}

// The centre of picture k of a strip.
QPoint On(int k) { return QPoint(24 * k + 12, 11); }

TEST(CategoryDialog, OpensOnCurrencyWithTheMessageAndTheStripInPlace) {
  CategoryDialog d(nullptr,
                   "Import halted. Error in line 3\r\nMoney && Co is not a valid category "
                   "name\r\nSelect a category below",
                   SCALE);
  EXPECT_EQ(d.TemplateName(), "CAT");
  EXPECT_EQ(d.windowTitle(), "Import");
  EXPECT_EQ(d.size(), QSize(DialogX(225, SCALE), DialogY(63, SCALE)));
  // The strip is checked in plain pixels, whereas the dialog and its button follow the scale.
  EXPECT_EQ(d.Strip()->geometry(), QRect(5, 75, 216, 22));
  EXPECT_EQ(d.OkButton()->geometry(),
            QRect(DialogX(185, SCALE), DialogY(46, SCALE), DialogX(35, SCALE), DialogY(14, SCALE)));
  EXPECT_TRUE(d.OkButton()->isDefault());
  // The message given above has \r\n line ends and a doubled ampersand; the label holds \n and a
  // single one.
  EXPECT_EQ(d.MessageLabel()->text(),
            "Import halted. Error in line 3\nMoney & Co is not a valid category name\nSelect a "
            "category below");
  EXPECT_EQ(d.Chosen(), 0);
  EXPECT_EQ(d.NameLine()->text(), "Currency & Commodities");
}

TEST(CategoryDialog, MouseAndKeysChooseAndTheNameLineFollows) {
  CategoryDialog d(nullptr, "x", SCALE);
  d.show();
  QTest::mouseClick(d.Strip(), Qt::LeftButton, {}, On(6));
  EXPECT_EQ(d.Chosen(), 6);
  EXPECT_EQ(d.NameLine()->text(), "Area & Volume");
  // The left and top edges of the strip belong to no picture.
  QTest::mouseClick(d.Strip(), Qt::LeftButton, {}, QPoint(0, 11));
  // Here x is inside a picture and only y is on the edge, so the top edge is tested separately
  // from the left one.
  QTest::mouseClick(d.Strip(), Qt::LeftButton, {}, QPoint(30, 0));
  EXPECT_EQ(d.Chosen(), 6);
  d.Strip()->setFocus();
  // Starting from picture 6, Left and Space together choose picture 5.
  QTest::keyClick(d.Strip(), Qt::Key_Left);
  QTest::keyClick(d.Strip(), Qt::Key_Space);
  EXPECT_EQ(d.Chosen(), 5);
  EXPECT_EQ(d.NameLine()->text(), "Weight");
  QTest::keyClick(d.Strip(), Qt::Key_Return);  // Enter is OK
  EXPECT_EQ(d.result(), ID_OK);
  EXPECT_FALSE(d.isVisible());
}

TEST(CategoryDialog, EscTheCloseButtonAndCancelAllCancel) {
  for (int way = 0; way < 3; ++way) {
    CategoryDialog d(nullptr, "x", SCALE);
    d.show();
    // A category is picked first, so each way out has to cancel even though a choice was made.
    QTest::mouseClick(d.Strip(), Qt::LeftButton, {}, On(2));
    if (way == 0) QTest::keyClick(&d, Qt::Key_Escape);
    if (way == 1) d.close();
    if (way == 2) d.CancelButton()->click();
    EXPECT_FALSE(d.isVisible()) << way;
    EXPECT_EQ(d.result(), ID_CANCEL) << way;
  }
}

TEST(ExportCategoriesDialog, AllChosenHoverNamesAndSwitching) {
  FakeMessageBoxes messages;
  ExportCategoriesDialog d(nullptr, messages, SCALE);
  EXPECT_EQ(d.TemplateName(), "ExCat");
  EXPECT_EQ(d.windowTitle(), "Export");
  EXPECT_EQ(d.size(), QSize(DialogX(157, SCALE), DialogY(78, SCALE)));
  // Centred: 108 is half the strip's width of 216.
  EXPECT_EQ(d.Strip()->geometry(), QRect(d.width() / 2 - 108, 65, 216, 22));
  EXPECT_EQ(d.Instruction()->text(), "Select or Deselect the categories for export");
  EXPECT_EQ(d.Instruction()->geometry(), QRect(10, 10, 290, 20));
  EXPECT_EQ(d.HoverName()->geometry(), QRect(10, 40, 190, 20));
  // One bit for each of the nine categories, with bit k standing for category k.
  EXPECT_EQ(d.Mask(), 0x1FFu);

  Move(d.Strip(), On(0));
  EXPECT_EQ(d.HoverName()->text(), "Currency & Commodities");
  Move(d.Strip(), On(8));
  EXPECT_EQ(d.HoverName()->text(), "Miscellaneous");
  Move(d.Strip(), QPoint(0, 11));  // the edge: no category
  EXPECT_EQ(d.HoverName()->text(), "");

  d.show();
  // The double-click below goes to the native window, which has to be on screen first.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  QTest::mouseClick(d.Strip(), Qt::LeftButton, {}, On(3));
  // A double-click is a press and a double-click press: switched twice.
  QTest::mouseDClick(d.windowHandle(), Qt::LeftButton, {}, d.Strip()->pos() + On(4));
  // The single click clears bit 3, and 0x1FF less 0x008 is 0x1F7. Picture 4 is switched off and on
  // again, so its bit stays set.
  EXPECT_EQ(d.Mask(), 0x1F7u);
  d.OkButton()->click();
  EXPECT_EQ(d.result(), ID_OK);
  EXPECT_TRUE(messages.shown.empty());
}

TEST(ExportCategoriesDialog, OkWithNothingChosenRefusesAndStaysOpen) {
  FakeMessageBoxes messages;
  ExportCategoriesDialog d(nullptr, messages, SCALE);
  d.show();
  for (int k = 0; k < 9; ++k) QTest::mouseClick(d.Strip(), Qt::LeftButton, {}, On(k));
  ASSERT_EQ(d.Mask(), 0u);
  d.OkButton()->click();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "No Categories selected");
  EXPECT_EQ(messages.shown[0].caption, "Tolvan");
  EXPECT_EQ(messages.shown[0].icon, MsgIcon::None);
  EXPECT_EQ(messages.shown[0].buttons, MsgButtons::Ok);
  EXPECT_TRUE(d.isVisible());
  // The refusal leaves the dialog usable, and Esc can still cancel it.
  QTest::keyClick(&d, Qt::Key_Escape);
  EXPECT_EQ(d.result(), ID_CANCEL);
  EXPECT_FALSE(d.isVisible());
}

TEST(NewConversionDialog, OnlyItsFourButtonsEndIt) {
  const std::pair<int, const char*> buttons[] = {
      {ID_YES, "Yes"}, {ID_YES_TO_ALL, "Yes To All"}, {ID_NO, "No"}, {ID_CANCEL, "Cancel"}};
  // A new dialog for each button, because the click at the end closes it.
  for (auto [id, text] : buttons) {
    NewConversionDialog d(
        nullptr, "Yard - Foot does not exist in Distance\nDo you want to create it?", SCALE);
    EXPECT_EQ(d.TemplateName(), "NewConMsg");
    EXPECT_EQ(d.windowTitle(), "Tolvan");
    EXPECT_EQ(d.size(), QSize(DialogX(197, SCALE), DialogY(63, SCALE)));
    EXPECT_EQ(d.Question()->text(),
              "Yard - Foot does not exist in Distance\nDo you want to create it?");
    d.show();
    for (auto [other, unused] : buttons) {
      // With a default or auto-default button, Enter would answer the question by itself.
      EXPECT_FALSE(d.Button(other)->isDefault());
      EXPECT_FALSE(d.Button(other)->autoDefault());
    }
    QTest::keyClick(&d, Qt::Key_Escape);
    QTest::keyClick(&d, Qt::Key_Return);
    d.close();
    // Esc, Enter and closing the window have all been tried by now, and none of them may count as
    // an answer.
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.Button(id)->text(), text);
    d.Button(id)->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), id);
  }
}

TEST(NewConversionDialog, SpaceAnswersWithTheFocusedButton) {
  NewConversionDialog d(nullptr, "q", SCALE);
  d.show();
  // No button is the default, so a keyboard user answers by moving the focus and pressing Space.
  d.Button(ID_NO)->setFocus();
  QTest::keyClick(d.Button(ID_NO), Qt::Key_Space);
  EXPECT_EQ(d.result(), ID_NO);
}

TEST(DialogImportQuestions, AnswersFromTheDialogsWithTheArrowOverThem) {
  QWidget owner;
  FakeDialogRunner runner;
  DialogImportQuestions questions(owner, SCALE, runner);
  // Reads the application's override cursor. With none set it returns BlankCursor, a shape no
  // check expects, so a missing cursor fails the test.
  auto pointer = [] {
    const QCursor* c = QGuiApplication::overrideCursor();
    return c ? c->shape() : Qt::BlankCursor;
  };
  runner.Expect("CAT", [&](ModalDialog& m) {
    auto& d = dynamic_cast<CategoryDialog&>(m);
    EXPECT_EQ(d.parentWidget(), &owner);
    EXPECT_EQ(pointer(), Qt::ArrowCursor);
    QTest::mouseClick(d.Strip(), Qt::LeftButton, {}, On(3));
    d.OkButton()->click();
    return d.result();
  });
  // The second CAT is closed without a choice, which must come back from ChooseCategory as
  // nullopt.
  runner.Expect("CAT", [](ModalDialog& m) {
    auto& d = dynamic_cast<CategoryDialog&>(m);
    d.show();
    d.close();  // the title bar's close button
    EXPECT_EQ(d.result(), ID_CANCEL);
    return d.result();
  });
  runner.Expect("NewConMsg", [&](ModalDialog& m) {
    EXPECT_EQ(pointer(), Qt::ArrowCursor);
    auto& d = dynamic_cast<NewConversionDialog&>(m);
    d.Button(ID_YES_TO_ALL)->click();
    return d.result();
  });
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);  // the import's wait cursor
  EXPECT_EQ(questions.ChooseCategory("m"), 3);
  // The arrow belongs to the dialog only: once the question is answered, the wait cursor has to be
  // back.
  EXPECT_EQ(pointer(), Qt::WaitCursor);
  EXPECT_EQ(questions.ChooseCategory("m"), std::nullopt);
  EXPECT_EQ(questions.AskNewConversion("q"), NewConversionAnswer::YesToAll);
  EXPECT_EQ(pointer(), Qt::WaitCursor);
  // Override cursors form a stack, so this takes off the one set above and leaves none behind for
  // later tests.
  QGuiApplication::restoreOverrideCursor();
  EXPECT_EQ(runner.opened, (std::vector<std::string>{"CAT", "CAT", "NewConMsg"}));
}

}  // namespace
}  // namespace tolvan
