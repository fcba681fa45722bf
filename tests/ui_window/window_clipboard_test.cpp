// SPDX-License-Identifier: GPL-3.0-or-later
// Copy and paste through the offscreen platform's own clipboard, the Edit
// menu's items, Show Full Number and Always On Top.
#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTimer>

#include "core/window/clipboard_rules.h"
#include "qt/window/full_number_dialog.h"
#include "tests/support/window_fixture.h"

namespace tolvan {
namespace {

// Checks copying, pasting, the Edit menu, the full number dialog and the Always On Top toggle in a
// running window. SetUp selects the platform clipboard before a test starts its session; one test
// switches back to the fake one to make it busy. Tests fill the clipboard or change the settings,
// send a command or a key, then read both sides, the clipboard and the recorded messages. Messages
// and dialogs that a command will open are announced before it runs, and a dialog's script stands
// in for the user.
class ClipboardTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    useSystemClipboard = true;
    // The clipboard belongs to the whole process, so text left by an earlier test would otherwise
    // turn up in this one.
    QGuiApplication::clipboard()->clear();
  }
  void Distance() {
    SetView(1, "Kilometre", "Metre");
    ASSERT_TRUE(Start());
  }
  static std::string System() { return ToStdString(QGuiApplication::clipboard()->text()); }
  static void SetSystem(const std::string& text) {
    QGuiApplication::clipboard()->setText(ToQString(text));
  }
  QAction* Item(int command) { return FindMenuAction(*Window()->menuBar(), command); }
};

TEST_F(ClipboardTest, CopyReadsCommasAndCopyFullNumberAtTheMomentOfCopying) {
  Distance();
  Type(C().leftValue, "1234567.5");
  ASSERT_EQ(LeftText(), "1,234,567.5");
  Window()->Command(cmd::COPY_LEFT);
  EXPECT_EQ(System(), "1,234,567.5");
  Ini().WriteInt("Tolvan", "Commas", 0);  // changed while the program runs
  Window()->Command(cmd::COPY_LEFT);
  // Only the stored setting has changed, and the copy follows it at once without a restart.
  EXPECT_EQ(System(), "1234567.5");

  FocusAndSelectAll(C().leftValue);
  QTest::keyClicks(C().leftValue, "1.5e20");
  // 1.5e20 km * 1000 = 1.5e23 m, written with a three-digit exponent.
  ASSERT_EQ(RightText(), "1.5e+023");
  Window()->Command(cmd::COPY_RIGHT);
  EXPECT_EQ(System(), "1.5e+023");
  Ini().WriteInt("Tolvan", "CopyFullNumber", 1);
  Window()->Command(cmd::COPY_RIGHT);
  // CopyFullNumber writes the exponent out: 15 followed by 22 zeros. Commas are still off here and
  // come back with the next setting.
  EXPECT_EQ(System(), "150000000000000000000000");
  Ini().WriteInt("Tolvan", "Commas", 1);
  Window()->Command(cmd::COPY_RIGHT);
  EXPECT_EQ(System(), "150,000,000,000,000,000,000,000");
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ClipboardTest, PasteRules) {
  // One paste and what both sides show afterwards; a null message means that no box may appear.
  // $12.50 loses its sign and gives 12.50 * 20 = 250.00 shillings, while 3 pasted on the right
  // gives 3 / 20 = 0.15 pounds. A minus is refused for currency but taken for distance.
  // Surrounding blanks and line ends are dropped, and blank text alone changes nothing and says
  // nothing. The escaped literal is split before its "3" because a hex escape takes in every hex
  // digit that follows it.
  struct Case {
    Category view;
    const char *from, *to;
    const char* clipboard;
    int command;
    const char* left;   // the left side afterwards
    const char* right;  // the right side afterwards
    const char* message;
  } cases[] = {
      {0, "Pound Sterling", "Shilling", "$12.50", cmd::PASTE_LEFT, "12.50", "250.00", nullptr},
      {0, "Pound Sterling", "Shilling",
       "\xE2\x82\xAC"
       "3",
       cmd::PASTE_RIGHT, "0.15", "3", nullptr},
      {0, "Pound Sterling", "Shilling", "-5", cmd::PASTE_LEFT, "0", "0",
       "The current clipboard data is not a valid number"},
      {1, "Kilometre", "Metre", "-5", cmd::PASTE_LEFT, "-5", "-5,000", nullptr},
      {1, "Kilometre", "Metre", ".5", cmd::PASTE_LEFT, ".5", "500", nullptr},
      {1, "Kilometre", "Metre", "12\n", cmd::PASTE_LEFT, "12", "12,000", nullptr},
      {1, "Kilometre", "Metre", "  2,500\r\n", cmd::PASTE_RIGHT, "2.5", "2,500", nullptr},
      {1, "Kilometre", "Metre", "12345678901234567890", cmd::PASTE_LEFT, "0", "0",
       "The current clipboard data is not a valid number"},
      {1, "Kilometre", "Metre", "hello", cmd::PASTE_RIGHT, "0", "0",
       "The current clipboard data is not a valid number"},
      {1, "Kilometre", "Metre", " \n", cmd::PASTE_LEFT, "0", "0", nullptr},
      {WORLD_TIME, "GMT", "Tokyo", "10:30\n", cmd::PASTE_LEFT, "10:30", "19:30", nullptr},
      {WORLD_TIME, "GMT", "Tokyo", "25:00", cmd::PASTE_LEFT, "15:00 -", "0:00",
       "The current clipboard data is not a valid time"},
      {ALL_CATEGORIES, "Kilometre (Dis)", "Metre (Dis)", "-2", cmd::PASTE_LEFT, "-2", "-2,000",
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.clipboard) + " " + c.from);
    // Each row gets its own session and an empty message list, so neither values nor boxes of the
    // row before can count for it.
    session.reset();
    messages.shown.clear();
    SetView(c.view, c.from, c.to);
    ASSERT_TRUE(Start());
    SetSystem(c.clipboard);
    if (c.message) messages.Expect(c.message);
    Window()->Command(c.command);
    EXPECT_EQ(LeftText(), c.left);
    // After the refused 25:00 the sides keep their starting values: midnight in Tokyo is 15:00 GMT
    // of the day before.
    EXPECT_EQ(RightText(), c.right);
    if (c.message) {
      // Stops the test when no box came up, before shown[0] is read.
      ASSERT_EQ(messages.shown.size(), 1u);
      EXPECT_EQ(messages.shown[0].text, c.message);
      EXPECT_EQ(messages.shown[0].icon, MsgIcon::Stop);
    } else {
      EXPECT_TRUE(messages.shown.empty());
    }
  }
}

