// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numtext/number_format.h"

#include <locale.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tolvan {
namespace {

// The "C" locale, made once and never changed: printf and strtold must use
// "." whatever locale the windowing toolkit has switched the process to.
locale_t CLocale() {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return c;
}

// Switches this thread to the "C" locale for its lifetime.
class CLocaleScope {
 public:
  CLocaleScope() : previous_(CLocale() ? uselocale(CLocale()) : static_cast<locale_t>(0)) {}
  ~CLocaleScope() {
    if (previous_) uselocale(previous_);
  }
  CLocaleScope(const CLocaleScope&) = delete;
  CLocaleScope& operator=(const CLocaleScope&) = delete;

 private:
  locale_t previous_;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Exponent of an exponent text: `e` is the position of the "e". Returns the
// magnitude (saturated far beyond any capacity) and whether it is negative.
struct Exponent {
  std::size_t magnitude = 0;
  bool negative = false;
};

Exponent ReadExponent(std::string_view text, std::size_t e) {
  Exponent x;
  std::size_t i = e + 1;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    x.negative = text[i] == '-';
    ++i;
  }
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    if (x.magnitude < 1000000) x.magnitude = x.magnitude * 10 + (text[i] - '0');
  }
  return x;
}

// Moves the point of a mantissa ("-1.25", "7") `shift` places, right when
// positive, supplying zeros where the digits run out. A minus sign stays in
// front. A point that would land after the last digit is left out.
std::string MovePoint(std::string_view mantissa, long shift) {
  std::string out;
  if (!mantissa.empty() && mantissa.front() == '-') {
    out += '-';
    mantissa.remove_prefix(1);
  }
  std::string digits;
  digits.reserve(mantissa.size());
  std::size_t point = std::string_view::npos;
  for (char c : mantissa) {
    if (c == '.' && point == std::string_view::npos) {
      point = digits.size();
    } else {
      digits += c;
    }
  }
  const long before =
      point == std::string_view::npos ? static_cast<long>(digits.size()) : static_cast<long>(point);
  const long moved = before + shift;
  const long count = static_cast<long>(digits.size());
  if (moved >= count) {
    out += digits;
    out.append(static_cast<std::size_t>(moved - count), '0');
  } else if (moved <= 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-moved), '0');
    out += digits;
  } else {
    out.append(digits, 0, static_cast<std::size_t>(moved));
    out += '.';
    out.append(digits, static_cast<std::size_t>(moved), std::string::npos);
  }
  return out;
}

// Adds one to the last digit of `m`, carrying to the left over the point; a
// carry out of the leading digit writes a new leading 1 after any minus sign.
void AddOneToLastDigit(std::string& m) {
  std::size_t i = m.size();
  while (i > 0) {
    --i;
    char& c = m[i];
    if (c == '.') continue;
    if (!IsDigit(c)) {
      m.insert(i + 1, 1, '1');
      return;
    }
    if (c != '9') {
      ++c;
      return;
    }
    c = '0';
  }
  m.insert(0, 1, '1');
}

bool OnlyZerosAndPoints(std::string_view text) {
  for (char c : text) {
    if (c != '0' && c != '.') return false;
  }
  return true;
}

int Length(std::string_view text) { return static_cast<int>(text.size()); }

// A text of nothing but zeros and points is "0", with or without a minus:
// a value that rounds to zero shows no sign.
std::string Signed(std::string text) {
  std::string_view digits = text;
  if (!digits.empty() && digits.front() == '-') digits.remove_prefix(1);
  if (OnlyZerosAndPoints(digits)) return "0";
  return text;
}

