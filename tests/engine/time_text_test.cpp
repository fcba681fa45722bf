// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/engine/time_text.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

#include "core/engine/engine.h"
#include "tests/support/fakes.h"
#include "tests/support/test_support.h"

namespace tolvan {
namespace {

// Tests how times of day are read from text and shown as text, in minutes since midnight, and how
// the minutes typed for the clock reach the record between "<Current Time>" and "GMT". The text
// functions are checked with tables of cases and by reading shown times back. UpdateClockOffset is
// checked first with a save callback that only counts, through the ClockOffsetTest fixture, and
// then with a real DataFile in a temporary folder.
TEST(TimeTextTest, ParseTimeText) {
  // A lone character after the separator counts as tens, so "1:5" is 60 + 50 = 110, while "1:5x"
  // has two and gives 65. The minutes are added with their own sign, not that of the hours:
  // "-1:30" is -60 + 30 = -30, and "1:-5" is 55.
  const struct {
    const char* text;
    int minutes;
  } cases[] = {
      {"12:34", 754},  {"09:05", 545}, {"1:5", 110},  {"1.30", 90},     {"7", 420},
      {":30", 30},     {"-1:30", -30}, {"+1:30", 90}, {"0:00", 0},      {"", 0},
      {"1:00 ", 60},    // a shown "1:00 +" typed back, its "+" removed
      {"12:345", 754},  // two minute characters at most
      {"1:5x", 65},     // one-digit rule only when exactly one character follows
      {"1:x", 60},     {"1:", 60},     {"1:-5", 55},  {" \t2:15", 135}, {"\n2", 0},
      {"2 :15", 135},  {"2x:15", 135}, {"abc", 0},    {"1:2:3", 62},    {"99:99", 6039},
      {"--1", 0},      {"1.5.9", 65},  {"0009", 540},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseTimeText(c.text), c.minutes) << '"' << c.text << '"';
  }
}

// These hours times 60 do not fit 32 bits; the result must stop at the limit on its own side and
// not wrap round.
TEST(TimeTextTest, ParseTimeTextSaturatesHugeNumbers) {
  EXPECT_EQ(ParseTimeText("99999999999999999999"), INT32_MAX);
  EXPECT_EQ(ParseTimeText("-99999999999999999999"), INT32_MIN);
}

TEST(TimeTextTest, FormatTimeText) {
  // The fraction is dropped towards zero, 16 bits are kept, and then one day at most is folded
  // away and marked with + or -. Hours round down, so minutes are never shown negative: -1441 +
  // 1440 = -1 becomes "-1:59 -", that is -60 + 59. Likewise 32767 - 1440 = 31327 is 522:07.
  const struct {
    Extended minutes;
    const char* text;
  } cases[] = {
      {754, "12:34"},      {65, "1:05"},           {0, "0:00"},        {1440, "0:00 +"},
      {1500, "1:00 +"},    {-1, "23:59 -"},        {-90, "22:30 -"},   {2900, "24:20 +"},
      {1439, "23:59"},     {1439.99L, "23:59"},    {754.9L, "12:34"},  {-0.9L, "0:00"},
      {-60.5L, "23:00 -"}, {-1440, "0:00 -"},      {-1441, "-1:59 -"},  // one day folded only
      {600, "10:00"},      {65536 + 754, "12:34"},                      // 16 bits kept
      {32767, "522:07 +"}, {32768, "-523:52 -"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatTimeText(c.minutes), c.text) << static_cast<double>(c.minutes);
  }
  // Not a number at all: some text, no crash.
  for (Extended odd : {std::numeric_limits<Extended>::quiet_NaN(),
                       std::numeric_limits<Extended>::infinity(), -1e30L}) {
    EXPECT_EQ(FormatTimeText(odd), "-523:52 -");
  }
}

TEST(TimeTextTest, ShownTimesReadBack) {
  // Within these limits folding one day is enough. 1500 is shown as "1:00 +"; without the sign it
  // reads as 60, and adding the day gives 1500 again.
  for (int n = -1440; n < 2 * 1440; n += 7) {
    std::string shown = FormatTimeText(n);
    if (shown.back() == '+' || shown.back() == '-') shown.pop_back();
    int day = n < 0 ? -1440 : n >= 1440 ? 1440 : 0;
    EXPECT_EQ(ParseTimeText(shown) + day, n) << shown;
  }
}

// Seconds are cut off, not rounded, and the hour has two digits, unlike in FormatTimeText.
TEST(TimeTextTest, CurrentTimeText) {
  FakeClock clock;
  const struct {
    TimeOfDay now;
    const char* text;
  } cases[] = {
      {{9, 5, 59}, "09:05"}, {{0, 0, 0}, "00:00"}, {{23, 59, 59}, "23:59"}, {{14, 30, 1}, "14:30"}};
  for (const auto& c : cases) {
    clock.now = c.now;
    EXPECT_EQ(CurrentTimeText(clock), c.text);
  }
}

class ClockOffsetTest : public ::testing::Test {
 protected:
  // The callback reads saveResult only when it is called, so a test can set it beforehand to make
  // the save fail.
  bool Update(bool inUse, std::string_view text) {
    return UpdateClockOffset(data, messages, inUse, text, [this] {
      ++saves;
      return saveResult;
    });
  }
  Extended Offset(int position) const { return data[WORLD_TIME].conversions[position].offset; }

