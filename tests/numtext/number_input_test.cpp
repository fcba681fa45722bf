// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numtext/number_input.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/numtext/number_format.h"

namespace tolvan {
namespace {

// Both stand for categories that accept a minus sign, in contrast to CURRENCY in the table below.
constexpr Category SCIENCE = 4;
constexpr Category WEIGHT = 5;

// The check has to pass text that is still being typed, so "-", "." and "1e" are valid although
// none is a number yet. Text that no further typing can mend is refused: a second point, a point
// in the exponent, or a sign in the wrong place. An exponent has at most three digits, signed or
// not, while the digits before it are not limited to the 18 characters a question's value may
// have.
TEST(ValidateNumberTextTest, AcceptsNumbersAndTheirBeginnings) {
  struct Case {
    const char* text;
    Category category;
    bool valid;
  } cases[] = {
      {"", CURRENCY, true},
      {"-", WEIGHT, true},
      {".", WEIGHT, true},
      {"1e", WEIGHT, true},
      {"1e+", WEIGHT, true},
      {"-2.5e-12", WEIGHT, true},
      {"1.2.3", WEIGHT, false},
      {"1e5e", WEIGHT, false},
      {"1e2.5", WEIGHT, false},
      {"5-", WEIGHT, false},
      {"+5", WEIGHT, false},
      {"1e+1234", WEIGHT, false},
      {"1e-123", WEIGHT, true},
      {"1e-1234", WEIGHT, false},
      {"1e123", WEIGHT, true},
      {"1e1234", WEIGHT, false},
      {"e5", WEIGHT, false},
      {"-e5", WEIGHT, true},
      {"1e+-5", WEIGHT, false},
      {"1e5+", WEIGHT, false},
      {"1-", WEIGHT, false},
      {"--1", WEIGHT, false},
      {"12345678901234567890123456789", WEIGHT, true},
      // No minus sign in Currency & Commodities, not even in the exponent.
      {"-5", CURRENCY, false},
      {"1e-5", CURRENCY, false},
      {"1e+5", CURRENCY, true},
      {"-5", ALL_CATEGORIES, true},
      {"-5", SCIENCE, true},
      // Separators, blanks, capitals and the texts shown for infinities and NaN.
      {"1,234", WEIGHT, false},
      {" 1", WEIGHT, false},
      {"1E5", WEIGHT, false},
      {"Infinity", WEIGHT, false},
      {"-Infinity", WEIGHT, false},
      {"NaN", WEIGHT, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ValidateNumberText(c.text, c.category), c.valid)
        << '"' << c.text << "\" in category " << c.category;
  }
}

// A text is refused as soon as no ending could make it a time. "7:5" may become 7:50, but "1:6" is
// refused because no minute starts with 6, and "24" because hours end at 23. The hour needs at
// least one digit, so ":" alone fails, and a point serves as well as a colon.
TEST(ValidateTimeTextTest, AcceptsTimesAndTheirBeginnings) {
  struct Case {
    const char* text;
    bool valid;
  } cases[] = {
      {"", true},       {"7", true},       {"07", true},     {"7:", true},        {"12.3", true},
      {"23:59", true},  {"1.", true},      {"0:00", true},   {"7:5", true},       {"7:59", true},
      {"23", true},     {"24", false},     {"7:60", false},  {"123", false},      {"1:234", false},
      {"-1:00", false}, {"12:345", false}, {"1:6", false},   {"29:00", false},    {"12::", false},
      {":", false},     {"1a", false},     {"12:5x", false}, {"Infinity", false}, {"NaN", false},
  };
  for (const Case& c : cases) EXPECT_EQ(ValidateTimeText(c.text), c.valid) << '"' << c.text << '"';
}

// One step is the multiplier times the last shown decimal place, and the result is a multiple of
// that step. "0.125" by 250 has a step of 0.25 and goes to 0.25; "7" down by 5 goes to 0, not 2.
// Written zeros count for the step, so "2.50" moves by 0.01, yet the result drops its own: "2.99"
// becomes "3". Empty text counts as 0.
TEST(StepNumberTextTest, StepsByTheLastShownDecimalAndLandsOnMultiples) {
  struct Case {
    const char* text;
    int multiplier;
    StepDirection direction;
    std::optional<std::string> expected;
  } cases[] = {
      {"2.50", 1, StepDirection::Up, "2.51"},
      {"2.99", 1, StepDirection::Up, "3"},
      {"3", 1, StepDirection::Up, "4"},
      {"10", 5, StepDirection::Up, "15"},
      {"12", 5, StepDirection::Up, "15"},
      {"7", 5, StepDirection::Down, "0"},
      {"0.125", 250, StepDirection::Up, "0.25"},
      {"1.53", 1, StepDirection::Up, "1.54"},
      {"", 1, StepDirection::Up, "1"},
      {"0", 1, StepDirection::Down, "-1"},
      {"-2.5", 1, StepDirection::Down, "-2.6"},
      {"1.", 1, StepDirection::Up, "2"},
      {"0.0001", 1, StepDirection::Down, "0"},
      // The value would need exponent form, or has no finite step: unchanged.
      {"99999999999999999", 1, StepDirection::Up, std::nullopt},
      {"1.18973149535e+4932", 1, StepDirection::Up, std::nullopt},
      {"5", 0, StepDirection::Up, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StepNumberText(c.text, c.multiplier, c.direction, true), c.expected)
        << '"' << c.text << "\" by " << c.multiplier;
  }
}

// The two texts differ only beyond the limit, so equal results show that the rest is ignored both
// for the value and for the number of decimals that sets the step.
TEST(StepNumberTextTest, ReadsAtMostTwentyFourCharacters) {
  // The 25th character (a digit here) is not part of the field's text.
  EXPECT_EQ(StepNumberText("1.000000000000000000000009", 1, StepDirection::Up, false),
            StepNumberText("1.0000000000000000000000", 1, StepDirection::Up, false));
}

// Each change is checked on both sides where it matters: tick 19 still gives 1 and tick 20 gives
// 5. From tick 120 the multiplier stays at 250 however long the repeat lasts, and a negative tick
// counts as the start.
TEST(RepeatMultiplierTest, GrowsEveryTwentyTicks) {
  struct Case {
    int tick, multiplier;
  } cases[] = {{0, 1},   {19, 1},    {20, 5},    {39, 5},    {40, 10},    {60, 25},
               {80, 50}, {100, 100}, {119, 100}, {120, 250}, {5000, 250}, {-1, 1}};
  for (const Case& c : cases) EXPECT_EQ(RepeatMultiplier(c.tick), c.multiplier) << c.tick;
}

}  // namespace
}  // namespace tolvan
