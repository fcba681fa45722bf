// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing the view, the level and the units; Tab; per-view memory.
#include <QAccessible>
#include <QHelpEvent>
#include <QToolTip>

#include "tests/support/window_fixture.h"

namespace tolvan {
namespace {

class SelectionTest : public WindowTest {
 protected:
  void ClickStrip(int x, int y) { QTest::mouseClick(C().client, Qt::LeftButton, {}, QPoint(x, y)); }
};

TEST_F(SelectionTest, PicturesChooseCategoryAndLevelInsideTheirEdges) {
  ASSERT_TRUE(Start());
  const int top = State().stripTop;
  struct Case {
    int x, y;
    Category category;
    int level;
  } cases[] = {
      {31, top + 1, 1, 0},    // ruler
      {6, top + 5, 1, 0},     // left edge of the strip: nothing
      {200, top, 1, 0},       // top edge: nothing
      {200, top + 22, 1, 0},  // bottom edge: nothing
      {245, top + 21, 9, 0},  // umbrella, last pixel
      {246, top + 5, 9, 0},   // right edge: nothing
      {253, top + 5, 9, 0},   // Level 1 (already)
      {300, top + 5, 9, 2},   // Level 3
      {347, top + 5, 9, 3},   // Level 4, last pixel
      {348, top + 5, 9, 3},   // right edge: nothing
      {80, top + 10, 3, 3},   // globe
  };
  for (const Case& c : cases) {
    ClickStrip(c.x, c.y);
    EXPECT_EQ(State().currentCategory, c.category) << c.x << "," << c.y;
    EXPECT_EQ(State().currentLevel, c.level) << c.x << "," << c.y;
  }
  EXPECT_EQ(QApplication::focusWidget(), nullptr);  // a picture click takes the focus away
  EXPECT_EQ(State().helpContext, 64);
  EXPECT_TRUE(FindMenuAction(*Window()->menuBar(), cmd::CATEGORY_FIRST + 3)->isChecked());
  EXPECT_FALSE(FindMenuAction(*Window()->menuBar(), cmd::CATEGORY_FIRST + 9)->isChecked());
}

TEST_F(SelectionTest, CalculatorPictureTogglesInsideItsEdges) {
  ASSERT_TRUE(Start());
  const int top = State().stripTop;
  struct Case {
    int x, y;
    bool shown;
  } cases[] = {
      {354, top + 5, false},   // left edge: nothing
      {355, top + 5, true},    // first pixel inside
      {369, top + 21, false},  // last pixel inside
      {370, top + 5, false},   // right edge: nothing
      {360, top, false},       // top edge: nothing
  };
  for (const Case& c : cases) {
    ClickStrip(c.x, c.y);
    EXPECT_EQ(State().calculatorShown, c.shown) << c.x << "," << c.y;
  }
}

TEST_F(SelectionTest, CtrlAndAltDigitsChooseCategoryAndLevel) {
  ASSERT_TRUE(Start());
  FocusAndSelectAll(C().leftValue);
  const std::string before = LeftText();
  QTest::keyClick(C().leftValue, Qt::Key_2, Qt::ControlModifier);
  EXPECT_EQ(State().currentCategory, 1);
  QTest::keyClick(C().leftValue, Qt::Key_2, Qt::AltModifier);
  EXPECT_EQ(State().currentLevel, 1);
  EXPECT_TRUE(FindMenuAction(*Window()->menuBar(), cmd::LEVEL_FIRST + 1)->isChecked());
  // Mile is at Level 2 only.
  auto left = Entries(*C().leftUnits);
  EXPECT_NE(std::find(left.begin(), left.end(), "Mile"), left.end());
  QTest::keyClick(C().leftValue, Qt::Key_0, Qt::ControlModifier);
  EXPECT_EQ(State().currentCategory, ALL_CATEGORIES);
  QTest::keyClick(C().leftValue, Qt::Key_5, Qt::AltModifier);  // no such accelerator
  EXPECT_EQ(State().currentLevel, 1);
}

TEST_F(SelectionTest, AllCategoriesTagsAndTheClockOnTheLeftOnly) {
  SetView(ALL_CATEGORIES, "", "");
  ASSERT_TRUE(Start());
  auto left = Entries(*C().leftUnits);
  auto right = Entries(*C().rightUnits);
  EXPECT_EQ(left.front(), "<Current Time> (Wor)");
  EXPECT_NE(std::find(left.begin(), left.end(), "Metre (Dis)"), left.end());
  EXPECT_EQ(std::find(right.begin(), right.end(), "<Current Time> (Wor)"), right.end());
  EXPECT_EQ(left.size(), right.size() + 1);
  // Units of two categories have no chain: None, and nothing is remembered.
  ClickUnit(C().leftUnits, "Metre (Dis)");
  ClickUnit(C().rightUnits, "Gram (Wei)");
  EXPECT_EQ(RightText(), "None");
  EXPECT_EQ(Ini().ReadText("All Categories", "To", "", 30), "");
  ClickUnit(C().rightUnits, "Centimetre (Dis)");
  EXPECT_EQ(Ini().ReadText("All Categories", "To", "", 30), "Centimetre (Dis)");
  Type(C().leftValue, "2");
  EXPECT_EQ(RightText(), "200");
}

TEST_F(SelectionTest, UnitChangeWithChangeSelectedUnitOnAndOff) {
  struct Case {
    int change;
    bool leftList;
    const char* unit;
    const char *left, *right;
  } cases[] = {
      // On: the changed side gets a new value in its new unit.
      {1, false, "Centimetre", "3", "300,000"},
      {1, true, "Metre", "3,000", "3,000"},
      // Off: the changed side keeps its number, the other is recomputed.
      {0, false, "Centimetre", "0.03", "3,000"},
      {0, true, "Metre", "3", "3"},
  };
  for (const Case& c : cases) {
    SetView(1, "Kilometre", "Metre");
    Ini().WriteInt("Tolvan", "ChangeSelectedUnit", c.change);
    ASSERT_TRUE(Start());
    Type(C().leftValue, "3");
    ASSERT_EQ(RightText(), "3,000");
    ClickUnit(c.leftList ? C().leftUnits : C().rightUnits, c.unit);
    EXPECT_EQ(LeftText(), c.left) << c.change << " " << c.unit;
    EXPECT_EQ(RightText(), c.right) << c.change << " " << c.unit;
    EXPECT_EQ(State().lastListChanged, c.leftList ? 1 : 0);
    session.reset();
  }
}

TEST_F(SelectionTest, TabAndShiftTabOrder) {
  ASSERT_TRUE(Start());
  QWidget* le = C().leftValue;
  QWidget* re = C().rightValue;
  QWidget* ll = C().leftUnits;
  QWidget* rl = C().rightUnits;
  struct Case {
    QWidget* from;
    bool shift;
    QWidget* to;
  } cases[] = {
      {le, false, re}, {re, false, ll}, {ll, false, rl}, {rl, false, le},
      {le, true, rl},  {re, true, le},  {ll, true, re},  {rl, true, ll},
  };
  for (const Case& c : cases) {
    c.from->setFocus();
    QTest::keyClick(c.from, Qt::Key_Tab, c.shift ? Qt::ShiftModifier : Qt::NoModifier);
    EXPECT_EQ(QApplication::focusWidget(), c.to);
  }
  Window()->Command(cmd::CALCULATOR);  // a key holds the focus only while it shows
  QWidget* key7 = Window()->CalculatorKey(1017);
  key7->setFocus();
  QTest::keyClick(key7, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), le);
  key7->setFocus();
  QTest::keyClick(key7, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), rl);
}

