// SPDX-License-Identifier: GPL-3.0-or-later
// The recently used conversions: matching, moving, loading and saving.
#include "core/window/recent_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings/profile_store.h"
#include "tests/support/test_support.h"

namespace tolvan {
namespace {

// "from>to@view" of every entry, "-" for an empty one.
std::vector<std::string> Pairs(const RecentList& list) {
  std::vector<std::string> out;
  for (int i = 0; i < RecentList::COUNT; ++i) {
    const RecentConversion& e = list.At(i);
    out.push_back(e.from.empty() ? "-" : e.from + ">" + e.to + "@" + std::to_string(e.view));
  }
  return out;
}

using Texts = std::vector<std::string>;

TEST(RecentList, AddMatchesMovesAndDrops) {
  RecentList list;
  EXPECT_EQ(Pairs(list), (Texts{"-", "-", "-", "-", "-"}));
  list.Add("A", "B", 0, 1);
  list.Add("C", "D", 0, 1);
  list.Add("A", "B", 2, 1);  // the same pair moves to the top with its new level
  EXPECT_EQ(Pairs(list), (Texts{"A>B@1", "C>D@1", "-", "-", "-"}));
  EXPECT_EQ(list.At(0).level, 2);
  list.Add("D", "C", 0, 1);  // the reverse pair in the same view replaces it
  EXPECT_EQ(Pairs(list), (Texts{"D>C@1", "A>B@1", "-", "-", "-"}));
  list.Add("B", "A", 0, 2);  // the reverse pair in another view is new
  EXPECT_EQ(Pairs(list), (Texts{"B>A@2", "D>C@1", "A>B@1", "-", "-"}));
  list.Add("A", "B", 0, 5);  // the same direction matches whatever the view
  EXPECT_EQ(Pairs(list), (Texts{"A>B@5", "B>A@2", "D>C@1", "-", "-"}));
  list.Add("E", "F", 0, 1);
  list.Add("G", "H", 0, 1);
  list.Add("I", "J", 0, 1);  // the sixth distinct pair drops the oldest
  EXPECT_EQ(Pairs(list), (Texts{"I>J@1", "G>H@1", "E>F@1", "A>B@5", "B>A@2"}));
}

TEST(RecentList, MoveToTop) {
  RecentList list;
  for (const char* p : {"E", "D", "C", "B", "A"}) list.Add(p, "x", 0, 1);
  list.MoveToTop(2);  // the third entry becomes the first, the fourth and fifth stay
  EXPECT_EQ(Pairs(list), (Texts{"C>x@1", "A>x@1", "B>x@1", "D>x@1", "E>x@1"}));
  list.MoveToTop(0);
  list.MoveToTop(7);
  EXPECT_EQ(Pairs(list), (Texts{"C>x@1", "A>x@1", "B>x@1", "D>x@1", "E>x@1"}));
}

TEST(RecentList, LoadAppliesTheRangeRulesAndSaveWritesAllFive) {
  test::TempFolder dir;
  ProfileStore ini(dir / "TOLVAN.INI");
  ini.WriteText("MostRecentlyUsed", "From1", "Metre (Dis)");
  ini.WriteText("MostRecentlyUsed", "To1", "Foot (Dis)");
  ini.WriteInt("MostRecentlyUsed", "Cat1", 10);
  ini.WriteInt("MostRecentlyUsed", "Use1", 4);
  ini.WriteText("MostRecentlyUsed", "From2", std::string(50, 'x'));
  ini.WriteText("MostRecentlyUsed", "To2", "y");
  ini.WriteInt("MostRecentlyUsed", "Cat2", 11);
  ini.WriteInt("MostRecentlyUsed", "Use2", 0);
  RecentList list;
  list.Load(ini);
  EXPECT_EQ(list.At(0).from, "Metre (Dis)");
  EXPECT_EQ(list.At(0).view, 9);
  EXPECT_EQ(list.At(0).level, 3);
  EXPECT_EQ(list.At(1).from, std::string(34, 'x'));  // at most 34 characters
  EXPECT_EQ(list.At(1).view, 0);                     // Cat 11: Currency & Commodities
  EXPECT_EQ(list.At(1).level, 0);
  EXPECT_TRUE(list.At(2).from.empty());
  EXPECT_EQ(list.At(2).view, 0);  // missing Cat and Use read as 1

  list.Add("Gram", "Ounce", 1, 5);
  ASSERT_TRUE(list.Save(ini));
  EXPECT_EQ(ini.ReadText("MostRecentlyUsed", "From1", "?", 35), "Gram");
  EXPECT_EQ(ini.ReadInt("MostRecentlyUsed", "Cat1", 0), 6);
  EXPECT_EQ(ini.ReadInt("MostRecentlyUsed", "Use1", 0), 2);
  EXPECT_EQ(ini.ReadText("MostRecentlyUsed", "From2", "?", 35), "Metre (Dis)");
  EXPECT_EQ(ini.ReadInt("MostRecentlyUsed", "Cat2", 0), 10);
  EXPECT_EQ(ini.ReadText("MostRecentlyUsed", "From5", "?", 35), "");  // empty entries too
  EXPECT_EQ(ini.ReadInt("MostRecentlyUsed", "Use5", 0), 1);
  RecentList again;
  again.Load(ini);
  EXPECT_EQ(Pairs(again), Pairs(list));
}

TEST(RecentList, MenuTexts) {
  RecentList list;
  EXPECT_EQ(list.MenuText(0), "&1");
  EXPECT_EQ(list.MenuText(4), "&5");
  list.Add("Pound Sterling", "Penny (old)", 0, 0);
  list.Add("Salt & Pepper (Mis)", "R&D (Mis)", 0, 9);
  EXPECT_EQ(list.MenuText(0), "&1 Salt && Pepper (Mis) - R&&D (Mis)");
  EXPECT_EQ(list.MenuText(1), "&2 Pound Sterling - Penny (old)");
}

}  // namespace
}  // namespace tolvan
