// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pop-out calculator of the main window: its state, every key, and the
// rules for carrying a value between a side of the converter and the
// calculator. No window here: the main window shows `shown` in its display.
#include <string>
#include <string_view>

#include "core/data/categories.h"
#include "core/data/extended.h"

namespace tolvan {

// Shown instead of a result that cannot be had. They hold letters, so
// neither check accepts them when carried back into a side.
inline constexpr std::string_view DIVIDE_BY_ZERO_TEXT = "Cannot divide by zero";
inline constexpr std::string_view TOO_LARGE_TEXT = "Result too large";
// Shown when a value carried back into World Time is not a time of day.
inline constexpr std::string_view MSG_NOT_A_VALID_TIME_VALUE =
    "Calculator value is not a valid time";

// pendingOperator: 0 none, 1 divide, 2 multiply, 3 subtract, 4 add.
inline constexpr int OP_NONE = 0;
inline constexpr int OP_DIVIDE = 1;
inline constexpr int OP_MULTIPLY = 2;
inline constexpr int OP_SUBTRACT = 3;
inline constexpr int OP_ADD = 4;

// op 0 gives x, 1 a ÷ x, 2 a × x, 3 a − x, 4 a + x; any other op gives a.
Extended ApplyOperator(Extended a, Extended x, int op);

struct CalculatorState {
  std::string display = "0";  // the entry or result as text
  Extended accumulator = 0;   // the running value
  int pendingOperator = OP_NONE;
  bool resultShown = false;    // after equals or a carried value: the next entry starts afresh
  bool pointEntered = false;   // the current entry holds a decimal point
  bool negativeEntry = false;  // the current entry has a minus sign
  int entryLength = 0;         // digits, point and minus typed in the current entry
  // Whether the accumulator holds a value; a value of 0 is a value too.
  bool accumulatorSet = false;
  // Whether the current entry counts as typed: a digit, point or sign key
  // acted on it, or it holds a result or a carried value. An operator only
  // applies a typed entry, so a second operator key replaces the first.
  bool entryTyped = false;
  // An error is shown: the next key starts afresh.
  bool errorShown = false;
  // What the display shows. After an operator key it keeps the previous
  // number while `display` is already the fresh "0".
  std::string shown = "0";
};

class Calculator {
 public:
  const CalculatorState& State() const { return state_; }
  const std::string& Shown() const { return state_.shown; }

  void Digit(int digit);  // 0..9
  void Operator(int op);  // OP_DIVIDE..OP_ADD
  void Point();
  void Sign();
  // Equals: the result with as many of `generalDecimals` (0..17) as fit.
  void Equals(int generalDecimals);
  void ClearAll();    // C, and whenever the calculator is put away
  void ClearEntry();  // CE: everything after a result, else the entry only
  // A value carried in from a side (see CalculatorTextFromSide).
  void CarryIn(const std::string& text);

 private:
  void StartAfreshAfterError();
  void FreshEntryAfterResult();
  // Step 1 of an operator: takes the entry into the accumulator. False
  // when the result cannot be had (the error is then shown).
  bool Evaluate();
  void ShowError(std::string_view text);
  int EntryLimit() const;

  CalculatorState state_;
};

// The text a side's value gives the calculator: without separators; a text
// the number check of `view` refuses (a time, "None") or an empty side gives
// "0".
std::string CalculatorTextFromSide(std::string_view sideText, Category view);

// What carrying the calculator's shown text into a side does.
struct CarryOut {
  enum Kind { Write, Refused, NotATime } kind = Refused;
  std::string text;  // for Write: the side's new text
};
// `working` is the category of the left unit. Numbers: written (with
// separators when `commas`) when the number check of `working` accepts the
// text, silently refused otherwise. World Time: written unchanged when the
// time check accepts it, NotATime otherwise.
CarryOut SideTextFromCalculator(std::string_view calculatorText, Category working, bool commas);

}  // namespace tolvan