TEST_F(SelectionTest, EachViewRemembersItsPairAndLevelAcrossRestarts) {
  SetView(1, "Kilometre", "Metre");
  ASSERT_TRUE(Start());
  ClickUnit(C().rightUnits, "Inch");
  Window()->Command(cmd::LEVEL_FIRST + 1);     // Level 2 for Distance
  Window()->Command(cmd::CATEGORY_FIRST + 5);  // Weight, first visit: keeps Level 2
  EXPECT_EQ(State().currentLevel, 1);
  Window()->Command(cmd::LEVEL_FIRST);
  ClickUnit(C().leftUnits, "Pound");
  ClickUnit(C().rightUnits, "Gram");
  Window()->Command(cmd::CATEGORY_FIRST + 1);  // back to Distance: its level returns
  EXPECT_EQ(State().currentLevel, 1);
  EXPECT_EQ(LeftUnit(), "Kilometre");
  EXPECT_EQ(RightUnit(), "Inch");
  Restart();
  EXPECT_EQ(State().currentCategory, 1);
  EXPECT_EQ(LeftUnit(), "Kilometre");
  EXPECT_EQ(RightUnit(), "Inch");
  Window()->Command(cmd::CATEGORY_FIRST + 5);
  EXPECT_EQ(State().currentLevel, 0);
  EXPECT_EQ(LeftUnit(), "Pound");
  EXPECT_EQ(RightUnit(), "Gram");
}

TEST_F(SelectionTest, RememberedPrefixAndUnavailableLevel) {
  SetView(1, "METRE", "k");
  Ini().WriteInt("UserLevels", "Level3", 0);
  ASSERT_TRUE(Start());
  EXPECT_EQ(LeftUnit(), "Metre");
  EXPECT_EQ(RightUnit(), "Kilometre");
  Window()->Command(cmd::LEVEL_FIRST + 2);  // Level 3 is not available
  EXPECT_EQ(State().currentLevel, 0);
  // A remembered text that matches nothing selects the first entries.
  SetView(2, "Fortnight", "Hour");
  Window()->Command(cmd::CATEGORY_FIRST + 2);
  EXPECT_EQ(LeftUnit(), "Day");
  EXPECT_EQ(RightUnit(), "Day");
}

}  // namespace
}  // namespace tolvan

