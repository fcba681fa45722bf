// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing the view, the level and the units; Tab; per-view memory.
#include <QAccessible>
#include <QHelpEvent>
#include <QScrollBar>
#include <QToolTip>
#include <array>
#include <random>

#include "core/data/table_ops.h"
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

// What a unit list shows and holds, as the user and the window see it.
struct ShownList {
  std::vector<std::string> bytes;
  std::vector<QString> texts;
  int selected = -1, current = -1, scroll = -1, scrollEnd = -1;
  QImage pixels;
  bool operator==(const ShownList&) const = default;
};

void PrintTo(const ShownList& s, std::ostream* os) {
  *os << s.bytes.size() << " entries, selected " << s.selected << ", current " << s.current
      << ", scrolled to " << s.scroll << " of " << s.scrollEnd << ":";
  for (const std::string& b : s.bytes) *os << " " << b;
}

ShownList Shown(ListBox& list) {
  ShownList s;
  for (int r = 0; r < list.Count(); ++r) {
    s.bytes.push_back(list.BytesAt(r));
    s.texts.push_back(list.TextAt(r));
  }
  s.selected = list.CurrentRow();
  s.current = list.currentRow();
  s.scroll = list.verticalScrollBar()->value();
  s.scrollEnd = list.verticalScrollBar()->maximum();
  s.pixels = list.grab().toImage();
  return s;
}

