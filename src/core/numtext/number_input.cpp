// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numtext/number_input.h"

#include <cmath>

#include "core/numtext/number_format.h"

namespace tolvan {
namespace {

// Judges partly typed numbers and times, and computes the next text for a spin arrow. Both checks
// scan from left to right and accept unfinished input such as "1e-" or "12:", so true does not
// mean the text is complete. Stepping reads the text into a value, moves it, snaps it to a
// multiple of the step and formats it again; the multiplier it takes can come from the tick count
// of a held arrow. No state is kept between calls.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool ValidateNumberText(std::string_view text, Category category) {
  if (text.empty()) return true;
  if (text.front() == 'e') return false;
  bool seenPoint = false;
  bool seenE = false;
  int afterE = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool sign = c == '+' || c == '-';
    if (!(IsDigit(c) || c == '.' || c == 'e' || c == '+' || (c == '-' && category != CURRENCY))) {
      return false;
    }
    if (seenE) {
      if (c == '.') return false;
      ++afterE;
    }
    if ((c == '.' && seenPoint) || (c == 'e' && seenE)) return false;
    const bool afterEChar = i > 0 && text[i - 1] == 'e';
    if (c == '-' && !(i == 0 || afterEChar)) return false;
    if (c == '+' && !afterEChar) return false;
    // The sign itself was counted above, so the count restarts: "1e-005" still has room for three
    // digits, and a fourth is refused.
    if (sign) afterE = 0;
    if (afterE > 3) return false;
    seenPoint = seenPoint || c == '.';
    seenE = seenE || c == 'e';
  }
  return true;
}

bool ValidateTimeText(std::string_view t) {
  if (t.size() > 5) return false;
  if (t.empty()) return true;
  if (!IsDigit(t[0])) return false;
  if (t.size() == 1) return true;
  const bool separator1 = t[1] == ':' || t[1] == '.';
  if (!IsDigit(t[1]) && !separator1) return false;
  const int hours = separator1 ? t[0] - '0' : (t[0] - '0') * 10 + (t[1] - '0');
  if (hours > 23) return false;
  // Index 2 for "9:30", moved to 3 for "12:30".
  std::size_t minutes = 2;  // where the first minute digit is
  if (!separator1) {
    if (t.size() == 2) return true;
    if (t[2] != ':' && t[2] != '.') return false;
    minutes = 3;
  }
  if (t.size() == minutes) return true;
  if (t[minutes] < '0' || t[minutes] > '5') return false;
  if (t.size() == minutes + 1) return true;
  if (!IsDigit(t[minutes + 1])) return false;
  // Refuses "9:305", which passes the length limit of five.
  return t.size() == minutes + 2;
}

std::optional<std::string> StepNumberText(std::string_view fieldText, int multiplier,
                                          StepDirection direction, bool commas) {
  const std::string_view text = fieldText.substr(0, STEP_TEXT_CHARS);
  Extended x = ReadNumberText(text);

  // The step is `multiplier` units of the text's last decimal place.
  const std::size_t point = text.find('.');
  const int k = point == std::string_view::npos ? 0 : static_cast<int>(text.size() - point - 1);
  Extended scale = 1;
  for (int i = 0; i < k; ++i) scale *= 10;
  const Extended step = static_cast<Extended>(multiplier) / scale;

  x = direction == StepDirection::Up ? x + step : x - step;

  // Land on a multiple of the step: the quotient rounded to six decimals,
  // its fraction then discarded towards zero.
  const Extended ratio = x / step;
  // A multiplier of 0 makes the step 0 and the ratio infinite or NaN, so it ends here.
  if (!std::isfinite(x) || !std::isfinite(ratio)) return std::nullopt;
  // Rounding first keeps a quotient like 25.99999999 from being cut to 25. Stepping "1.23" up by 5
  // gives 1.28 / 0.05 = 25.6, cut to 25, which lands on 1.25.
  std::string quotient = FormatExtended("%Lf", ratio);
  const std::size_t qPoint = quotient.find('.');
  if (qPoint != std::string::npos) quotient.resize(qPoint);
  const Extended landed = ReadNumberText(quotient) * step;
  if (x != landed) x = landed;
  if (!std::isfinite(x)) return std::nullopt;

  std::string result = FormatNumber(x, k, 1, commas);
  if (result.find('e') != std::string::npos) return std::nullopt;
  if (!result.empty() && result.back() == '.') result.pop_back();
  return result;
}

int RepeatMultiplier(int tickCount) {
  static constexpr int kMultipliers[] = {1, 5, 10, 25, 50, 100};
  if (tickCount < 0) return 1;
  // Must come before the lookup: tick 119 gives index 5, the last entry.
  if (tickCount >= 120) return 250;
  return kMultipliers[tickCount / 20];
}

}  // namespace tolvan