namespace tolvan {
namespace {

TEST_F(SelectionTest, RecentConversionOfAnotherView) {
  SetView(1, "Kilometre", "Metre");
  ASSERT_TRUE(Start());
  Window()->Selection().SelectRecentConversion({"Pound", "Gram", 1, 5});
  EXPECT_EQ(State().currentCategory, 5);
  EXPECT_EQ(State().currentLevel, 1);  // Weight has no remembered level: the entry's
  EXPECT_EQ(LeftUnit(), "Pound");
  EXPECT_EQ(RightUnit(), "Gram");
  Type(C().leftValue, "1");
  EXPECT_EQ(RightText(), "453.59237");
  // Choosing the same view again changes nothing; the previous one refills.
  Window()->Command(cmd::CATEGORY_FIRST + 5);
  EXPECT_EQ(LeftUnit(), "Pound");
  Window()->Command(cmd::CATEGORY_FIRST + 1);
  EXPECT_EQ(LeftUnit(), "Kilometre");
}

}  // namespace
}  // namespace tolvan

namespace tolvan {
namespace {

// A level change keeps both values while both units stay; when the refill
// selects other units the right side is converted again from the left value,
// so both sides agree with the units beside them.
TEST_F(SelectionTest, LevelChangeThatChangesAUnitConvertsAgain) {
  ConversionData data = SampleConversionData();
  data[1].conversions.push_back(MakeConversion("Nautical mile", "Kilometre", 1.852L, 0));
  AddSampleUnit(data, 1, "Nautical mile", 2);  // Level 2 only
  ASSERT_TRUE(WriteData(data));
  struct Case {
    const char *from, *to;
    const char* typed;  // on the left
    const char *leftUnit, *rightUnit, *left, *right;
  } cases[] = {
      {"Nautical mile", "Kilometre", "2", "Centimetre", "Centimetre", "2", "2"},
      {"Kilometre", "Metre", "3", "Kilometre", "Metre", "3", "3,000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    SetView(1, c.from, c.to);
    Ini().WriteInt("Tolvan", "UserLevel", 2);
    ASSERT_TRUE(Start());
    ASSERT_EQ(LeftUnit(), c.from);
    Type(C().leftValue, c.typed);
    QTest::keyClick(C().leftValue, Qt::Key_1, Qt::AltModifier);
    ASSERT_EQ(State().currentLevel, 0);
    EXPECT_EQ(LeftUnit(), c.leftUnit);
    EXPECT_EQ(RightUnit(), c.rightUnit);
    EXPECT_EQ(LeftText(), c.left);
    EXPECT_EQ(RightText(), c.right);
    session.reset();
  }
}

}  // namespace
}  // namespace tolvan

namespace tolvan {
namespace {

// The tooltip a list shows for the entry under the pointer: visible or not,
// and its text.
struct ToolTipShown {
  bool visible;
  std::string text;
};
ToolTipShown HoverEntry(ListBox* list, const std::string& entry) {
  auto items = list->findItems(ToQString(entry), Qt::MatchExactly);
  if (items.size() != 1) return {false, "no entry " + entry};
  list->scrollToItem(items[0]);
  const QPoint at = list->visualItemRect(items[0]).center();
  QHelpEvent help(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
  QApplication::sendEvent(list->viewport(), &help);
  return {QToolTip::isVisible(), ToStdString(QToolTip::text())};
}

TEST_F(SelectionTest, ACutEntryShowsWholeAsATooltipAndToAssistiveTechnology) {
  const std::string name = "Astronomical Unit (IAU 2012)";
  ConversionData data = SampleConversionData();
  data[1].conversions.push_back(MakeConversion(name.c_str(), "Metre", 149597870700.0L, 0));
  ASSERT_TRUE(WriteData(data));
  SetView(ALL_CATEGORIES, "Metre (Dis)", "Metre (Dis)");
  ASSERT_TRUE(Start());
  const std::string entry = name + " (Dis)";
  ListBox* list = C().leftUnits;
  ASSERT_GT(list->fontMetrics().horizontalAdvance(ToQString(entry)), list->viewport()->width());
  ASSERT_FALSE(QToolTip::isVisible());
  // An entry that fits has no tooltip.
  ToolTipShown shown = HoverEntry(list, "Metre (Dis)");
  EXPECT_FALSE(shown.visible) << shown.text;
  for (ListBox* l : {C().leftUnits, C().rightUnits}) {
    shown = HoverEntry(l, entry);
    EXPECT_TRUE(shown.visible);
    EXPECT_EQ(shown.text, entry);
  }
  QToolTip::hideText();
  // A screen reader reads every entry whole.
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(list);
  ASSERT_NE(iface, nullptr);
  ASSERT_NE(iface->tableInterface(), nullptr);
  const int row = list->row(list->findItems(ToQString(entry), Qt::MatchExactly)[0]);
  QAccessibleInterface* cell = iface->tableInterface()->cellAt(row, 0);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(ToStdString(cell->text(QAccessible::Name)), entry);
}

}  // namespace
}  // namespace tolvan