// Decimals, rounding, zeros and width applied to the working text `s` (a
// plain number or an exponent form). Empty when the rounded plain number has
// more integer characters than the display holds.
std::string ShortenWorkingText(const std::string& s, int decimals, int z) {
  // 2. Decimals and exponent part.
  int d = decimals > 17 ? 17 : decimals;
  std::string m;
  std::string_view x;
  const std::size_t e = s.find('e');
  if (e != std::string::npos) {
    m.assign(s, 0, e);
    x = std::string_view(s).substr(e);
    if (Length(x) + d > 17) d = 16 - Length(x);
  } else {
    m = s;
  }
  const std::size_t point = m.find('.');
  if (point == std::string::npos) return m + std::string(x);

  // 3. Shortening: an exponent mantissa is cut, a plain number rounded
  // half-up at the wanted decimal.
  const int shown = static_cast<int>(m.size() - point - 1);
  if (!x.empty()) {
    const std::size_t keep = static_cast<std::size_t>(d < 0 ? 0 : d);
    if (static_cast<std::size_t>(shown) > keep) m.resize(point + 1 + keep);
  } else if (shown > d && d >= 0) {
    m.resize(point + 1 + static_cast<std::size_t>(d) + 1);
    const char extra = m.back();
    m.pop_back();
    if (extra >= '5') AddOneToLastDigit(m);
    if (m.find('.') > static_cast<std::size_t>(DISPLAY_WIDTH)) return std::string();
  }

  // 4. Zeros.
  if (z == 1) {
    const std::size_t q = m.find('.');
    while (m.size() > q + 1 && m.back() == '0') m.pop_back();
  }
  if (!m.empty() && m.back() == '.') m.pop_back();

  // 5. Width.
  while (!m.empty() && m.size() + x.size() > static_cast<std::size_t>(DISPLAY_WIDTH)) m.pop_back();

  // 6. Result.
  if (m.empty()) return "0";
  m += x;
  return Signed(m);
}

}  // namespace

std::string FormatExtended(const char* printfFormat, Extended value) {
  CLocaleScope scope;
  char buffer[96];
  int n = std::snprintf(buffer, sizeof buffer, printfFormat, value);
  if (n < 0) return std::string();
  std::string text;
  if (static_cast<std::size_t>(n) < sizeof buffer) {
    text.assign(buffer, static_cast<std::size_t>(n));
  } else {
    text.resize(static_cast<std::size_t>(n) + 1);
    std::snprintf(text.data(), text.size(), printfFormat, value);
    text.resize(static_cast<std::size_t>(n));
  }
  // The C library writes at least two exponent digits; we show three.
  const std::size_t e = text.find('e');
  if (e != std::string::npos && e + 1 < text.size() && (text[e + 1] == '+' || text[e + 1] == '-')) {
    std::size_t digits = 0;
    while (e + 2 + digits < text.size() && IsDigit(text[e + 2 + digits])) ++digits;
    if (digits < 3) text.insert(e + 2, 3 - digits, '0');
  }
  return text;
}

int CountShownDecimals(std::string_view text, int decimals, int cutZeros) {
  if (cutZeros != 1) return decimals;
  const std::size_t point = text.find('.');
  if (point == std::string_view::npos) return Length(text);
  std::size_t p = text.size() - 1;
  if (text[p] == '0') {
    while (p > point + 1 && text[p - 1] == '0') --p;
  }
  const int count = static_cast<int>(p) - static_cast<int>(point + 1);
  return decimals < count ? decimals : count;
}

std::string ExpandExponent(std::string_view text, int decimals, int cutZeros) {
  const std::size_t e = text.find('e');
  if (e == std::string_view::npos) return std::string(text);
  const Exponent x = ReadExponent(text, e);
  if (x.magnitude > 16) return std::string(text);
  const long shift = x.negative ? -static_cast<long>(x.magnitude) : static_cast<long>(x.magnitude);
  std::string plain = MovePoint(text.substr(0, e), shift);
  const std::size_t point = plain.find('.');
  if (point != std::string::npos && plain.size() > point + 1 + 17) plain.resize(point + 1 + 17);
  if (Length(plain) + CountShownDecimals(plain, decimals, cutZeros) - 18 > 17) {
    return std::string(text);
  }
  return plain;
}

