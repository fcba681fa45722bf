// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shipped default data and alias table, loaded once for all the tests
// of this folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "core/find/alias_table.h"
#include "core/find/find_index.h"
#include "dataset_support.h"

namespace tolvan::test {

inline const AliasTable& ShippedAliases() {
  static const AliasTable table = [] {
    auto read = LoadAliasTable(std::filesystem::path(TOLVAN_DATASET_DIR) / ALIAS_TABLE_FILE);
    EXPECT_TRUE(read.table) << read.error;
    return read.table.value_or(AliasTable{});
  }();
  return table;
}

// The default data as the build imports it for `country` (44: "metre",
// 1: "meter").
inline const ConversionData& DefaultData(int country = 44) {
  static std::map<int, ConversionData> loaded;
  auto it = loaded.find(country);
  if (it == loaded.end()) {
    FakeMessageBoxes messages;
    it = loaded.emplace(country, dataset::LoadDefaultData(country, messages)).first;
    EXPECT_TRUE(messages.shown.empty());
  }
  return it->second;
}

inline const FindIndex& DefaultIndex() {
  static const FindIndex index(DefaultData(), ShippedAliases());
  return index;
}

inline void AddConversion(ConversionData& d, Category c, const std::string& from,
                          const std::string& to, Extended rate, Extended offset = 0) {
  d[c].conversions.push_back(MakeConversion(from, to, rate, offset));
}

}  // namespace tolvan::test
