// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator in the window: keys by mouse and keyboard, the display,
// showing and hiding, the transfers, and what a screen reader finds.
#include <QAccessible>
#include <QImage>

#include "core/window/calculator.h"
#include "qt/platform/window_support.h"
#include "qt/resources/pictures.h"
#include "qt/window/calculator_display.h"
#include "tests/support/window_fixture.h"

namespace tolvan {
namespace {

// Drives the calculator inside a running window and checks its display, the focus, the help
// context and the values on the two unit sides. Settings and the view are written first, because
// Start opens the window from them. Input then takes one of three ways: real clicks or key presses
// on a widget, clicks at fixed points of the client area, or commands handed straight to the
// window. The transfer pictures work in both directions: with the calculator hidden a click
// fetches that side's value and opens it, with it shown a click delivers the display to that side
// and closes it.
class CalculatorTest : public WindowTest {
 protected:
  void Distance(const char* from = "Kilometre", const char* to = "Metre") {
    SetView(1, from, to);
    ASSERT_TRUE(Start());
  }
  std::string Display() { return ToStdString(C().calculatorDisplay->text()); }
  QAbstractButton* Key(int command) { return Window()->CalculatorKey(command); }
  void Click(int command) { QTest::mouseClick(Key(command), Qt::LeftButton); }
  void ClickAt(int x, int y) { QTest::mouseClick(C().client, Qt::LeftButton, {}, QPoint(x, y)); }
  // Inside the transfer pictures' hit areas at scale 100.
  void ClickLeftTransfer() { ClickAt(165, 50); }
  void ClickRightTransfer() { ClickAt(358, 50); }
  // Only y is taken from the layout, 10 pixels below the strip's top; x is fixed like the transfer
  // points.
  void ClickCalculatorPicture() { ClickAt(360, State().stripTop + 10); }
  // Commands skip mouse and focus, so they also reach the calculator while its keys are hidden.
  void Commands(std::initializer_list<int> commands) {
    for (int c : commands) Window()->Command(c);
  }
};

TEST_F(CalculatorTest, ClickedKeysTakeTheFocusAndWork) {
  Ini().WriteInt("Tolvan", "Calculator", 1);
  Distance();
  Click(cmd::DIGIT_0 + 1);
  EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(Key(cmd::DIGIT_0 + 1)));
  Click(cmd::DIGIT_0 + 2);
  Click(cmd::CALC_ADD);
  // An operator leaves its first operand on show until the next digit starts a new number.
  EXPECT_EQ(Display(), "12");
  Click(cmd::DIGIT_0 + 3);
  Click(cmd::CALC_EQUALS);
  EXPECT_EQ(Display(), "15");
  EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(Key(cmd::CALC_EQUALS)));
  EXPECT_EQ(State().helpContext, 9);
  // A typed zero counts; a division by zero says so in the display.
  for (int c : {cmd::CALC_MULTIPLY, cmd::DIGIT_0, cmd::CALC_EQUALS}) Click(c);
  EXPECT_EQ(Display(), "0");
  // 5 / 0 puts the error text in the display; the next digit, 8, replaces it and starts afresh.
  for (int c : {cmd::DIGIT_0 + 5, cmd::CALC_DIVIDE, cmd::DIGIT_0, cmd::CALC_EQUALS}) Click(c);
  EXPECT_EQ(Display(), DIVIDE_BY_ZERO_TEXT);
  // The digits clicked so far went to the calculator alone, so the left side still has its
  // starting value.
  EXPECT_EQ(LeftText(), "0");
  Click(cmd::DIGIT_0 + 8);
  EXPECT_EQ(Display(), "8");
  // Off hides the calculator and clears it.
  const int wide = Window()->width();
  Click(cmd::CALC_OFF);
  EXPECT_FALSE(State().calculatorShown);
  // The window is 150 pixels narrower without the calculator.
  EXPECT_EQ(Window()->width(), wide - 150);
  EXPECT_EQ(Display(), "0");
  EXPECT_FALSE(FindMenuAction(*Window()->menuBar(), cmd::CALCULATOR)->isChecked());
}

TEST_F(CalculatorTest, KeyShowsItsDownPictureWhileHeld) {
  Ini().WriteInt("Tolvan", "Calculator", 1);
  Distance();
  QAbstractButton* key = Key(cmd::CALC_SIGN);
  // Both pictures are converted to one pixel format, since images of different formats would not
  // compare equal even when they look the same.
  auto image = [&] { return key->grab().toImage().convertToFormat(QImage::Format_RGB32); };
  auto picture = [&](bool down) {
    return Picture(CalculatorKeyPicture(cmd::CALC_SIGN, down))
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  };
  EXPECT_EQ(image(), picture(false));
  QTest::mousePress(key, Qt::LeftButton);
  EXPECT_EQ(image(), picture(true));
  QTest::mouseRelease(key, Qt::LeftButton);
  EXPECT_EQ(image(), picture(false));
  // The press only changes the picture; after the release the sign of the untouched 0 has been
  // flipped, which the display writes as "-0".
  EXPECT_EQ(Display(), "-0");
}

