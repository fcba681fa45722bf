// SPDX-License-Identifier: GPL-3.0-or-later
// Entries of the two unit lists and the pair a fill selects.
#include "core/window/unit_lists.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "core/platform/text_encoding.h"
#include "core/window/list_entry.h"

namespace tolvan {
namespace {

// Letter case folded the same whatever the locale: A-Z to a-z, every other
// byte (those above 127 too) as it is, as the "C" locale folds. A locale's
// own rules would change the order (in Turkish "I" is no capital "i").
constexpr unsigned char FoldCase(unsigned char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

int LowerChar(char c) { return FoldCase(static_cast<unsigned char>(c)); }

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (prefix.size() > text.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (LowerChar(text[i]) != LowerChar(prefix[i])) return false;
  }
  return true;
}

// The order the sort gives two entries of one view, table order aside: the
// texts they show, letter case folded.
int CompareShown(std::string_view a, std::string_view b) {
  std::string shownA, shownB;
  if (!IsUtf8(a)) a = shownA = ShownUtf8(a);
  if (!IsUtf8(b)) b = shownB = ShownUtf8(b);
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const int x = LowerChar(a[i]);
    const int y = LowerChar(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

// The names of one category's tables, each with the LevelMask of its first
// UnitRecord and whether an earlier record named it. One flat table with
// open addressing: no allocation per name, and emptied for the next
// category by a new generation number.
class NameTable {
 public:
  struct Slot {
    std::string_view name;
    std::uint32_t generation = 0;
    LevelMask mask = ALL_LEVELS;
    bool seen = false;
  };

  void Reset(size_t names) {
    size_t size = 16;
    while (size < names * 2) size *= 2;
    if (size > slots_.size() || generation_ == UINT32_MAX) {
      slots_.assign(size, Slot{});
      generation_ = 0;
    }
    ++generation_;
  }

  // The slot of `name`; a new one gets `mask` and is not yet seen.
  Slot& FindOrAdd(std::string_view name, LevelMask mask) {
    const size_t last = slots_.size() - 1;
    const size_t hash = std::hash<std::string_view>{}(name);
    size_t at = hash & last;
    while (slots_[at].generation == generation_) {
      if (slots_[at].name == name) return slots_[at];
      at = (at + 1) & last;
    }
    Slot& slot = slots_[at];
    slot = Slot{name, generation_, mask, false};
    return slot;
  }

 private:
  std::vector<Slot> slots_;
  std::uint32_t generation_ = 0;
};

// An entry before it is written out: the unit's name and, in the All
// Categories view, its category's tag after one space.
struct Candidate {
  std::string_view name;
  std::string_view tag;  // empty outside the All Categories view
  // The name as the sort reads it: the name itself, or for a name in the
  // Windows-1252 bytes of an older file the same text in UTF-8, so that both
  // forms of a name sort where the text they show does.
  std::string_view shown;
  Category category = 0;

  // The text the sort compares, name and tag.
  size_t Size() const { return shown.size() + (tag.empty() ? 0 : 1 + tag.size()); }
  char At(size_t i) const {
    if (i < shown.size()) return shown[i];
    return i == shown.size() ? ' ' : tag[i - shown.size() - 1];
  }
};

void AddCategoryCandidates(const CategoryTables& tables, Category g, Category view, int level,
                           NameTable& names, std::vector<Candidate>& out,
                           std::deque<std::string>& shownNames) {
  names.Reset(tables.units.size() + tables.conversions.size() * 2);
  for (const UnitRecord& u : tables.units) names.FindOrAdd(NameOf(u.name), u.levels);
  const LevelMask bit = static_cast<LevelMask>(1u << level);
  const std::string_view tag = view == ALL_CATEGORIES ? CategoryTag(g) : std::string_view();
  auto add = [&](std::string_view name) {
    NameTable::Slot& slot = names.FindOrAdd(name, ALL_LEVELS);
    if (slot.seen) return;  // named by an earlier record
    slot.seen = true;
    if ((slot.mask & bit) == 0) return;
    std::string_view shown = name;
    if (!IsUtf8(name)) shown = shownNames.emplace_back(ShownUtf8(name));
    out.push_back(Candidate{name, tag, shown, g});
  };
  for (const ConversionRecord& r : tables.conversions) {
    add(NameOf(r.from));
    add(NameOf(r.to));
  }
}

// What the sort compares of an entry: its first 32 bytes in lower case as
// four big-endian numbers (zero after the end), then the rest of it, and
// between equal texts the table order.
constexpr size_t KEY_WORDS = 4;
constexpr size_t KEY_BYTES = KEY_WORDS * 8;
struct SortKey {
  std::uint64_t words[KEY_WORDS] = {};
  std::uint32_t index = 0;
};

class EntryOrder {
 public:
  explicit EntryOrder(const std::vector<Candidate>& entries) : entries_(entries) {
    for (int c = 0; c < 256; ++c) lower_[size_t(c)] = FoldCase(static_cast<unsigned char>(c));
  }

  SortKey Key(std::uint32_t index) const {
    const Candidate& e = entries_[index];
    SortKey k;
    k.index = index;
    const size_t n = std::min(e.Size(), KEY_BYTES);
    for (size_t i = 0; i < n; ++i) {
      const std::uint64_t byte = Lower(e.At(i));
      k.words[i / 8] |= byte << (8 * (7 - i % 8));
    }
    return k;
  }

  // Case-insensitive order (FoldCase), equal texts in table order.
  bool operator()(const SortKey& a, const SortKey& b) const {
    for (size_t w = 0; w < KEY_WORDS; ++w) {
      if (a.words[w] != b.words[w]) return a.words[w] < b.words[w];
    }
    const int c = CompareTails(entries_[a.index], entries_[b.index]);
    return c < 0 || (c == 0 && a.index < b.index);
  }

 private:
  unsigned char Lower(char c) const { return lower_[static_cast<unsigned char>(c)]; }
  // Compares the bytes after the key's; both agree before them.
  int CompareTails(const Candidate& a, const Candidate& b) const {
    const size_t na = a.Size();
    const size_t nb = b.Size();
    for (size_t i = KEY_BYTES; i < na && i < nb; ++i) {
      const unsigned char x = Lower(a.At(i));
      const unsigned char y = Lower(b.At(i));
      if (x != y) return x < y ? -1 : 1;
    }
    return na < nb ? -1 : (na > nb ? 1 : 0);
  }

  const std::vector<Candidate>& entries_;
  std::array<unsigned char, 256> lower_;
};

}  // namespace

EntryList::EntryList(std::initializer_list<std::string_view> entries) {
  for (std::string_view e : entries) Add(e);
}

void EntryList::Reserve(size_t entries, size_t bytes) {
  ends_.reserve(entries);
  text_.reserve(bytes);
}

void EntryList::Add(std::string_view name, std::string_view tag) {
  text_ += name;
  if (!tag.empty()) {
    text_ += ' ';
    text_ += tag;
  }
  ends_.push_back(static_cast<std::uint32_t>(text_.size()));
}

std::vector<std::string> EntryList::Strings() const {
  std::vector<std::string> out;
  out.reserve(size());
  for (size_t i = 0; i < size(); ++i) out.emplace_back((*this)[i]);
  return out;
}

namespace {

// What making a view's entries needs besides the tables.
struct EntryScratch {
  NameTable table;
  std::vector<Candidate> candidates;
  std::deque<std::string> shownNames;  // the UTF-8 form of 8-bit names
  std::vector<SortKey> keys;
};

bool ViewAndLevelValid(Category view, int level) {
  return level >= 0 && level <= 3 && view >= 0 && view <= ALL_CATEGORIES;
}

// The categories a view shows.
std::pair<Category, Category> ViewCategories(Category view) {
  if (view == ALL_CATEGORIES) return {0, CATEGORY_COUNT - 1};
  return {view, view};
}

// The entries of categories first..last as `view` shows them, sorted;
// scratch.keys then holds their sort keys in that order.
EntryList MakeEntries(EntryScratch& scratch, const ConversionData& data, Category view, int level,
                      Category first, Category last) {
  EntryList entries;
  size_t names = 0;
  for (Category g = first; g <= last; ++g) names += data[g].conversions.size() * 2;
  std::vector<Candidate>& candidates = scratch.candidates;
  candidates.clear();
  scratch.shownNames.clear();
  candidates.reserve(names);
  for (Category g = first; g <= last; ++g) {
    AddCategoryCandidates(data[g], g, view, level, scratch.table, candidates, scratch.shownNames);
  }
  // Sorted once, without regard to case; equal texts keep their table order.
  const EntryOrder order(candidates);
  std::vector<SortKey>& keys = scratch.keys;
  keys.resize(candidates.size());
  for (size_t i = 0; i < keys.size(); ++i) keys[i] = order.Key(static_cast<std::uint32_t>(i));
  std::sort(keys.begin(), keys.end(),
            [&order](const SortKey& a, const SortKey& b) { return order(a, b); });
  size_t bytes = 0;
  for (const Candidate& e : candidates) bytes += e.name.size() + 1 + e.tag.size();
  entries.Reserve(keys.size(), bytes);
  for (const SortKey& k : keys) entries.Add(candidates[k.index].name, candidates[k.index].tag);
  return entries;
}

EntryList MakeEntries(EntryScratch& scratch, const ConversionData& data, Category view, int level) {
  if (!ViewAndLevelValid(view, level)) return {};
  const auto [first, last] = ViewCategories(view);
  return MakeEntries(scratch, data, view, level, first, last);
}

// Where an entry of the All Categories view goes among those of other
// categories: the sort key's words; equal ones compare the whole texts, then
// the lower category goes first (table order, category by category).
struct RowKey {
  std::uint64_t words[KEY_WORDS] = {};
};

int CompareRows(const RowKey& a, std::string_view textA, const RowKey& b, std::string_view textB) {
  for (size_t w = 0; w < KEY_WORDS; ++w) {
    if (a.words[w] != b.words[w]) return a.words[w] < b.words[w] ? -1 : 1;
  }
  return CompareShown(textA, textB);
}

}  // namespace

EntryList LeftListEntries(const ConversionData& data, Category view, int level) {
  EntryScratch scratch;
  return MakeEntries(scratch, data, view, level);
}

bool EntryList::operator==(const EntryList& other) const {
  return ends_ == other.ends_ && text_ == other.text_;
}

// Kept from one view's entries to the next, so that making them does not ask
// for (and fault in) fresh memory each time.
struct UnitListMemory::Scratch : EntryScratch {};

// Beside the All Categories view's entries, row by row: each one's sort key
// and category, so that a change of one category makes only that
// category's entries again and merges them with the others.
struct UnitListMemory::AllRows {
  std::vector<RowKey> keys;
  std::vector<std::uint8_t> categories;

  // Those of the entries scratch.keys has just sorted.
  void Take(const EntryScratch& scratch) {
    keys.clear();
    categories.clear();
    keys.reserve(scratch.keys.size());
    categories.reserve(scratch.keys.size());
    for (const SortKey& k : scratch.keys) {
      RowKey key;
      std::copy(std::begin(k.words), std::end(k.words), key.words);
      keys.push_back(key);
      categories.push_back(std::uint8_t(scratch.candidates[k.index].category));
    }
  }
};

UnitListMemory::UnitListMemory()
    : scratch_(std::make_unique<Scratch>()), all_(std::make_unique<AllRows>()) {}
UnitListMemory::~UnitListMemory() = default;

// With more categories changed than this, sorting all entries at once costs
// less than a merge of that many lists.
constexpr int MAX_MERGED_CHANGES = 3;

const EntryList& UnitListMemory::Entries(const ConversionData& data, Category view, int level) {
  if (!ViewAndLevelValid(view, level)) return none_;
  Kept& kept = views_[size_t(view)];
  const auto [first, last] = ViewCategories(view);
  const bool sameLevel = kept.generation != 0 && kept.level == level;
  std::array<bool, CATEGORY_COUNT> changed{};
  int changes = 0;
  for (Category g = first; g <= last; ++g) {
    changed[size_t(g)] = !sameLevel || !data.Unchanged(kept.tables[size_t(g)], g);
    changes += changed[size_t(g)];
  }
  if (changes == 0) return kept.entries;
  EntryList entries;
  if (view == ALL_CATEGORIES && sameLevel && changes <= MAX_MERGED_CHANGES) {
    entries = MergeChanged(data, level, changed);
  } else {
    entries = MakeEntries(*scratch_, data, view, level);
    if (view == ALL_CATEGORIES) all_->Take(*scratch_);
  }
  for (Category g = first; g <= last; ++g) kept.tables[size_t(g)] = data.Stamp(g);
  kept.level = level;
  // The same entries from changed tables (new numbers, say): what callers
  // derived from them stays good.
  if (kept.generation != 0 && entries == kept.entries) return kept.entries;
  kept.previousGeneration = kept.generation;
  kept.previous = std::move(kept.entries);
  kept.entries = std::move(entries);
  kept.generation = ++generations_;
  return kept.entries;
}

EntryList UnitListMemory::MergeChanged(const ConversionData& data, int level,
                                       const std::array<bool, CATEGORY_COUNT>& changed) {
  // Each changed category's entries made again, sorted.
  struct Part {
    EntryList entries;
    std::vector<RowKey> keys;
    Category category = 0;
    size_t next = 0;
  };
  std::vector<Part> parts;
  for (Category g = 0; g < CATEGORY_COUNT; ++g) {
    if (!changed[size_t(g)]) continue;
    Part& part = parts.emplace_back();
    part.entries = MakeEntries(*scratch_, data, ALL_CATEGORIES, level, g, g);
    AllRows rows;
    rows.Take(*scratch_);
    part.keys = std::move(rows.keys);
    part.category = g;
  }
  // One walk: the entries of the other categories in their order, each
  // new entry put in where it sorts among them.
  const EntryList& old = views_[ALL_CATEGORIES].entries;
  const AllRows& oldRows = *all_;
  AllRows rows;
  size_t count = 0;
  size_t bytes = 0;
  for (size_t r = 0; r < old.size(); ++r) {
    if (changed[oldRows.categories[r]]) continue;
    ++count;
    bytes += old[r].size();
  }
  for (const Part& p : parts) {
    count += p.entries.size();
    for (size_t i = 0; i < p.entries.size(); ++i) bytes += p.entries[i].size();
  }
  EntryList out;
  out.Reserve(count, bytes);
  rows.keys.reserve(count);
  rows.categories.reserve(count);
  size_t r = 0;
  for (;;) {
    while (r < old.size() && changed[oldRows.categories[r]]) ++r;
    // The first entry among the old one and each part's next.
    const RowKey* key = nullptr;
    std::string_view text;
    Category category = 0;
    Part* from = nullptr;
    if (r < old.size()) {
      key = &oldRows.keys[r];
      text = old[r];
      category = oldRows.categories[r];
    }
    for (Part& p : parts) {
      if (p.next >= p.entries.size()) continue;
      const std::string_view t = p.entries[p.next];
      const int c = key == nullptr ? -1 : CompareRows(p.keys[p.next], t, *key, text);
      if (c < 0 || (c == 0 && p.category < category)) {
        key = &p.keys[p.next];
        text = t;
        category = p.category;
        from = &p;
      }
    }
    if (key == nullptr) break;
    out.Add(text);
    rows.keys.push_back(*key);
    rows.categories.push_back(std::uint8_t(category));
    if (from != nullptr) {
      ++from->next;
    } else {
      ++r;
    }
  }
  *all_ = std::move(rows);
  return out;
}

std::uint64_t UnitListMemory::Generation(Category view) const {
  if (view < 0 || view > ALL_CATEGORIES) return 0;
  return views_[size_t(view)].generation;
}

const EntryList* UnitListMemory::Made(Category view, std::uint64_t generation) const {
  if (view < 0 || view > ALL_CATEGORIES || generation == 0) return nullptr;
  const Kept& kept = views_[size_t(view)];
  if (kept.generation == generation) return &kept.entries;
  if (kept.previousGeneration == generation) return &kept.previous;
  return nullptr;
}

UnitListEntries FillUnitLists(const ConversionData& data, Category view, int level) {
  UnitListEntries out;
  out.left = LeftListEntries(data, view, level).Strings();
  out.right.reserve(out.left.size());
  for (const std::string& e : out.left) {
    if (!IsClockOnlyEntry(view, e)) out.right.push_back(e);
  }
  return out;
}

UnitListsEdit EditBetween(const EntryList& before, const EntryList& after, Category view) {
  UnitListsEdit edit;
  size_t i = 0;
  size_t j = 0;
  int rightBefore = 0;  // the right list's row of before[i]
  int rightAfter = 0;   // and of after[j]
  auto remove = [&] {
    edit.left.removed.push_back(int(i));
    if (!IsClockOnlyEntry(view, before[i])) edit.right.removed.push_back(rightBefore++);
    ++i;
  };
  auto insert = [&] {
    edit.left.inserted.push_back(int(j));
    if (!IsClockOnlyEntry(view, after[j])) edit.right.inserted.push_back(rightAfter++);
    ++j;
  };
  while (i < before.size() && j < after.size()) {
    if (before[i] == after[j]) {
      if (!IsClockOnlyEntry(view, before[i])) {
        ++rightBefore;
        ++rightAfter;
      }
      ++i;
      ++j;
    } else if (CompareShown(before[i], after[j]) <= 0) {
      // Sorted lists: an entry before the other's place is gone. Equal
      // texts that differ in bytes or table order: the old one goes, and
      // the walk meets the new one again.
      remove();
    } else {
      insert();
    }
  }
  while (i < before.size()) remove();
  while (j < after.size()) insert();
  return edit;
}

namespace {

template <typename Entries>
int FirstEntryWithPrefix(const Entries& entries, std::string_view prefix) {
  if (prefix.empty()) return -1;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (StartsWithIgnoringCase(entries[i], prefix)) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

int FindEntryPrefix(const EntryList& entries, std::string_view prefix) {
  return FirstEntryWithPrefix(entries, prefix);
}

int FindEntryPrefix(const std::vector<std::string>& entries, std::string_view prefix) {
  return FirstEntryWithPrefix(entries, prefix);
}

namespace {

// FindEntryPrefix in the right list, which is `left` without the clock
// entries.
int FindRightEntryPrefix(const EntryList& left, Category view, std::string_view prefix) {
  if (prefix.empty()) return -1;
  int row = 0;
  for (size_t i = 0; i < left.size(); ++i) {
    const std::string_view e = left[i];
    if (IsClockOnlyEntry(view, e)) continue;
    if (StartsWithIgnoringCase(e, prefix)) return row;
    ++row;
  }
  return -1;
}

}  // namespace

PairSelection SelectPair(const EntryList& left, Category view, std::string_view preferredFrom,
                         std::string_view preferredTo, std::string_view rememberedFrom,
                         std::string_view rememberedTo) {
  PairSelection s;
  if (!preferredFrom.empty() && !preferredTo.empty()) {
    s.left = FindEntryPrefix(left, preferredFrom);
    s.right = FindRightEntryPrefix(left, view, preferredTo);
  } else if (!rememberedFrom.empty() && !rememberedTo.empty()) {
    s.left = FindEntryPrefix(left, rememberedFrom);
    s.right = FindRightEntryPrefix(left, view, rememberedTo);
  }
  if (s.left < 0 || s.right < 0) {
    s.left = left.empty() ? -1 : 0;
    bool rightEmpty = true;
    for (size_t i = 0; i < left.size() && rightEmpty; ++i) {
      rightEmpty = IsClockOnlyEntry(view, left[i]);
    }
    s.right = rightEmpty ? -1 : 0;
  }
  return s;
}

}  // namespace tolvan
