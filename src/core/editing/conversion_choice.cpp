// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/editing/conversion_choice.h"

#include <algorithm>

#include "core/numtext/number_format.h"
#include "core/settings/profile_store.h"
#include "core/window/unit_lists.h"

namespace tolvan {
namespace {

// Turns a category's records into the texts the editing dialogs list, and picks the entry to
// select first. Each record gives one conversion entry in table order, so an entry's index serves
// directly as the record's position; sorting or filtering that list would break this. The unit
// names are a separate list without repeats, and their indexes say nothing about the tables. Both
// preselect functions give -1 for an empty list and a usable index otherwise.
inline constexpr int REMEMBERED_CAPACITY = 30;

// Folds only A to Z; other bytes pass unchanged, whatever the locale.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

bool LessIgnoringCase(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return Lower(x) < Lower(y); });
}

}  // namespace

std::vector<std::string> ConversionEntries(const ConversionData& data, Category category) {
  std::vector<std::string> entries;
  if (category < 0 || category >= CATEGORY_COUNT) return entries;
  for (const ConversionRecord& r : data[category].conversions) {
    std::string e(NameOf(r.from));
    e += " - ";
    e += NameOf(r.to);
    entries.push_back(std::move(e));
  }
  return entries;
}

RememberedPair ReadRememberedPair(const ProfileStore& settings, Category category) {
  const std::string_view section = CategorySectionName(category);
  // A missing key reads as an empty name, which PreselectConversion accepts.
  return {settings.ReadText(section, "From", "", REMEMBERED_CAPACITY),
          settings.ReadText(section, "To", "", REMEMBERED_CAPACITY)};
}

int PreselectConversion(const std::vector<std::string>& entries, const RememberedPair& pair,
                        int lastListChanged) {
  if (entries.empty()) return -1;
  // This is a prefix match, so "Mile - Yard" also finds "Mile - Yards" if that entry comes first.
  // The stored direction is tried over the whole list before the reverse one.
  int found = FindEntryPrefix(entries, pair.from + " - " + pair.to);
  if (found < 0) found = FindEntryPrefix(entries, pair.to + " - " + pair.from);
  if (found >= 0) return found;
  const std::string& name = lastListChanged == 1 ? pair.from : pair.to;
  for (size_t i = 0; i < entries.size(); ++i) {
    // Reached only when neither direction matched. With the pair Mile and Inch, lastListChanged 1
    // and the entries "Foot - Yard" and "Mile - Yard", the name Mile gives index 1.
    if (entries[i].find(name) != std::string::npos) return static_cast<int>(i);
  }
  return 0;
}

std::vector<std::string> ExistingUnitNames(const ConversionData& data, Category category) {
  std::vector<std::string> names;
  if (category < 0 || category >= CATEGORY_COUNT) return names;
  auto add = [&names](std::string_view name) {
    // The comparison is exact, so "mile" and "Mile" both stay in the list.
    if (std::find(names.begin(), names.end(), name) == names.end()) names.emplace_back(name);
  };
  for (const ConversionRecord& r : data[category].conversions) {
    add(NameOf(r.from));
    add(NameOf(r.to));
  }
  // Names differing only in case compare as equal, and the stable sort keeps them in the order
  // they were found.
  std::stable_sort(names.begin(), names.end(), LessIgnoringCase);
  return names;
}

int PreselectExistingUnit(const std::vector<std::string>& names, std::string_view to) {
  if (names.empty()) return -1;
  const int found = FindEntryPrefix(names, to);
  return found < 0 ? 0 : found;
}

std::string DeleteConfirmationText(const ConversionRecord& record, Category category) {
  std::string line;
  if (category != WORLD_TIME) {
    line = "1 ";
    line += NameOf(record.from);
    line += " = " + FormatExtended("%.18Lg", record.rate) + " x ";
    line += NameOf(record.to);
  } else {
    line = std::string(NameOf(record.from)) + " = " + std::string(NameOf(record.to));
  }
  // World Time passes through this line and the next: "GMT = Tokyo" gains " + -540" and then "
  // Minutes". The plus sign is fixed, so a negative offset keeps its own minus after it.
  if (category != CURRENCY) line += " + " + FormatExtended("%.18Lg", record.offset);
  if (category == WORLD_TIME) line += " Minutes";
  return line;
}

}  // namespace tolvan
