// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include "qt/platform/accelerator_filter.h"
#include "qt/resources/accelerator_resource.h"

namespace tolvan {
namespace {

// Checks how key presses become command numbers, first in the accelerator table alone and then
// through an AcceleratorFilter installed on the application. The fixture's filter reports through
// two callbacks that append to commands and helps, and the tests compare these with exact lists,
// so a lost, repeated or misordered key fails. Keys in the main window are expected to give
// commands. Under a modal dialog or an open menu only F1 counts, and it arrives as a help code.
TEST(Accelerators, TableTranslatesTheProgramsKeys) {
  const auto table = TolvanAccelerators();
  const auto none = Qt::NoModifier, pad = Qt::KeypadModifier, shift = Qt::ShiftModifier,
             ctrl = Qt::ControlModifier, alt = Qt::AltModifier;
  struct Case {
    int key;
    Qt::KeyboardModifiers mods;
    int command;  // 0: not translated
  };
  // The rows with 0 show that modifiers must fit: Shift+C and Ctrl+C are commands, but C alone and
  // Ctrl+Shift+C are not. Period and Minus count only on the keypad. Qt can report Shift+Tab as
  // Key_Backtab, so both forms are listed. The last row expects Meta to make no difference to 1.
  const Case cases[] = {
      {Qt::Key_0, none, 1010},
      {Qt::Key_9, none, 1019},
      {Qt::Key_5, pad, 1015},
      {Qt::Key_Slash, pad, 1020},
      {Qt::Key_Asterisk, pad, 1021},
      {Qt::Key_Minus, pad, 1022},
      {Qt::Key_Plus, pad, 1023},
      {Qt::Key_Period, pad, 1024},
      {Qt::Key_Period, none, 0},
      {Qt::Key_Minus, none, 0},
      {Qt::Key_Return, none, 1028},
      {Qt::Key_Enter, pad, 1028},
      {Qt::Key_1, ctrl, 1031},
      {Qt::Key_9, ctrl, 1039},
      {Qt::Key_0, ctrl, 1040},
      {Qt::Key_1, alt, 1041},
      {Qt::Key_4, alt, 1044},
      {Qt::Key_5, alt, 0},
      {Qt::Key_C, shift, 40030},
      {Qt::Key_C, ctrl, 40031},
      {Qt::Key_C, none, 0},
      {Qt::Key_C, ctrl | shift, 0},
      {Qt::Key_V, shift, 40032},
      {Qt::Key_V, ctrl, 40033},
      {Qt::Key_E, ctrl, 40036},
      {Qt::Key_F, shift, 40046},
      {Qt::Key_F, ctrl, 40047},
      {Qt::Key_F1, none, 1112},
      {Qt::Key_Tab, none, 40044},
      {Qt::Key_Tab, shift, 40045},
      {Qt::Key_Backtab, shift, 40045},
      {Qt::Key_X, alt, 1121},
      {Qt::Key_X, none, 0},
      {Qt::Key_1, Qt::MetaModifier, 1011},
  };
  for (const Case& c : cases) {
    // Key codes and modifier flags use separate bits, so OR joins them into one value that
    // QKeySequence can name in a failure message.
    SCOPED_TRACE(QKeySequence(c.key | c.mods.toInt()).toString().toStdString());
    std::optional<int> got = TranslateAccelerator(table, c.key, c.mods);
    // An empty result becomes 0, which matches the rows that expect no translation.
    EXPECT_EQ(got.value_or(0), c.command);
  }
}

// A main window with an edit, a button and an action whose shortcut would
// take Ctrl+C if the filter did not claim it first.
class AcceleratorFilterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* layout = new QVBoxLayout(&main);
    edit = new QLineEdit(&main);
    button = new QPushButton("7", &main);
    layout->addWidget(edit);
    layout->addWidget(button);
    action = new QAction(&main);
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    main.addAction(action);
    QObject::connect(action, &QAction::triggered, [this] { ++actionFired; });
    main.show();
    // setFocus gives a widget the keyboard focus only while its window is active, so the tests
    // depend on this call.
    QApplication::setActiveWindow(&main);
    filter = std::make_unique<AcceleratorFilter>(
        std::vector<AcceleratorKey>(TolvanAccelerators().begin(), TolvanAccelerators().end()),
        &main, [this](int c) { commands.push_back(c); });
    filter->SetContextHelpHandler([this](int code) { helps.push_back(code); });
    // Installed on the application, the filter sees events for every widget, those of other
    // windows included, before the widgets do.
    qApp->installEventFilter(filter.get());
  }
  // Members are destroyed in reverse order, so commands and helps go before the filter and the
  // window. Removing the filter here keeps late events from reaching callbacks whose vectors are
  // gone.
  void TearDown() override { qApp->removeEventFilter(filter.get()); }

