// SPDX-License-Identifier: GPL-3.0-or-later
// Unit-list entries, pair selection, per-view memory and display settings.
#include "core/window/unit_lists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <clocale>
#include <filesystem>
#include <functional>
#include <random>
#include <utility>

#include "core/settings/profile_store.h"
#include "core/window/clock_rule.h"
#include "core/window/display_settings.h"
#include "core/window/list_entry.h"
#include "core/window/live_rules.h"
#include "core/window/view_memory.h"
#include "tests/support/test_support.h"

namespace tolvan {
namespace {

void AddUnit(ConversionData& data, Category c, const char* name, LevelMask levels) {
  UnitRecord u;
  SetName(u.name, name);
  u.levels = levels;
  data[c].units.push_back(u);
}

ConversionData SampleData() {
  ConversionData d;
  auto& dist = d[1].conversions;
  dist.push_back(MakeConversion("metre", "Foot", 3.28084L, 0));
  dist.push_back(MakeConversion("Foot", "Inch", 12, 0));
  dist.push_back(MakeConversion("Mile", "metre", 1609.344L, 0));
  dist.push_back(MakeConversion("Inch", "Inch", 1, 0));  // names a unit twice
  AddUnit(d, 1, "Mile", 2);                              // Level 2 only
  AddUnit(d, 1, "Inch", 15);
  AddUnit(d, 1, "Mile", 15);  // a later record of the same name does not count
  auto& wt = d[WORLD_TIME].conversions;
  wt.push_back(MakeConversion("<Current Time>", "GMT", 1, 60));
  wt.push_back(MakeConversion("GMT", "Tokyo", 1, -540));
  return d;
}

TEST(FillUnitLists, EntriesPerViewAndLevel) {
  const ConversionData d = SampleData();
  struct Case {
    Category view;
    int level;
    std::vector<std::string> left, right;
  } cases[] = {
      {1, 0, {"Foot", "Inch", "metre"}, {"Foot", "Inch", "metre"}},
      {1, 1, {"Foot", "Inch", "metre", "Mile"}, {"Foot", "Inch", "metre", "Mile"}},
      {WORLD_TIME, 0, {"<Current Time>", "GMT", "Tokyo"}, {"GMT", "Tokyo"}},
      {2, 0, {}, {}},
      {ALL_CATEGORIES,
       1,
       {"<Current Time> (Wor)", "Foot (Dis)", "GMT (Wor)", "Inch (Dis)", "metre (Dis)",
        "Mile (Dis)", "Tokyo (Wor)"},
       {"Foot (Dis)", "GMT (Wor)", "Inch (Dis)", "metre (Dis)", "Mile (Dis)", "Tokyo (Wor)"}},
  };
  for (const Case& c : cases) {
    UnitListEntries e = FillUnitLists(d, c.view, c.level);
    EXPECT_EQ(e.left, c.left) << "view " << c.view << " level " << c.level;
    EXPECT_EQ(e.right, c.right) << "view " << c.view << " level " << c.level;
  }
}

// The rule taken literally, as a reference: each record's names in table
// order, skipped when an earlier record named them, the mask of the first
// UnitRecord of that name, and each entry inserted into an alphabetical
// list after the ones equal to it.
UnitListEntries LiteralLists(const ConversionData& data, Category view, int level) {
  UnitListEntries out;
  auto lowerLess = [](const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
      return std::tolower(static_cast<unsigned char>(x)) <
             std::tolower(static_cast<unsigned char>(y));
    });
  };
  auto insert = [&](std::vector<std::string>& list, const std::string& entry) {
    auto at = list.begin();
    while (at != list.end() && !lowerLess(entry, *at)) ++at;
    list.insert(at, entry);
  };
  for (Category g = 0; g < CATEGORY_COUNT; ++g) {
    if (view != ALL_CATEGORIES && view != g) continue;
    const auto& records = data[g].conversions;
    for (size_t i = 0; i < records.size(); ++i) {
      for (bool from : {true, false}) {
        const std::string name(from ? NameOf(records[i].from) : NameOf(records[i].to));
        bool earlier = false;
        for (size_t j = 0; j < i; ++j) {
          earlier |= NameOf(records[j].from) == name || NameOf(records[j].to) == name;
        }
        if (!from) earlier |= NameOf(records[i].from) == name;
        if (earlier) continue;
        LevelMask mask = ALL_LEVELS;
        for (const UnitRecord& u : data[g].units) {
          if (NameOf(u.name) == name) {
            mask = u.levels;
            break;
          }
        }
        if ((mask & (1 << level)) == 0) continue;
        std::string entry = name;
        if (view == ALL_CATEGORIES) entry += " " + std::string(CategoryTag(g));
        insert(out.left, entry);
        const bool clock =
            g == WORLD_TIME &&
            (view == WORLD_TIME ? entry == "<Current Time>" : entry.starts_with("<Current Time>"));
        if (!clock) insert(out.right, entry);
      }
    }
  }
  return out;
}

