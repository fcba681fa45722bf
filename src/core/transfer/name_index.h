// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lookups of one import run by name, in constant time. They give exactly
// what the linear searches in table order give (the first match), because
// during a run the tables only grow at their end and an update keeps the
// pair of names at its place. Names are keyed by the text they show, so the
// UTF-8 and the Windows-1252 form of a name are one name, as there.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/data/conversion_data.h"
#include "core/platform/text_encoding.h"

namespace tolvan {

class NameIndex {
 public:
  explicit NameIndex(const ConversionData& data) : data_(data) {}

  // FindConversion: the first record linking a and b in either direction.
  std::optional<int> Conversion(Category c, std::string_view a, std::string_view b) {
    auto& pairs = Built(c).pairs;
    auto it = pairs.find(PairKey(a, b));
    if (it == pairs.end()) return std::nullopt;
    return it->second;
  }
  // FindUnit: the first unit of that name.
  std::optional<int> Unit(Category c, std::string_view name) {
    auto& units = Built(c).units;
    auto it = units.find(ShownUtf8(name));
    if (it == units.end()) return std::nullopt;
    return it->second;
  }
  // Whether a conversion of the category names the unit as from or to.
  bool UsedByConversion(Category c, std::string_view name) {
    auto& used = Built(c).used;
    return used.find(ShownUtf8(name)) != used.end();
  }

  // Tell the index about records just appended at the end of the tables.
  void ConversionAppended(Category c) {
    auto& t = data_[c].conversions;
    AddConversion(Built(c), c, static_cast<int>(t.size()) - 1);
  }
  void UnitAppended(Category c) {
    auto& t = data_[c].units;
    Built(c).units.emplace(ShownUtf8(NameOf(t.back().name)), static_cast<int>(t.size()) - 1);
  }

 private:
  struct Tables {
    bool built = false;
    std::unordered_map<std::string, int> pairs;  // unordered pair -> first position
    std::unordered_map<std::string, int> units;  // name -> first position
    std::unordered_map<std::string, int> used;   // names in conversions
  };

  static std::string PairKey(std::string_view a, std::string_view b) {
    std::string first = ShownUtf8(a), second = ShownUtf8(b);
    if (second < first) std::swap(first, second);
    first += '\0';  // names never hold a zero byte
    first += second;
    return first;
  }
  void AddConversion(Tables& t, Category c, int i) {
    const ConversionRecord& r = data_[c].conversions[i];
    t.pairs.emplace(PairKey(NameOf(r.from), NameOf(r.to)), i);
    t.used.emplace(ShownUtf8(NameOf(r.from)), i);
    t.used.emplace(ShownUtf8(NameOf(r.to)), i);
  }
  Tables& Built(Category c) {
    Tables& t = tables_[c];
    if (!t.built) {
      t.built = true;
      const auto& conversions = data_[c].conversions;
      for (int i = 0; i < static_cast<int>(conversions.size()); ++i) AddConversion(t, c, i);
      const auto& units = data_[c].units;
      for (int i = 0; i < static_cast<int>(units.size()); ++i)
        t.units.emplace(ShownUtf8(NameOf(units[i].name)), i);
    }
    return t;
  }

  const ConversionData& data_;
  std::array<Tables, CATEGORY_COUNT> tables_;
};

}  // namespace tolvan
