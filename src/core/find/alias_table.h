// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shipped table of the other names of units (unit_aliases.tsv): for a
// unit of a category, its symbols, abbreviations, plurals and other
// spellings. Lines are `category<TAB>unit<TAB>alias<TAB>alias...`, the
// category written as in the conversion files ("Currency & Commodities");
// lines starting with "#" and empty lines are comments.
#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/current_data/shipped_tables.h"
#include "core/data/categories.h"

namespace tolvan {

// Longest alias the table takes, in bytes.
inline constexpr std::size_t ALIAS_SIZE = 60;

class AliasTable {
 public:
  // The aliases of `unit` in `category`, in the table's order; nullptr when
  // the table has none. Names are matched exactly, as the table writes them
  // (the default data's "metre" and "litre" spellings).
  const std::vector<std::string>* Find(Category category, std::string_view unit) const;
  // Adds aliases for a unit (after any it has already).
  void Add(Category category, std::string unit, std::vector<std::string> aliases);
  // Units with aliases, in all categories.
  std::size_t size() const;

 private:
  std::array<std::map<std::string, std::vector<std::string>, std::less<>>, CATEGORY_COUNT> rows_;
};

// The table, or "line N: ..." saying what is wrong: a category it does not
// know, a unit name that no conversion could hold, an empty or too long
// alias, a unit listed twice.
TableRead<AliasTable> ParseAliasTable(std::string_view text);

// Reads and parses the table (found by FindInstalledFile(ALIAS_TABLE_FILE));
// the error names the file.
TableRead<AliasTable> LoadAliasTable(const std::filesystem::path& file);

}  // namespace tolvan