// Sets the process's C locale for the scope; false when it is missing.
class ScopedLocale {
 public:
  explicit ScopedLocale(const char* name) : old_(std::setlocale(LC_ALL, nullptr)) {
    ok_ = std::setlocale(LC_ALL, name) != nullptr;
  }
  ~ScopedLocale() { std::setlocale(LC_ALL, old_.c_str()); }
  bool Ok() const { return ok_; }

 private:
  std::string old_;
  bool ok_ = false;
};

// The order and the prefix search are the same in every locale (the window
// runs in the user's): under Turkish rules "I" is no capital "i".
TEST(FillUnitLists, OrderAndPrefixSearchDoNotDependOnTheLocale) {
  ConversionData d;
  d[1].conversions.push_back(MakeConversion("Inch", "Angstrom", 254000000, 0));
  d[1].conversions.push_back(MakeConversion("icicle", "Zeta", 1, 0));
  d[1].conversions.push_back(MakeConversion("Hand", "ell", 1, 0));
  const std::vector<std::string> expected = {"Angstrom", "ell", "Hand", "icicle", "Inch", "Zeta"};
  for (const char* locale : {"C", "tr_TR.UTF-8", "tr_TR", "en_GB.UTF-8"}) {
    SCOPED_TRACE(locale);
    ScopedLocale scope(locale);
    if (!scope.Ok()) {
      ADD_FAILURE() << "locale " << locale << " is missing (locales-all)";
      continue;
    }
    const UnitListEntries e = FillUnitLists(d, 1, 0);
    EXPECT_EQ(e.left, expected);
    EXPECT_EQ(FindEntryPrefix(e.left, "inch"), 4);
    EXPECT_EQ(FindEntryPrefix(e.left, "INCH"), 4);
    EXPECT_EQ(FindEntryPrefix(e.left, "I"), 3);
    EXPECT_EQ(FindEntryPrefix(e.left, "ANG"), 0);
  }
}

// A name kept in the Windows-1252 bytes of an older file sorts where the
// text it shows does, among UTF-8 names, and keeps its own bytes in the list.
TEST(FillUnitLists, EightBitNamesSortByTheTextTheyShow) {
  ConversionData d;
  const std::string cafe1252 = "Caf\xE9";    // Café, é as one byte
  const std::string cafes = "Caf\xC3\xA9s";  // Cafés in UTF-8
  const std::string cafz = "Caf\xC3\xBA";    // Cafú in UTF-8
  d[8].conversions.push_back(MakeConversion(cafz, "Tex", 1, 0));
  d[8].conversions.push_back(MakeConversion(cafes, cafe1252, 1, 0));
  const UnitListEntries all = FillUnitLists(d, 8, 0);
  // By bytes 0xE9 would follow 0xC3 0xBA: "Café" after "Cafú".
  EXPECT_EQ(all.left, (std::vector<std::string>{cafe1252, cafes, cafz, "Tex"}));
}

