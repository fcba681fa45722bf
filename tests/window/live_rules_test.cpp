// SPDX-License-Identifier: GPL-3.0-or-later
// Checking typed text and computing the other side, with the real engine.
#include "core/window/live_rules.h"

#include <gtest/gtest.h>

#include "tests/support/fakes.h"

namespace tolvan {
namespace {

// Runs typed text through a real conversion engine over a small data set, then checks the rules
// for accepting text and placing the caret. Run builds a converter and a request for one edit and
// returns which sides are to be written. Engine state, timers and display settings belong to the
// fixture, so they carry over between calls within a test but start fresh for the next one. The
// CheckEditText tests need none of this and call the rules directly.
struct LiveFixture : ::testing::Test {
  ConversionData data;
  EngineState engine;
  FakeTimerService timers;
  DisplaySettings display;

  LiveFixture() {
    data[0].conversions.push_back(MakeConversion("Pound", "Penny", 240, 0));
    data[1].conversions.push_back(MakeConversion("Metre", "Centimetre", 100, 0));
    data[1].conversions.push_back(MakeConversion("Kilometre", "Metre", 1000, 0));
    data[1].conversions.push_back(MakeConversion("Mile", "Furlong", 8, 0));  // island
    // The factor is applied first and the offset is then subtracted: 100 * 1.8 - (-32) = 212.
    // World times work alike in minutes, so -540 moves GMT nine hours forward.
    data[4].conversions.push_back(MakeConversion("Celsius", "Fahrenheit", 1.8L, -32));
    data[WORLD_TIME].conversions.push_back(MakeConversion("<Current Time>", "GMT", 1, 60));
    data[WORLD_TIME].conversions.push_back(MakeConversion("GMT", "Tokyo", 1, -540));
  }