  ConversionData data;
  FakeMessageBoxes messages;
  int saves = 0;
  bool saveResult = true;
};

TEST_F(ClockOffsetTest, SetsTheOffsetOfTheFirstClockRecord) {
  const struct {
    const char* from;
    const char* to;
    bool inUse;
    const char* text;
    Extended offset;
  } cases[] = {
      {"<Current Time>", "GMT", true, "90", 90},
      // Stored the other way round, the record takes the negated minutes.
      {"GMT", "<Current Time>", true, "-300", 300},
      {"GMT", "<Current Time>", true, "90", -90},
      {"GMT", "<Current Time>", true, "-0", 0},
      {"GMT", "<Current Time>", false, "90", 0},
      {"<Current Time>", "GMT", false, "90", 0},
      {"<Current Time>", "GMT", true, " 45x", 45},
      {"<Current Time>", "GMT", true, "", 0},
      {"<Current Time>", "GMT", true, "7.5", 7.5L},
      // Read as typed numbers are: no hexadecimal, infinity or not-a-number forms.
      {"<Current Time>", "GMT", true, "0x1E", 0},
      {"<Current Time>", "GMT", true, "inf", 0},
      {"<Current Time>", "GMT", true, "nan", 0},
      {"<Current Time>", "GMT", true, "1e2", 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " " + c.text);
    data = ConversionData{};
    // Record 1 is the one to be updated. Record 2 also joins the clock and GMT, so its offset of
    // 11 shows that the search stops at the first match.
    data[WORLD_TIME].conversions = {MakeConversion("London", "GMT", 3, 0),
                                    MakeConversion(c.from, c.to, 2.5L, 60),
                                    MakeConversion("GMT", "<Current Time>", 4, 11)};
    saves = 0;
    EXPECT_TRUE(Update(c.inUse, c.text));
    EXPECT_EQ(Offset(1), c.offset);
    EXPECT_EQ(data[WORLD_TIME].conversions[1].rate, 2.5L);
    EXPECT_EQ(Offset(0), 0);
    EXPECT_EQ(Offset(2), 11);
    EXPECT_EQ(saves, 1);
  }
  EXPECT_TRUE(messages.shown.empty());
}

// The minutes say how far the clock is ahead of GMT: whichever way the
// record is stored, the clock's 14:00 with 60 minutes is 13:00 GMT, and 13:00
// GMT is 14:00 on the clock.
TEST_F(ClockOffsetTest, BothDirectionsOfTheRecordGiveTheSameTime) {
  for (bool fromClock : {true, false}) {
    SCOPED_TRACE(fromClock);
    data = ConversionData{};
    data[WORLD_TIME].conversions = {fromClock ? MakeConversion("<Current Time>", "GMT", 1, 0)
                                              : MakeConversion("GMT", "<Current Time>", 1, 0),
                                    MakeConversion("GMT", "New York", 1, 300)};
    ASSERT_TRUE(Update(true, "60"));
    // Going the stored way subtracts the offset: 840 - 60 = 780. Stored from GMT, the record holds
    // -60, and 780 + 60 = 840.
    EXPECT_EQ(EvaluateLink(data, WORLD_TIME, "<Current Time>", "GMT", 840), 780);
    EXPECT_EQ(EvaluateLink(data, WORLD_TIME, "GMT", "<Current Time>", 780), 840);
    EngineState engine;
    // No record joins these two directly, so the chain goes over GMT: 840 to 780, then 780 - 300 =
    // 480.
    EXPECT_EQ(Convert(data, engine, {WORLD_TIME}, "<Current Time>", "New York", 840), 480);
    ASSERT_TRUE(Update(true, "0"));
    // Negating zero gives -0, which compares equal to 0, so only the sign bit can tell them apart.
    EXPECT_FALSE(std::signbit(Offset(0)));  // a plain zero in the file, never -0
  }
}

TEST_F(ClockOffsetTest, MissingRecordIsReportedOnceAndNothingSaved) {
  // Near misses: another unit, another case of letters, and the right pair in the wrong category.
  // None may be taken for the clock's record.
  data[WORLD_TIME].conversions = {MakeConversion("<Current Time>", "UTC", 1, 60),
                                  MakeConversion("gmt", "<Current Time>", 1, 60)};
  data[1].conversions = {MakeConversion("<Current Time>", "GMT", 1, 60)};
  const ConversionData before = data;
  EXPECT_FALSE(Update(true, "120"));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text,
            "The '<Current Time>' to 'GMT' conversion could no be found and could not be "
            "updated");
  EXPECT_EQ(messages.shown[0].caption, "Tolvan");
  EXPECT_EQ(messages.shown[0].icon, MsgIcon::Stop);
  EXPECT_EQ(messages.shown[0].buttons, MsgButtons::Ok);
  EXPECT_EQ(saves, 0);
  for (int c = 0; c < CATEGORY_COUNT; ++c) {
    ASSERT_EQ(data[c].conversions.size(), before[c].conversions.size());
    for (std::size_t i = 0; i < data[c].conversions.size(); ++i) {
      EXPECT_EQ(data[c].conversions[i].offset, before[c].conversions[i].offset);
    }
  }
}