TEST(FillUnitLists, SameListsAsTheLiteralRuleOnRandomTables) {
  // Names that differ in case only, share long beginnings, end where a tag
  // begins, carry bytes above 127, or look like the clock.
  const std::vector<std::string> names = {"a",
                                          "A",
                                          "ab",
                                          "aB",
                                          "Ab",
                                          "a b",
                                          "a (Dis)",
                                          "a  (Dis)",
                                          "A (dis)",
                                          "a!",
                                          "a~",
                                          "_a",
                                          "[a",
                                          "Metre",
                                          "metre",
                                          "Metres per Second",
                                          "METRES PER SECOND AND MORE",
                                          "\xC5ngstr\xF6m",
                                          "\xE5ngstr\xF6m",
                                          "<Current Time>",
                                          "<Current Time> 2",
                                          "<current time>",
                                          "abcdefghijklmnopqrstuvwxyz0123",
                                          "abcdefghijklmnopqrstuvwxyz0124",
                                          "ABCDEFGHIJKLMNOPQRSTUVWXYZ012",
                                          "Hub"};
  std::mt19937 random(20240611);
  auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random); };
  for (int round = 0; round < 200; ++round) {
    ConversionData d;
    for (Category g = 0; g < CATEGORY_COUNT; ++g) {
      const size_t records = pick(round < 100 ? 8 : 40);
      for (size_t i = 0; i < records; ++i) {
        d[g].conversions.push_back(
            MakeConversion(names[pick(names.size())], names[pick(names.size())], 2, 0));
      }
      const size_t units = pick(6);
      for (size_t i = 0; i < units; ++i) {
        AddUnit(d, g, names[pick(names.size())].c_str(), LevelMask(pick(16)));
      }
    }
    for (Category view = 0; view <= ALL_CATEGORIES; ++view) {
      for (int level = 0; level < 4; ++level) {
        const UnitListEntries expected = LiteralLists(d, view, level);
        const UnitListEntries e = FillUnitLists(d, view, level);
        ASSERT_EQ(e.left, expected.left)
            << "round " << round << " view " << view << " level " << level;
        ASSERT_EQ(e.right, expected.right)
            << "round " << round << " view " << view << " level " << level;
      }
    }
  }
  EXPECT_TRUE(FillUnitLists(SampleData(), 1, 4).left.empty());
  EXPECT_TRUE(FillUnitLists(SampleData(), 10, 0).left.empty());
}

// The entries kept per view: what the literal rule gives for the tables as
// they are now, through random changes of the tables, views and levels; made
// again only when a table the view shows has changed.
TEST(UnitListMemoryTest, KeepsEachViewsEntriesUntilItsTablesChange) {
  const std::vector<std::string> names = {"a",
                                          "A",
                                          "ab",
                                          "a b",
                                          "a (Dis)",
                                          "a  (Dis)",
                                          "Metre",
                                          "metre",
                                          "\xC5ngstr\xF6m",
                                          "<Current Time>",
                                          "Hub"};
  std::mt19937 random(2211);
  auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random); };
  auto record = [&] {
    return MakeConversion(names[pick(names.size())], names[pick(names.size())], 2, 0);
  };
  UnitListMemory memory;
  ConversionData d;
  for (Category g = 0; g < CATEGORY_COUNT; ++g) {
    for (int i = 0; i < 6; ++i) d[g].conversions.push_back(record());
  }
  int kept = 0;
  for (int step = 0; step < 3000; ++step) {
    const Category view = Category(pick(ALL_CATEGORIES + 1));
    const int level = int(pick(4));
    SCOPED_TRACE("step " + std::to_string(step));
    if (pick(3) == 0) {
      const Category g = Category(pick(CATEGORY_COUNT));
      switch (pick(5)) {
        case 0:
          d[g].conversions.push_back(record());
          break;
        case 1:
          if (!std::as_const(d)[g].conversions.empty()) d[g].conversions.pop_back();
          break;
        case 2:
          AddUnit(d, g, names[pick(names.size())].c_str(), LevelMask(pick(16)));
          break;
        case 3:
          if (!std::as_const(d)[g].units.empty()) d[g].units.front().levels ^= 1;
          break;
        default:
          d = ConversionData(d);  // the same records in another object
      }
    }
    const std::uint64_t before = memory.Generation(view);
    const EntryList& e = memory.Entries(d, view, level);
    ASSERT_EQ(e.Strings(), LiteralLists(d, view, level).left) << "view " << view;
    if (memory.Generation(view) == before) ++kept;
    // Asked again at once: the same entries, nothing made anew.
    const std::uint64_t generation = memory.Generation(view);
    EXPECT_NE(generation, 0u);
    memory.Entries(d, view, level);
    EXPECT_EQ(memory.Generation(view), generation);
  }
  EXPECT_GT(kept, 200);
  EXPECT_TRUE(memory.Entries(d, 10, 0).empty());
  EXPECT_TRUE(memory.Entries(d, 1, 4).empty());
}

