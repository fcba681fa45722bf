// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which entries the two unit lists of the main window hold, and which pair a
// fill selects.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/categories.h"
#include "core/data/conversion_data.h"

namespace tolvan {

// Both lists of the window, each sorted without regard to case (ASCII letters
// compared in lower case, equal texts in table order).
struct UnitListEntries {
  std::vector<std::string> left;
  std::vector<std::string> right;  // left without "<Current Time>"
};

// The entries of one list in one buffer: no allocation per entry.
class EntryList {
 public:
  EntryList() = default;
  EntryList(std::initializer_list<std::string_view> entries);

  size_t size() const { return ends_.size(); }
  bool empty() const { return ends_.empty(); }
  std::string_view operator[](size_t i) const {
    const size_t begin = i == 0 ? 0 : ends_[i - 1];
    return std::string_view(text_).substr(begin, ends_[i] - begin);
  }
  void Reserve(size_t entries, size_t bytes);
  // Appends `name`, and when `tag` is not empty one space and `tag`.
  void Add(std::string_view name, std::string_view tag = {});
  std::vector<std::string> Strings() const;
  bool operator==(const EntryList& other) const;

 private:
  std::string text_;
  std::vector<std::uint32_t> ends_;  // where each entry ends in text_
};

// The left list's entries for `view` (0..8, or ALL_CATEGORIES) at `level`
// (0..3): every unit named by a conversion of the view's table(s), once per
// table, whose LevelMask (15 when it has no UnitRecord) holds the level's
// bit. In the All Categories view each entry is "<name> <tag>", e.g.
// "Metre (Dis)". The right list shows the same entries in the same order
// except the clock ones (IsClockOnlyEntry): the clock is converted from,
// never to.
EntryList LeftListEntries(const ConversionData& data, Category view, int level);
// Both lists.
UnitListEntries FillUnitLists(const ConversionData& data, Category view, int level);

// The left list's entries of every view, each kept while the tables it was
// made from stay as they were (ConversionData::Stamp): filling a view again,
// or going back to it, does not gather and sort its names again. After a
// change of a few categories the All Categories view makes only their
// entries again and merges them with the others'.
class UnitListMemory {
 public:
  UnitListMemory();
  ~UnitListMemory();
  UnitListMemory(const UnitListMemory&) = delete;
  UnitListMemory& operator=(const UnitListMemory&) = delete;

  // LeftListEntries(data, view, level); good until the next call.
  const EntryList& Entries(const ConversionData& data, Category view, int level);
  // A number that changes whenever the view's entries change (never 0):
  // what a caller derives from them stays good while it is the same.
  std::uint64_t Generation(Category view) const;
  // The view's entries of `generation` while they are kept: the ones
  // Entries gives now, or those it gave before them (what the lists may
  // still show); nullptr otherwise.
  const EntryList* Made(Category view, std::uint64_t generation) const;

 private:
  struct Kept {
    std::uint64_t generation = 0;  // 0: nothing kept
    int level = -1;
    std::array<TablesStamp, CATEGORY_COUNT> tables;
    EntryList entries;
    std::uint64_t previousGeneration = 0;
    EntryList previous;
  };
  struct Scratch;  // buffers reused from one view's entries to the next
  struct AllRows;  // what merging the All Categories view's entries needs

  // The All Categories view's entries at `level` from those kept, with the
  // categories `changed` made again.
  EntryList MergeChanged(const ConversionData& data, int level,
                         const std::array<bool, CATEGORY_COUNT>& changed);

  std::array<Kept, ALL_CATEGORIES + 1> views_;
  std::unique_ptr<Scratch> scratch_;
  std::unique_ptr<AllRows> all_;  // of views_[ALL_CATEGORIES].entries
  std::uint64_t generations_ = 0;
  EntryList none_;
};

// What turns one list into another by taking entries out and putting
// entries in: every other entry stays, in its order.
struct ListEdit {
  std::vector<int> removed;   // rows of the list before, ascending
  std::vector<int> inserted;  // rows of the list after, ascending
  bool Empty() const { return removed.empty() && inserted.empty(); }
};
struct UnitListsEdit {
  ListEdit left;
  ListEdit right;  // the right list: the left one without the clock entries
};
// The edit of both lists of `view` from the left entries `before` to
// `after`, both lists of that view. Any two give an edit that makes `after`
// exactly; lists in the order LeftListEntries gives (two fills) give one
// that touches only the entries that differ, in one walk over both.
UnitListsEdit EditBetween(const EntryList& before, const EntryList& after, Category view);

// Index of the first entry that begins with `prefix`, ignoring case; -1 when
// none does or `prefix` is empty.
int FindEntryPrefix(const EntryList& entries, std::string_view prefix);
int FindEntryPrefix(const std::vector<std::string>& entries, std::string_view prefix);

struct PairSelection {
  int left = -1;   // row of the left list, -1 when that list is empty
  int right = -1;  // row of the right list
};
// The pair a fill selects in the lists of `left` (LeftListEntries of
// `view`): the preferred texts when both are non-empty, else the remembered
// ones when both are non-empty (each by FindEntryPrefix in its list); when
// either list then has no selection, the first entry of both lists.
PairSelection SelectPair(const EntryList& left, Category view, std::string_view preferredFrom,
                         std::string_view preferredTo, std::string_view rememberedFrom,
                         std::string_view rememberedTo);

}  // namespace tolvan
