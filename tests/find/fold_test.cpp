// SPDX-License-Identifier: GPL-3.0-or-later
// Folding names and typed text into search keys.
#include "core/find/fold.h"

#include <gtest/gtest.h>

namespace tolvan {
namespace {

struct FoldCase {
  const char* text;
  const char* key;
};

TEST(Fold, KeysIgnoreCaseAccentsSpacesAndPunctuation) {
  const FoldCase cases[] = {
      {"Kilometre", "kilometre"},
      {"\xC3\x85ngstr\xC3\xB6m", "angstrom"},  // Ångström in UTF-8
      {"\xC5ngstr\xF6m", "angstrom"},          // and in Windows-1252
      {"\xE2\x84\xAB", "a"},                   // the Ångström sign
      {"\xC2\xB0"
       "F",
       "\xC2\xB0"
       "f"},  // °F keeps its degree sign
      {"\xB0"
       "F",
       "\xC2\xB0"
       "f"},  // Windows-1252 °F
      {"\xC2\xBA F",
       "\xC2\xB0"
       "f"},  // º typed for °
      {"\xE2\x84\x89",
       "\xC2\xB0"
       "f"},  // ℉
      {"m\xC2\xB2", "m2"},
      {"mmH\xE2\x82\x82O", "mmh2o"},
      {"U.S. dollar", "usdollar"},
      {"  US  dollar ", "usdollar"},
      {"Baker's dozen", "bakersdozen"},
      {"Foot-pound force", "footpoundforce"},
      {"kW\xC2\xB7h", "kwh"},
      {"Stra\xC3\x9F"
       "e",
       "strasse"},
      {"\xC5\x81\xC3\xB3\x64\xC5\xBA", "lodz"},  // Łódź
      {"\xC5\x92uvre", "oeuvre"},
      {"\xCE\xBCm", "\xC2\xB5m"},  // Greek mu: the micro sign
      {"\x80", "\xE2\x82\xAC"},    // Windows-1252 euro sign: €
      {"\x9F", "y"},               // Windows-1252 Ÿ
      {"\xE5\x86\x86", "\xE5\x86\x86"},
      {" .-' ", ""},
  };
  for (const FoldCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FoldKey(c.text), c.key);
  }
}

TEST(Fold, CasedKeyKeepsLetterCase) {
  const FoldedText mb = FoldText("MB");
  EXPECT_EQ(mb.cased, "MB");
  EXPECT_EQ(mb.key, "mb");
  EXPECT_EQ(FoldText("\xC3\x85ngstr\xC3\xB6m").cased, "Angstrom");
  EXPECT_EQ(FoldText("\xC5\x81\xC3\xB3\x64\xC5\xBA").cased, "Lodz");
  EXPECT_EQ(FoldText("\xC3\x86On").cased, "AEOn");
}

TEST(Fold, WordStartsFollowSeparatorsButNotApostrophes) {
  const FoldedText gallon = FoldText("Gallon (US)");  // gallon(us)
  EXPECT_FALSE(gallon.WordStartsAt(0));
  EXPECT_FALSE(gallon.WordStartsAt(1));
  EXPECT_TRUE(gallon.WordStartsAt(6));                  // "(" after a space
  EXPECT_TRUE(gallon.WordStartsAt(7));                  // "u" after "("
  const FoldedText bakers = FoldText("Baker's dozen");  // bakersdozen
  EXPECT_FALSE(bakers.WordStartsAt(5));
  EXPECT_TRUE(bakers.WordStartsAt(6));
  const FoldedText speed = FoldText("km/h");
  EXPECT_TRUE(speed.WordStartsAt(3));
  const FoldedText water = FoldText("mmH\xE2\x82\x82O");  // a subscript is no separator
  EXPECT_FALSE(water.WordStartsAt(4));
}

TEST(Fold, Utf8IsCheckedStrictly) {
  EXPECT_TRUE(IsValidUtf8("\xE2\x82\xAC"));
  EXPECT_TRUE(IsValidUtf8("plain"));
  EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));      // overlong
  EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));  // surrogate
  EXPECT_FALSE(IsValidUtf8("\xE2\x82"));      // cut short
  EXPECT_FALSE(IsValidUtf8("\xF5\x80\x80\x80"));
  EXPECT_FALSE(IsValidUtf8("\x80"));
}

// Whatever bytes a name holds, its key is valid UTF-8 that folds to itself.
TEST(Fold, AnyBytesGiveValidUtf8Keys) {
  for (int a = 0; a < 256; ++a) {
    for (int b = 0; b < 256; ++b) {
      const char bytes[] = {'x', static_cast<char>(a), static_cast<char>(b)};
      const std::string key = FoldKey(std::string_view(bytes, 3));
      ASSERT_TRUE(IsValidUtf8(key)) << a << " " << b;
      ASSERT_EQ(FoldKey(key), key) << a << " " << b;
    }
  }
}

}  // namespace
}  // namespace tolvan
