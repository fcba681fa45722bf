// SPDX-License-Identifier: GPL-3.0-or-later
// The recently used conversions at the end of the File menu.
#include <QAccessible>

#include "tests/support/window_fixture.h"

namespace tolvan {
namespace {

class RecentTest : public WindowTest {
 protected:
  // The texts of the File menu's last five items.
  std::vector<std::string> MenuTexts() {
    QMenu* file = MenuBarPopup(*Window()->menuBar(), 0);
    std::vector<std::string> out;
    const QList<QAction*> actions = file->actions();
    for (qsizetype i = actions.size() - 5; i < actions.size(); ++i) {
      out.push_back(ToStdString(actions[i]->text()));
    }
    return out;
  }
  void StoreEntry(int n, const char* from, const char* to, int view, int level) {
    ProfileStore ini = Ini();
    ini.WriteText("MostRecentlyUsed", "From" + std::to_string(n), from);
    ini.WriteText("MostRecentlyUsed", "To" + std::to_string(n), to);
    ini.WriteInt("MostRecentlyUsed", "Cat" + std::to_string(n), view + 1);
    ini.WriteInt("MostRecentlyUsed", "Use" + std::to_string(n), level + 1);
  }
};

TEST_F(RecentTest, EmptySettingsGiveFiveNumberedItemsAtTheEndOfFile) {
  SetView(1, "Paris", "Berlin");  // no such units: the first entries, no conversion reported
  ASSERT_TRUE(Start());
  QMenu* file = MenuBarPopup(*Window()->menuBar(), 0);
  const QList<QAction*> actions = file->actions();
  ASSERT_GE(actions.size(), 6);
  EXPECT_TRUE(actions[actions.size() - 6]->isSeparator());
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(actions[actions.size() - 5 + i]->data().toInt(), cmd::RECENT_FIRST + i);
  }
  // An empty entry changes nothing.
  const std::vector<std::string> before = MenuTexts();
  Window()->Command(cmd::RECENT_FIRST + 4);
  EXPECT_EQ(State().currentCategory, 1);
  EXPECT_EQ(MenuTexts(), before);
  EXPECT_EQ(MenuTexts().back(), "&5");
}

TEST_F(RecentTest, ConversionsFillTheMenuAndAChosenEntryComesBack) {
  SetView(1, "Kilometre", "Metre");
  ASSERT_TRUE(Start());
  // Both sides were set to 0 as if typed, the right one last.
  EXPECT_EQ(MenuTexts(),
            (std::vector<std::string>{"&1 Metre - Kilometre", "&2", "&3", "&4", "&5"}));
  ClickUnit(C().rightUnits, "Inch");
  Type(C().leftValue, "2");                    // the same pair again: no new entry
  Window()->Command(cmd::CATEGORY_FIRST + 5);  // Weight: Gram and Gram, nothing converted
  EXPECT_EQ(MenuTexts(), (std::vector<std::string>{"&1 Kilometre - Inch", "&2 Metre - Kilometre",
                                                   "&3", "&4", "&5"}));
  Window()->Command(cmd::RECENT_FIRST + 1);
  EXPECT_EQ(State().currentCategory, 1);
  EXPECT_EQ(LeftUnit(), "Metre");
  EXPECT_EQ(RightUnit(), "Kilometre");
  EXPECT_TRUE(FindMenuAction(*Window()->menuBar(), cmd::CATEGORY_FIRST + 1)->isChecked());
  Type(C().leftValue, "1");
  EXPECT_EQ(RightText(), "0.001");
  EXPECT_EQ(MenuTexts()[0], "&1 Metre - Kilometre");
  EXPECT_EQ(MenuTexts()[1], "&2 Kilometre - Inch");
  // Saved at close, read at the next start.
  Restart();
  EXPECT_EQ(Ini().ReadText("MostRecentlyUsed", "From2", "", 35), "Kilometre");
  EXPECT_EQ(Ini().ReadText("MostRecentlyUsed", "To2", "", 35), "Inch");
  EXPECT_EQ(MenuTexts()[1], "&2 Kilometre - Inch");
}

TEST_F(RecentTest, ChoosingAnEntryKeepsEveryOtherEntry) {
  SetView(5, "Kilogram", "Gram");
  StoreEntry(1, "Foot", "Inch", 1, 0);
  StoreEntry(2, "Mile", "Foot", 1, 1);
  StoreEntry(3, "Metre", "Centimetre", 1, 0);
  StoreEntry(4, "Hour", "Minute", 2, 0);
  StoreEntry(5, "Litre", "Millilitre", 6, 0);
  ASSERT_TRUE(Start());
  ASSERT_EQ(MenuTexts(),
            (std::vector<std::string>{"&1 Gram - Kilogram", "&2 Foot - Inch", "&3 Mile - Foot",
                                      "&4 Metre - Centimetre", "&5 Hour - Minute"}));
  Window()->Command(cmd::RECENT_FIRST + 2);
  EXPECT_EQ(State().currentCategory, 1);
  EXPECT_EQ(State().currentLevel, 1);  // Mile is at Level 2
  EXPECT_EQ(LeftUnit(), "Mile");
  EXPECT_EQ(RightUnit(), "Foot");
  // The restored pair is converted both ways (the right side last), which
  // stores it the way it was last converted; the others keep their order.
  EXPECT_EQ(MenuTexts(),
            (std::vector<std::string>{"&1 Foot - Mile", "&2 Gram - Kilogram", "&3 Foot - Inch",
                                      "&4 Metre - Centimetre", "&5 Hour - Minute"}));
}

TEST_F(RecentTest, EntryOfTheAllCategoriesView) {
  SetView(ALL_CATEGORIES, "Metre (Dis)", "Foot (Dis)");
  ASSERT_TRUE(Start());
  ASSERT_EQ(MenuTexts()[0], "&1 Foot (Dis) - Metre (Dis)");
  Window()->Command(cmd::CATEGORY_FIRST + 5);
  ASSERT_EQ(State().currentCategory, 5);
  Window()->Command(cmd::RECENT_FIRST);
  EXPECT_EQ(State().currentCategory, ALL_CATEGORIES);
  EXPECT_EQ(LeftUnit(), "Foot (Dis)");
  EXPECT_EQ(RightUnit(), "Metre (Dis)");
  EXPECT_TRUE(FindMenuAction(*Window()->menuBar(), cmd::CATEGORY_ALL)->isChecked());
  Type(C().leftValue, "10");
  EXPECT_EQ(RightText(), "3.048");
  EXPECT_EQ(MenuTexts()[0], "&1 Foot (Dis) - Metre (Dis)");
  Restart();
  EXPECT_EQ(Ini().ReadInt("MostRecentlyUsed", "Cat1", 0), 10);
}

TEST_F(RecentTest, AnAmpersandOfAUnitNameShowsAsItIs) {
  ConversionData data = SampleConversionData();
  data[8].conversions.push_back(MakeConversion("Salt & Pepper", "Pinch", 12, 0));
  ASSERT_TRUE(WriteData(data));
  SetView(8, "Salt & Pepper", "Pinch");
  ASSERT_TRUE(Start());
  QAction* item = FindMenuAction(*Window()->menuBar(), cmd::RECENT_FIRST);
  EXPECT_EQ(ToStdString(item->text()), "&1 Pinch - Salt && Pepper");
  // What the menu shows and a reader says: the mnemonic "1", one "&".
  EXPECT_EQ(ToStdString(item->iconText()), "1 Pinch - Salt & Pepper");
  QMenu* file = MenuBarPopup(*Window()->menuBar(), 0);
  QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(file);
  ASSERT_NE(menu, nullptr);
  bool found = false;
  for (int i = 0; i < menu->childCount(); ++i) {
    QAccessibleInterface* child = menu->child(i);
    if (child && child->text(QAccessible::Name) == "1 Pinch - Salt & Pepper") found = true;
  }
  EXPECT_TRUE(found);
}

}  // namespace
}  // namespace tolvan
