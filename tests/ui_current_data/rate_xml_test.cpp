// SPDX-License-Identifier: GPL-3.0-or-later
// The daily XML form of the euro reference rates, and reading a rate file
// of any form.
#include <gtest/gtest.h>

#include "qt/current_data/rate_file.h"
#include "tests/support/test_support.h"

namespace tolvan {
namespace {

// Feeds published rate files and hand-made XML to the readers and checks what comes back. Fixture
// files go through ReadRateFile; text built in memory, mostly by Envelope, goes through
// ReadRateXml or ReadRateText. A reader gives a RateRead holding either rates or an error text, so
// the tests make sure of the rates before looking into them. The tests share nothing but the
// constant fixture folder and can run in any order.
const std::filesystem::path FIXTURES = CURRENT_DATA_FIXTURES;

std::string Envelope(const std::string& cubes) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<gesmes:Envelope xmlns:gesmes=\"http://www.gesmes.org/xml/2002-08-01\" "
         "xmlns=\"http://www.ecb.int/vocabulary/2002-08-01/eurofxref\">\n<Cube>\n" +
         cubes + "</Cube>\n</gesmes:Envelope>\n";
}

TEST(RateFile, EveryFormGivesTheSameRates) {
  for (const char* name : {"daily.xml", "daily.csv", "history.csv"}) {
    SCOPED_TRACE(name);
    RateRead read = ReadRateFile(FIXTURES / name);
    ASSERT_TRUE(read.rates) << read.error;
    EXPECT_EQ(read.rates->date, (CivilDate{2026, 7, 15}));
    // Only a lower bound, which lets a form list more currencies; the exact count of four is asked
    // of daily.xml alone, after the loop.
    ASSERT_GE(read.rates->rates.size(), 4u);
    EXPECT_EQ(read.rates->rates[0].code, "USD");
    // Compared exactly with a long double literal: a rate that passed through double on the way
    // would differ where long double is wider.
    EXPECT_EQ(read.rates->rates[0].rate, 1.1702L);
    EXPECT_EQ(read.rates->rates[1].code, "JPY");
    EXPECT_EQ(read.rates->rates[1].rate, 172.49L);
  }
  EXPECT_EQ(ReadRateFile(FIXTURES / "daily.xml").rates->rates.size(), 4u);
}

TEST(RateFile, SeveralDatesInXmlGiveTheNewest) {
  // The dates are out of order, so neither the first nor the last block is the right answer. 16
  // July is the newest but has no rates and is passed over, which leaves 15 July.
  RateRead read = ReadRateXml(
      Envelope("<Cube time='2026-07-14'><Cube currency='USD' rate='1.1'/></Cube>\n"
               "<Cube time='2026-07-15'><Cube currency='USD' rate='1.2'/><Cube currency='RUB' "
               "rate='N/A'/></Cube>\n"
               "<Cube time='2026-07-16'></Cube>\n"
               "<Cube time='2026-07-13'><Cube currency='USD' rate='1.0'/></Cube>\n"));
  ASSERT_TRUE(read.rates) << read.error;
  EXPECT_EQ(read.rates->date, (CivilDate{2026, 7, 15}));
  ASSERT_EQ(read.rates->rates.size(), 2u);
  EXPECT_EQ(read.rates->rates[0].rate, 1.2L);
  // N/A is no error: the currency keeps its entry, which is why two are counted above, but has no
  // rate.
  EXPECT_FALSE(read.rates->rates[1].rate);
}

TEST(RateFile, AFaultyXmlFileIsRefusedWithItsLineAndElement) {
  struct Case {
    const char* fixture;  // or the Cubes inside an envelope
    std::string text;
    const char* error;
  };
  // The last two rows fix which fault is reported first. Both have a mismatched tag, but where the
  // outer element is not an Envelope, that is the message given.
  const Case cases[] = {
      {"not-a-number.xml", "",
       "line 10: the Cube element of JPY has the rate \"172,49\", which is not a positive number"},
      {"cut-short.xml", "", "line 10: the file ends inside an element (it is cut short)"},
      {"no-currency.xml", "", "line 11: the Cube element's currency \"\" is not a currency code"},
      {"not-rates.xml", "",
       "line 2: this is not a published rate file (its outer element is <html>, not an "
       "Envelope)"},
      {"", Envelope("<Cube time='15 July 2026'><Cube currency='USD' rate='1'/></Cube>"),
       "line 4: the Cube element's time \"15 July 2026\" is not a date"},
      {"", Envelope("<Cube time='2026-07-15'><Cube currency='USD'/></Cube>"),
       "line 4: the Cube element of USD has no rate"},
      {"", Envelope("<Cube time='2026-07-15'><Cube currency='USD' rate='0'/></Cube>"),
       "line 4: the Cube element of USD has the rate \"0\", which is not a positive number"},
      {"",
       Envelope("<Cube time='2026-07-15'><Cube currency='USD' rate='1'/>\n"
                "<Cube currency='USD' rate='2'/></Cube>"),
       "line 5: USD has two Cube elements of 15 July 2026"},
      {"", Envelope("<Cube currency='USD' rate='1'/>"),
       "line 4: a Cube element with a currency outside a Cube with a time"},
      {"", Envelope("<Cube time='2026-07-15'><Cube time='2026-07-16'/></Cube>"),
       "line 4: a Cube element with a time inside another one"},
      {"", Envelope(""), "line 6: the file holds no Cube element with a time and rates"},
      {"", "<?xml version=\"1.0\"?>\n", "line 2: the file holds no XML element"},
      {"", "<gesmes:Envelope xmlns:gesmes='g'>\n<Cube></gesmes:Envelope>",
       "line 2: this is not well-formed XML (Opening and ending tag mismatch.)"},
      {"", "<a><b></a>",
       "line 1: this is not a published rate file (its outer element is <a>, not an Envelope)"},
  };
  for (const Case& c : cases) {
    // An empty fixture name means that the row carries its own text.
    SCOPED_TRACE(*c.fixture ? c.fixture : c.text);
    RateRead read = *c.fixture ? ReadRateFile(FIXTURES / c.fixture) : ReadRateText(c.text);
    EXPECT_FALSE(read.rates);
    EXPECT_EQ(read.error, c.error);
  }
  EXPECT_EQ(ReadRateFile(FIXTURES / "none.xml").error, "it cannot be opened");
  EXPECT_EQ(ReadRateFile(FIXTURES).error, "it is a folder");
}

}  // namespace
}  // namespace tolvan
