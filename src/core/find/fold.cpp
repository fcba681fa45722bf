// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/find/fold.h"

namespace tolvan {
namespace {

// Base letters of U+00C0..U+00FF and U+0100..U+017F; '*' marks a letter
// folded by SpecialLetter.
constexpr std::string_view LATIN1 =
    "AAAAAA*CEEEEIIIIDNOOOOO*OUUUUY**aaaaaa*ceeeeiiiidnooooo*ouuuuy*y";
// Only lower-case bases are stored; FoldCodePoint restores capitals with IsExtendedCapital. The
// '*' places are U+0132, U+0133, U+0152 and U+0153, which its switch must handle before this table
// is read.
constexpr std::string_view EXTENDED_A =
    "aaaaaaccccccccddddeeeeeeeeeegggggggghhhhiiiiiiiiii**jjkkklllllllllln"
    "nnnnnnnnoooooo**rrrrrrsssssssstttttt"
    "uuuuuuuuuuuuwwyyyzzzzzzs";
// The tables are indexed by offset from U+00C0 and U+0100, so a missing or extra letter would
// shift every later base.
static_assert(LATIN1.size() == 64 && EXTENDED_A.size() == 128);

// Windows-1252 bytes 0x80..0x9F; the five it leaves undefined stand for
// themselves.
constexpr char32_t CP1252[32] = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
                                 0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// The code point at `at` of valid UTF-8, moving `at` past it.
char32_t NextUtf8(std::string_view s, std::size_t& at) {
  // Continuation bytes are read without a bounds check, so the text must have been validated
  // first. For C2 B0 the lead gives 2, and (2 << 6) | 0x30 is 0xB0, the degree sign.
  const auto b = static_cast<unsigned char>(s[at]);
  int extra = b < 0x80 ? 0 : b < 0xE0 ? 1 : b < 0xF0 ? 2 : 3;
  char32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
  ++at;
  while (extra-- > 0) c = (c << 6) | (static_cast<unsigned char>(s[at++]) & 0x3F);
  return c;
}

char32_t FromCp1252(unsigned char b) {
  // Outside 0x80..0x9F a Windows-1252 byte equals its Unicode code point.
  return b >= 0x80 && b < 0xA0 ? CP1252[b - 0x80] : char32_t(b);
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool IsSpace(char32_t c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == 0xA0 || c == 0x2009 || c == 0x202F;
}

bool IsApostrophe(char32_t c) { return c == '\'' || c == 0x2018 || c == 0x2019; }

// Besides ASCII punctuation this covers the middle dot, the dot operator, the dashes
// U+2010..U+2015 and the minus sign U+2212. Dropped characters still separate words in FoldText.
bool IsDropped(char32_t c) {
  return IsSpace(c) || IsApostrophe(c) || c == '.' || c == '-' || c == '_' || c == 0xB7 ||
         c == 0x22C5 || (c >= 0x2010 && c <= 0x2015) || c == 0x2212;
}

bool IsAsciiAlnum(char32_t c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Letters and digits of any script; everything else separates words.
bool IsWordChar(char32_t c) {
  if (c < 0x80) return IsAsciiAlnum(c);
  if (c < 0xC0) return c == 0xAA || c == 0xB2 || c == 0xB3 || c == 0xB5 || c == 0xB9 || c == 0xBA;
  if (c < 0x100) return c != 0xD7 && c != 0xF7;
  // These two ranges lie inside U+2000..U+2BFF, so they must be accepted before that block is
  // rejected.
  if (c >= 0x2070 && c <= 0x209F) return true;  // superscripts and subscripts
  if (c >= 0x2100 && c <= 0x214F) return true;  // letterlike symbols
  if (c >= 0x2000 && c <= 0x2BFF) return false;
  if (c >= 0x3000 && c <= 0x303F) return false;
  return true;
}

// Whether a letter of U+0100..U+017F is a capital.
bool IsExtendedCapital(char32_t c) {
  // These three small letters have no capital in this block, and the parity rule below would call
  // U+0138 one.
  if (c == 0x138 || c == 0x149 || c == 0x17F) return false;
  if (c == 0x178) return true;
  // Capitals are even in most of the block (U+0100 Ā), but odd in these two runs (U+0141 Ł).
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return c % 2 == 1;
  return c % 2 == 0;
}

// Appends the folded form of one code point (case kept).
void FoldCodePoint(char32_t c, std::string& out) {
  if (c < 0x80) {
    out += static_cast<char>(c);
    return;
  }
  // The switch runs before the tables because one code point may give two letters. Cases that only
  // reassign c break out and are written by AppendUtf8 at the end.
  switch (c) {
    case 0xBA:
      c = 0xB0;
      break;  // º typed for °
    case 0x3BC:
      c = 0xB5;
      break;  // Greek mu: the micro sign
    case 0xB9:
      out += '1';
      return;
    case 0xB2:
      out += '2';
      return;
    case 0xB3:
      out += '3';
      return;
    case 0xC6:
      out += "AE";
      return;
    case 0xE6:
      out += "ae";
      return;
    case 0xDE:
      out += "TH";
      return;
    case 0xFE:
      out += "th";
      return;
    case 0xDF:
      out += "ss";
      return;
    case 0x132:
      out += "IJ";
      return;
    case 0x133:
      out += "ij";
      return;
    case 0x152:
      out += "OE";
      return;
    case 0x153:
      out += "oe";
      return;
    case 0x2103:
      out +=
          "\xC2\xB0"
          "C";
      return;  // ℃
    case 0x2109:
      out +=
          "\xC2\xB0"
          "F";
      return;  // ℉
    case 0x212A:
      out += 'K';
      return;  // Kelvin sign
    case 0x212B:
      out += 'A';
      return;  // Ångström sign
    default:
      break;
  }
  // The low four bits are the digit: U+2074 gives '4' and U+2085 gives '5'. U+2071 to U+2073 are
  // not digits; superscript 1, 2 and 3 are in Latin-1 and handled above.
  if ((c >= 0x2070 && c <= 0x2079 && c != 0x2071 && c != 0x2072 && c != 0x2073) ||
      (c >= 0x2080 && c <= 0x2089)) {
    out += static_cast<char>('0' + (c & 0xF));
    return;
  }
  // The multiplication and division signs are '*' here too, but have no case in the switch, so
  // they go on to AppendUtf8 unchanged.
  if (c >= 0xC0 && c <= 0xFF && LATIN1[c - 0xC0] != '*') {
    out += LATIN1[c - 0xC0];
    return;
  }
  if (c >= 0x100 && c <= 0x17F) {
    const char base = EXTENDED_A[c - 0x100];
    out += IsExtendedCapital(c) ? static_cast<char>(base - 'a' + 'A') : base;
    return;
  }
  AppendUtf8(out, c);
}

}  // namespace

bool IsValidUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
      ++i;
      continue;
    }
    int extra;
    char32_t min;
    // C0 and C1 could only begin overlong forms, and lead bytes above F4 would exceed U+10FFFF.
    if (b >= 0xC2 && b <= 0xDF) {
      extra = 1;
      min = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
      extra = 2;
      min = 0x800;
    } else if (b >= 0xF0 && b <= 0xF4) {
      extra = 3;
      min = 0x10000;
    } else {
      return false;
    }
    // The whole sequence must fit before its bytes are checked and before NextUtf8 reads them
    // unchecked.
    if (i + static_cast<std::size_t>(extra) >= s.size()) return false;
    for (int k = 1; k <= extra; ++k) {
      if (!IsContinuation(static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)])))
        return false;
    }
    std::size_t at = i;
    const char32_t c = NextUtf8(s, at);
    // `min` catches the overlong forms that the lead byte lets through: E0 80 80 decodes to 0,
    // below 0x800.
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    i = at;
  }
  return true;
}

