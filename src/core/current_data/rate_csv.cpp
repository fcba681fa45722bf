// SPDX-License-Identifier: GPL-3.0-or-later
#include <set>

#include "core/current_data/rate_set.h"
#include "core/current_data/text_lines.h"
#include "core/numtext/number_format.h"

namespace tolvan {
namespace {

// Reads euro rates from CSV text and returns either the row with the newest date or an error
// message. ReadRateCsv takes the first line that is not blank as the header and keeps its codes in
// order; later rows are matched to them by position, so codes[k] belongs to fields[k + 1]. A bad
// row ends the reading through Fail, even if its date is old. IsCurrencyCode and ReadRate check
// single fields, and LooksLikeXml tells whether a text looks like XML instead.
constexpr std::string_view BOM = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// The fields are views into the line, trimmed of blanks. There is at least one, even for an empty
// line, so callers may read fields[0]; a comma at the end adds an empty last field.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t at = 0;
  for (;;) {
    const std::size_t comma = line.find(',', at);
    fields.push_back(
        Trim(line.substr(at, comma == std::string_view::npos ? line.npos : comma - at)));
    if (comma == std::string_view::npos) break;
    at = comma + 1;
  }
  return fields;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsDateWord(std::string_view s) {
  return s.size() == 4 && Lower(s[0]) == 'd' && Lower(s[1]) == 'a' && Lower(s[2]) == 't' &&
         Lower(s[3]) == 'e';
}

std::string Line(int n) { return "line " + std::to_string(n); }
std::string Quoted(std::string_view s) {
  if (s.size() > 40) return "\"" + std::string(s.substr(0, 40)) + "...\"";
  return "\"" + std::string(s) + "\"";
}

RateRead Fail(std::string message) { return {std::nullopt, std::move(message)}; }

}  // namespace

bool IsCurrencyCode(std::string_view text) {
  if (text.size() != 3) return false;
  for (char c : text)
    if (c < 'A' || c > 'Z') return false;
  return true;
}

std::optional<Extended> ReadRate(std::string_view text) {
  text = Trim(text);
  if (text.empty() || text.size() > 40) return std::nullopt;
  std::size_t i = 0, digits = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  // A digit before the point is required, so ".5" is refused. Signs and exponents fail these
  // checks too, and ReadNumberText gets to see plain decimals only.
  if (digits == 0) return std::nullopt;
  if (i < text.size() && text[i] == '.') {
    ++i;
    std::size_t fraction = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++fraction;
    if (fraction == 0) return std::nullopt;
  }
  if (i != text.size()) return std::nullopt;
  const Extended value = ReadNumberText(text);
  // Zero passes the digit checks, so it is refused here; ApplyRates may divide by the rate.
  if (!(value > 0)) return std::nullopt;
  return value;
}

bool LooksLikeXml(std::string_view text) {
  if (text.substr(0, BOM.size()) == BOM) text.remove_prefix(BOM.size());
  std::size_t i = 0;
  while (i < text.size() && (IsBlank(text[i]) || text[i] == '\r' || text[i] == '\n')) ++i;
  return i < text.size() && text[i] == '<';
}

RateRead ReadRateCsv(std::string_view text) {
  if (text.substr(0, BOM.size()) == BOM) text.remove_prefix(BOM.size());
  std::vector<std::string> codes;
  std::optional<RateSet> newest;
  int headerLine = 0;
  TextLines lines(text);
  std::string_view line;
  while (lines.Next(line)) {
    const int number = lines.Number();
    if (Trim(line).empty()) continue;
    if (line.find('\0') != std::string_view::npos)
      return Fail(Line(number) + ": this is not a text file of exchange rates");
    std::vector<std::string_view> fields = Fields(line);
    // A separator that ends the line (the daily form ends every line so)
    // leaves no field of its own.
    if (fields.size() > 1 && fields.back().empty()) fields.pop_back();
    if (headerLine == 0) {
      headerLine = number;
      if (!IsDateWord(fields[0]))
        return Fail(Line(number) +
                    ": this is not a published rate file (its header must begin with \"Date\")");
      std::set<std::string_view> seen;
      for (std::size_t k = 1; k < fields.size(); ++k) {
        if (!IsCurrencyCode(fields[k]))
          return Fail(Line(number) + ": " + Quoted(fields[k]) + " is not a currency code");
        // A code named twice would give one currency two rates, and ApplyRates would let the later
        // one win.
        if (!seen.insert(fields[k]).second)
          return Fail(Line(number) + ": " + std::string(fields[k]) + " is named twice");
        codes.emplace_back(fields[k]);
      }
      if (codes.empty()) return Fail(Line(number) + ": the header names no currency");
      continue;
    }
    const std::size_t want = codes.size() + 1;
    if (fields.size() < want)
      return Fail(Line(number) + ": the row has " + std::to_string(fields.size()) + " of the " +
                  std::to_string(want) + " fields of its header (the file may be cut short)");
    if (fields.size() > want)
      return Fail(Line(number) + ": the row has more fields than its header");
    std::optional<CivilDate> date = ParseIsoDate(fields[0]);
    if (!date) date = ParseLongDate(fields[0]);
    if (!date) return Fail(Line(number) + ": " + Quoted(fields[0]) + " is not a date");
    RateSet row{*date, {}};
    row.rates.reserve(codes.size());
    for (std::size_t k = 0; k < codes.size(); ++k) {
      const std::string_view value = fields[k + 1];
      if (value == "N/A") {
        // The code stays in the row without a rate, so that ApplyRates can name it in noRate.
        row.rates.push_back({codes[k], std::nullopt});
        continue;
      }
      std::optional<Extended> rate = ReadRate(value);
      if (!rate)
        return Fail(Line(number) + ", " + codes[k] + ": " + Quoted(value) +
                    " is not a positive number");
      row.rates.push_back({codes[k], rate});
    }
    // Rows may come in any order, as the dates decide. Of two rows with the same date the first is
    // kept, because the comparison is strict.
    if (!newest || row.date > newest->date) newest = std::move(row);
  }
  if (headerLine == 0) return Fail("the file is empty");
  if (!newest)
    return Fail(Line(lines.Number()) +
                ": the file ends after its header, with no rates (it may be cut "
                "short)");
  return {std::move(newest), {}};
}

}  // namespace tolvan
