// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator's keys as sequences, with what the display shows after
// each key.
#include "core/window/calculator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tolvan {
namespace {

// One key of a sequence: digits, '.', 'n' (±), '/', '*', '-', '+', '=',
// 'C' and 'E' (CE).
void Press(Calculator& calc, char key, int generalDecimals = 10) {
  switch (key) {
    case '.':
      calc.Point();
      break;
    case 'n':
      calc.Sign();
      break;
    case '/':
      calc.Operator(OP_DIVIDE);
      break;
    case '*':
      calc.Operator(OP_MULTIPLY);
      break;
    case '-':
      calc.Operator(OP_SUBTRACT);
      break;
    case '+':
      calc.Operator(OP_ADD);
      break;
    case '=':
      calc.Equals(generalDecimals);
      break;
    case 'C':
      calc.ClearAll();
      break;
    case 'E':
      calc.ClearEntry();
      break;
    default:
      ASSERT_TRUE(key >= '0' && key <= '9') << key;
      calc.Digit(key - '0');
  }
}

std::vector<std::string> ShownAfterEach(const std::string& keys, int generalDecimals = 10) {
  Calculator calc;
  std::vector<std::string> shown;
  for (char k : keys) {
    Press(calc, k, generalDecimals);
    shown.push_back(calc.Shown());
  }
  return shown;
}

using Texts = std::vector<std::string>;
const std::string DIV0(DIVIDE_BY_ZERO_TEXT);

TEST(Calculator, KeySequences) {
  struct Case {
    const char* keys;
    Texts shown;
  } cases[] = {
      // An operator keeps the previous number shown; a result is followed
      // by a fresh entry.
      {"2+3=4", {"2", "2", "3", "5", "4"}},
      {"2+3=*4=", {"2", "2", "3", "5", "5", "4", "20"}},
      {"12+3+4=", {"1", "12", "12", "3", "3", "4", "19"}},
      // A second operator key replaces the first.
      {"5+*3=", {"5", "5", "5", "3", "15"}},
      // A typed zero is an entry like any other.
      {"5*0=", {"5", "5", "0", "0"}},
      {"0*5=", {"0", "0", "5", "0"}},
      {"3-3=-5=", {"3", "3", "3", "0", "0", "5", "-5"}},
      {"-5=", {"0", "5", "-5"}},
      // A division by zero shows an error; the next key starts afresh.
      {"5/0=", {"5", "5", "0", DIV0}},
      {"5/0=7", {"5", "5", "0", DIV0, "7"}},
      {"5/0=+2=", {"5", "5", "0", DIV0, "0", "2", "2"}},
      {"8/0+2=", {"8", "8", "0", DIV0, "2", "2"}},
      {"5/0=E", {"5", "5", "0", DIV0, "0"}},
      // Leading zeros, the point, the sign.
      {"05", {"0", "5"}},
      {"00.05", {"0", "0", "0.", "0.0", "0.05"}},
      {".5", {"0.", "0.5"}},
      {"5..3", {"5", "5.", "5.", "5.3"}},
      {"n5n", {"-0", "-5", "5"}},
      {"2+3=.5", {"2", "2", "3", "5", "0.", "0.5"}},
      {"2+3=n", {"2", "2", "3", "5", "-0"}},
      {"4+n2=", {"4", "4", "-0", "-2", "2"}},
      // CE after an operator clears the entry only; after = everything.
      {"5*3E2=", {"5", "5", "3", "0", "2", "10"}},
      {"2+3=E+4=", {"2", "2", "3", "5", "0", "0", "4", "4"}},
      {"7+8C=", {"7", "7", "8", "0", "0"}},
      {"7=", {"7", "7"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShownAfterEach(c.keys), c.shown) << c.keys;
  }
}

TEST(Calculator, EntryLimits) {
  const std::string seventeen = "12345678901234567";
  Calculator calc;
  for (char k : seventeen + "8") Press(calc, k);
  EXPECT_EQ(calc.Shown(), seventeen);  // an eighteenth digit is ignored
  Press(calc, 'n');
  EXPECT_EQ(calc.Shown(), "-" + seventeen);  // eighteen characters with the minus
  Press(calc, '9');
  EXPECT_EQ(calc.Shown(), "-" + seventeen);
  Press(calc, '.');
  EXPECT_EQ(calc.Shown(), "-" + seventeen);

  Calculator point;
  for (char k : std::string("1234567890123456.7")) Press(point, k);
  EXPECT_EQ(point.Shown(), "1234567890123456.");  // the point counts as a character
}

TEST(Calculator, ResultUsesTheDecimalsThatFit) {
  EXPECT_EQ(ShownAfterEach("1/3=", 17).back(), "0.3333333333333333");  // 18 characters
  EXPECT_EQ(ShownAfterEach("1/3=", 4).back(), "0.3333");
  EXPECT_EQ(ShownAfterEach("2/4=", 17).back(), "0.5");  // zeros cut
  // The shown result is the operand of the next operator.
  EXPECT_EQ(ShownAfterEach("1/3=*3=", 10).back(), "0.9999999999");
}

TEST(Calculator, ResultBeyondExtendedShowsAnError) {
  // Repeated products of a carried 1e999: every result is a number until
  // one would leave Extended, then the error; the next key starts afresh.
  Calculator calc;
  calc.CarryIn("1e999");
  int products = 0;
  for (; products < 1000; ++products) {
    calc.Operator(OP_MULTIPLY);
    for (char k : std::string("99999999999999999")) Press(calc, k);
    calc.Equals(10);
    if (calc.Shown() == TOO_LARGE_TEXT) break;
    ASSERT_NE(calc.Shown().find("e+"), std::string::npos) << calc.Shown();
  }
  EXPECT_EQ(calc.Shown(), TOO_LARGE_TEXT);
  EXPECT_GT(products, 200);
  Press(calc, '4');
  EXPECT_EQ(calc.Shown(), "4");
  Press(calc, '=');
  EXPECT_EQ(calc.Shown(), "4");
  // The same for an operator key that would leave Extended.
  Calculator chain;
  chain.CarryIn("1e999");
  for (int i = 0; i < 1000 && chain.Shown() != TOO_LARGE_TEXT; ++i) {
    chain.Operator(OP_MULTIPLY);
    if (chain.Shown() == TOO_LARGE_TEXT) break;
    for (char k : std::string("99999999999999999")) Press(chain, k);
  }
  EXPECT_EQ(chain.Shown(), TOO_LARGE_TEXT);
}

TEST(Calculator, CarriedValueIsAnOperand) {
  struct Case {
    const char* carried;
    const char* keys;
    const char* shown;
  } cases[] = {
      {"1234.5", "+1=", "1235.5"}, {"0", "*5=", "0"},
      {"0", "+5=", "5"},           {"1.5e+020", "/3=", "5e+019"},
      {"-5", "=", "-5"},           {"12", "7", "7"},  // a digit starts a new entry
  };
  for (const Case& c : cases) {
    Calculator calc;
    calc.CarryIn(c.carried);
    EXPECT_EQ(calc.Shown(), c.carried);
    for (const char* k = c.keys; *k; ++k) Press(calc, *k);
    EXPECT_EQ(calc.Shown(), c.shown) << c.carried << " " << c.keys;
  }
}

TEST(Calculator, TextFromASide) {
  struct Case {
    const char* side;
    Category view;
    const char* calculator;
  } cases[] = {
      {"1,234.5", 1, "1234.5"},
      {"-2.5", 1, "-2.5"},
      {"-2.5", 0, "0"},
      {"-2.5", 9, "-2.5"},
      {"10:30", WORLD_TIME, "0"},
      {"None", 1, "0"},
      {"", 1, "0"},
      {"1.5e+020", 4, "1.5e+020"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CalculatorTextFromSide(c.side, c.view), c.calculator) << c.side;
  }
}

TEST(Calculator, TextIntoASide) {
  struct Case {
    const char* calculator;
    Category working;
    bool commas;
    CarryOut::Kind kind;
    const char* side;
  } cases[] = {
      {"1234.5", 1, true, CarryOut::Write, "1,234.5"},
      {"1234.5", 1, false, CarryOut::Write, "1234.5"},
      {"-5", 0, true, CarryOut::Refused, ""},
      {"-5", 1, true, CarryOut::Write, "-5"},
      {"Cannot divide by zero", 1, true, CarryOut::Refused, ""},
      {"10:30", WORLD_TIME, true, CarryOut::Write, "10:30"},
      {"1234", WORLD_TIME, true, CarryOut::NotATime, ""},
      {"Result too large", WORLD_TIME, true, CarryOut::NotATime, ""},
  };
  for (const Case& c : cases) {
    CarryOut out = SideTextFromCalculator(c.calculator, c.working, c.commas);
    EXPECT_EQ(out.kind, c.kind) << c.calculator;
    EXPECT_EQ(out.text, c.side) << c.calculator;
  }
}

}  // namespace
}  // namespace tolvan
