// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Folding names and typed text into the keys by which units are found.
// Names are stored as bytes, UTF-8 or (from older 8-bit files) Windows-1252;
// both fold alike: "Ångström" in either encoding, "ANGSTROM" and "angstrom"
// give the same key.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tolvan {

// The rules (resources/data/gen/fold.py applies the same ones to check the
// shipped alias table):
// - text that is valid UTF-8 is read as UTF-8, any other as Windows-1252;
// - accented Latin letters lose their accents (Å -> A, ö -> o, ł -> l,
//   ß -> ss, Æ -> AE, Œ -> OE, Þ -> TH);
// - spaces, dots, hyphens, apostrophes, underscores and middle dots are
//   dropped ("U.S. dollar", "US dollar" and "usdollar" are one key);
// - superscript and subscript digits become digits (m² -> m2), º becomes
//   °, the Greek mu becomes the micro sign, ℃ and ℉ become °C and °F, the
//   Ångström and Kelvin signs A and K; the degree sign itself is kept, so
//   that "°f" finds "°F" and not every name with an f;
// - every other character stays as it is, written in UTF-8.
// `cased` keeps letter case; `key` is `cased` with A-Z in lower case (the
// two have the same length).
struct FoldedText {
  std::string cased;
  std::string key;
  // Bit i (of the first 128 bytes of `key`): a word begins there, after a
  // space, a bracket, a slash, a hyphen or any other character that is not
  // a letter, a digit or an apostrophe. Position 0 is never marked.
  std::array<std::uint64_t, 2> wordStarts{};

  bool WordStartsAt(std::size_t at) const {
    return at < 128 && (wordStarts[at / 64] >> (at % 64) & 1) != 0;
  }
};

FoldedText FoldText(std::string_view text);

// Just the lower-case key.
std::string FoldKey(std::string_view text);

// Whether `text` is valid UTF-8 (no overlong forms, no surrogates).
bool IsValidUtf8(std::string_view text);

}  // namespace tolvan
