// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// In-memory conversion tables: per category a unit table and a conversion
// table, in insertion order. Table order decides every tie.
#include <array>
#include <cstdint>
#include <memory>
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

// Which tables a result was computed from: one category of one ConversionData
// at one version. Whoever holds a stamp keeps that object's identity alive, so
// no other object, even one made later at the same address, shows the same
// stamp.
struct TablesStamp {
  std::shared_ptr<const void> owner;  // empty: computed from nothing
  std::uint64_t version = 0;
};

// The one database of the program (created by the entry point, passed by
// reference). Each category counts its changes: every access through the
// non-const operator[] counts as one, and so does every assignment of the
// whole object, so that results kept from the tables (the engine's chain, the
// unit lists) are reused only while their category is exactly as it was.
struct ConversionData {
  ConversionData();
  ConversionData(const ConversionData& other);
  ConversionData(ConversionData&& other);
  ConversionData& operator=(const ConversionData& other);
  ConversionData& operator=(ConversionData&& other);
  ~ConversionData() = default;

  // Reading every category in turn (changes go through operator[]).
  const std::array<CategoryTables, CATEGORY_COUNT>& categories;

  CategoryTables& operator[](Category c) {
    ++versions_[c];
    return categories_[c];
  }
  const CategoryTables& operator[](Category c) const { return categories_[c]; }

  TablesStamp Stamp(Category c) const { return TablesStamp{identity_, versions_[c]}; }
  // Whether category c is still what `stamp` was taken of.
  bool Unchanged(const TablesStamp& stamp, Category c) const {
    return stamp.owner.get() == identity_.get() && stamp.version == versions_[c];
  }

 private:
  void CountChangeOfAll();

  std::array<CategoryTables, CATEGORY_COUNT> categories_;
  std::array<std::uint64_t, CATEGORY_COUNT> versions_{};
  std::shared_ptr<const void> identity_;  // never shared with another ConversionData
};

// Position of the unit named exactly `name`, or nullopt.
std::optional<int> FindUnit(const ConversionData& data, Category category, std::string_view name);
// Position of the first record linking a and b in either direction, or nullopt.
std::optional<int> FindConversion(const ConversionData& data, Category category, std::string_view a,
                                  std::string_view b);

}  // namespace tolvan