TEST(UnitListMemoryTest, AChangeRemakesOnlyTheViewsThatShowIt) {
  ConversionData d = SampleData();
  UnitListMemory memory;
  for (Category view : {Category(1), WORLD_TIME, ALL_CATEGORIES}) memory.Entries(d, view, 0);
  const auto distance = memory.Generation(1);
  const auto worldTime = memory.Generation(WORLD_TIME);
  const auto all = memory.Generation(ALL_CATEGORIES);
  d[WORLD_TIME].conversions.push_back(MakeConversion("GMT", "Paris", 1, -60));
  for (Category view : {Category(1), WORLD_TIME, ALL_CATEGORIES}) memory.Entries(d, view, 0);
  EXPECT_EQ(memory.Generation(1), distance);
  EXPECT_NE(memory.Generation(WORLD_TIME), worldTime);
  EXPECT_NE(memory.Generation(ALL_CATEGORIES), all);
  // Another level is another list.
  memory.Entries(d, 1, 1);
  EXPECT_NE(memory.Generation(1), distance);
}

// The All Categories view after changes of one, a few or many categories at
// a time (the changed ones made again and merged with the others, or all
// made at once): what the literal rule gives, through random tables with
// names that differ only after their first 32 bytes, in case or in 8-bit
// bytes; changes that leave every name as it was keep the entries'
// generation, and others give a new one.
TEST(UnitListMemoryTest, TheAllCategoriesViewMergesTheCategoriesThatChanged) {
  const std::vector<std::string> names = {"a",
                                          "A",
                                          "a b",
                                          "a (Dis)",
                                          "metre",
                                          "Metre",
                                          "\xC5ngstr\xF6m",
                                          "\xE5ngstr\xF6m",
                                          "<Current Time>",
                                          "abcdefghijklmnopqrstuvwxyz0123",
                                          "abcdefghijklmnopqrstuvwxyz0124",
                                          "ABCDEFGHIJKLMNOPQRSTUVWXYZ012",
                                          "abcdefghijklmnopqrstuvwxyz01"};
  std::mt19937 random(2240);
  auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random); };
  auto record = [&] {
    return MakeConversion(names[pick(names.size())], names[pick(names.size())], 2, 0);
  };
  ConversionData d;
  for (Category g = 0; g < CATEGORY_COUNT; ++g) {
    for (int i = 0; i < 10; ++i) d[g].conversions.push_back(record());
  }
  UnitListMemory memory;
  int level = 0;
  memory.Entries(d, ALL_CATEGORIES, level);
  int merged = 0;
  for (int step = 0; step < 2000; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    const std::uint64_t before = memory.Generation(ALL_CATEGORIES);
    const std::vector<std::string> entriesBefore =
        memory.Entries(d, ALL_CATEGORIES, level).Strings();
    const size_t kind = pick(10);
    const size_t categories = kind < 6 ? 1 : kind < 8 ? 1 + pick(3) : 4 + pick(6);
    for (size_t k = 0; k < categories; ++k) {
      auto& records = d[Category(pick(CATEGORY_COUNT))].conversions;
      switch (pick(4)) {
        case 0:
          records.push_back(record());
          break;
        case 1:
          if (!records.empty()) records.erase(records.begin() + long(pick(records.size())));
          break;
        case 2:
          if (!records.empty()) records[pick(records.size())] = record();
          break;
        default:  // numbers only
          if (!records.empty()) records.front().rate += 1;
      }
    }
    if (pick(20) == 0) level = int(pick(4));
    const EntryList& e = memory.Entries(d, ALL_CATEGORIES, level);
    ASSERT_EQ(e.Strings(), LiteralLists(d, ALL_CATEGORIES, level).left);
    EXPECT_EQ(memory.Generation(ALL_CATEGORIES) == before, e.Strings() == entriesBefore);
    merged += categories <= 3;
  }
  EXPECT_GT(merged, 1000);
}