// A fill of the view the lists show already takes out and puts in only the
// entries that differ; what it gives is what emptying and filling the lists
// gives. A second window on the same data and settings goes through the
// same steps, its lists each time holding an entry it did not put there, so
// that it fills them anew as every fill did before: random tables; changes
// through the wizard's command of one category (a rename, a new or a removed
// record, a unit's levels, numbers) or of every table; scrolling, clicks,
// typing, views and levels. After each step both show the same entries and
// bytes, selection, current entry, scroll position, values and pixels.
TEST_F(SelectionTest, AFillInPlaceShowsWhatARefillShows) {
  const std::vector<std::string> names = {
      "a",    "A",    "ab",     "a b",     "Metre",        "metre",          "Foot",
      "foot", "Hub",  "Zed",    "Caf\xE9", "Caf\xC3\xA9s", "<Current Time>", "Yard",
      "Inch", "Mile", "Furlong"};
  std::mt19937 random(2231);
  auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random); };
  auto name = [&] { return names[pick(names.size())] + " " + std::to_string(pick(12)); };
  auto record = [&] { return MakeConversion(name(), pick(3) == 0 ? "Hub" : name(), 2, 0); };
  auto tables = [&] {
    ConversionData d;
    for (Category g = 0; g < CATEGORY_COUNT; ++g) {
      for (size_t i = 0, n = 5 + pick(30); i < n; ++i) d[g].conversions.push_back(record());
      for (size_t i = 0, n = pick(4); i < n; ++i) {
        AddSampleUnit(d, g, name().c_str(), LevelMask(pick(16)));
      }
    }
    return d;
  };
  const ConversionData start = tables();
  ProgramPlace refilled;
  for (ProgramPlace* place : {static_cast<ProgramPlace*>(this), &refilled}) {
    ASSERT_TRUE(place->WriteData(start));
    ProfileStore ini = place->Ini();
    ini.WriteInt("Tolvan", "Calculator", 0);
    ini.WriteInt("Tolvan", "SetTimeZone", 0);
    ini.WriteInt("Tolvan", "Category", ALL_CATEGORIES + 1);
  }
  std::function<void(ConversionData&)> change;
  ScriptedFeatures mine, theirs;
  mine.wizard = [&](WizardAction) { change(session->Data()); };
  theirs.wizard = [&](WizardAction) { change(refilled.session->Data()); };
  ASSERT_TRUE(Start(mine.All()));
  ASSERT_TRUE(refilled.StartSession(theirs.All()));
  refilled.session->Show();
  MainWindow* other = refilled.Window();
  // The same step in both windows, each looked at while it is the active
  // one (where the user's keys go); `fills`: the step fills the lists.
  std::array<std::array<ShownList, 2>, 2> shown;  // [window][left, right]
  std::array<std::array<QString, 2>, 2> values;
  auto both = [&](bool fills, const std::function<void(MainWindow&)>& step) {
    if (fills) other->Controls().leftUnits->addItem("not the window's");
    for (size_t k = 0; k < 2; ++k) {
      MainWindow& w = k == 0 ? *Window() : *other;
      QApplication::setActiveWindow(&w);
      step(w);
      QCoreApplication::processEvents();
      for (Side s : {Side::Left, Side::Right}) {
        shown[k][size_t(s)] = Shown(*w.Controls().Units(s));
        values[k][size_t(s)] = w.Controls().Value(s)->text();
      }
    }
  };
  int inPlace = 0, refills = 0;
  for (int n = 0; n < 300; ++n) {
    SCOPED_TRACE("step " + std::to_string(n));
    const QPersistentModelIndex firstItem(C().leftUnits->model()->index(0, 0));
    bool filled = true;
    const size_t kind = pick(20);
    if (kind < 11) {
      const Category g = Category(pick(CATEGORY_COUNT));
      const ConversionRecord r = record();
      const size_t at = pick(40);
      const size_t what = kind < 6 ? kind : pick(6);
      const ConversionData whole = what == 5 && pick(3) == 0 ? tables() : ConversionData();
      change = [&, g, r, at, what, whole](ConversionData& d) {
        const int size = int(std::as_const(d)[g].conversions.size());
        const int position = size == 0 ? 0 : int(at % size_t(size));
        switch (what) {
          case 0:
            ReplaceConversion(d, g, position, r);
            break;
          case 1:
            AddConversion(d, g, r, 0, LevelMask(1 + at % 15));
            break;
          case 2:
            RemoveConversion(d, g, position);
            break;
          case 3:
            if (!std::as_const(d)[g].units.empty()) d[g].units.front().levels ^= LevelMask(at % 15);
            break;
          case 4:
            SetConversionNumbers(d, g, position, 3, 0);
            break;
          default:
            if (whole.categories[0].conversions.empty()) {
              RemoveAllConversions(d, g);
            } else {
              d = whole;
            }
        }
      };
      both(true, [](MainWindow& w) { w.Command(cmd::EDIT_CONVERSION); });
    } else if (kind < 13) {
      const int view = int(pick(ALL_CATEGORIES + 1));
      filled = view != State().currentCategory;
      both(filled, [view](MainWindow& w) { w.Command(cmd::CategoryCommand(view)); });
    } else if (kind < 15) {
      const int level = int(pick(4));
      filled = level != State().currentLevel;
      both(filled, [level](MainWindow& w) { w.Command(cmd::LevelCommand(level)); });
    } else if (kind < 17) {
      filled = false;
      const bool left = pick(2) == 0;
      const int value = int(pick(
          size_t(C().Units(left ? Side::Left : Side::Right)->verticalScrollBar()->maximum()) + 1));
      both(false, [left, value](MainWindow& w) {
        w.Controls().Units(left ? Side::Left : Side::Right)->verticalScrollBar()->setValue(value);
      });
    } else if (kind < 19) {
      filled = false;
      const bool left = pick(2) == 0;
      ListBox& list = *C().Units(left ? Side::Left : Side::Right);
      const int row = list.indexAt(QPoint(4, 4)).row() + int(pick(5));
      if (row < 0 || row >= list.Count()) continue;
      both(false, [left, row](MainWindow& w) {
        ListBox& l = *w.Controls().Units(left ? Side::Left : Side::Right);
        QTest::mouseClick(l.viewport(), Qt::LeftButton, {}, l.visualItemRect(l.item(row)).center());
      });
    } else {
      filled = false;
      const std::string digit = std::to_string(pick(10));
      both(false, [&digit](MainWindow& w) {
        w.Controls().leftValue->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(w.Controls().leftValue, digit.c_str());
      });
    }
    if (filled) ++(firstItem.isValid() ? inPlace : refills);
    for (size_t s : {0, 1}) {
      ASSERT_EQ(shown[0][s], shown[1][s])
          << (s == 0 ? "left" : "right") << " list, view " << State().currentCategory;
      ASSERT_EQ(values[0][s], values[1][s]);
    }
  }
  EXPECT_GT(inPlace, 60);
  EXPECT_GT(refills, 20);
  other->close();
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
