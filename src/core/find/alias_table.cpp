// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/find/alias_table.h"

#include "core/current_data/text_lines.h"
#include "core/data/conversion_data.h"
#include "core/find/fold.h"

namespace tolvan {
namespace {

// Parses the tab-separated alias table line by line into one map per category, from unit name to
// its other names, and answers lookups in it. Loading reads the file, parsing splits and checks
// each line, and the first bad line ends the parse with an error and no table. Lookup and adding
// guard the category range themselves, so an out-of-range category finds or adds nothing.
constexpr std::size_t TABLE_LIMIT = 1 << 20;

std::string At(int line) { return "line " + std::to_string(line) + ": "; }

Category CategoryNamed(std::string_view name) {
  for (Category c = 0; c < CATEGORY_COUNT; ++c) {
    if (CategorySectionName(c) == name) return c;
  }
  return -1;
}

// A name a conversion record can hold: 1..30 bytes, no quote, no zero byte.
bool IsUnitName(std::string_view s) {
  return !s.empty() && s.size() < CONVERSION_NAME_SIZE && s.find('"') == s.npos &&
         s.find('\0') == s.npos;
}

// Empty fields are kept: "a<TAB><TAB>b" gives "a", "" and "b", and an empty line gives one empty
// field, so the result has at least one element. The views point into `line`.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t from = 0;
  for (;;) {
    const std::size_t tab = line.find('\t', from);
    fields.push_back(line.substr(from, tab == line.npos ? line.npos : tab - from));
    if (tab == line.npos) return fields;
    from = tab + 1;
  }
}

}  // namespace

const std::vector<std::string>* AliasTable::Find(Category category, std::string_view unit) const {
  if (category < 0 || category >= CATEGORY_COUNT) return nullptr;
  const auto& rows = rows_[static_cast<std::size_t>(category)];
  auto it = rows.find(unit);
  return it == rows.end() ? nullptr : &it->second;
}

// A unit given no aliases still gets a row, so Find then returns an empty list rather than
// nullptr.
void AliasTable::Add(Category category, std::string unit, std::vector<std::string> aliases) {
  if (category < 0 || category >= CATEGORY_COUNT) return;
  auto& row = rows_[static_cast<std::size_t>(category)][std::move(unit)];
  for (std::string& a : aliases) row.push_back(std::move(a));
}

std::size_t AliasTable::size() const {
  std::size_t n = 0;
  for (const auto& rows : rows_) n += rows.size();
  return n;
}

TableRead<AliasTable> ParseAliasTable(std::string_view text) {
  AliasTable table;
  TextLines lines(text);
  std::string_view line;
  while (lines.Next(line)) {
    if (line.empty() || line.front() == '#') continue;
    const std::vector<std::string_view> f = Fields(line);
    const Category category = CategoryNamed(f[0]);
    if (f.size() < 3 || category < 0 || !IsUnitName(f[1]))
      return {std::nullopt, At(lines.Number()) + "not a category, a unit and its other names"};
    // Add would silently append to the existing row, so a repeat has to be caught before it.
    if (table.Find(category, f[1]) != nullptr)
      return {std::nullopt, At(lines.Number()) + std::string(f[1]) + " is named twice"};
    std::vector<std::string> aliases;
    for (std::size_t i = 2; i < f.size(); ++i) {
      // A name that folds to nothing is refused too, as no search could match it.
      if (f[i].size() > ALIAS_SIZE || f[i].find('\0') != f[i].npos || FoldKey(f[i]).empty())
        return {std::nullopt,
                At(lines.Number()) + "an empty or too long name for " + std::string(f[1])};
      aliases.emplace_back(f[i]);
    }
    table.Add(category, std::string(f[1]), std::move(aliases));
  }
  return {std::move(table), {}};
}

TableRead<AliasTable> LoadAliasTable(const std::filesystem::path& file) {
  std::string error;
  auto text = ReadWholeFile(file, TABLE_LIMIT, error);
  if (!text) return {std::nullopt, file.string() + ": " + error};
  TableRead<AliasTable> read = ParseAliasTable(*text);
  if (!read.table) read.error = file.string() + ", " + read.error;
  return read;
}

}  // namespace tolvan
