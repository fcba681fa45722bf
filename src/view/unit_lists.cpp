// Entries of the two unit lists and the pair a fill selects.
#include "view/unit_lists.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "view/list_entry.h"

namespace tolvan {
namespace {

// tolower is defined only for EOF and unsigned char values, so a negative char must be cast first.
int LowerChar(char c) { return std::tolower(static_cast<unsigned char>(c)); }

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (prefix.size() > text.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (LowerChar(text[i]) != LowerChar(prefix[i])) return false;
  }
  return true;
}

// Appends the names used by one category's conversions, in record order; a unit that no conversion
// names never appears.
void AddCategoryEntries(const ConversionData& data, Category g, Category view, int level,
                        UnitListEntries& out) {
  const CategoryTables& tables = data[g];
  // First UnitRecord of each name: its levels decide the name's visibility.
  std::unordered_map<std::string_view, LevelMask> masks;
  masks.reserve(tables.units.size());
  for (const UnitRecord& u : tables.units) masks.emplace(NameOf(u.name), u.levels);

  // The caller has already limited level to 0..3. Level 2 gives bit 4, so a unit whose mask is 13
  // (8 + 4 + 1) shows there, but not at level 1.
  const LevelMask bit = static_cast<LevelMask>(1u << level);
  std::unordered_set<std::string_view> seen;
  seen.reserve(tables.conversions.size() * 2);
  auto add = [&](std::string_view name) {
    if (!seen.insert(name).second) return;  // named by an earlier record
    auto m = masks.find(name);
    // A name without a unit record is not hidden; it gets ALL_LEVELS.
    LevelMask mask = m == masks.end() ? ALL_LEVELS : m->second;
    if ((mask & bit) == 0) return;
    std::string entry(name);
    // The set of seen names lasts for one category only, so in the view of all categories a name
    // used by two of them is listed twice, and the tag tells the entries apart.
    if (view == ALL_CATEGORIES) {
      entry += ' ';
      entry += CategoryTag(g);
    }
    out.left.push_back(std::move(entry));
  };
  for (const ConversionRecord& r : tables.conversions) {
    add(NameOf(r.from));
    add(NameOf(r.to));
  }
}

}  // namespace

UnitListEntries FillUnitLists(const ConversionData& data, Category view, int level) {
  UnitListEntries out;
  // A level outside 0..3 has no mask bit to test, so both lists stay empty; an unknown view does
  // the same.
  if (level < 0 || level > 3) return out;
  if (view == ALL_CATEGORIES) {
    for (Category g = 0; g < CATEGORY_COUNT; ++g) AddCategoryEntries(data, g, view, level, out);
  } else if (view >= 0 && view < CATEGORY_COUNT) {
    AddCategoryEntries(data, view, view, level, out);
  }
  // Sort once on lower-case keys (equal keys keep their insertion order);
  // the right list is the left one without the clock entries, in the same
  // order.
  std::vector<std::pair<std::string, int>> keys(out.left.size());
  for (size_t i = 0; i < out.left.size(); ++i) {
    keys[i].first.resize(out.left[i].size());
    std::transform(out.left[i].begin(), out.left[i].end(), keys[i].first.begin(),
                   [](char c) { return static_cast<char>(LowerChar(c)); });
    keys[i].second = static_cast<int>(i);
  }
  std::stable_sort(keys.begin(), keys.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> left;
  left.reserve(out.left.size());
  // Each index occurs once in the keys, so no string is moved from twice. The old list holds only
  // moved-from strings until the next line replaces it.
  for (const auto& k : keys) left.push_back(std::move(out.left[k.second]));
  out.left = std::move(left);
  out.right.clear();
  out.right.reserve(out.left.size());
  for (const std::string& e : out.left) {
    if (!IsClockOnlyEntry(view, e)) out.right.push_back(e);
  }
  return out;
}

int FindEntryPrefix(const std::vector<std::string>& entries, std::string_view prefix) {
  // Every entry starts with the empty prefix, so without this test an unset name would select
  // entry 0.
  if (prefix.empty()) return -1;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (StartsWithIgnoringCase(entries[i], prefix)) return static_cast<int>(i);
  }
  return -1;
}

// A pair counts only when both its names are given. The remembered pair is tried when the
// preferred one is incomplete, not when its names are missing from the lists.
PairSelection SelectPair(const UnitListEntries& lists, std::string_view preferredFrom,
                         std::string_view preferredTo, std::string_view rememberedFrom,
                         std::string_view rememberedTo) {
  PairSelection s;
  if (!preferredFrom.empty() && !preferredTo.empty()) {
    s.left = FindEntryPrefix(lists.left, preferredFrom);
    s.right = FindEntryPrefix(lists.right, preferredTo);
  } else if (!rememberedFrom.empty() && !rememberedTo.empty()) {
    s.left = FindEntryPrefix(lists.left, rememberedFrom);
    s.right = FindEntryPrefix(lists.right, rememberedTo);
  }
  // One name not found discards the other too: a left match at 5 with a right of -1 ends as 0 and
  // 0. An empty list gets -1.
  if (s.left < 0 || s.right < 0) {
    s.left = lists.left.empty() ? -1 : 0;
    s.right = lists.right.empty() ? -1 : 0;
  }
  return s;
}

}  // namespace tolvan
