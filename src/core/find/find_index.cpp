// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/find/find_index.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "core/data/spelling.h"
#include "core/find/fold.h"

namespace tolvan {
namespace {

// The name as the alias table writes it: "metre" and "litre".
std::string TableSpelling(std::string_view name) {
  // NormaliseUnitSpelling works on a whole record, so the name travels in a blank one.
  UnitRecord record;
  SetName(record.name, name);
  return std::string(NameOf(NormaliseUnitSpelling(record, 44).name));
}

// One bit per byte of the folded key: position 70 is bit 6 of the second word. Positions from 128
// on have no bit and count as no word start, so a match there can rank no better than Inside.
bool StartsWord(const std::array<std::uint64_t, 2>& bits, std::size_t at) {
  return at < 128 && (bits[at / 64] >> (at % 64) & 1) != 0;
}

// A unit before the index is sorted: its name and where its keys are.
struct Pending {
  std::string sortKey;
  std::string name;
  Category category;
  LevelMask mask;
  std::vector<std::string> keys;  // the name first
};

}  // namespace

// Appends one key to the shared texts. One offset and size serve both keyText_ and casedText_,
// which works only while FoldText gives `key` and `cased` the same length. A text that folds to
// nothing adds no key.
void FindIndex::AddKey(std::string_view text) {
  const FoldedText folded = FoldText(text);
  if (folded.key.empty()) return;
  Key key;
  // Taken before the text is appended: after a first key of 5 bytes, the second starts at 5.
  key.offset = static_cast<std::uint32_t>(keyText_.size());
  key.size = static_cast<std::uint32_t>(folded.key.size());
  key.wordStarts = folded.wordStarts;
  keyText_ += folded.key;
  casedText_ += folded.cased;
  keys_.push_back(key);
}

void FindIndex::Rebuild(const ConversionData& data, const AliasTable& aliases) {
  units_.clear();
  keys_.clear();
  keyText_.clear();
  casedText_.clear();
  // Units are gathered with their own copies of the strings and sorted first, so that keys can
  // then be laid out in the final unit order.
  std::vector<Pending> pending;
  for (Category c = 0; c < CATEGORY_COUNT; ++c) {
    const CategoryTables& tables = data[c];
    std::unordered_map<std::string_view, LevelMask> masks;
    masks.reserve(tables.units.size());
    // emplace keeps the entry already there, so the first record of a repeated name decides the
    // levels.
    for (const UnitRecord& u : tables.units) masks.emplace(NameOf(u.name), u.levels);
    std::unordered_set<std::string_view> seen;
    seen.reserve(tables.conversions.size() * 2);
    auto add = [&](std::string_view name) {
      // `seen` is made anew for each category, so a name used in two categories gives two units.
      if (name.empty() || !seen.insert(name).second) return;
      Pending p{FoldKey(name), std::string(name), c, ALL_LEVELS, {std::string(name)}};
      if (auto m = masks.find(name); m != masks.end()) p.mask = m->second;
      const std::vector<std::string>* row = aliases.Find(c, name);
      if (row == nullptr) {
        // Tried only when the exact name has no row. The respelled name becomes a key only if the
        // table lists it, so a unit "meter" is then found by "metre" as well.
        const std::string spelled = TableSpelling(name);
        if (spelled != name && (row = aliases.Find(c, spelled)) != nullptr) {
          p.keys.push_back(spelled);
        }
      }
      if (row != nullptr) p.keys.insert(p.keys.end(), row->begin(), row->end());
      pending.push_back(std::move(p));
    };
    for (const ConversionRecord& r : tables.conversions) {
      add(NameOf(r.from));
      add(NameOf(r.to));
    }
  }
  // The order matters beyond display: Results breaks ties by position in units_. A name occurs
  // once per category, so no two entries compare equal.
  std::sort(pending.begin(), pending.end(), [](const Pending& a, const Pending& b) {
    if (a.sortKey != b.sortKey) return a.sortKey < b.sortKey;
    if (a.name != b.name) return a.name < b.name;
    return a.category < b.category;
  });
  units_.reserve(pending.size());
  for (Pending& p : pending) {
    Unit u;
    u.name = std::move(p.name);
    u.category = p.category;
    u.mask = p.mask;
    u.firstKey = static_cast<std::uint32_t>(keys_.size());
    for (const std::string& k : p.keys) AddKey(k);
    // Counted from what was really added, since AddKey may skip a key; p.keys.size() could be too
    // large.
    u.keyCount = static_cast<std::uint32_t>(keys_.size()) - u.firstKey;
    units_.push_back(std::move(u));
  }
}

// Scans every unit and yields at most one hit for each, with the best rank among its keys. Hits
// come out in unit order, not yet by rank.
std::vector<FindIndex::Hit> FindIndex::Hits(std::string_view text) const {
  std::vector<Hit> hits;
  const FoldedText query = FoldText(text);
  const std::string_view q = query.key;
  if (q.empty()) return hits;
  const std::string_view all(keyText_);
  const std::string_view allCased(casedText_);
  for (std::uint32_t i = 0; i < units_.size(); ++i) {
    const Unit& u = units_[i];
    // One past the worst rank means no match yet. The inner loop stops at 0, ExactCase, which
    // nothing can beat.
    int best = static_cast<int>(MatchRank::Inside) + 1;
    for (std::uint32_t k = u.firstKey; k < u.firstKey + u.keyCount && best > 0; ++k) {
      const Key& key = keys_[k];
      if (key.size < q.size()) continue;
      // Cutting out the single key keeps a match from running across the border into the next one.
      const std::string_view s = all.substr(key.offset, key.size);
      int rank;
      if (s.size() == q.size()) {
        if (s != q) continue;
        rank = allCased.substr(key.offset, key.size) == query.cased
                   ? static_cast<int>(MatchRank::ExactCase)
                   : static_cast<int>(MatchRank::Exact);
      } else if (s.compare(0, q.size(), q) == 0) {
        rank = static_cast<int>(MatchRank::Prefix);
      } else {
        // Position 0 was ruled out by the prefix test, so the search starts at 1.
        std::size_t at = s.find(q, 1);
        if (at == s.npos) continue;
        rank = static_cast<int>(MatchRank::Inside);
        // A later occurrence may rank better than the first. In "grammetre", folded from "gram
        // metre", "m" is found at 3 inside a word, then at 4 where "metre" starts, which gives
        // WordPrefix.
        for (; at != s.npos; at = s.find(q, at + 1)) {
          if (StartsWord(key.wordStarts, at)) {
            rank = static_cast<int>(MatchRank::WordPrefix);
            break;
          }
        }
      }
      best = std::min(best, rank);
    }
    if (best <= static_cast<int>(MatchRank::Inside)) hits.push_back({MatchRank(best), i});
  }
  return hits;
}

// Sorts and may shorten the caller's `hits`, then copies the units out, so the results do not
// depend on the index afterwards.
std::vector<FoundUnit> FindIndex::Results(std::vector<Hit>& hits, const FindSettings& settings,
                                          std::size_t limit) const {
  auto before = [&](const Hit& a, const Hit& b) {
    if (a.rank != b.rank) return a.rank < b.rank;
    const bool ca = units_[a.unit].category == settings.currentCategory;
    const bool cb = units_[b.unit].category == settings.currentCategory;
    if (ca != cb) return ca;
    return a.unit < b.unit;
  };
  // Only the first `limit` places need sorting; the rest are dropped.
  if (limit < hits.size()) {
    std::partial_sort(hits.begin(), hits.begin() + static_cast<std::ptrdiff_t>(limit), hits.end(),
                      before);
    hits.resize(limit);
  } else {
    std::sort(hits.begin(), hits.end(), before);
  }
  std::vector<FoundUnit> out;
  out.reserve(hits.size());
  // A level outside 0..3 shows nothing, and the check also keeps the shift below from getting a
  // negative count.
  const bool levelOk = settings.currentLevel >= 0 && settings.currentLevel <= 3;
  for (const Hit& h : hits) {
    const Unit& u = units_[h.unit];
    FoundUnit f;
    f.name = u.name;
    f.category = u.category;
    f.rank = h.rank;
    f.levels = u.mask;
    f.shown = levelOk && (u.mask & (1u << settings.currentLevel)) != 0;
    // `shown` ignores availableLevels, but this loop does not: with mask 0b1100 and available
    // levels 0b1000, the lowest level is 3, although level 2 would show the unit.
    for (int level = 0; level < 4 && f.lowestLevel < 0; ++level) {
      if ((u.mask & settings.availableLevels & (1u << level)) != 0) f.lowestLevel = level;
    }
    out.push_back(std::move(f));
  }
  return out;
}

std::vector<FoundUnit> FindIndex::Find(std::string_view text, const FindSettings& settings,
                                       std::size_t limit) const {
  std::vector<Hit> hits = Hits(text);
  return Results(hits, settings, limit);
}

std::vector<FoundUnit> FindIndex::BestMatches(std::string_view text,
                                              const FindSettings& settings) const {
  std::vector<Hit> hits = Hits(text);
  // Both whole-name ranks are compared as Exact, so ranks ExactCase, Exact and Prefix leave the
  // first two. The hits keep their own rank, and Results still puts ExactCase first.
  auto group = [](MatchRank r) { return r == MatchRank::ExactCase ? MatchRank::Exact : r; };
  MatchRank best = MatchRank::Inside;
  for (const Hit& h : hits) best = std::min(best, group(h.rank));
  std::erase_if(hits, [&](const Hit& h) { return group(h.rank) != best; });
  return Results(hits, settings, hits.size());
}

}  // namespace tolvan
