// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary typed or pasted text through the checks, the separators, the full
// form and the spin step; and arbitrary 80-bit patterns (a data file may hold
// any) through the display formatter. Aborts on any broken promise.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "core/numtext/number_format.h"
#include "core/numtext/number_input.h"

using namespace tolvan;

namespace {

// The text under test, printed when a check fails.
std::string_view current;

#define Check(ok) CheckAt(ok, __LINE__)
void CheckAt(bool ok, int line) {
  if (ok) return;
  std::fprintf(stderr, "check at line %d failed on \"%.*s\"\n", line,
               static_cast<int>(current.size()), current.data());
  std::abort();
}

void CheckDisplayText(const std::string& text) {
  current = text;
  Check(!text.empty() && text.size() <= static_cast<std::size_t>(DISPLAY_WIDTH));
  if (text == INFINITY_TEXT || text == NEGATIVE_INFINITY_TEXT || text == NOT_A_NUMBER_TEXT) {
    Check(!ValidateNumberText(text, 5) && !ValidateTimeText(text));
    return;
  }
  // Typed exponents have at most three digits; values beyond 1e+999 show four.
  const std::size_t e = text.find('e');
  const bool longExponent = e != std::string::npos && text.size() - e == 6;
  Check(longExponent || ValidateNumberText(text, 5));
  const std::string full = ExpandFullNumber(text);
  Check(full == text || full.find('e') == std::string::npos);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t control = data[0];
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  current = text;
  const int decimals = control % 19;  // 0..18
  const int cutZeros = (control >> 5) & 1;
  const bool commas = (control >> 6) & 1;

  // Checks: Currency is the stricter category; a time is short.
  const bool currency = ValidateNumberText(text, CURRENCY);
  const bool weight = ValidateNumberText(text, 5);
  Check(!currency || weight);
  Check(ValidateNumberText(text, ALL_CATEGORIES) == weight);
  if (ValidateTimeText(text)) Check(text.size() <= 5);

  // Separators: stripping undoes inserting.
  const std::string plain = StripThousandsSeparators(text);
  if (plain.size() >= 2) Check(plain.find(',') == std::string::npos);
  if (text.find(',') == std::string_view::npos) {
    Check(StripThousandsSeparators(InsertThousandsSeparators(text)) == text);
  }

  // Full form: never longer than its capacity unless unchanged.
  const std::string full = ExpandFullNumber(text);
  Check(full == text || full.size() <= FULL_NUMBER_CAPACITY);

  // Reading and showing what was typed.
  CheckDisplayText(FormatNumber(ReadNumberText(plain), decimals, cutZeros, commas));

  // Spin steps give a short number text or leave the field alone.
  const int multiplier = RepeatMultiplier((control >> 1) % 7 * 20);
  const StepDirection direction = control & 0x80 ? StepDirection::Up : StepDirection::Down;
  if (const auto stepped = StepNumberText(text, multiplier, direction, commas)) {
    current = *stepped;
    Check(stepped->size() <= static_cast<std::size_t>(DISPLAY_WIDTH));
    Check(!stepped->empty() && ValidateNumberText(*stepped, 5));
    Check(stepped->find('e') == std::string::npos);
  }

  // Any 80-bit pattern, as a data file may hold it.
  if (size >= 11) {
    long double value = 0;
    std::memcpy(&value, data + 1, 10);
    CheckDisplayText(FormatNumber(value, decimals, cutZeros, commas));
  }
  return 0;
}
