// SPDX-License-Identifier: GPL-3.0-or-later
// The daily and history CSV forms of the euro reference rates.
#include <gtest/gtest.h>

#include "core/current_data/rate_set.h"
#include "tests/support/test_support.h"

namespace tolvan {
namespace {

// The name is relative to the folder given by CURRENT_DATA_FIXTURES.
std::string Fixture(std::string_view name) {
  return test::ReadText(std::filesystem::path(CURRENT_DATA_FIXTURES) / name);
}

// Lists the codes in their stored order, with "?" after one that has no rate. Each is followed by
// a space, so expected texts end in one too.
std::string Codes(const RateSet& set) {
  std::string s;
  for (const CurrencyRate& r : set.rates) s += r.code + (r.rate ? "" : "?") + " ";
  return s;
}

TEST(RateCsv, DailyAndHistoryFormsGiveTheNewestRates) {
  for (const char* name : {"daily.csv", "history.csv", "history-unsorted.csv"}) {
    SCOPED_TRACE(name);
    RateRead read = ReadRateCsv(Fixture(name));
    // Must be ASSERT: the lines below dereference the rates, which are absent after a failed read.
    ASSERT_TRUE(read.rates) << read.error;
    EXPECT_EQ(read.rates->date, (CivilDate{2026, 7, 15}));
    EXPECT_EQ(read.rates->rates[0].code, "USD");
    // Compared with a long double literal, so where that type is wider than double, a rate parsed
    // through double would fail.
    EXPECT_EQ(read.rates->rates[0].rate, 1.1702L);
    EXPECT_EQ(read.rates->rates[1].rate, 172.49L);
  }
  EXPECT_EQ(Codes(*ReadRateCsv(Fixture("daily.csv")).rates), "USD JPY GBP CHF ");
  // N/A: no rate on that date.
  EXPECT_EQ(Codes(*ReadRateCsv(Fixture("history.csv")).rates), "USD JPY CYP? GBP RUB? CHF ");
  // A byte-order mark, blank lines and a file without line breaks at its end.
  RateRead read = ReadRateCsv("\xEF\xBB\xBF\nDate,USD\n\n2026-07-15,1.5");
  ASSERT_TRUE(read.rates) << read.error;
  EXPECT_EQ(read.rates->rates[0].rate, 1.5L);
}

// A fault anywhere refuses the whole file, and the message gives the line, plus the currency when
// a single rate is at fault. A trailing comma adds no field: "2026-07-15," has 1 of 2 fields,
// whereas the empty field in "2026-07-15,,1" is reported as a bad number.
TEST(RateCsv, AFaultyFileIsRefusedWithItsLine) {
  using namespace std::string_view_literals;
  struct Case {
    std::string_view fixture;  // empty: the text
    // A view carries its own length, so the last case, written with the sv suffix, keeps its zero
    // byte; a plain literal would end before it.
    std::string_view text;
    const char* error;
  };
  const Case cases[] = {
      {"missing-column.csv", "",
       "line 2: the row has 4 of the 5 fields of its header (the file may be cut short)"},
      {"not-a-number.csv", "", "line 3, JPY: \"17l.95\" is not a positive number"},
      {"cut-short.csv", "",
       "line 4: the row has 2 of the 4 fields of its header (the file may be cut short)"},
      {"zero-rate.csv", "", "line 2, JPY: \"0\" is not a positive number"},
      {"not-rates.txt", "",
       "line 1: this is not a published rate file (its header must begin with \"Date\")"},
      {"", "", "the file is empty"},
      {"", "Date, USD, JPY, \r\n",
       "line 1: the file ends after its header, with no rates (it may be cut short)"},
      {"", "Date,USD,usd\n2026-07-15,1,2\n", "line 1: \"usd\" is not a currency code"},
      {"", "Date,USD,USD\n2026-07-15,1,2\n", "line 1: USD is named twice"},
      {"", "Date\n2026-07-15\n", "line 1: the header names no currency"},
      {"", "Date,USD\n2026-07-15,1,2\n", "line 2: the row has more fields than its header"},
      {"", "Date,USD\n15/07/2026,1\n", "line 2: \"15/07/2026\" is not a date"},
      {"", "Date,USD\n2026-07-15,-1.5\n", "line 2, USD: \"-1.5\" is not a positive number"},
      {"", "Date,USD\n2026-07-15,1e3\n", "line 2, USD: \"1e3\" is not a positive number"},
      {"", "Date,USD,JPY\n2026-07-15,,1\n", "line 2, USD: \"\" is not a positive number"},
      {"", "Date,USD\n2026-07-15,\n",
       "line 2: the row has 1 of the 2 fields of its header (the file may be cut short)"},
      {"", "Date,USD\n2026-07-15,1.\n", "line 2, USD: \"1.\" is not a positive number"},
      {"", "Date,USD\n2026-07-15,1\0"sv, "line 2: this is not a text file of exchange rates"},
  };
  for (const Case& c : cases) {
    const std::string text = c.fixture.empty() ? std::string(c.text) : Fixture(c.fixture);
    // Labels a failure with the file name, or with the text itself when there is no file.
    SCOPED_TRACE(c.fixture.empty() ? text : std::string(c.fixture));
    RateRead read = ReadRateCsv(text);
    EXPECT_FALSE(read.rates);
    EXPECT_EQ(read.error, c.error);
  }
}

TEST(RateCsv, RatesAndCodes) {
  // Blanks around a number are ignored, but one inside it, as in "1 000", is refused.
  EXPECT_EQ(ReadRate(" 1.1702 "), 1.1702L);
  EXPECT_EQ(ReadRate("15283"), 15283.0L);
  EXPECT_EQ(ReadRate("0.000001"), 0.000001L);
  // Stricter than the C library's conversions, which accept "+1", ".5", "inf" and "0x10". Zero is
  // refused in any spelling because a rate must be positive.
  for (const char* bad :
       {"", "0", "0.0", "+1", "1,5", ".5", "1.2.3", "N/A", "inf", "nan", "0x10", "1 000"})
    EXPECT_FALSE(ReadRate(bad)) << bad;
  // A code is exactly three capital letters; digits and lower case do not count.
  EXPECT_TRUE(IsCurrencyCode("JPY"));
  for (const char* bad : {"JP", "JPYY", "jpy", "J1Y", ""}) EXPECT_FALSE(IsCurrencyCode(bad));
  // A byte-order mark and white space may come before the "<", but no other text may.
  EXPECT_TRUE(LooksLikeXml("\xEF\xBB\xBF \r\n<?xml"));
  EXPECT_FALSE(LooksLikeXml("Date,<"));
}

}  // namespace
}  // namespace tolvan
