// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/transfer/text_format.h"

#include <gtest/gtest.h>

#include <vector>

namespace tolvan {
namespace {

// Checks the small text steps under import and export: recognising the header, splitting lines,
// reading a section name and writing a number. Each works on plain strings, without files or
// tables, and nearly all cases sit in tables of input and expected result. CheckHeaderLine is
// asked about both kinds for every text, so a header accepted for the wrong kind fails as well. A
// section name passes through TakeSectionName first and is then looked up by SectionCategory.
TEST(HeaderLine, AcceptsOnlyTheHeaderOfItsKind) {
  struct Case {
    std::string text;
    bool conversions;
    bool userLevels;
  };
  const Case cases[] = {
      {"[Tolvan V2.00]", true, false},
      {"[Tolvan V2.00]\r\n[Distance]", true, false},
      {"[TOLVAN v2.00]", true, false},
      {"[tOlVaN V2.00]trailing text", true, false},
      {"[Tolvan V2.00 User Levels]", false, true},
      {"[TOLVAN V2.00 USER LEVELS]\r\n", false, true},
      {"\r\n[Tolvan V2.00]", false, false},          // blank first line
      {"\xEF\xBB\xBF[Tolvan V2.00]", false, false},  // byte-order mark
      {" [Tolvan V2.00]", false, false},
      {"[Tolvan V2.00", false, false},  // no "]"
      {"[Tolvan\rV2.00]", false, false},
      {"[Tolvan V2.01]", false, false},
      {"[Tolvan  V2.00]", false, false},
      {"[Tolvan V2.00 User Levels ]", false, false},  // 25 characters
      {"", false, false},
      {"[", false, false},
      {"[]", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CheckHeaderLine(c.text, ImportKind::Conversions), c.conversions) << c.text;
    EXPECT_EQ(CheckHeaderLine(c.text, ImportKind::UserLevels), c.userLevels) << c.text;
  }
}

TEST(LineReader, SplitsAtCrLfOrZeroAndSkipsTheByteAfterAZero) {
  struct Case {
    // A std::string rather than a C string, so that the cases built with an explicit length keep
    // their zero byte.
    std::string text;
    std::vector<std::string> lines;
  };
  // A line end closes a line but does not open another, so "a\r\nb\r\n" gives two lines and empty
  // text gives none. After a zero byte the next byte is lost whatever it is: "a\0bc" gives "a" and
  // "c".
  const Case cases[] = {
      {"a\r\nb", {"a", "b"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      // LF alone and CR alone end a line too; the byte after a CR is
      // skipped only when it is the LF.
      {"a\nb\nc", {"a", "b", "c"}},
      {"a\nb\n", {"a", "b"}},
      {"a\n\nb", {"a", "", "b"}},
      {"a\rb\rc", {"a", "b", "c"}},
      {"a\r\rb", {"a", "", "b"}},
      {"a\rXb", {"a", "Xb"}},
      {"a\n\r\nb", {"a", "", "b"}},
      {"\n", {""}},
      // The byte after a zero byte is still skipped unseen.
      {std::string("a\0\nb", 4), {"a", "b"}},
      {std::string("a\0bc", 4), {"a", "c"}},
      {"a\r", {"a"}},
      {"\r\n", {""}},
      {"", {}},
  };
  for (const auto& c : cases) {
    LineReader reader(c.text);
    std::vector<std::string> got;
    // An empty line is still a value, so the loop ends only when Next returns nothing.
    while (auto line = reader.Next()) {
      got.emplace_back(*line);
      // Numbers start at 1 and belong to the line just returned; empty lines count too.
      EXPECT_EQ(reader.LineNumber(), static_cast<int>(got.size()));
    }
    EXPECT_EQ(got, c.lines) << c.text;
  }
}

TEST(SectionName, DoublesAmpersandsAndNamesOnlyStoredCategories) {
  struct Case {
    std::string line;
    std::string name;
    std::optional<Category> category;
  };
  // The lookup respects case and uses the name with each "&" doubled. One "&" in the file becomes
  // "&&" and finds category 0; "&&" in the file becomes four and finds nothing. Text after the "]"
  // is ignored.
  const Case cases[] = {
      {"[Distance]", "Distance", 1},
      {"[Currency & Commodities]", "Currency && Commodities", 0},
      {"[Currency && Commodities]", "Currency &&&& Commodities", std::nullopt},
      {"[distance]", "distance", std::nullopt},
      {"[Distance", "Distance", std::nullopt},  // "]" required
      {"[Distance] anything", "Distance", 1},
      {"[Miscellaneous]", "Miscellaneous", 8},
      {"[Area & Volume]", "Area && Volume", 6},
      {"[ Distance]", " Distance", std::nullopt},
  };
  for (const auto& c : cases) {
    SectionName s = TakeSectionName(c.line);
    EXPECT_EQ(s.name, c.name) << c.line;
    EXPECT_EQ(SectionCategory(s), c.category) << c.line;
  }
}

// Thirty characters are the most that fit. With 31 the name counts as not closed, although the
// text has its "]", and Shown gives the first 29.
TEST(SectionName, LongNamesAreCutAndNeverMatch) {
  SectionName thirty = TakeSectionName("[" + std::string(30, 'x') + "]");
  EXPECT_TRUE(thirty.closed);
  EXPECT_FALSE(thirty.tooLong);
  EXPECT_EQ(thirty.Shown(), std::string(30, 'x'));

  SectionName longer = TakeSectionName("[" + std::string(31, 'x') + "]");
  EXPECT_FALSE(longer.closed);
  EXPECT_TRUE(longer.tooLong);
  EXPECT_EQ(longer.Shown(), std::string(29, 'x'));
}

TEST(FileNumber, SixteenDigitsAndThreeDigitExponents) {
  struct Case {
    Extended value;
    const char* text;
  };
  // 1234567890123456 has 16 digits and is written out, while 1e16 would need 17 and takes an
  // exponent. Exponents have a sign and are filled up to three digits, but 1e1000 keeps its four.
  const Case cases[] = {
      {0.3048L, "0.3048"},     {1.0L / 3.0L, "0.3333333333333333"},
      {1e-7L, "1e-007"},       {6.02214e23L, "6.02214e+023"},
      {1e16L, "1e+016"},       {1234567890123456.0L, "1234567890123456"},
      {-1.5e20L, "-1.5e+020"}, {0, "0"},
      {25.4L, "25.4"},         {1e1000L, "1e+1000"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatFileNumber(c.value), c.text);
}

}  // namespace
}  // namespace tolvan