TEST(UnitListMemoryTest, TheEntriesMadeBeforeStayUntilTheNextOnesAreMade) {
  ConversionData d = SampleData();
  UnitListMemory memory;
  const std::vector<std::string> first = memory.Entries(d, ALL_CATEGORIES, 0).Strings();
  const auto g1 = memory.Generation(ALL_CATEGORIES);
  ASSERT_NE(memory.Made(ALL_CATEGORIES, g1), nullptr);
  d[1].conversions.push_back(MakeConversion("Yard", "Foot", 3, 0));
  memory.Entries(d, ALL_CATEGORIES, 0);
  const auto g2 = memory.Generation(ALL_CATEGORIES);
  ASSERT_NE(memory.Made(ALL_CATEGORIES, g1), nullptr);
  EXPECT_EQ(memory.Made(ALL_CATEGORIES, g1)->Strings(), first);
  EXPECT_EQ(memory.Made(ALL_CATEGORIES, g2), &memory.Entries(d, ALL_CATEGORIES, 0));
  d[1].conversions.pop_back();
  memory.Entries(d, ALL_CATEGORIES, 0);
  EXPECT_EQ(memory.Made(ALL_CATEGORIES, g1), nullptr);  // two makes ago
  EXPECT_NE(memory.Made(ALL_CATEGORIES, g2), nullptr);
  EXPECT_EQ(memory.Made(1, g2), nullptr);  // another view's
  EXPECT_EQ(memory.Made(ALL_CATEGORIES, 0), nullptr);
  EXPECT_EQ(memory.Made(10, g2), nullptr);
}

// A list after an edit, as the window makes it: the removed rows taken out,
// then each inserted row put in at its place in `after`.
std::vector<std::string> Applied(std::vector<std::string> list, const ListEdit& edit,
                                 const std::vector<std::string>& after) {
  EXPECT_TRUE(std::is_sorted(edit.removed.begin(), edit.removed.end()));
  EXPECT_TRUE(std::is_sorted(edit.inserted.begin(), edit.inserted.end()));
  EXPECT_EQ(std::adjacent_find(edit.removed.begin(), edit.removed.end()), edit.removed.end());
  for (size_t k = edit.removed.size(); k-- > 0;) {
    const int row = edit.removed[k];
    if (row < 0 || size_t(row) >= list.size()) return {"removed row out of the list"};
    list.erase(list.begin() + row);
  }
  for (int row : edit.inserted) {
    if (row < 0 || size_t(row) > list.size() || size_t(row) >= after.size()) {
      return {"inserted row out of the list"};
    }
    list.insert(list.begin() + row, after[size_t(row)]);
  }
  return list;
}

// Random changes of one category at a time, views and levels: the edit
// between two fills, applied to the lists of `reference` for the tables
// before, gives its lists for the tables after; so do lists of two
// levels. Returns how many edits changed anything.
int CheckEditsOnRandomTables(
    const std::vector<std::string>& names,
    const std::function<UnitListEntries(const ConversionData&, Category, int)>& reference) {
  std::mt19937 random(2207);
  auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random); };
  auto name = [&] { return names[pick(names.size())]; };
  ConversionData d;
  for (Category g = 0; g < CATEGORY_COUNT; ++g) {
    for (int i = 0; i < 8; ++i) d[g].conversions.push_back(MakeConversion(name(), name(), 2, 0));
  }
  int edited = 0;
  for (int step = 0; step < 3000; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    const Category view = Category(pick(ALL_CATEGORIES + 1));
    const int level = int(pick(4));
    const int levelBefore = pick(8) == 0 ? int(pick(4)) : level;
    const UnitListEntries listsBefore = reference(d, view, levelBefore);
    const EntryList before = LeftListEntries(d, view, levelBefore);
    const Category g = Category(pick(CATEGORY_COUNT));
    auto& records = d[g].conversions;
    switch (pick(6)) {
      case 0:
        records.push_back(MakeConversion(name(), name(), 2, 0));
        break;
      case 1:
        if (!records.empty()) records.erase(records.begin() + long(pick(records.size())));
        break;
      case 2:  // a rename, also of the letter case only
        if (!records.empty()) SetName(records[pick(records.size())].from, name());
        break;
      case 3:
        AddUnit(d, g, name().c_str(), LevelMask(pick(16)));
        break;
      case 4:  // table order of equal texts
        if (records.size() > 1) std::swap(records.front(), records.back());
        break;
      default:
        if (!records.empty()) records.front().rate += 1;
    }
    const UnitListEntries lists = reference(d, view, level);
    const UnitListsEdit edit = EditBetween(before, LeftListEntries(d, view, level), view);
    EXPECT_EQ(Applied(listsBefore.left, edit.left, lists.left), lists.left);
    EXPECT_EQ(Applied(listsBefore.right, edit.right, lists.right), lists.right);
    if (::testing::Test::HasFailure()) return edited;
    edited += !edit.left.Empty();
  }
  return edited;
}