TEST_F(CalculatorTest, KeyboardReachesTheKeysOfTheAccelerators) {
  Ini().WriteInt("Tolvan", "Calculator", 1);
  Distance();
  QWidget* focus = QApplication::focusWidget();  // the key "7"
  ASSERT_NE(focus, nullptr);
  // One key and the display expected right after it. The rows form one running sum: 9 / 4 = 2.25,
  // then 2.25 * 4 = 9, then 9 - 0.5 + 1 = 9.5. The plus after 0.5 works out 8.5 but leaves 0.5 on
  // show, so a wrong intermediate result appears only at the last Enter. Keypad and main keys are
  // mixed on purpose, with both Enter and Return as equals.
  struct Step {
    int key;
    Qt::KeyboardModifiers mods;
    const char* shown;
  } steps[] = {
      {Qt::Key_9, Qt::NoModifier, "9"},
      {Qt::Key_Slash, Qt::KeypadModifier, "9"},
      {Qt::Key_4, Qt::KeypadModifier, "4"},
      {Qt::Key_Enter, Qt::KeypadModifier, "2.25"},
      {Qt::Key_Asterisk, Qt::KeypadModifier, "2.25"},
      {Qt::Key_4, Qt::NoModifier, "4"},
      {Qt::Key_Return, Qt::NoModifier, "9"},
      {Qt::Key_Minus, Qt::KeypadModifier, "9"},
      {Qt::Key_Period, Qt::KeypadModifier, "0."},
      {Qt::Key_5, Qt::NoModifier, "0.5"},
      {Qt::Key_Plus, Qt::KeypadModifier, "0.5"},
      {Qt::Key_1, Qt::NoModifier, "1"},
      {Qt::Key_Enter, Qt::NoModifier, "9.5"},
  };
  for (const Step& s : steps) {
    // The focus is looked up anew for each key, so the key goes to the widget that would get it
    // from a real keyboard at that moment.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(s.key), s.mods);
    EXPECT_EQ(Display(), s.shown) << s.key;
  }
  EXPECT_EQ(LeftText(), "0");
}

TEST_F(CalculatorTest, HiddenCalculatorStillCountsAndShowsItsStateWhenOpened) {
  Distance();
  ASSERT_FALSE(State().calculatorShown);
  // The keys go to the window itself; the 7 must be kept although no calculator key is visible.
  QTest::keyClick(Window(), Qt::Key_7);
  QTest::keyClick(Window(), Qt::Key_Return);
  ClickCalculatorPicture();
  EXPECT_TRUE(State().calculatorShown);
  EXPECT_EQ(Display(), "7");
  // Opening through the picture leaves no widget focused, and the help context is then 15, not the
  // 9 seen after a click on a key.
  EXPECT_EQ(QApplication::focusWidget(), nullptr);
  EXPECT_EQ(State().helpContext, 15);
  ClickCalculatorPicture();  // hiding through the picture clears it
  EXPECT_FALSE(State().calculatorShown);
  EXPECT_EQ(Display(), "0");
  // The 4 is entered while the calculator is hidden, and the command that opens it must not clear
  // it.
  Commands({cmd::DIGIT_0 + 4, cmd::CALCULATOR});
  EXPECT_EQ(Display(), "4");
  Window()->Command(cmd::CALCULATOR);  // hiding from the menu clears it too
  EXPECT_EQ(Display(), "0");
}

