// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/spelling.h"

#include <cstring>
#include <string_view>

namespace tolvan {
namespace {

struct WordPair {
  const char* search;
  const char* replacement;
};

// Each word has five letters, so a replacement never changes a name's length.
constexpr WordPair kUsPairs[] = {
    {"metre", "meter"}, {"Metre", "Meter"}, {"litre", "liter"}, {"Litre", "Liter"}};
constexpr WordPair kOtherPairs[] = {
    {"meter", "metre"}, {"Meter", "Metre"}, {"liter", "litre"}, {"Liter", "Litre"}};
constexpr int kWordLength = 5;

const WordPair* PairsFor(int countryCode) { return countryCode == 1 ? kUsPairs : kOtherPairs; }

std::string_view NameIn(const char* field, int size) {
  int length = 0;
  while (length < size && field[length] != '\0') ++length;
  return std::string_view(field, length);
}

// Every search word of a country shares its last three letters ("tre" or
// "ter"); a name without them has nothing to replace.
bool MayChange(std::string_view name, int countryCode) {
  return name.find(countryCode == 1 ? "tre" : "ter") != std::string_view::npos;
}

// Replaces the first occurrence of the pair's search word in the name held
// by `field` (up to its first zero byte, never past `size`), unless the name
// contains "diameter" or "Diameter". True when it replaced.
bool ApplyPair(char* field, int size, const WordPair& pair) {
  std::string_view name = NameIn(field, size);
  std::size_t at = name.find(pair.search);
  if (at == std::string_view::npos) return false;
  if (name.find("diameter") != std::string_view::npos ||
      name.find("Diameter") != std::string_view::npos) {
    return false;
  }
  std::memcpy(field + at, pair.replacement, kWordLength);
  return true;
}

// The four pairs in order on one name field: metre then litre, each
// lower-case then capitalised. The two names of a conversion are separate
// fields, so respelling each in turn equals the pair-by-pair order.
template <int N>
bool RespellField(char (&field)[N], int countryCode) {
  if (!MayChange(NameIn(field, N), countryCode)) return false;
  const WordPair* pairs = PairsFor(countryCode);
  bool changed = false;
  for (int i = 0; i < 4; ++i) changed |= ApplyPair(field, N, pairs[i]);
  return changed;
}

bool RespellConversion(ConversionRecord& record, int countryCode) {
  bool changed = RespellField(record.from, countryCode);
  changed |= RespellField(record.to, countryCode);
  return changed;
}

bool RespellUnit(UnitRecord& record, int countryCode) {
  return RespellField(record.name, countryCode);
}

}  // namespace

ConversionRecord NormaliseConversionSpelling(const ConversionRecord& record, int countryCode) {
  ConversionRecord copy = record;
  RespellConversion(copy, countryCode);
  return copy;
}

UnitRecord NormaliseUnitSpelling(const UnitRecord& record, int countryCode) {
  UnitRecord copy = record;
  RespellUnit(copy, countryCode);
  return copy;
}

bool NormaliseSpelling(ConversionData& data, int countryCode) {
  bool changed = false;
  for (Category c = 0; c < CATEGORY_COUNT; ++c) {
    CategoryTables& tables = data[c];
    for (auto& record : tables.conversions) changed |= RespellConversion(record, countryCode);
    for (auto& unit : tables.units) changed |= RespellUnit(unit, countryCode);
  }
  return changed;
}

}  // namespace tolvan