  QWidget main;
  // The edit, the button and the action are children of main, which deletes them.
  QLineEdit* edit = nullptr;
  QPushButton* button = nullptr;
  QAction* action = nullptr;
  int actionFired = 0;
  std::unique_ptr<AcceleratorFilter> filter;
  std::vector<int> commands;
  std::vector<int> helps;
};

TEST_F(AcceleratorFilterTest, TranslatesWhateverHasTheFocus) {
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_5);
  QTest::keyClick(edit, Qt::Key_Tab, Qt::ShiftModifier);
  QTest::keyClick(edit, Qt::Key_Return);
  QTest::keyClick(edit, Qt::Key_A);  // not in the table: typed
  // Only the A was typed; the 5 became command 1015 and never reached the edit.
  EXPECT_EQ(edit->text(), "a");
  button->setFocus();
  QTest::keyClick(button, Qt::Key_C, Qt::ControlModifier);
  QTest::keyClick(button, Qt::Key_F1);
  EXPECT_EQ(commands, (std::vector<int>{1015, 40045, 1028, 40031, 1112}));
  EXPECT_EQ(actionFired, 0);
  EXPECT_TRUE(helps.empty());
}

// Keys through the window, as the platform delivers them: each key reaches
// the filter once per receiver on its way up; it must act once.
TEST_F(AcceleratorFilterTest, KeysThroughTheWindowActOnce) {
  // The native window exists only once the widget has been shown, which SetUp has done.
  QWindow* window = main.windowHandle();
  ASSERT_NE(window, nullptr);
  button->setFocus();
  QTest::keyClick(window, Qt::Key_5);
  QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
  QTest::keyClick(window, Qt::Key_Backtab, Qt::ShiftModifier);
  edit->setFocus();
  QTest::keyClick(window, Qt::Key_Enter, Qt::KeypadModifier);
  QTest::keyClick(window, Qt::Key_B);
  EXPECT_EQ(commands, (std::vector<int>{1015, 40031, 40045, 1028}));
  EXPECT_EQ(actionFired, 0);
  EXPECT_EQ(edit->text(), "b");
}

TEST_F(AcceleratorFilterTest, F1InADialogThroughTheWindowAsksOnce) {
  QDialog dialog(&main);
  auto* ok = new QPushButton("OK", &dialog);
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.show();
  QApplication::setActiveWindow(&dialog);
  ok->setFocus();
  QTest::keyClick(dialog.windowHandle(), Qt::Key_F1);
  // The help request is posted, not made at once, so the event loop must run before helps is read.
  QCoreApplication::processEvents();
  EXPECT_EQ(helps, (std::vector<int>{HELP_FROM_DIALOG}));
  dialog.hide();
}

TEST_F(AcceleratorFilterTest, OtherWindowsAreLeftAlone) {
  // It has no parent, so it lies outside the window the filter was given: the 5 must be typed and
  // give no command.
  QLineEdit other;
  other.show();
  other.setFocus();
  QTest::keyClick(&other, Qt::Key_5);
  EXPECT_EQ(other.text(), "5");
  EXPECT_TRUE(commands.empty());
}

TEST_F(AcceleratorFilterTest, ModalDialogGetsNoTranslationAndF1AsksForHelp) {
  QDialog dialog(&main);
  auto* field = new QLineEdit(&dialog);
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.show();  // modal without a nested loop
  QApplication::setActiveWindow(&dialog);
  // Without an active modal widget the checks below would be testing the ordinary case.
  ASSERT_EQ(QApplication::activeModalWidget(), &dialog);
  field->setFocus();
  QTest::keyClick(field, Qt::Key_5);
  // The key is sent straight to the edit, so the modal dialog must stop its translation even when
  // the receiver belongs to the main window.
  QTest::keyClick(edit, Qt::Key_6);  // a main-window control, while the dialog is up
  EXPECT_EQ(field->text(), "5");
  QTest::keyClick(field, Qt::Key_F1);
  EXPECT_TRUE(helps.empty());  // posted, so the dialog sees the key first
  QCoreApplication::processEvents();
  EXPECT_EQ(helps, (std::vector<int>{HELP_FROM_DIALOG}));
  EXPECT_TRUE(commands.empty());
  dialog.hide();
}

TEST_F(AcceleratorFilterTest, OpenMenuGetsNoTranslationAndF1AsksForHelp) {
  QMenu menu(&main);
  menu.addAction("Import");
  // popup() returns at once, where exec() would wait in its own event loop and the test could not
  // send keys.
  menu.popup(main.mapToGlobal(QPoint(0, 0)));
  ASSERT_EQ(QApplication::activePopupWidget(), &menu);
  QTest::keyClick(&menu, Qt::Key_7);
  QTest::keyClick(&menu, Qt::Key_F1);
  QCoreApplication::processEvents();
  EXPECT_EQ(helps, (std::vector<int>{HELP_FROM_MENU}));
  EXPECT_TRUE(commands.empty());
  menu.close();
}

}  // namespace
}  // namespace tolvan