TEST_F(CalculatorTest, TransfersCarryValuesBothWays) {
  Distance();
  Type(C().leftValue, "1234.5");
  ASSERT_EQ(LeftText(), "1,234.5");
  ClickLeftTransfer();
  EXPECT_TRUE(State().calculatorShown);
  // The side shows "1,234.5"; the comma is dropped on the way into the calculator.
  EXPECT_EQ(Display(), "1234.5");
  EXPECT_EQ(QApplication::focusWidget(), nullptr);
  EXPECT_EQ(State().helpContext, 15);
  Commands({cmd::CALC_MULTIPLY, cmd::DIGIT_0 + 2, cmd::CALC_EQUALS});
  EXPECT_EQ(Display(), "2469");
  // 1234.5 * 2 = 2469 goes to the metre side, which becomes the source: 2469 m gives 2.469 km on
  // the left. Delivering also hides and clears the calculator.
  ClickRightTransfer();
  EXPECT_FALSE(State().calculatorShown);
  EXPECT_EQ(RightText(), "2,469");
  EXPECT_EQ(LeftText(), "2.469");
  EXPECT_EQ(Display(), "0");
  // From the right side into the calculator and back to the left.
  ClickRightTransfer();
  EXPECT_EQ(Display(), "2469");
  Commands({cmd::CALC_ADD, cmd::DIGIT_0 + 1, cmd::CALC_EQUALS});
  // 2469 + 1 = 2470 lands on the kilometre side this time, so the right side becomes 2,470,000 m.
  ClickLeftTransfer();
  EXPECT_EQ(LeftText(), "2,470");
  EXPECT_EQ(RightText(), "2,470,000");
}

TEST_F(CalculatorTest, TransferWithoutCommasAndOfWhatTheDisplayShows) {
  Ini().WriteInt("Tolvan", "Commas", 0);
  Distance();
  ClickLeftTransfer();
  Commands({cmd::DIGIT_0 + 1, cmd::DIGIT_0 + 2, cmd::DIGIT_0 + 3, cmd::DIGIT_0 + 4,
            cmd::CALC_ADD});  // shows 1234 with the addition pending
  EXPECT_EQ(Display(), "1234");
  // The pending addition is not carried out: what is delivered is the 1234 on show, and 1234 m
  // gives 1.234 km.
  ClickRightTransfer();
  EXPECT_EQ(RightText(), "1234");
  EXPECT_EQ(LeftText(), "1.234");
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(CalculatorTest, RefusedTransfers) {
  // Currency takes no minus: the value stays in the calculator's hands.
  SetView(0, "Pound Sterling", "Shilling");
  ASSERT_TRUE(Start());
  // Kept to compare with after the refusal, which must leave the side as it was.
  const std::string right = RightText();
  ClickLeftTransfer();
  Commands({cmd::DIGIT_0 + 5, cmd::CALC_SIGN});
  ClickRightTransfer();
  EXPECT_EQ(RightText(), right);
  // This refusal is silent, unlike the one for a time below, but the display is cleared in both.
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(Display(), "0");
  // A time arrives as 0; a number that is no time of day is refused.
  session.reset();
  // The currency session is gone by now, so the next Start opens the window with this view.
  SetView(WORLD_TIME, "GMT", "Tokyo");
  ASSERT_TRUE(Start());
  FocusAndSelectAll(C().leftValue);
  QTest::keyClicks(C().leftValue, "10:30");
  ClickLeftTransfer();
  EXPECT_EQ(Display(), "0");
  Commands({cmd::DIGIT_0 + 1, cmd::DIGIT_0 + 2, cmd::DIGIT_0 + 3, cmd::DIGIT_0 + 4});
  // The message is announced before the click that raises it.
  messages.Expect(MSG_NOT_A_VALID_TIME_VALUE);
  ClickLeftTransfer();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, MSG_NOT_A_VALID_TIME_VALUE);
  EXPECT_EQ(messages.shown[0].icon, MsgIcon::None);
  EXPECT_EQ(messages.shown[0].caption, "Tolvan");
  // The refused 1234 changes neither side, so the time typed earlier is still there.
  EXPECT_EQ(LeftText(), "10:30");
  EXPECT_EQ(Display(), "0");
  // A time the check accepts is written as it is.
  ClickRightTransfer();
  Commands({cmd::DIGIT_0 + 9});
  ClickLeftTransfer();
  EXPECT_EQ(LeftText(), "9");
  // Tokyo is nine hours ahead of GMT: 9 + 9 = 18.
  EXPECT_EQ(RightText(), "18:00");
}

TEST_F(CalculatorTest, TransferPicturesActInsideTheirEdges) {
  Distance();
  // A point of the client area and whether a click there hits a picture. The rows straddle each
  // edge: x from 160 to 174 on the left and from 353 to 367 on the right, y from 42 to 64, both
  // ends included. 250 lies between the two pictures.
  struct Case {
    int x, y;
    bool hits;
  } cases[] = {
      {159, 50, false}, {160, 50, true},  {174, 50, true},  {175, 50, false}, {165, 41, false},
      {165, 42, true},  {165, 64, true},  {165, 65, false}, {352, 50, false}, {353, 50, true},
      {367, 50, true},  {368, 50, false}, {360, 41, false}, {360, 64, true},  {250, 50, false},
  };
  for (const Case& c : cases) {
    // A hit either opens the calculator or delivers its 0 and closes it, so the state is compared
    // with the one before this click, not with a fixed value.
    const bool before = State().calculatorShown;
    ClickAt(c.x, c.y);
    EXPECT_EQ(State().calculatorShown != before, c.hits) << c.x << "," << c.y;
  }
}

