// SPDX-License-Identifier: GPL-3.0-or-later
// Copy, paste and Show Full Number texts.
#include "core/window/clipboard_rules.h"

#include <gtest/gtest.h>

namespace tolvan {
namespace {

TEST(ClipboardRules, CopyTextFollowsCommasAndCopyFullNumber) {
  struct Case {
    const char* side;
    bool commas, full;
    const char* copied;
  } cases[] = {
      {"1,234,567.5", true, false, "1,234,567.5"},
      {"1,234,567.5", false, false, "1234567.5"},
      {"1.5e+020", false, true, "150000000000000000000"},
      {"1.5e+020", true, true, "150,000,000,000,000,000,000"},
      {"1.5e+020", true, false, "1.5e+020"},
      {"10:30", true, true, "10:30"},
      {"-1,234", true, false, "-1,234"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CopyText(c.side, c.commas, c.full), c.copied) << c.side;
  }
}

TEST(ClipboardRules, FullNumberTakesCommasOnlyWhenOne) {
  EXPECT_EQ(FullNumberText("1.5e+020", 1), "150,000,000,000,000,000,000");
  EXPECT_EQ(FullNumberText("1.5e+020", 2), "150000000000000000000");
  EXPECT_EQ(FullNumberText("1,234.5", 0), "1234.5");
  EXPECT_EQ(FullNumberText("12:30 +", 1), "12:30 +");
  EXPECT_EQ(FullNumberText("2.5e-005", 1), "0.000025");
}

TEST(ClipboardRules, Paste) {
  using K = PasteResult::Kind;
  struct Case {
    const char* clipboard;
    Category working;
    K kind;
    const char* text;
  } cases[] = {
      {"$12.50", 0, K::Write, "12.50"},
      {"\xE2\x82\xAC"
       "12.50",
       0, K::Write, "12.50"},  // a euro sign is one character
      {"\xC2\xA3"
       "3",
       0, K::Write, "3"},  // a pound sign
      {" 12", 1, K::Write, "12"},
      {"1,234.5", 1, K::Write, "1234.5"},
      {"12\n", 1, K::Write, "12"},          // a terminal copy's newline
      {"\t 7.5 \r\n", 1, K::Write, "7.5"},  // white space around
      // A minus sign stays where the category takes one; elsewhere the
      // value is refused, not turned positive.
      {"-5", 1, K::Write, "-5"},
      {"-5", 0, K::NotANumber, ""},
      {"$-5", 4, K::Write, "-5"},
      {".5", 1, K::Write, ".5"},  // not 5
      // Longer than an edit takes: refused, not cut.
      {"12345678901234567890", 1, K::NotANumber, ""},
      {"123456789012345678", 1, K::Write, "123456789012345678"},
      {"123,456,789,012,345,678", 1, K::Write, "123456789012345678"},
      {"hello", 1, K::NotANumber, ""},
      {"$", 1, K::NotANumber, ""},
      {"12 34", 1, K::NotANumber, ""},
      {"", 1, K::Nothing, ""},
      {" \n", 1, K::Nothing, ""},
      {"10:30", WORLD_TIME, K::Write, "10:30"},
      {"10:30\n", WORLD_TIME, K::Write, "10:30"},
      {"25:00", WORLD_TIME, K::NotATime, ""},
      {"-5", WORLD_TIME, K::NotATime, ""},
      {"10:300", WORLD_TIME, K::NotATime, ""},
      {"\xFF"
       "5",
       1, K::Write, "5"},  // a byte that starts no character
  };
  for (const Case& c : cases) {
    PasteResult r = PasteText(c.clipboard, c.working);
    EXPECT_EQ(r.kind, c.kind) << c.clipboard;
    EXPECT_EQ(r.text, c.text) << c.clipboard;
  }
}

}  // namespace
}  // namespace tolvan
