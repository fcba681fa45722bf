// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numtext/number_format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

namespace tolvan {
namespace {

struct FormatCase {
  Extended value;
  int decimals;
  int cutZeros;
  const char* commasOff;  // FormatNumber with Commas off
  const char* commasOn;   // FormatNumber with Commas on, then separators inserted
};

void ExpectFormats(const FormatCase& c) {
  SCOPED_TRACE(testing::Message() << FormatExtended("%.19Lg", c.value) << " d=" << c.decimals
                                  << " z=" << c.cutZeros);
  EXPECT_EQ(FormatNumber(c.value, c.decimals, c.cutZeros, false), c.commasOff);
  EXPECT_EQ(InsertThousandsSeparators(FormatNumber(c.value, c.decimals, c.cutZeros, true)),
            c.commasOn);
}

TEST(FormatNumberTest, WorkedExamples) {
  const FormatCase cases[] = {
      {1234.5L, 10, 1, "1234.5", "1,234.5"},
      {1234.5L, 2, 0, "1234.50", "1,234.50"},
      {0.125L, 2, 0, "0.13", "0.13"},
      {0.375L, 1, 1, "0.4", "0.4"},
      {2.5L, 0, 0, "3", "3"},
      {100, 2, 0, "100.00", "100.00"},
      {0, 2, 0, "0", "0"},
      {-9.75L, 1, 0, "-9.8", "-9.8"},
      {-9.96875L, 1, 0, "-10.0", "-10.0"},
      {-9.96875L, 1, 1, "-10", "-10"},
      {999.9990234375L, 2, 0, "1000.00", "1,000.00"},
      {12345678901.125L, 10, 1, "12345678901.125", "12,345,678,901.125"},
      {123456789012.125L, 10, 1, "123456789012.125", "1.2345678901e+011"},
      {123456789012345.125L, 10, 1, "123456789012345.12", "1.2345678901e+014"},
      {1234567890123456789.0L, 10, 1, "1.2345678901e+018", "1.2345678901e+018"},
      {100000000000000000.0L, 10, 1, "100000000000000000", "1e+017"},
      {1e20L, 10, 1, "1e+020", "1e+020"},
      {1.5e20L, 10, 1, "1.5e+020", "1.5e+020"},
      {0.0000152587890625L, 10, 1, "0.0000152588", "0.0000152588"},
      {0.0000152587890625L, 2, 0, "0", "0"},
      {std::ldexp(1.0L, -60), 10, 1, "8.6736173798e-019", "8.6736173798e-019"},
      // A negative value that rounds to zero shows as a zero does: "0".
      {-0.0009765625L, 2, 0, "0", "0"},
      {-0.0009765625L, 2, 1, "0", "0"},
  };
  for (const FormatCase& c : cases) ExpectFormats(c);
}

TEST(FormatNumberTest, RoundingSignsWidthAndExponentThresholds) {
  const FormatCase cases[] = {
      // The carry runs across the point and out of the leading digit.
      {999.9990234375L, 2, 1, "1000", "1,000"},
      {-999.9990234375L, 2, 0, "-1000.00", "-1,000.00"},
      {0.96875L, 0, 0, "1", "1"},
      {9.5L, 0, 1, "10", "10"},
      // Half-up on the digits of F, not on the value: 0.125 rounds up.
      {0.0625L, 3, 0, "0.063", "0.063"},
      // Negative zero and negatives that round to zero show no sign; a
      // negative that keeps a digit keeps its sign.
      {-0.0L, 2, 0, "0", "0"},
      {-0.0L, 2, 1, "0", "0"},
      {-0.001L, 1, 0, "0", "0"},
      {-0.04L, 1, 1, "0", "0"},
      {-0.05L, 1, 1, "-0.1", "-0.1"},
      {-0.0000152587890625L, 10, 1, "-0.0000152588", "-0.0000152588"},
      {-1e-30L, 10, 1, "-1e-030", "-1e-030"},
      // Decimals beyond 17 count as 17; a plain result never exceeds 18 characters.
      {0.1L, 17, 0, "0.1000000000000000", "0.1000000000000000"},
      {1.0L / 3, 17, 0, "0.3333333333333333", "0.3333333333333333"},
      // Digits cut by the width rule are not rounded, and may leave a bare point.
      {123456789012345.875L, 10, 1, "123456789012345.87", "1.2345678901e+014"},
      // When F is too long but E's plain form is kept, the room for separators
      // is not checked again.
      {12345678901234567.25L, 2, 1, "12345678901234567.", "12,345,678,901,234,567."},
      // Integer digits plus shown decimals above 18: exponent form.
      {999999999999999999.0L, 0, 0, "999999999999999999", "9e+017"},
      {1e18L, 0, 1, "1e+018", "1e+018"},
      {-123456789012345678.0L, 0, 1, "-1e+017", "-1e+017"},
      {-123456789012345678.0L, 17, 1, "-1.2345678901e+017", "-1.2345678901e+017"},
      // Commas: 18 - k/3 leaves room for the separators.
      {123456789012.0L, 2, 0, "123456789012.00", "123,456,789,012.00"},
      {1234567890123.0L, 2, 0, "1234567890123.00", "1.23e+012"},
      {12345678901.0L, 2, 0, "12345678901.00", "12,345,678,901.00"},
      {12345678901234.0L, 0, 0, "12345678901234", "12,345,678,901,234"},
      {123456789012345.0L, 0, 0, "123456789012345", "1e+014"},
      {1234567890123456.0L, 0, 0, "1234567890123456", "1e+015"},
      // A carry into a nineteenth integer character does not fit: exponent
      // form, never a plain text with a digit dropped (ten times too small).
      {999999999999999999.5L, 0, 0, "9e+017", "9e+017"},
      {999999999999999999.5L, 0, 1, "9e+017", "9e+017"},
      {-99999999999999999.5L, 0, 0, "-9e+016", "-9e+016"},
      {-99999999999999999.5L, 0, 1, "-9e+016", "-9e+016"},
      // A carry that still fits stays plain; decimals the width drops are
      // only decimals.
      {99999999999999999.5L, 0, 0, "100000000000000000", "9e+016"},
      {99999999999999999.96L, 1, 0, "100000000000000000", "9.9e+016"},
      {-9999999999999999.5L, 0, 0, "-10000000000000000", "-9e+015"},
      // Exponent forms: mantissa cut (not rounded) to fit 18 characters.
      {1.99999999999999999e25L, 17, 0, "1.99999999999e+025", "1.99999999999e+025"},
      {-1.5e-20L, 10, 1, "-1.5e-020", "-1.5e-020"},
      {1e-17L, 17, 0, "1e-017", "1e-017"},
      // Decimals of an exponent form: 16 less the exponent part's length.
      {1.000000000005e25L, 17, 1, "1e+025", "1e+025"},
      {1.2345678901234567e-10L, 17, 0, "1.23456789012e-010", "1.23456789012e-010"},
      {1.2345678901234567e-10L, 10, 1, "0.0000000001", "0.0000000001"},
      {1e4000L, 2, 0, "1e+4000", "1e+4000"},
      {std::numeric_limits<Extended>::denorm_min(), 10, 1, "3.6451995318e-4951",
       "3.6451995318e-4951"},
      // Values without digits.
      {std::numeric_limits<Extended>::infinity(), 2, 0, "Infinity", "Infinity"},
      {-std::numeric_limits<Extended>::infinity(), 2, 0, "-Infinity", "-Infinity"},
      {std::numeric_limits<Extended>::quiet_NaN(), 2, 0, "NaN", "NaN"},
  };
  for (const FormatCase& c : cases) ExpectFormats(c);
}

// On either side of the magnitudes where the G text is no longer written
// (below 2e-4 and from 1e18 on it decides the form).
TEST(FormatNumberTest, FormsBesideTheLimitsOfThePlainGText) {
  const FormatCase cases[] = {
      {2e-4L, 17, 0, "0.0002000000000000", "0.0002000000000000"},
      {std::nextafter(2e-4L, 0.0L), 17, 0, "0.0002000000000000", "0.0002000000000000"},
      {-std::nextafter(2e-4L, 0.0L), 17, 1, "-0.0002", "-0.0002"},
      {std::nextafter(1e-4L, 0.0L), 17, 1, "0.0001", "0.0001"},
      {9.9999e-5L, 17, 1, "0.000099999", "0.000099999"},
      {std::nextafter(1e18L, 0.0L), 2, 0, "9.99e+017", "9.99e+017"},
      {-std::nextafter(1e18L, 0.0L), 0, 1, "-9e+017", "-9e+017"},
      {1e19L, 2, 1, "1e+019", "1e+019"},
  };
  for (const FormatCase& c : cases) ExpectFormats(c);
}

TEST(FormatNumberTest, IgnoresTheProcessLocale) {
  // The windowing toolkit switches the process to the user's locale; a
  // locale with a decimal comma must not leak into the texts.
  // tools/install-deps installs the locale: without it this check would
  // prove nothing, so its absence fails rather than skips.
  const char* german = std::setlocale(LC_ALL, "de_DE.UTF-8");
  ASSERT_NE(german, nullptr) << "no de_DE.UTF-8 locale (tools/install-deps installs locales-all)";
  EXPECT_EQ(FormatNumber(1234.5L, 2, 0, false), "1234.50");
  EXPECT_EQ(FormatExtended("%.19Le", 1.5L), "1.5000000000000000000e+000");
  EXPECT_EQ(ReadNumberText("2.5"), 2.5L);
  std::setlocale(LC_ALL, "C");
}

TEST(FormatExtendedTest, WritesThreeExponentDigits) {
  EXPECT_EQ(FormatExtended("%.19Lg", 1e20L), "1e+020");
  EXPECT_EQ(FormatExtended("%.19Le", 1.5e-5L), "1.5000000000000000000e-005");
  EXPECT_EQ(FormatExtended("%.16Lg", 1e300L), "1e+300");
  EXPECT_EQ(FormatExtended("%.18Lg", 1e-4000L), "1e-4000");
  EXPECT_EQ(FormatExtended("%.19Lf", 0.5L), "0.5000000000000000000");
  EXPECT_EQ(FormatExtended("%Lf", 12.25L), "12.250000");
  // Long texts are not cut.
  EXPECT_EQ(FormatExtended("%.19Lf", 1e200L).size(), 201u + 20u);
}

TEST(FormatHelpersTest, CountShownDecimals) {
  struct Case {
    const char* text;
    int decimals, cutZeros, expected;
  } cases[] = {
      {"1.2500", 10, 1, 2},  {"1.2500", 1, 1, 1},    {"1.2500", 10, 0, 10},
      {"1.2500", 10, 2, 10}, {"1.25", 10, 1, 1},     {"1.000", 10, 1, 0},
      {"1234", 10, 1, 4},    {"1.5e+020", 10, 1, 5}, {"1.", 10, 1, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CountShownDecimals(c.text, c.decimals, c.cutZeros), c.expected) << c.text;
  }
}

TEST(FormatHelpersTest, ExpandExponent) {
  struct Case {
    const char* text;
    int decimals, cutZeros;
    const char* expected;
  } cases[] = {
      {"1234.5", 10, 1, "1234.5"},
      {"1.52587890625e-005", 10, 1, "0.0000152587890625"},
      {"-1.5e-003", 2, 0, "-0.0015"},
      {"1.2345678901234567890e+007", 10, 1, "12345678.901234567890"},
      {"1.2345678901234567890e+016", 10, 1, "12345678901234567.890"},
      {"1.5e+017", 10, 1, "1.5e+017"},
      {"8.673617379884035472e-019", 10, 1, "8.673617379884035472e-019"},
      // Cut after 17 decimals; with 17 decimals to show and no zero cutting
      // the plain form is too long.
      {"1.234567890123456789e-005", 10, 1, "0.00001234567890123"},
      {"1.234567890123456789e-005", 17, 0, "1.234567890123456789e-005"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ExpandExponent(c.text, c.decimals, c.cutZeros), c.expected) << c.text;
  }
}

TEST(SeparatorsTest, InsertAndStrip) {
  struct Case {
    const char* plain;
    const char* separated;
  } cases[] = {
      {"123", "123"},
      {"1234", "1,234"},
      {"-1234", "-1,234"},
      {"123456", "123,456"},
      {"-123456.7890", "-123,456.7890"},
      {"1234567e+020", "1,234,567e+020"},
      {"1.5e+020", "1.5e+020"},
      {"", ""},
      {"-", "-"},
      {".5", ".5"},
      {"Infinity", "Infinity"},
      {"-Infinity", "-Infinity"},
      {"NaN", "NaN"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InsertThousandsSeparators(c.plain), c.separated) << c.plain;
    EXPECT_EQ(StripThousandsSeparators(c.separated), c.plain) << c.separated;
  }
  EXPECT_EQ(StripThousandsSeparators(","), ",");
  EXPECT_EQ(StripThousandsSeparators(",,"), "");
  EXPECT_EQ(StripThousandsSeparators("1,2,,3"), "123");
  // Text that already holds separators does not get a second set.
  EXPECT_EQ(InsertThousandsSeparators("1,234"), "1,234");
}

TEST(ExpandFullNumberTest, WritesOutTheTextAsShown) {
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {
      {"1234.5", "1234.5"},
      {"1e+020", "100000000000000000000"},
      {"1.2345678901e+018", "1234567890100000000"},
      {"1.5e-005", "0.000015"},
      {"-1.5e-005", "-0.000015"},
      {"1.50e-002", "0.0150"},
      {"1.2300e+001", "12.3"},
      {"1.2345e+002", "123.45"},
      {"-2.5e+000", "-2.5"},
      {"1e", "1"},
      {"1e+", "1"},
      {"12.5e-2", "0.125"},
  };
  for (const Case& c : cases) EXPECT_EQ(ExpandFullNumber(c.text), c.expected) << c.text;

  const std::string big = ExpandFullNumber("1e+2046");
  EXPECT_EQ(big.size(), 2047u);
  EXPECT_EQ(big.find_first_not_of('0', 1), std::string::npos);
  EXPECT_EQ(ExpandFullNumber("1.18973149535e+4932"), "1.18973149535e+4932");
  EXPECT_EQ(ExpandFullNumber("1e+2047"), "1e+2047");
  EXPECT_EQ(ExpandFullNumber("1e-99999999999999999999"), "1e-99999999999999999999");
  EXPECT_EQ(ExpandFullNumber("1e-2045").size(), 2047u);
}

TEST(ReadNumberTextTest, ReadsTheNumberPrefixOnly) {
  struct Case {
    const char* text;
    Extended expected;
  } cases[] = {
      {"", 0},
      {"-", 0},
      {".", 0},
      {"1e", 1},
      {"1e+", 1},
      {" 2.5", 2.5},
      {"-2.5e-2", -0.025L},
      {"12abc", 12},
      {"1.5E3", 1500},
      {"inf", 0},
      {"nan", 0},
      {"0x10", 0},
      {"Infinity", 0},
      {".5", 0.5L},
      {"-e5", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadNumberText(c.text), c.expected) << c.text;
  EXPECT_EQ(ReadNumberText("1e999"), 1e999L);
}

}  // namespace
}  // namespace tolvan
