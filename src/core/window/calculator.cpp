// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator's keys. All arithmetic is in Extended; a result that
// cannot be had (a division by zero, a value beyond Extended) shows an
// error instead of a number.
#include "core/window/calculator.h"

#include <cmath>

#include "core/numtext/number_format.h"
#include "core/numtext/number_input.h"

namespace tolvan {
namespace {

// Runs a pocket calculator that works strictly from left to right: 2 + 3 × 4 = gives 20. Digit,
// point and sign keys edit the text in `display`, while operator and equals keys pass through
// Evaluate, which reads that text and folds it into the accumulator with the operator pressed
// before. Keys first clear a shown error, and entry keys also drop a shown result. The last two
// functions carry text between a converter side and the calculator.
bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

int Length(std::string_view text) { return static_cast<int>(text.size()); }

}  // namespace

// Does not guard against a zero divisor or overflow; Evaluate tests for both around this call.
// OP_NONE returns the entry itself, which is how an operator pressed after equals picks up the
// displayed result.
Extended ApplyOperator(Extended a, Extended x, int op) {
  switch (op) {
    case OP_NONE:
      return x;
    case OP_DIVIDE:
      return a / x;
    case OP_MULTIPLY:
      return a * x;
    case OP_SUBTRACT:
      return a - x;
    case OP_ADD:
      return a + x;
    default:
      return a;
  }
}

void Calculator::ClearAll() { state_ = CalculatorState{}; }

// While an entry is being typed, the accumulator and pending operator survive: 5 + 3 CE 4 = gives
// 9. Because the entry then counts as untyped, pressing equals straight after CE leaves the
// accumulator at 5.
void Calculator::ClearEntry() {
  if (state_.resultShown || state_.errorShown) {
    ClearAll();
    return;
  }
  state_.display = "0";
  state_.pointEntered = false;
  state_.negativeEntry = false;
  state_.entryLength = 0;
  state_.entryTyped = false;
  state_.shown = state_.display;
}

void Calculator::StartAfreshAfterError() {
  if (state_.errorShown) ClearAll();
}

// Forgetting the accumulator makes the next operator take the new entry as the first operand
// instead of combining it with the old result.
void Calculator::FreshEntryAfterResult() {
  if (!state_.resultShown) return;
  state_.display = "0";
  state_.accumulator = 0;
  state_.accumulatorSet = false;
  state_.resultShown = false;
  state_.pointEntered = false;
  state_.negativeEntry = false;
  state_.entryLength = 0;
  state_.entryTyped = false;
}

// The minus counts towards entryLength, so a negative entry gets one character more and both signs
// have the same room for digits and point.
int Calculator::EntryLimit() const { return StartsWith(state_.display, "-") ? 18 : 17; }

void Calculator::ShowError(std::string_view text) {
  state_.display = std::string(text);
  state_.shown = state_.display;
  state_.errorShown = true;
}

void Calculator::Digit(int digit) {
  StartAfreshAfterError();
  // This test can precede the fresh start because Equals and CarryIn both leave entryLength at 0,
  // so a long result never blocks the next digit.
  if (state_.entryLength >= EntryLimit()) return;
  FreshEntryAfterResult();
  const char d = static_cast<char>('0' + digit);
  std::string& display = state_.display;
  const bool endsWithPoint = !display.empty() && display.back() == '.';
  // A lone starting zero is replaced rather than extended. The point test matters because Point on
  // a fresh entry gives "0." with entryLength 1; without it, a following 5 would give "5" instead
  // of "0.5".
  if (state_.entryLength <= 1 && !endsWithPoint && StartsWith(display, "-0")) {
    display = std::string("-") + d;
    state_.entryLength = 2;
  } else if (state_.entryLength <= 1 && !endsWithPoint && StartsWith(display, "0")) {
    display = std::string(1, d);
    state_.entryLength = 1;
  } else {
    display += d;
    ++state_.entryLength;
  }
  state_.entryTyped = true;
  state_.shown = display;
}

void Calculator::Point() {
  StartAfreshAfterError();
  FreshEntryAfterResult();
  if (state_.pointEntered || state_.entryLength >= EntryLimit()) return;
  state_.display += '.';
  ++state_.entryLength;
  state_.pointEntered = true;
  state_.entryTyped = true;
  state_.shown = state_.display;
}

void Calculator::Sign() {
  StartAfreshAfterError();
  FreshEntryAfterResult();
  if (!state_.negativeEntry) {
    // No length test is needed, since the limit rises by one together with the length. After a
    // result, the fresh start above means this key begins "-0" rather than negating the result.
    state_.display.insert(0, "-");
    ++state_.entryLength;
    state_.negativeEntry = true;
  } else {
    state_.display.erase(0, 1);
    --state_.entryLength;
    state_.negativeEntry = false;
  }
  state_.entryTyped = true;
  state_.shown = state_.display;
}

bool Calculator::Evaluate() {
  const Extended x = ReadNumberText(state_.display);
  if (!state_.accumulatorSet) {
    state_.accumulator = x;
    state_.accumulatorSet = true;
    return true;
  }
  // Must come after the accumulatorSet test, so that an operator pressed before any digit still
  // takes the initial "0" as its first operand.
  if (!state_.entryTyped) return true;  // a second operator key replaces the first
  // Caught before the division, because an infinite quotient would otherwise be reported as too
  // large.
  if (state_.pendingOperator == OP_DIVIDE && x == 0) {
    ShowError(DIVIDE_BY_ZERO_TEXT);
    return false;
  }
  const Extended result = ApplyOperator(state_.accumulator, x, state_.pendingOperator);
  if (!std::isfinite(result)) {
    ShowError(TOO_LARGE_TEXT);
    return false;
  }
  state_.accumulator = result;
  return true;
}

// Evaluate applies the previous operator before `op` is stored; swapping the two would compute 2 +
// 3 × as a product. If it fails, the error stays shown and no operator is set.
void Calculator::Operator(int op) {
  StartAfreshAfterError();
  if (!Evaluate()) return;
  state_.pendingOperator = op;
  state_.resultShown = false;
  state_.pointEntered = false;
  state_.negativeEntry = false;
  state_.entryLength = 0;
  state_.entryTyped = false;
  state_.display = "0";  // not shown: the previous number stays until the next key
}

void Calculator::Equals(int generalDecimals) {
  StartAfreshAfterError();
  if (!Evaluate()) return;
  // The width allowed depends on the entry the key ends.
  const int limit = StartsWith(state_.display, "-") ? 19 : 18;
  int d = generalDecimals;
  std::string text = FormatNumber(state_.accumulator, d, 1, false);
  // Each pass formats the full accumulator again, so rounding does not build up. With no decimals
  // left the text is shown even if it is still over the limit.
  while (Length(text) > limit && d > 0) {
    --d;
    text = FormatNumber(state_.accumulator, d, 1, false);
  }
  state_.display = text;
  state_.shown = text;
  state_.pendingOperator = OP_NONE;
  state_.entryLength = 0;
  state_.resultShown = true;
  // A following operator reads the shown text back, not the unrounded accumulator: with two
  // decimals, 1 ÷ 3 = shows 0.33, and × 3 = then gives 0.99.
  state_.entryTyped = true;  // the result is the operand of a following operator
}

void Calculator::CarryIn(const std::string& text) {
  // Clearing first drops an operator still waiting, which would otherwise be applied to the
  // carried value.
  ClearAll();
  state_.display = text;
  state_.shown = text;
  state_.accumulator = ReadNumberText(text);
  state_.accumulatorSet = true;
  state_.resultShown = true;
  state_.entryTyped = true;
}

std::string CalculatorTextFromSide(std::string_view sideText, Category view) {
  std::string text = StripThousandsSeparators(sideText);
  if (text.empty() || !ValidateNumberText(text, view)) return "0";
  return text;
}

CarryOut SideTextFromCalculator(std::string_view calculatorText, Category working, bool commas) {
  CarryOut out;
  if (working == WORLD_TIME) {
    if (ValidateTimeText(calculatorText)) {
      out.kind = CarryOut::Write;
      out.text = std::string(calculatorText);
    } else {
      out.kind = CarryOut::NotATime;
    }
    return out;
  }
  if (!ValidateNumberText(calculatorText, working)) return out;  // silently not carried
  out.kind = CarryOut::Write;
  out.text = commas ? InsertThousandsSeparators(calculatorText) : std::string(calculatorText);
  return out;
}

}  // namespace tolvan