  SideResult Run(Category view, const char* text, const char* from, const char* to,
                 bool left = true, const char* now = "09:59") {
    EngineConverter conv(data, engine, ConvertContext{view, 0, &timers, MAIN_WINDOW});
    return ConvertEditText(ConversionRequest{text, from, to, left, view, now}, display, conv);
  }
};

// A missing chain still counts as converted; noConversion tells it apart, and neither side is
// written. Kilometre to Centimetre has no direct entry and goes through Metre: 1234 * 1000 * 100.
// At 20:00 GMT, Tokyo passes midnight, hence "5:00 +". With <Current Time> on either side the
// typed 3:00 does not count and the clock's 09:59 is used.
TEST_F(LiveFixture, EditChangeResults) {
  struct Case {
    Category view;
    const char *text, *from, *to;
    bool left;
    bool converted, none;
    const char *source, *target;  // nullptr: not written
  } cases[] = {
      {1, "1,234", "Kilometre", "Centimetre", true, true, false, nullptr, "123,400,000"},
      {1, "", "Metre", "Centimetre", true, false, false, nullptr, nullptr},
      {1, "-", "Metre", "Centimetre", true, false, false, nullptr, nullptr},
      {1, "-2.5", "Metre", "Centimetre", true, true, false, nullptr, "-250"},
      {1, "3", "Metre", "Mile", true, true, true, nullptr, nullptr},
      {0, "1", "Penny", "Pound", true, true, false, nullptr, "0"},  // two currency decimals
      {4, "100", "Celsius", "Fahrenheit", true, true, false, nullptr, "212"},
      {WORLD_TIME, "10:30+", "GMT", "Tokyo", true, true, false, "10:30", "19:30"},
      {WORLD_TIME, "20:00", "GMT", "Tokyo", true, true, false, nullptr, "5:00 +"},
      {WORLD_TIME, "3:00", "<Current Time>", "GMT", true, true, false, "09:59", "8:59"},
      {WORLD_TIME, "3:00", "GMT", "<Current Time>", false, true, false, nullptr, "09:59"},
      {ALL_CATEGORIES, "12:00", "GMT (Wor)", "Tokyo (Wor)", true, true, false, nullptr, "21:00"},
      {ALL_CATEGORIES, "2", "Metre (Dis)", "Celsius (Sci)", true, true, true, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SideResult r = Run(c.view, c.text, c.from, c.to, c.left);
    SCOPED_TRACE(std::string(c.text) + " " + c.from + " -> " + c.to);
    EXPECT_EQ(r.converted, c.converted);
    EXPECT_EQ(r.noConversion, c.none);
    EXPECT_EQ(r.sourceText.value_or("<unset>"), c.source ? c.source : "<unset>");
    EXPECT_EQ(r.targetText.value_or("<unset>"), c.target ? c.target : "<unset>");
  }
}

TEST_F(LiveFixture, NoChainStopsTheClock) {
  // The clock has to be running first, or the check below would hold even if Run left the timers
  // alone.
  timers.Start(MAIN_WINDOW, CLOCK_TIMER, 1000);
  Run(1, "3", "Metre", "Mile");
  EXPECT_FALSE(timers.IsRunning(MAIN_WINDOW, CLOCK_TIMER));
}

TEST_F(LiveFixture, SeparatorsFollowTheSetting) {
  display.commas = 0;
  // Separators in the typed text are accepted even when the setting keeps them out of the result.
  EXPECT_EQ(Run(1, "1,234", "Kilometre", "Metre").targetText.value_or(""), "1234000");
  display.generalDecimals = 2;
  display.commas = 1;
  // One centimetre is 0.00001 kilometre, which two decimals reduce to zero, shown without trailing
  // zeros.
  EXPECT_EQ(Run(1, "1", "Centimetre", "Kilometre").targetText.value_or(""), "0");
}

// A refused text is replaced by the last valid one: "24" is no hour, so "2" returns. The changed
// flag does not mean that the text differs, as "1234" without commas shows. "None" leaves the last
// valid text alone, while an empty edit clears it. The minus rule follows the view, not just the
// working category.
TEST(CheckEditText, TypedTexts) {
  struct Case {
    const char *text, *lastValid;
    Category working, view;
    bool commas;
    bool changed;
    const char *shown, *newLast;
  } cases[] = {
      {"12a", "12", 1, 1, true, true, "12", "12"},
      {"1234567", "123456", 1, 1, true, true, "1,234,567", "1,234,567"},
      {"1,2345", "1,234", 1, 1, true, true, "12,345", "12,345"},
      {"1234", "123", 1, 1, false, true, "1234", "1234"},
      {"-", "", 1, 1, true, true, "-", "-"},
      {"-5", "", 0, 0, true, true, "", ""},  // no minus for money
      {"-5", "", 0, ALL_CATEGORIES, true, true, "-5", "-5"},
      {"None", "7", 1, 1, true, false, "", "7"},
      {"", "7", 1, 1, true, false, "", ""},
      {"10:3", "10:", WORLD_TIME, WORLD_TIME, true, true, "10:3", "10:3"},
      {"24", "2", WORLD_TIME, WORLD_TIME, true, true, "2", "2"},
      {"10:30+", "10:30", WORLD_TIME, WORLD_TIME, true, true, "10:30", "10:30"},
  };
  for (const Case& c : cases) {
    CheckedText t = CheckEditText(c.text, c.lastValid, c.working, c.view, c.commas);
    SCOPED_TRACE(c.text);
    EXPECT_EQ(t.changed, c.changed);
    // Rows with no change carry only a placeholder for the shown text, so it is not compared.
    if (c.changed) {
      EXPECT_EQ(t.text, c.shown);
    }
    EXPECT_EQ(t.lastValid, c.newLast);
  }
}

// With commas on, a caret at 3 or 4 moves one place on for the new separator, but not past the
// text's length: 6 of 6 stays 6. At 2 it stays, as it does with commas off.
TEST(CheckEditText, Caret) {
  struct Case {
    int end;
    bool commas;
    int length, caret;
  } cases[] = {
      {4, true, 5, 5}, {6, true, 6, 6}, {2, true, 9, 2}, {3, true, 5, 4}, {7, false, 9, 7}};
  for (const Case& c : cases) EXPECT_EQ(CaretAfterCheck(c.end, c.commas, c.length), c.caret);
}

// What is kept is the number of digits before the caret, not its index. In "1,2934,567" position 4
// has three digits before it, and in "12,934,567" the third digit also ends at 4. In "1,8234,567"
// position 3 follows two digits, which gives 2.
TEST(CheckEditText, CaretAfterARegroupStaysAfterTheSameDigits) {
  struct Case {
    std::u16string_view typed;
    int caret;
    std::u16string_view shown;
    int expected;
  } cases[] = {
      {u"1,2345", 6, u"12,345", 6},          // typed at the end
      {u"1,2934,567", 4, u"12,934,567", 4},  // typed inside: a separator moved left
      {u"1,4523", 4, u"14,523", 4},          // a separator moved right
      {u"1,8234,567", 3, u"18,234,567", 2},  // just before a separator
      {u"1,23,567", 4, u"123,567", 3},       // a digit deleted
      {u",234", 0, u"234", 0},
      {u"12a", 3, u"12", 2},  // refused: the last good text, caret at most its end
      {u"10:3x", 5, u"10:3", 4},
      {u"7", 1, u"7", 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CaretAfterRegroup(c.typed, c.caret, c.shown), c.expected)
        << std::string(c.typed.begin(), c.typed.end());
  }
}

}  // namespace
}  // namespace tolvan