TEST(EditBetweenTest, MakesTheListsOfTheLiteralRuleOnRandomTables) {
  EXPECT_GT(CheckEditsOnRandomTables(
                {"a", "A", "ab", "a b", "a (Dis)", "Metre", "metre", "METRE", "\xC5ngstr",
                 "\xE5ngstr", "<Current Time>", "<current time>", "Hub", "Zed", "zed"},
                LiteralLists),
            300);
}

// Names in both byte forms, ordered by the text they show (which the
// literal rule above does not know): the edit still makes the fill's lists.
TEST(EditBetweenTest, MakesTheFillsListsWithEightBitNames) {
  EXPECT_GT(CheckEditsOnRandomTables({"Caf\xE9", "Caf\xC3\xA9s", "Caf\xC3\xBA", "caf\xC3\xA9",
                                      "\xC5ngstr", "\xC3\x85ngstr", "\xC3\xA5ngstr", "Hub"},
                                     FillUnitLists),
            300);
}

TEST(EditBetweenTest, TouchesOnlyTheEntriesThatChange) {
  const ConversionData full = [] {
    ConversionData d;
    for (Category g = 0; g < CATEGORY_COUNT; ++g) {
      for (int i = 0; i < 50; ++i) {
        d[g].conversions.push_back(MakeConversion("Unit " + std::to_string(i), "Hub", 2, 0));
      }
    }
    d[WORLD_TIME].conversions.push_back(MakeConversion("<Current Time>", "Hub", 1, 0));
    return d;
  }();
  const EntryList before = LeftListEntries(full, ALL_CATEGORIES, 0);
  ConversionData numbers = full;
  numbers[1].conversions[3].rate = 7;
  EXPECT_TRUE(EditBetween(before, LeftListEntries(numbers, ALL_CATEGORIES, 0), ALL_CATEGORIES)
                  .left.Empty());
  ConversionData renamed = full;
  SetName(renamed[1].conversions[3].from, "Renamed");
  const UnitListsEdit edit =
      EditBetween(before, LeftListEntries(renamed, ALL_CATEGORIES, 0), ALL_CATEGORIES);
  const EntryList after = LeftListEntries(renamed, ALL_CATEGORIES, 0);
  ASSERT_EQ(edit.left.removed.size(), 1u);
  ASSERT_EQ(edit.left.inserted.size(), 1u);
  EXPECT_EQ(before[size_t(edit.left.removed[0])], "Unit 3 (Dis)");
  EXPECT_EQ(after[size_t(edit.left.inserted[0])], "Renamed (Dis)");
  // The right list has no clock entry: its rows come one earlier.
  EXPECT_EQ(edit.right.removed, std::vector<int>{edit.left.removed[0] - 1});
  EXPECT_EQ(edit.right.inserted, std::vector<int>{edit.left.inserted[0] - 1});
}

TEST(SelectPair, PreferredThenRememberedThenFirst) {
  // The right list of World Time is the left one without the clock.
  const EntryList left{"<Current Time>", "Berlin", "GMT", "GMT+1", "Tokyo"};
  struct Case {
    const char *pf, *pt, *rf, *rt;
    int left, right;
  } cases[] = {
      {"tokyo", "gmt", "Berlin", "Tokyo", 4, 1},  // preferred wins, case ignored
      {"", "", "gmt", "TOKYO", 2, 3},             // remembered
      {"", "", "GMT+", "GMT", 3, 1},              // prefix finds the longer name
      {"", "", "Yard", "Tokyo", 0, 0},            // one text matches nothing
      {"Tokyo", "", "Berlin", "GMT", 1, 1},       // one preferred text empty
      {"", "", "<Current", "<Current", 0, 0},     // no clock on the right
      {"", "", "", "", 0, 0},
  };
  for (const Case& c : cases) {
    PairSelection s = SelectPair(left, WORLD_TIME, c.pf, c.pt, c.rf, c.rt);
    EXPECT_EQ(s.left, c.left) << c.pf << "/" << c.rf;
    EXPECT_EQ(s.right, c.right) << c.pt << "/" << c.rt;
  }
  PairSelection clockOnly = SelectPair({"<Current Time>"}, WORLD_TIME, "", "", "a", "b");
  EXPECT_EQ(clockOnly.left, 0);
  EXPECT_EQ(clockOnly.right, -1);
  PairSelection none = SelectPair({}, 1, "", "", "a", "b");
  EXPECT_EQ(none.left, -1);
  EXPECT_EQ(none.right, -1);
}

