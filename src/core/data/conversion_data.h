// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// In-memory conversion tables: per category a unit table and a conversion
// table, in insertion order. Table order decides every tie.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/data/categories.h"
#include "core/data/extended.h"

namespace tolvan {

using LevelMask = std::uint16_t;  // bit 1 Level 1, 2 Level 2, 4 Level 3, 8 Level 4
inline constexpr LevelMask ALL_LEVELS = 15;

inline constexpr int MAX_CONVERSIONS = 799;  // 65,535 bytes of 82-byte records
inline constexpr int MAX_UNITS = 1927;       // 65,535 bytes of 34-byte records

inline constexpr int UNIT_NAME_SIZE = 32;
inline constexpr int CONVERSION_NAME_SIZE = 31;  // at most 30 characters

struct UnitRecord {
  char name[UNIT_NAME_SIZE] = {};
  LevelMask levels = 0;
};

struct ConversionRecord {
  char from[CONVERSION_NAME_SIZE] = {};
  char to[CONVERSION_NAME_SIZE] = {};
  Extended rate = 0;
  Extended offset = 0;
};

// Copies `text` into a fixed name field, cut to size - 1 characters and
// zero-filled after it.
void SetName(char* field, int size, std::string_view text);
template <int N>
void SetName(char (&field)[N], std::string_view text) {
  SetName(field, N, text);
}
// The name up to its first zero byte (never beyond the field).
template <int N>
std::string_view NameOf(const char (&field)[N]) {
  int n = 0;
  while (n < N && field[n] != '\0') ++n;
  return std::string_view(field, n);
}

ConversionRecord MakeConversion(std::string_view from, std::string_view to, Extended rate,
                                Extended offset);

struct CategoryTables {
  std::vector<ConversionRecord> conversions;
  std::vector<UnitRecord> units;
};

// The one database of the program (created by the entry point, passed by reference).
struct ConversionData {
  std::array<CategoryTables, CATEGORY_COUNT> categories;

  CategoryTables& operator[](Category c) { return categories[c]; }
  const CategoryTables& operator[](Category c) const { return categories[c]; }
};

// Position of the unit named exactly `name`, or nullopt.
std::optional<int> FindUnit(const ConversionData& data, Category category, std::string_view name);
// Position of the first record linking a and b in either direction, or nullopt.
std::optional<int> FindConversion(const ConversionData& data, Category category, std::string_view a,
                                  std::string_view b);

}  // namespace tolvan