FoldedText FoldText(std::string_view text) {
  FoldedText out;
  out.cased.reserve(text.size());
  // The encoding is decided once for the whole text, so a single invalid byte makes all of it
  // Windows-1252. A lone C5 byte is invalid UTF-8, is read as Å and folds to A.
  const bool utf8 = IsValidUtf8(text);
  char32_t previous = ' ';
  bool first = true;
  std::size_t at = 0;
  while (at < text.size()) {
    const char32_t c =
        utf8 ? NextUtf8(text, at) : FromCp1252(static_cast<unsigned char>(text[at++]));
    if (!IsDropped(c)) {
      const std::size_t p = out.cased.size();
      // `previous` is the last character read, even a dropped one, so "U.S. dollar" becomes
      // "USdollar" with words starting at 1 and 2.
      const bool separated = !first && !IsWordChar(previous) && !IsApostrophe(previous);
      // A character that is not a letter or digit begins a word only after a space. In "Pound
      // (troy)" both the bracket at 5 and the t at 6 are marked; in "mile/hour" the slash is not,
      // but the h at 5 is.
      if (p > 0 && p < 128 && separated && (IsWordChar(c) || IsSpace(previous))) {
        out.wordStarts[p / 64] |= std::uint64_t(1) << (p % 64);
      }
      FoldCodePoint(c, out.cased);
    }
    previous = c;
    first = false;
  }
  out.key = out.cased;
  // Lowering changes single ASCII bytes in place, so wordStarts holds for `cased` and `key` alike.
  for (char& ch : out.key) {
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  }
  return out;
}

std::string FoldKey(std::string_view text) { return FoldText(text).key; }

}  // namespace tolvan