TEST(Entries, CategoryAndName) {
  EXPECT_EQ(EntryCategory(ALL_CATEGORIES, "Metre (Dis)"), 1);
  EXPECT_EQ(EntryCategory(ALL_CATEGORIES, "Metre"), -1);
  EXPECT_EQ(EntryCategory(5, "Metre (Dis)"), 5);
  EXPECT_EQ(EntryUnitName(ALL_CATEGORIES, "Metre (Dis)"), "Metre");
  EXPECT_EQ(EntryUnitName(1, "Metre (Dis)"), "Metre (Dis)");
  EXPECT_TRUE(ClockTickApplies(WORLD_TIME, "<Current Time>"));
  EXPECT_TRUE(ClockTickApplies(ALL_CATEGORIES, "<Current Time> (Wor)"));
  EXPECT_FALSE(ClockTickApplies(1, "<Current Time>"));
  EXPECT_FALSE(ClockTickApplies(WORLD_TIME, "GMT"));
}

TEST(UnitChange, SourceSide) {
  struct Case {
    bool leftChanged, changeSelected;
    const char* left;
    bool sourceLeft;
  } cases[] = {
      {true, true, "Foot", false},
      {true, false, "Foot", true},
      {false, true, "Foot", true},
      {false, false, "Foot", false},
      {true, false, "<Current Time>", false},
      {false, false, "<Current Time> (Wor)", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UnitChangeSourceIsLeft(c.leftChanged, c.changeSelected, c.left), c.sourceLeft)
        << c.leftChanged << c.changeSelected << c.left;
  }
}

TEST(ViewMemory, RoundTripAndLevelRule) {
  test::TempFolder dir;
  ProfileStore ini(dir / "TOLVAN.INI");
  EXPECT_EQ(ReadViewMemory(ini, 1, 3).userLevel, 3);  // missing: the level stays
  WriteViewMemory(ini, 6, ViewMemory{"Acre", "Hectare", 2});
  EXPECT_EQ(ini.ReadText("Area & Volume", "From", "", 30), "Acre");
  ViewMemory m = ReadViewMemory(ini, 6, 3);
  EXPECT_EQ(m.from, "Acre");
  EXPECT_EQ(m.to, "Hectare");
  EXPECT_EQ(m.userLevel, 2);
  ini.WriteInt("Area & Volume", "UserLevel", 7);
  EXPECT_EQ(ReadViewMemory(ini, 6, 3).userLevel, 0);
  ini.WriteText("Distance", "From", std::string(40, 'x'));
  EXPECT_EQ(ReadViewMemory(ini, 1, 3).from.size(), 29u);
}

TEST(DisplaySettingsTest, DefaultsAndClamp) {
  test::TempFolder dir;
  ProfileStore ini(dir / "TOLVAN.INI");
  DisplaySettings d = ReadDisplaySettings(ini);
  EXPECT_EQ(d.currencyDecimals, 2);
  EXPECT_EQ(d.generalDecimals, 10);
  EXPECT_EQ(d.generalZeroCut, 1);
  EXPECT_EQ(d.commas, 1);
  ini.WriteInt("Tolvan", "CurrencyDec", 25);
  ini.WriteInt("Tolvan", "GeneralDec", -3);
  d = ReadDisplaySettings(ini);
  EXPECT_EQ(d.currencyDecimals, 17);
  EXPECT_EQ(d.generalDecimals, 0);
}

}  // namespace
}  // namespace tolvan