// The new offset stays in memory although the save failed; there is no second try and no message
// from UpdateClockOffset.
TEST_F(ClockOffsetTest, FailedSaveIsPassedOn) {
  data[WORLD_TIME].conversions = {MakeConversion("<Current Time>", "GMT", 1, 60)};
  saveResult = false;
  EXPECT_FALSE(Update(true, "30"));
  EXPECT_EQ(Offset(0), 30);
  EXPECT_EQ(saves, 1);
  EXPECT_TRUE(messages.shown.empty());
}

TEST(ClockOffsetFileTest, TheNewOffsetReachesTheDataFile) {
  test::TempFolder folder;
  FakeMessageBoxes messages;
  DataFile file(folder.Path() / "TOLVAN.DAT", messages, 44);
  ConversionData data;
  data[WORLD_TIME].conversions = {MakeConversion("GMT", "<Current Time>", 1, 60)};
  ASSERT_TRUE(UpdateClockOffset(data, file, messages, true, "-120"));
  // Loading into fresh data shows that the offset was really written and not just changed in
  // memory.
  ConversionData loaded;
  ASSERT_TRUE(file.LoadConversionData(loaded));
  ASSERT_EQ(loaded[WORLD_TIME].conversions.size(), 1u);
  EXPECT_EQ(loaded[WORLD_TIME].conversions[0].offset, 120);  // GMT to the clock: negated
  EXPECT_TRUE(messages.shown.empty());
}

TEST(ClockOffsetFileTest, NoClockRecordWritesNoFile) {
  test::TempFolder folder;
  FakeMessageBoxes messages;
  DataFile file(folder.Path() / "TOLVAN.DAT", messages, 44);
  ConversionData data;
  data[WORLD_TIME].conversions = {MakeConversion("GMT", "Paris", 1, -60)};
  EXPECT_FALSE(UpdateClockOffset(data, file, messages, true, "-120"));
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{CLOCK_RECORD_MISSING});
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "TOLVAN.DAT"));
}

}  // namespace
}  // namespace tolvan
