// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/window/calculator_panel.h"

#include <QApplication>

#include "core/platform/help_topics.h"
#include "core/platform/message_box.h"
#include "core/window/commands.h"
#include "core/window/list_entry.h"
#include "qt/platform/program_text.h"
#include "qt/window/calculator_display.h"
#include "qt/window/live_conversion.h"

namespace tolvan {

// Turns calculator keys, the menu item and picture clicks into calls on one Calculator, then
// copies its text to the display. Hiding and showing is left to the host: the panel calls
// SetCalculatorShown and then reads state_.calculatorShown, so the host must have updated that
// flag before it returns. Clicks on a transfer picture also carry a value from a side into the
// calculator on opening, and back to the side on closing. Key names for screen readers are looked
// up here too.
const char* CalculatorKeyName(int command) {
  static constexpr const char* DIGITS[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
  if (command >= cmd::DIGIT_0 && command <= cmd::DIGIT_9) return DIGITS[command - cmd::DIGIT_0];
  switch (command) {
    case cmd::CALC_DIVIDE:
      return "Divide";
    case cmd::CALC_MULTIPLY:
      return "Multiply";
    case cmd::CALC_SUBTRACT:
      return "Subtract";
    case cmd::CALC_ADD:
      return "Add";
    case cmd::CALC_POINT:
      return "Decimal point";
    case cmd::CALC_SIGN:
      return "Change sign";
    case cmd::CALC_CLEAR:
      return "Clear";
    case cmd::CALC_CLEAR_ENTRY:
      return "Clear entry";
    case cmd::CALC_EQUALS:
      return "Equals";
    case cmd::CALC_OFF:
      return "Off";
    default:
      return "";
  }
}

CalculatorPanel::CalculatorPanel(MainWindowState& state, MainControls& controls,
                                 MainWindowServices& services, LiveConversion& live,
                                 CalculatorHost& host)
    : state_(state), controls_(controls), services_(services), live_(live), host_(host) {}

void CalculatorPanel::Show() {
  const QString shown = ToQString(calc_.Shown());
  // The control may be a label of another class, which then gets plain setText(); only
  // CalculatorDisplay has ShowText with its accessibility event.
  if (auto* display = qobject_cast<CalculatorDisplay*>(controls_.calculatorDisplay)) {
    display->ShowText(shown);
  } else {
    controls_.calculatorDisplay->setText(shown);
  }
}

void CalculatorPanel::ClearAll() {
  calc_.ClearAll();
  Show();
}

void CalculatorPanel::Key(int command) {
  state_.helpContext = topic::CALCULATOR_KEY;
  if (command >= cmd::DIGIT_0 && command <= cmd::DIGIT_9) {
    const int digit = command - cmd::DIGIT_0;
    QWidget* focus = QApplication::focusWidget();
    // A digit for a focused value edit returns at once, leaving the calculator and its display
    // untouched. The other keys do not look at the focus.
    for (Side s : {Side::Left, Side::Right}) {
      if (focus == controls_.Value(s)) {
        controls_.Value(s)->TypeText(QString::number(digit));
        return;
      }
    }
    calc_.Digit(digit);
  } else if (command >= cmd::CALC_DIVIDE && command <= cmd::CALC_ADD) {
    // The offset from CALC_DIVIDE is added to OP_DIVIDE, so the commands and the operator codes
    // must run in the same order without gaps.
    calc_.Operator(OP_DIVIDE + (command - cmd::CALC_DIVIDE));
  } else if (command == cmd::CALC_POINT) {
    calc_.Point();
  } else if (command == cmd::CALC_SIGN) {
    calc_.Sign();
  } else if (command == cmd::CALC_CLEAR) {
    calc_.ClearAll();
  } else if (command == cmd::CALC_CLEAR_ENTRY) {
    calc_.ClearEntry();
  } else if (command == cmd::CALC_EQUALS) {
    calc_.Equals(state_.display.generalDecimals);
  } else if (command == cmd::CALC_OFF) {
    // Off also clears, so the next opening does not start from an old sum.
    host_.SetCalculatorShown(false);
    calc_.ClearAll();
  } else {
    return;
  }
  Show();
}

void CalculatorPanel::ToggleFromMenu() {
  host_.SetCalculatorShown(!state_.calculatorShown);
  // The flag is read again after the host's call, so it now tells the new state: the calculator is
  // cleared when it has just been hidden.
  if (!state_.calculatorShown) ClearAll();
}

void CalculatorPanel::PictureClicked(CalculatorPicture picture) {
  state_.helpContext = topic::CALCULATOR_PICTURE;
  Category working = EntryCategory(state_.currentCategory, live_.Entry(Side::Left));
  // A negative category means none was found for the entry; 0 is used so that the conversion back
  // to a side has a category to work with.
  if (working < 0) working = 0;
  const bool transfer = picture != CalculatorPicture::Calculator;
  // The plain calculator picture also yields Left here, which is harmless because side is used
  // only when transfer is true.
  const Side side = picture == CalculatorPicture::TransferRight ? Side::Right : Side::Left;
  host_.SetCalculatorShown(!state_.calculatorShown);
  if (state_.calculatorShown) {
    if (transfer) calc_.CarryIn(CalculatorTextFromSide(live_.Text(side), state_.currentCategory));
  } else {
    if (transfer) {
      // The side takes what the display shows.
      const CarryOut out =
          SideTextFromCalculator(calc_.Shown(), working, state_.display.commas != 0);
      // Any outcome other than these two leaves the side as it was, without a message.
      if (out.kind == CarryOut::Write) {
        live_.WriteTyped(side, out.text);
      } else if (out.kind == CarryOut::NotATime) {
        services_.messages.Show(MessageRequest{std::string(MSG_NOT_A_VALID_TIME_VALUE),
                                               PROGRAM_NAME, MsgIcon::None, MsgButtons::Ok});
      }
    }
    // Runs even when the value was refused as a time, so a refused value is not kept for another
    // try.
    calc_.ClearAll();
  }
  Show();
  // With no value edit focused, the next digits go to the calculator, since Key() sends them to an
  // edit only while it has the focus.
  if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
}

}  // namespace tolvan