TEST_F(CalculatorTest, DisplayShowsItsTextInsideItsPlace) {
  Ini().WriteInt("Tolvan", "Calculator", 1);
  // With 17 decimals allowed, 1 / 3 gives a text long enough to test the fitting.
  Ini().WriteInt("Tolvan", "GeneralDec", 17);
  Distance();
  auto* display = static_cast<CalculatorDisplay*>(C().calculatorDisplay);
  const QRect place = display->geometry();
  const QRect frame = DialogUnitRect(219, 25, 77, 15, State().layoutScale);
  EXPECT_TRUE(frame.contains(place)) << place.x() << "," << place.width();
  Commands({cmd::DIGIT_0 + 1, cmd::CALC_DIVIDE, cmd::DIGIT_0 + 3, cmd::CALC_EQUALS});
  EXPECT_EQ(Display(), "0.3333333333333333");
  for (const char* text : {"0.3333333333333333", "-12345678901234567", "Cannot divide by zero",
                           "Result too large", "7"}) {
    display->ShowText(text);
    // The text has to fit through a smaller font, since the geometry check below forbids the
    // display to grow.
    EXPECT_LE(QFontMetrics(display->FittedFont()).horizontalAdvance(display->text()),
              display->contentsRect().width())
        << text;
    EXPECT_EQ(display->geometry(), place);
  }
  // The short text comes last, after the long ones, to show that the font does not stay shrunk.
  EXPECT_EQ(display->FittedFont().pixelSize(), display->font().pixelSize());  // "7" at full size
}

TEST_F(CalculatorTest, ScreenReadersFindKeysAndDisplayOnlyWhileShown) {
  Distance();
  auto iface = [](QObject* o) { return QAccessible::queryAccessibleInterface(o); };
  struct Name {
    int command;
    const char* name;
  } names[] = {{cmd::DIGIT_0 + 7, "7"},
               {cmd::CALC_DIVIDE, "Divide"},
               {cmd::CALC_MULTIPLY, "Multiply"},
               {cmd::CALC_SUBTRACT, "Subtract"},
               {cmd::CALC_ADD, "Add"},
               {cmd::CALC_POINT, "Decimal point"},
               {cmd::CALC_SIGN, "Change sign"},
               {cmd::CALC_CLEAR, "Clear"},
               {cmd::CALC_CLEAR_ENTRY, "Clear entry"},
               {cmd::CALC_EQUALS, "Equals"},
               {cmd::CALC_OFF, "Off"}};
  for (const Name& n : names) {
    QAccessibleInterface* key = iface(Key(n.command));
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->role(), QAccessible::Button);
    EXPECT_EQ(key->text(QAccessible::Name), n.name);
    // Hidden keys can still be queried with their role and name; only the invisible state tells a
    // screen reader to pass over them.
    EXPECT_TRUE(key->state().invisible) << n.name;
  }
  QAccessibleInterface* display = iface(C().calculatorDisplay);
  ASSERT_NE(display, nullptr);
  EXPECT_TRUE(display->state().invisible);

  Window()->Command(cmd::CALCULATOR);
  for (const Name& n : names) EXPECT_FALSE(iface(Key(n.command))->state().invisible) << n.name;
  // The interface fetched before the calculator was opened is asked again, so it has to report the
  // current state.
  EXPECT_FALSE(display->state().invisible);
  Commands({cmd::DIGIT_0 + 4, cmd::DIGIT_0 + 2});
  // The name stays the same whatever is on show; the number is offered as the value and through
  // the text interface.
  EXPECT_EQ(display->text(QAccessible::Name), "Calculator display");
  EXPECT_EQ(display->text(QAccessible::Value), "42");
  QAccessibleTextInterface* text = display->textInterface();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(0, text->characterCount()), "42");
  // Each key offers the press action of a push button.
  QAccessibleActionInterface* action = iface(Key(cmd::CALC_SIGN))->actionInterface();
  ASSERT_NE(action, nullptr);
  EXPECT_TRUE(action->actionNames().contains(QAccessibleActionInterface::pressAction()));

  Window()->Command(cmd::CALC_OFF);
  EXPECT_TRUE(iface(Key(cmd::DIGIT_0 + 7))->state().invisible);
  EXPECT_TRUE(display->state().invisible);
}

}  // namespace
}  // namespace tolvan