TEST_F(ClipboardTest, AcceleratorsWinOverTheEditsOwnKeys) {
  Distance();
  Type(C().leftValue, "7");
  ASSERT_EQ(RightText(), "7,000");
  // Ctrl+C in the left edit copies the right value; Shift+C the left one.
  QTest::keyClick(C().leftValue, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(System(), "7,000");
  QTest::keyClick(C().leftValue, Qt::Key_C, Qt::ShiftModifier);
  EXPECT_EQ(System(), "7");
  EXPECT_EQ(LeftText(), "7");  // no "C" typed
  // Ctrl+V in the left edit pastes into the right side.
  SetSystem("3");
  QTest::keyClick(C().leftValue, Qt::Key_V, Qt::ControlModifier);
  // The pasted side becomes the source: 3 m gives 0.003 km.
  EXPECT_EQ(RightText(), "3");
  EXPECT_EQ(LeftText(), "0.003");
  SetSystem("4");
  // The focus is on the right, yet Shift+V pastes into the left: the modifier picks the side, not
  // the focus.
  C().rightValue->setFocus();
  QTest::keyClick(C().rightValue, Qt::Key_V, Qt::ShiftModifier);
  EXPECT_EQ(LeftText(), "4");
  EXPECT_EQ(RightText(), "4,000");
}

TEST_F(ClipboardTest, EditMenuEnablesItsItemsEachTimeItOpens) {
  Distance();
  QMenu* edit = MenuBarPopup(*Window()->menuBar(), 1);
  ASSERT_NE(edit, nullptr);
  auto open = [&] {
    // popup returns at once, unlike exec, so the menu can be closed in the next line; its showing
    // is what brings the items up to date.
    edit->popup(QPoint(0, 0));
    edit->close();
  };
  FocusAndSelectAll(C().leftValue);
  QTest::keyClick(C().leftValue, Qt::Key_Backspace);
  ASSERT_EQ(LeftText(), "");
  open();
  EXPECT_FALSE(Item(cmd::COPY_LEFT)->isEnabled());
  // Emptying the left side leaves text on the right, so only the right can be copied. The
  // clipboard is still empty from SetUp, which greys both paste items.
  EXPECT_TRUE(Item(cmd::COPY_RIGHT)->isEnabled());
  EXPECT_FALSE(Item(cmd::PASTE_LEFT)->isEnabled());
  EXPECT_FALSE(Item(cmd::PASTE_RIGHT)->isEnabled());
  SetSystem("5");
  Type(C().leftValue, "2");
  open();
  EXPECT_TRUE(Item(cmd::COPY_LEFT)->isEnabled());
  EXPECT_TRUE(Item(cmd::PASTE_LEFT)->isEnabled());
  EXPECT_TRUE(Item(cmd::PASTE_RIGHT)->isEnabled());
}

TEST_F(ClipboardTest, KeysDecideByTheStateWhenPressedNotByTheMenusLastOpening) {
  Distance();
  QMenu* edit = MenuBarPopup(*Window()->menuBar(), 1);
  ASSERT_NE(edit, nullptr);
  // Empty clipboard and left side when the menu opens: all greyed but Copy Right.
  FocusAndSelectAll(C().leftValue);
  QTest::keyClick(C().leftValue, Qt::Key_Backspace);
  edit->popup(QPoint(0, 0));
  edit->close();
  // The test means something only if the items are greyed now: Qt does not trigger a disabled
  // action by its shortcut, so keys that relied on the items would stay dead after the clipboard
  // is filled.
  ASSERT_FALSE(Item(cmd::PASTE_LEFT)->isEnabled());
  ASSERT_FALSE(Item(cmd::COPY_LEFT)->isEnabled());
  // Paste keys now that the clipboard has text.
  SetSystem("123");
  C().leftValue->setFocus();
  QTest::keyClick(C().leftValue, Qt::Key_V, Qt::ShiftModifier);
  EXPECT_EQ(LeftText(), "123");
  SetSystem("4");
  QTest::keyClick(C().leftValue, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(RightText(), "4");
  // Copy Left now that the left side has text.
  FocusAndSelectAll(C().leftValue);
  QTest::keyClicks(C().leftValue, "9");
  ASSERT_EQ(LeftText(), "9");
  QTest::keyClick(C().leftValue, Qt::Key_C, Qt::ShiftModifier);
  EXPECT_EQ(System(), "9");
  // And the other way: a key on an emptied side does nothing.
  SetSystem("unchanged");
  FocusAndSelectAll(C().leftValue);
  QTest::keyClick(C().leftValue, Qt::Key_Backspace);
  QTest::keyClick(C().leftValue, Qt::Key_C, Qt::ShiftModifier);
  // The marker text would have been replaced if the key had copied the empty side.
  EXPECT_EQ(System(), "unchanged");
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ClipboardTest, BusyClipboard) {
  // Set before Distance starts the session, so that the window works with the fake clipboard.
  useSystemClipboard = false;
  clipboard.busy = true;
  clipboard.text = "5";
  Distance();
  messages.Expect(MSG_CLIPBOARD_BUSY);
  Window()->Command(cmd::COPY_RIGHT);
  ASSERT_EQ(messages.Texts(), std::vector<std::string>{std::string(MSG_CLIPBOARD_BUSY)});
  EXPECT_EQ(messages.shown[0].icon, MsgIcon::Stop);
  // A copy that fails leaves the earlier clipboard text in place.
  EXPECT_EQ(clipboard.text, "5");
  Window()->Command(cmd::PASTE_LEFT);  // finds no data
  // Still the one message from the copy: pasting from a busy clipboard is silent and leaves the
  // left side at 0.
  EXPECT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(LeftText(), "0");
}

TEST_F(ClipboardTest, ShowFullNumberWritesOutAnExponentValueAndCopiesIt) {
  Distance();
  Type(C().leftValue, "1.5e20");
  ASSERT_EQ(RightText(), "1.5e+023");
  bool ran = false;
  // The script runs when the window opens the dialog, and its return value stands for the dialog's
  // result. ran is checked afterwards, since expectations inside a script that was never called
  // would not fail.
  dialogs.Expect("Full", [&](ModalDialog& d) {
    auto& full = dynamic_cast<FullNumberDialog&>(d);
    ran = true;
    EXPECT_EQ(full.windowTitle(), "Show Full Number");
    EXPECT_EQ(full.Text(), "150,000,000,000,000,000,000,000");
    EXPECT_EQ(full.NumberEdit()->toPlainText(), "150,000,000,000,000,000,000,000");
    EXPECT_TRUE(full.NumberEdit()->isReadOnly());
    EXPECT_EQ(full.NumberEdit()->font(), C().rightValue->font());
    EXPECT_EQ(full.size(), QSize(309, 126));  // 177 × 78 dialog units
    QTest::mouseClick(full.CopyButton(), Qt::LeftButton);
    EXPECT_EQ(System(), "150,000,000,000,000,000,000,000");
    return 0;
  });
  Window()->Command(cmd::SHOW_FULL_RIGHT);
  EXPECT_TRUE(ran);
  // A value without an exponent and a time are shown as they are; commas
  // only when the setting is exactly 1.
  Ini().WriteInt("Tolvan", "Commas", 2);
  dialogs.Expect("Full", [&](ModalDialog& d) {
    // 1.5e20 written out is 15 followed by 19 zeros, without commas because the setting is 2.
    EXPECT_EQ(dynamic_cast<FullNumberDialog&>(d).Text(), "150000000000000000000");
    return 0;
  });
  Window()->Command(cmd::SHOW_FULL_LEFT);
  EXPECT_EQ(dialogs.opened, (std::vector<std::string>{"Full", "Full"}));
}

TEST_F(ClipboardTest, FullDialogIsCentredAndNeverOffTheScreensTopLeft) {
  Distance();
  // The first place leaves room to centre the dialog on the window; the second lies so far up and
  // left that a centred dialog could start at negative coordinates.
  struct Case {
    QPoint window;
  } cases[] = {{QPoint(200, 150)}, {QPoint(-350, -250)}};
  for (const Case& c : cases) {
    Window()->move(c.window);
    QRect placed;
    dialogs.Expect("Full", [&](ModalDialog& d) {
      auto& full = dynamic_cast<FullNumberDialog&>(d);
      full.show();
      // Read while the dialog is shown, since showing it gives it its final place.
      placed = full.frameGeometry();
      full.close();
      return 0;
    });
    Window()->Command(cmd::SHOW_FULL_LEFT);
    const QRect owner = Window()->frameGeometry();
    const QPoint centred(owner.x() + owner.width() / 2 - placed.width() / 2,
                         owner.y() + owner.height() / 2 - placed.height() / 2);
    // Each coordinate is cut off at 0 on its own, so the title bar and left edge stay reachable.
    EXPECT_EQ(placed.topLeft(), QPoint(std::max(0, centred.x()), std::max(0, centred.y())));
  }
  // The Close button ends the dialog with 0.
  int result = -1;
  dialogs.Expect("Full", [&](ModalDialog& d) {
    auto& full = dynamic_cast<FullNumberDialog&>(d);
    // The zero timer fires only once Exec runs its event loop, so the click finds a loop it can
    // end. result starts at -1 to tell a real 0 from a script that never ran.
    QTimer::singleShot(0, full.CloseButton(), [&full] { full.CloseButton()->click(); });
    result = full.Exec();
    return result;
  });
  Window()->Command(cmd::SHOW_FULL_LEFT);
  EXPECT_EQ(result, 0);
}

// The toggle re-creates the window on some platforms; what the user was
// typing stays as it was: the focus, the caret and the selection.
TEST_F(ClipboardTest, AlwaysOnTopKeepsWhatWasBeingTyped) {
  Distance();
  QApplication::setActiveWindow(Window());
  FocusAndSelectAll(C().leftValue);
  QTest::keyClicks(C().leftValue, "12");
  ASSERT_EQ(LeftText(), "12");
  // Two rounds, so that both switching on and switching off are covered.
  for (int round = 0; round < 2; ++round) {
    Window()->Command(cmd::ALWAYS_ON_TOP);
    // Activated again because the toggle may have replaced the native window, and focusWidget
    // depends on the active one.
    QApplication::setActiveWindow(Window());
    EXPECT_EQ(QApplication::focusWidget(), C().leftValue) << round;
    EXPECT_FALSE(C().leftValue->hasSelectedText()) << round;
    EXPECT_EQ(C().leftValue->cursorPosition(), int(LeftText().size())) << round;
  }
  QTest::keyClicks(C().leftValue, "3");
  // Had the returning focus selected the whole value, the 3 would have replaced "12" instead of
  // following it.
  EXPECT_EQ(LeftText(), "123");
  // A selection is kept as it was too.
  C().leftValue->setSelection(1, 2);
  Window()->Command(cmd::ALWAYS_ON_TOP);
  QApplication::setActiveWindow(Window());
  EXPECT_EQ(C().leftValue->selectedText(), "23");
  EXPECT_EQ(C().leftValue->selectionStart(), 1);
}

TEST_F(ClipboardTest, AlwaysOnTopIsStoredAndRestored) {
  Distance();
  const QPoint at = Window()->pos();
  Window()->Command(cmd::ALWAYS_ON_TOP);
  EXPECT_TRUE(Window()->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(Item(cmd::ALWAYS_ON_TOP)->isChecked());
  // Qt hides a window when its flags change, so the window has to be shown again, and at the same
  // place.
  EXPECT_EQ(Window()->pos(), at);
  EXPECT_TRUE(Window()->isVisible());
  Restart();
  // The default of -1 tells a missing entry from a stored 0 or 1.
  EXPECT_EQ(Ini().ReadInt("Tolvan", "AlwaysOnTop", -1), 1);
  EXPECT_TRUE(State().topmost);
  EXPECT_TRUE(Window()->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(Item(cmd::ALWAYS_ON_TOP)->isChecked());
  Window()->Command(cmd::ALWAYS_ON_TOP);
  EXPECT_FALSE(Window()->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_FALSE(Item(cmd::ALWAYS_ON_TOP)->isChecked());
  Restart();
  // Switching off must be written as 0 too, or the 1 stored earlier would come back at the next
  // start.
  EXPECT_EQ(Ini().ReadInt("Tolvan", "AlwaysOnTop", -1), 0);
  EXPECT_FALSE(State().topmost);
}

}  // namespace
}  // namespace tolvan
