// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finding units by what people call them: every unit of the current tables
// with its name and its other names (AliasTable), folded once into keys
// (FoldText), searched at each keystroke.
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/categories.h"
#include "core/data/conversion_data.h"
#include "core/find/alias_table.h"

namespace tolvan {

// How well a unit matches a typed text, best first. Each unit counts with
// the best of its name and its aliases.
enum class MatchRank {
  ExactCase,   // the whole name or alias, in the same letter case
  Exact,       // the whole name or alias
  Prefix,      // a name or alias begins with the text
  WordPrefix,  // a word inside a name or alias begins with it
  Inside,      // it is anywhere else in a name or alias
};

// What a search is run for: the window's current view and user level, and
// which levels the user may choose (the UserLevels keys that read 1).
struct FindSettings {
  Category currentCategory = 0;  // 0..8; ALL_CATEGORIES puts no category first
  int currentLevel = 0;          // 0..3
  LevelMask availableLevels = ALL_LEVELS;
};

struct FoundUnit {
  std::string name;  // as the tables hold it
  Category category = 0;
  MatchRank rank = MatchRank::Inside;
  bool shown = false;             // the current user level shows it
  int lowestLevel = -1;           // the lowest available level 0..3 that shows it; -1: none does
  LevelMask levels = ALL_LEVELS;  // the levels that show it
};

// The units of one ConversionData: those its conversions name, once per
// category, with the LevelMask of their first UnitRecord (ALL_LEVELS
// without one), as the window's unit lists take them. Build it again
// (Rebuild) whenever the tables change; a search reads only the index, so
// it stays valid while the tables it came from are edited or destroyed.
class FindIndex {
 public:
  FindIndex() = default;
  FindIndex(const ConversionData& data, const AliasTable& aliases) { Rebuild(data, aliases); }

  // Indexes `data`: each unit's name, and the aliases the table gives for
  // it in its category, looked up by the name or, for the United States
  // spellings, by the name with "meter" and "liter" spelled "metre" and
  // "litre" (which then counts as one of its names too). Units the table
  // does not list have their names only.
  void Rebuild(const ConversionData& data, const AliasTable& aliases);

  // The units whose name or an alias contains `text`, ignoring letter case,
  // accents and spaces (FoldText), best rank first; at the same rank the
  // current category's units first, then alphabetical by name, then by
  // category. At most `limit` results. A text that folds to nothing finds
  // nothing.
  std::vector<FoundUnit> Find(std::string_view text, const FindSettings& settings,
                              std::size_t limit = std::numeric_limits<std::size_t>::max()) const;

  // The matches of the best rank only, in the same order; ExactCase and
  // Exact count as one rank here. What a typed question takes a unit phrase
  // to mean.
  std::vector<FoundUnit> BestMatches(std::string_view text, const FindSettings& settings) const;

  std::size_t size() const { return units_.size(); }

 private:
  struct Unit {
    std::string name;
    Category category = 0;
    LevelMask mask = ALL_LEVELS;
    std::uint32_t firstKey = 0;
    std::uint32_t keyCount = 0;
  };
  struct Key {
    std::uint32_t offset = 0;  // in keyText_ and casedText_
    std::uint32_t size = 0;
    std::array<std::uint64_t, 2> wordStarts{};
  };
  struct Hit {
    MatchRank rank;
    std::uint32_t unit;
  };

  void AddKey(std::string_view text);
  std::vector<Hit> Hits(std::string_view text) const;
  std::vector<FoundUnit> Results(std::vector<Hit>& hits, const FindSettings& settings,
                                 std::size_t limit) const;

  std::vector<Unit> units_;  // in alphabetical order (folded name, name, category)
  std::vector<Key> keys_;
  std::string keyText_;    // every key folded to lower case, one after the other
  std::string casedText_;  // the same keys in their letter case
};

}  // namespace tolvan
