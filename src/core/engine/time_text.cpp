// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/engine/time_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "core/data/categories.h"
#include "core/numtext/number_format.h"

namespace tolvan {
namespace {

// atoi's reading: blanks and tabs skipped, an optional sign, the digits up to
// the first other character. Saturates instead of overflowing.
long long ReadInteger(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long n = 0;
  constexpr long long LIMIT = 1'000'000'000;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    if (n < LIMIT) n = n * 10 + (text[i] - '0');
  }
  return negative ? -n : n;
}

// The value as a 16-bit integer, its fraction discarded towards zero; values
// beyond 16 bits keep their low 16 bits, and a value that is no number at
// all gives the lowest one.
int TruncateTo16Bits(Extended x) {
  if (!(std::fabs(x) < 9.2e18L)) return std::numeric_limits<std::int16_t>::min();
  const auto whole = static_cast<long long>(x);
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(whole & 0xFFFF));
}

}  // namespace

int ParseTimeText(std::string_view text) {
  const std::size_t separator = text.find_first_of(":.");
  const std::string_view hours = text.substr(0, separator);
  std::string minutes;
  if (separator != std::string_view::npos) {
    minutes = std::string(text.substr(separator + 1, 2));
    if (minutes.size() == 1) minutes += '0';
  }
  const long long value = ReadInteger(hours) * 60 + ReadInteger(minutes);
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

std::string FormatTimeText(Extended minutes) {
  const int n = TruncateTo16Bits(minutes);
  int h = n / 60;
  if (n % 60 < 0) --h;  // round down, so that the minutes stay 0..59
  const int m = n - 60 * h;
  const char* day = "";
  if (h > 23) {
    h -= 24;
    day = " +";
  } else if (h < 0) {
    h += 24;
    day = " -";
  }
  char text[32];
  std::snprintf(text, sizeof text, "%d:%02d%s", h, m, day);
  return text;
}

std::string CurrentTimeText(const Clock& clock) {
  const TimeOfDay now = clock.Now();
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d", now.hour, now.minute);
  return text;
}

bool UpdateClockOffset(ConversionData& data, MessageBoxes& messages, bool offsetInUse,
                       std::string_view offsetText, const std::function<bool()>& save) {
  auto found = FindConversion(data, WORLD_TIME, GMT_UNIT, CURRENT_TIME_UNIT);
  if (!found) {
    messages.Error(CLOCK_RECORD_MISSING);
    return false;
  }
  ConversionRecord& record = data[WORLD_TIME].conversions[*found];
  const Extended minutes = offsetInUse ? ReadNumberText(offsetText) : 0;
  // A record's offset is subtracted going forward (to = from − offset).
  const bool fromClock = NameOf(record.from) == CURRENT_TIME_UNIT;
  record.offset = fromClock ? minutes : -minutes;
  if (record.offset == 0) record.offset = 0;  // "-0" or a negated 0: a plain zero
  return save ? save() : true;
}

}  // namespace tolvan
