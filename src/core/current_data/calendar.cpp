// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/current_data/calendar.h"

#include <array>
#include <cstdio>

namespace tolvan {
namespace {

// Turns dates and moments into counts of days or seconds since 1970 and back, and reads and writes
// their text forms. ParseIsoDate and ParseMoment walk the text with a position, `at`, which Digits
// and Expect move forward only when they match, and both refuse text that is left over. The date
// parsers pass their numbers through Checked, so a day that does not exist gives nullopt.
// ParseMoment builds on ParseIsoDate and DaysFromCivil, MomentText on CivilFromDays.
constexpr std::array<std::string_view, 12> MONTHS = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
  static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month must already be 1..12, since it indexes the table; Checked tests it before it calls
  // here.
  return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Exactly `count` digits at `at`; advances past them.
std::optional<int> Digits(std::string_view text, std::size_t& at, std::size_t count) {
  if (text.size() < at + count) return std::nullopt;
  int value = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const char c = text[at + i];
    if (!IsDigit(c)) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  at += count;
  return value;
}

bool Expect(std::string_view text, std::size_t& at, char c) {
  if (at >= text.size() || text[at] != c) return false;
  ++at;
  return true;
}

std::optional<CivilDate> Checked(int y, int m, int d) {
  // The order matters: the month range is tested before DaysInMonth uses the month as an index. 29
  // February 2026 fails because that year is not leap and 29 > 28.
  if (y < 1000 || m < 1 || m > 12 || d < 1 || d > DaysInMonth(y, m)) return std::nullopt;
  return CivilDate{y, m, d};
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

}  // namespace

// The days-from-civil algorithm of the proleptic Gregorian calendar, by eras
// of 400 years.
long long DaysFromCivil(const CivilDate& date) {
  // Years are counted from March, so January and February belong to the year before and the leap
  // day falls at a year's end, where it shifts no other month.
  const long long y = date.year - (date.month <= 2 ? 1 : 0);
  // Division rounds toward zero, so negative years are lowered by 399 first to give the floor:
  // year -1 is in era -1 with yoe 399.
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yoe = y - era * 400;
  const long long mp = (date.month + 9) % 12;
  // For 15 July mp is 4, (153 * 4 + 2) / 5 is the 122 days of March to June, and doy becomes 122 +
  // 14 = 136.
  const long long doy = (153 * mp + 2) / 5 + date.day - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01, which makes the
  // latter day 0.
  return era * 146097 + doe - 719468;
}

CivilDate CivilFromDays(long long z) {
  z += 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const long long doe = z - era * 146097;
  // Takes the leap days out before dividing by 365. On the last day of an era, 146096, this is
  // (146096 - 100 + 4 - 1) / 365 = 399; without the corrections it would be 400.
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long long mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const long long y = yoe + era * 400 + (m <= 2 ? 1 : 0);
  return CivilDate{static_cast<int>(y), m, d};
}

std::optional<CivilDate> ParseIsoDate(std::string_view text) {
  std::size_t at = 0;
  auto y = Digits(text, at, 4);
  if (!y || !Expect(text, at, '-')) return std::nullopt;
  auto m = Digits(text, at, 2);
  if (!m || !Expect(text, at, '-')) return std::nullopt;
  auto d = Digits(text, at, 2);
  if (!d || at != text.size()) return std::nullopt;
  return Checked(*y, *m, *d);
}

std::optional<CivilDate> ParseLongDate(std::string_view text) {
  // Three words separated by blanks.
  std::string_view words[3];
  int count = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    if (i == text.size()) break;
    const std::size_t start = i;
    while (i < text.size() && text[i] != ' ') ++i;
    if (count == 3) return std::nullopt;
    words[count++] = text.substr(start, i - start);
  }
  if (count != 3 || words[0].size() > 2 || words[2].size() != 4) return std::nullopt;
  std::size_t at = 0;
  auto d = Digits(words[0], at, words[0].size());
  at = 0;
  auto y = Digits(words[2], at, 4);
  if (!d || !y) return std::nullopt;
  for (int m = 0; m < 12; ++m) {
    if (SameLetters(words[1], MONTHS[m])) return Checked(*y, m + 1, *d);
  }
  return std::nullopt;
}

std::string LongDateText(const CivilDate& date) {
  // A month out of range is written as January, to keep the index inside MONTHS.
  const int m = date.month >= 1 && date.month <= 12 ? date.month : 1;
  return std::to_string(date.day) + " " + std::string(MONTHS[m - 1]) + " " +
         std::to_string(date.year);
}

std::string IsoDateText(const CivilDate& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year % 10000, date.month % 100,
                date.day % 100);
  return text;
}

std::optional<UtcSeconds> ParseMoment(std::string_view text) {
  if (text.size() < 16) return std::nullopt;
  auto date = ParseIsoDate(text.substr(0, 10));
  if (!date) return std::nullopt;
  std::size_t at = 10;
  if (!Expect(text, at, 'T') && !Expect(text, at, 't')) return std::nullopt;
  auto hour = Digits(text, at, 2);
  if (!hour || !Expect(text, at, ':')) return std::nullopt;
  auto minute = Digits(text, at, 2);
  if (!minute) return std::nullopt;
  int second = 0;
  if (at < text.size() && text[at] == ':') {
    ++at;
    auto s = Digits(text, at, 2);
    if (!s) return std::nullopt;
    second = *s;
    if (at < text.size() && (text[at] == '.' || text[at] == ',')) {
      ++at;
      const std::size_t start = at;
      while (at < text.size() && IsDigit(text[at])) ++at;
      if (at == start) return std::nullopt;  // the fraction is dropped
    }
  }
  if (*hour > 23 || *minute > 59 || second > 59) return std::nullopt;
  int offset = 0;
  if (at < text.size() && (text[at] == 'Z' || text[at] == 'z')) {
    ++at;
  } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    const int sign = text[at] == '-' ? -1 : 1;
    ++at;
    auto oh = Digits(text, at, 2);
    if (!oh) return std::nullopt;
    int om = 0;
    if (at < text.size()) {
      // The result is ignored because the colon is optional: +02:00 and +0200 give the same
      // offset.
      Expect(text, at, ':');
      auto m = Digits(text, at, 2);
      if (!m) return std::nullopt;
      om = *m;
    }
    if (*oh > 23 || om > 59) return std::nullopt;
    offset = sign * (*oh * 60 + om);
  } else {
    return std::nullopt;  // a local time of no named zone
  }
  if (at != text.size()) return std::nullopt;
  // An offset east of UTC is subtracted: 14:00+02:00 is 840 - 120 = 720 minutes, 12:00 UTC.
  const long long minutes = DaysFromCivil(*date) * 1440 + *hour * 60 + *minute - offset;
  return static_cast<UtcSeconds>(minutes * 60 + second);
}

std::string MomentText(UtcSeconds moment) {
  long long days = moment / 86400;
  long long rest = moment % 86400;
  // Division rounds toward zero, so a moment before 1970 is moved to the day it falls in: -60
  // gives day -1 and rest 86340, which is 1969-12-31 23:59.
  if (rest < 0) {
    rest += 86400;
    --days;
  }
  const CivilDate d = CivilFromDays(days);
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02lld:%02lld UTC", d.year, d.month, d.day,
                rest / 3600, rest / 60 % 60);
  return buffer;
}

}  // namespace tolvan