std::string FormatNumber(Extended value, int decimals, int cutZeros, bool commas) {
  if (std::isnan(value)) return std::string(NOT_A_NUMBER_TEXT);
  if (std::isinf(value)) {
    return std::string(std::signbit(value) ? NEGATIVE_INFINITY_TEXT : INFINITY_TEXT);
  }
  const int d0 = decimals;
  const int z = cutZeros;

  // 1. Choice of form: G when it is an exponent form that must stay one,
  // else F, else E (or its plain form) when F is too long. Between 2e-4
  // and 1e18 the G text (19 digits) is never an exponent form, so it is
  // not made at all: it would be thrown away for F.
  const Extended magnitude = std::fabs(value);
  const bool plainG = magnitude == 0 || (magnitude >= 2e-4L && magnitude < 1e18L);
  std::string s = plainG ? std::string() : FormatExtended("%.19Lg", value);
  if (plainG || s.find('e') == std::string::npos || ExpandExponent(s, d0, z) != s) {
    std::string exponentForm;  // E, made only when needed
    s = FormatExtended("%.19Lf", value);
    if (Length(s) + CountShownDecimals(s, d0, z) - 20 > 18) {
      exponentForm = FormatExtended("%.19Le", value);
      s = ExpandExponent(exponentForm, d0, z);
    }
    if (commas) {
      const std::size_t point = s.find('.');
      const int k = point == std::string::npos ? Length(s) : static_cast<int>(point);
      if (Length(s) + CountShownDecimals(s, d0, z) - 20 > 18 - k / 3) {
        s = exponentForm.empty() ? FormatExtended("%.19Le", value) : exponentForm;
      }
    }
  }

  std::string shown = ShortenWorkingText(s, decimals, z);
  // A carry out of the leading digit can leave more integer characters than
  // the width holds; dropping one would show a number ten times too small.
  if (shown.empty()) shown = ShortenWorkingText(FormatExtended("%.19Le", value), decimals, z);
  return shown;
}

std::string InsertThousandsSeparators(std::string_view text) {
  std::string out;
  std::string_view body = text;
  if (!body.empty() && body.front() == '-') {
    out += '-';
    body.remove_prefix(1);
  }
  std::size_t k = body.find_first_of(".e");
  if (k == std::string_view::npos) k = body.size();
  for (std::size_t i = 0; i < k; ++i) {
    if (!IsDigit(body[i])) return std::string(text);
  }
  out.reserve(text.size() + k / 3);
  for (std::size_t i = 0; i < k; ++i) {
    out += body[i];
    if (i + 1 < k && (k - i - 1) % 3 == 0) out += ',';
  }
  out.append(body.substr(k));
  return out;
}

std::string StripThousandsSeparators(std::string_view text) {
  if (text.size() < 2) return std::string(text);
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c != ',') out += c;
  }
  return out;
}

std::string ExpandFullNumber(std::string_view text) {
  const std::size_t e = text.find('e');
  if (e == std::string_view::npos) return std::string(text);
  const Exponent x = ReadExponent(text, e);
  // Every full form is at least as long as its exponent's magnitude.
  if (x.magnitude > FULL_NUMBER_CAPACITY) return std::string(text);
  const long shift = x.negative ? -static_cast<long>(x.magnitude) : static_cast<long>(x.magnitude);
  std::string full = MovePoint(text.substr(0, e), shift);
  if (!x.negative) {
    const std::size_t point = full.find('.');
    if (point != std::string::npos) {
      while (full.size() > point + 1 && full.back() == '0') full.pop_back();
      if (full.back() == '.') full.pop_back();
    }
  }
  if (full.size() > FULL_NUMBER_CAPACITY) return std::string(text);
  return full;
}

Extended ReadNumberText(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  const std::size_t start = i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return 0;
  std::size_t end = i;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (i < text.size() && IsDigit(text[i])) {
      while (i < text.size() && IsDigit(text[i])) ++i;
      end = i;
    }
  }
  const std::string number(text.substr(start, end - start));
  return CLocale() ? strtold_l(number.c_str(), nullptr, CLocale())
                   : std::strtold(number.c_str(), nullptr);
}

}  // namespace tolvan
