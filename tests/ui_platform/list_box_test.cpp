// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/platform/list_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>
#include <random>
#include <string>
#include <vector>

namespace tolvan {
namespace {

// Checks a list box's rows, search, selection, scrolling and notifications against fixed cases,
// then its bulk changes against the same changes made another way. The fixture tests send real
// mouse, key and tooltip events to a small visible list and read the result back through the
// list's own accessors. The randomised tests build two lists alike, change one in bulk and the
// other step by step or by a refill, and compare snapshots of both. A signal spy runs beside many
// of these steps, because changes made from code must stay silent while the user's must not.
QStringList Texts(const ListBox& list) {
  QStringList t;
  for (int r = 0; r < list.Count(); ++r) t << list.TextAt(r);
  return t;
}

// The list is sized and shown before each test because clicks are aimed by item rectangles, which
// need a laid-out list. Each test gets a fresh, empty list.
class ListBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    list.resize(160, 200);
    list.show();
  }
  void Fill(std::initializer_list<const char*> texts) {
    for (const char* t : texts) list.AddString(QString::fromUtf8(t));
  }
  // The event goes to the viewport, as item rectangles are in viewport coordinates and an item
  // view takes its mouse input there. The row must exist, since its item is looked up unchecked.
  void Click(int row, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QRect r = list.visualItemRect(list.item(row));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, mods, r.center());
  }
  ListBox list;
};

TEST_F(ListBoxTest, SortsIgnoringCaseAndPutsEqualTextsAfterExistingOnes) {
  EXPECT_EQ(list.AddString("banana"), 0);
  EXPECT_EQ(list.AddString("Cherry"), 1);
  EXPECT_EQ(list.AddString("apple"), 0);
  EXPECT_EQ(list.AddString("Apple"), 1);  // equal ignoring case: after "apple"
  EXPECT_EQ(list.AddString("APPLE pie"), 2);
  // "<" sorts ahead of the letters, so this entry takes row 0 and moves the other four down by
  // one.
  EXPECT_EQ(list.AddString("<Current Time>"), 0);
  EXPECT_EQ(Texts(list),
            (QStringList{"<Current Time>", "apple", "Apple", "APPLE pie", "banana", "Cherry"}));

  // With false as the second argument the list keeps the order of insertion, so "a" lands at row
  // 1, after "b".
  ListBox unsorted(nullptr, false);
  unsorted.AddString("b");
  EXPECT_EQ(unsorted.AddString("a"), 1);
}

TEST_F(ListBoxTest, PrefixSearchIgnoresCaseStartsAfterAndWraps) {
  Fill({"Metre", "Metres per Second", "Mile", "Kilometre", "metre (Dis)"});
  // Order: Kilometre, Metre, metre (Dis), Metres per Second, Mile
  struct Case {
    int startAfter;
    const char* prefix;
    int expected;
  };
  // The search looks at startAfter + 1 first and at startAfter itself last. After row 3, "metre"
  // passes Mile and Kilometre and finds row 1; after row 4, "mi" goes all the way round and finds
  // row 4 again. An empty prefix matches the first row looked at, and a start beyond the end (99)
  // still finds Mile.
  const Case cases[] = {
      {-1, "metre", 1}, {1, "metre", 2}, {3, "metre", 1},  // wraps round to the top
      {-1, "MI", 4},    {4, "mi", 4},    {-1, "kilo", 0},
      {-1, "foot", -1}, {-1, "", 0},     {99, "Mile", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.prefix) + " after " + std::to_string(c.startAfter));
    EXPECT_EQ(list.FindPrefix(c.startAfter, c.prefix), c.expected);
  }
  ListBox empty;
  // With no rows even the empty prefix has nothing to match, so the answer is -1 and not 0.
  EXPECT_EQ(empty.FindPrefix(-1, ""), -1);
}

TEST_F(ListBoxTest, OnlyTheUsersChangesNotify) {
  // The spy is attached before the first fill, so the zero count further down covers adding,
  // selecting, searching, deleting and resetting alike.
  QSignalSpy spy(&list, &ListBox::userSelectionChanged);
  Fill({"a", "b", "c", "d"});
  list.SetCurrentRow(2);
  EXPECT_EQ(list.SelectPrefix(-1, "B"), 1);
  EXPECT_EQ(list.SelectPrefix(-1, "zz"), -1);
  EXPECT_EQ(list.CurrentRow(), 1);  // a failed search leaves the selection
  // Row 1 is the selected row here, so this also covers losing the selection through a deletion
  // from code.
  list.DeleteString(1);
  EXPECT_EQ(Texts(list), (QStringList{"a", "c", "d"}));
  list.ResetContent();
  Fill({"a", "b", "c", "d"});
  EXPECT_EQ(spy.count(), 0);
  EXPECT_EQ(list.CurrentRow(), -1);

  Click(3);
  EXPECT_EQ(spy.count(), 1);
  EXPECT_EQ(list.CurrentText(), "d");
  list.setFocus();
  // Up moves from row 3 to row 2, and a move by key counts as the user's change just as the click
  // did.
  QTest::keyClick(&list, Qt::Key_Up);
  EXPECT_EQ(spy.count(), 2);
  EXPECT_EQ(list.CurrentRow(), 2);
}

TEST_F(ListBoxTest, SingleSelectionCannotBeClearedByTheMouse) {
  Fill({"a", "b", "c"});
  Click(1);
  // Control with a click on the selected row would switch it off in a list that allows an empty
  // selection; here the row must stay.
  Click(1, Qt::ControlModifier);
  EXPECT_EQ(list.CurrentRow(), 1);
  QRect last = list.visualItemRect(list.item(2));
  // This point lies below the last row, where there is no item to hit.
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(10, last.bottom() + 30));
  EXPECT_EQ(list.CurrentRow(), 1);
}

TEST_F(ListBoxTest, TypedLettersJumpToTheNextMatch) {
  Fill({"Bar", "baz", "Cup", "bell"});  // Bar, baz, bell, Cup
  QSignalSpy spy(&list, &ListBox::userSelectionChanged);
  list.setFocus();
  // Each letter searches on from the current row instead of building up the prefix "bbb": Bar,
  // then baz, then bell. The fourth b passes Cup and wraps to Bar, and each of the four jumps
  // notifies.
  QTest::keyClicks(&list, "bbb");
  EXPECT_EQ(list.CurrentText(), "bell");
  QTest::keyClick(&list, Qt::Key_B);
  EXPECT_EQ(list.CurrentText(), "Bar");  // wrapped
  EXPECT_EQ(spy.count(), 4);
}

// A name cut by the list's width shows whole as a tooltip, as it is, even
// when it looks like markup.
TEST_F(ListBoxTest, ACutNameShowsAsItIsInTheTooltip) {
  const QString name = QStringLiteral("<b>Bold</b> <img src=\"x.png\"> and a long name");
  Fill({"Short"});
  list.AddString(name);
  const int row = list.FindPrefix(-1, QStringLiteral("<b>"));
  ASSERT_GE(row, 0);
  const QPoint at = list.visualItemRect(list.item(row)).center();
  // The tooltip event is built by hand, so the test needs no real pointer and no hover delay.
  QHelpEvent help(QEvent::ToolTip, at, list.viewport()->mapToGlobal(at));
  QApplication::sendEvent(list.viewport(), &help);
  ASSERT_TRUE(QToolTip::isVisible());
  QTextDocument shown;
  // A tooltip renders its text as markup when Qt takes it for rich text. Making the same choice
  // here compares what the reader sees, so the list may pass the name either escaped or plain.
  if (Qt::mightBeRichText(QToolTip::text())) {
    shown.setHtml(QToolTip::text());
  } else {
    shown.setPlainText(QToolTip::text());
  }
  EXPECT_EQ(shown.toPlainText(), name);
  // The tooltip is shared by the whole application and would otherwise still be visible to later
  // tests.
  QToolTip::hideText();
}

TEST(ListBoxMultiple, SelectedRowsComeInListOrder) {
  ListBox list(nullptr, true, ListBox::Mode::Multiple);
  list.resize(160, 200);
  list.show();
  for (const char* t : {"a", "b", "c", "d", "e"}) list.AddString(t);
  QSignalSpy spy(&list, &ListBox::userSelectionChanged);
  // The rows are clicked out of order so that list order and click order differ: 3, 0, 2 must come
  // back as 0, 2, 3.
  for (int row : {3, 0, 2}) {
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      list.visualItemRect(list.item(row)).center());
  }
  EXPECT_EQ(list.SelectedRows(), (std::vector<int>{0, 2, 3}));
  EXPECT_EQ(spy.count(), 3);
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                    list.visualItemRect(list.item(2)).center());
  EXPECT_EQ(list.SelectedRows(), (std::vector<int>{0, 3}));  // a click toggles
  // Selecting from code adds row 4 but no signal: the count of 4 is the three clicks and the
  // toggle.
  list.SetRowSelected(4, true);
  EXPECT_EQ(list.SelectedRows(), (std::vector<int>{0, 3, 4}));
  EXPECT_EQ(spy.count(), 4);
}

// A list selected from code while hidden shows the row once it is shown;
// the first row brings it back to the top.
TEST(ListBoxScrollTest, AHiddenListShowsTheSelectedRowWhenShown) {
  // Each row gets a new window, because the case under test is a list that has not been shown yet.
  for (int row : {250, 0}) {
    QWidget top;
    top.resize(200, 200);
    ListBox list(&top);
    list.setGeometry(0, 0, 160, 120);
    QStringList texts;
    // The numbers have six digits each, so text order equals number order and entry i sits at row
    // i.
    for (int i = 0; i < 300; ++i) texts << QString::number(100000 + i);
    list.addItems(texts);
    // Going to row 280 first gives the second selection a far scroll position to undo; without it,
    // row 0 would be at the top anyway.
    list.SetCurrentRow(280);
    list.SetCurrentRow(row);
    if (row == 0) {
      EXPECT_EQ(list.verticalScrollBar()->value(), 0);  // already, not only once shown
    }
    top.show();
    QCoreApplication::processEvents();
    const QRect shown = list.visualItemRect(list.item(row));
    EXPECT_TRUE(list.viewport()->rect().contains(shown)) << row << " at " << shown.y();
    if (row == 0) {
      EXPECT_EQ(list.verticalScrollBar()->value(), 0);
    }
    EXPECT_EQ(list.CurrentRow(), row);
  }
}

// What a list shows and holds: texts, bytes, selected rows, the current row.
struct ListState {
  // The two vectors run in parallel, one element for each row.
  std::vector<std::string> texts, bytes;
  std::vector<int> selected;
  int current = -1;
  bool operator==(const ListState&) const = default;
};

// The current row is recorded apart from the selected rows, since in a multiple-selection list
// either can change without the other.
ListState StateOf(const ListBox& list) {
  ListState s;
  for (int r = 0; r < list.Count(); ++r) {
    s.texts.push_back(list.TextAt(r).toStdString());
    s.bytes.push_back(list.BytesAt(r));
  }
  s.selected = list.SelectedRows();
  s.current = list.currentRow();
  return s;
}

// GoogleTest uses this to print both states when a comparison fails. Bytes appear after "=" only
// where they differ from the text.
std::ostream& operator<<(std::ostream& os, const ListState& s) {
  for (size_t i = 0; i < s.texts.size(); ++i) {
    os << s.texts[i] << (s.bytes[i] == s.texts[i] ? "" : "=" + s.bytes[i]) << " ";
  }
  os << " selected";
  for (int r : s.selected) os << ' ' << r;
  return os << " current " << s.current;
}

// Random lists of names that often differ in case only, some with bytes
// that are not their UTF-8, some entries selected and one current; each
// bulk change against the same changes made one at a time.
class ListBoxBulkTest : public ::testing::Test {
 protected:
  // The fixed seed gives each test the same sequence on each run, so a failure comes back at the
  // same t. Adding or removing a Pick call changes all the draws after it.
  std::mt19937 rng{2022};
  // Gives 0 to n - 1; n must be above zero, as it is the divisor.
  int Pick(int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); }
  ListBox::Entry RandomEntry() {
    static const char* const stems[] = {"ab", "Ab", "AB", "b", "B", "ba", "a", "A", "c", "é"};
    QString text = QString::fromUtf8(stems[Pick(10)]);
    if (Pick(3) == 0) text += QString::fromUtf8(stems[Pick(10)]);
    std::string bytes = text.toUtf8().toStdString();
    // The byte E9 opens a multi-byte sequence in UTF-8, and the digit after it cannot continue
    // one, so these bytes cannot be rebuilt from the text and must travel with the row.
    if (Pick(4) == 0) bytes = "\xe9" + std::to_string(Pick(5));  // Windows-1252, not UTF-8
    return {text, bytes};
  }
  // Both lists filled alike one entry at a time, then given the same
  // selection and current row.
  void FillAlike(ListBox& a, ListBox& b) {
    const int n = Pick(12);
    for (int i = 0; i < n; ++i) {
      const ListBox::Entry e = RandomEntry();
      // AddString returns the row where the entry landed, which in a sorted list need not be the
      // last, so the bytes go to the right row.
      for (ListBox* l : {&a, &b}) l->SetRowBytes(l->AddString(e.text), e.bytes);
    }
    for (int r = 0; r < n; ++r) {
      if (Pick(3) == 0) {
        a.SetRowSelected(r, true);
        b.SetRowSelected(r, true);
      }
    }
    if (n > 0 && Pick(4) != 0) {
      const int c = Pick(n);
      // NoUpdate moves the current row and leaves the selection made above untouched.
      a.setCurrentRow(c, QItemSelectionModel::NoUpdate);
      b.setCurrentRow(c, QItemSelectionModel::NoUpdate);
    }
  }
};

TEST_F(ListBoxBulkTest, AddStringsGivesTheListOfAddStringForEach) {
  for (int t = 0; t < 400; ++t) {
    // One round in four uses an unsorted list, where the new entries must simply follow the old
    // ones in the order given.
    const bool sorted = t % 4 != 0;
    ListBox one(nullptr, sorted, ListBox::Mode::Multiple);
    ListBox bulk(nullptr, sorted, ListBox::Mode::Multiple);
    FillAlike(one, bulk);
    // Checked before the bulk call, so that a difference in the setup is not taken for one made by
    // AddStrings.
    ASSERT_EQ(StateOf(one), StateOf(bulk));
    std::vector<ListBox::Entry> added;
    for (int i = 0, n = Pick(12); i < n; ++i) added.push_back(RandomEntry());
    for (const ListBox::Entry& e : added) one.SetRowBytes(one.AddString(e.text), e.bytes);
    QSignalSpy spy(&bulk, &ListBox::userSelectionChanged);
    bulk.AddStrings(added);
    SCOPED_TRACE(t);
    ASSERT_EQ(StateOf(bulk), StateOf(one));
    EXPECT_EQ(spy.count(), 0);
  }
}

TEST_F(ListBoxBulkTest, DeleteStringsGivesTheListOfDeleteStringForEach) {
  for (int t = 0; t < 400; ++t) {
    ListBox one(nullptr, true, ListBox::Mode::Multiple);
    ListBox bulk(nullptr, true, ListBox::Mode::Multiple);
    FillAlike(one, bulk);
    std::vector<int> rows;
    for (int r = 0; r < one.Count(); ++r) {
      // In each fifth round Pick(1) is always 0 and the whole list goes; otherwise about half the
      // rows do.
      if (Pick(t % 5 == 0 ? 1 : 2) == 0) rows.push_back(r);
    }
    // Deleting from the back keeps the remaining row numbers valid: with rows 1 and 3, deleting 1
    // first would turn the old row 3 into row 2. DeleteStrings gets the same numbers in ascending
    // order, all counted in the list before the change.
    for (auto r = rows.rbegin(); r != rows.rend(); ++r) one.DeleteString(*r);
    QSignalSpy spy(&bulk, &ListBox::userSelectionChanged);
    bulk.DeleteStrings(rows);
    SCOPED_TRACE(t);
    ASSERT_EQ(StateOf(bulk), StateOf(one));
    EXPECT_EQ(spy.count(), 0);
  }
}

// A list edited in place against the same list emptied and filled again
// with the entries it ends up with, both scrolled and selected alike before,
// shown or hidden: the same entries and bytes, nothing selected and no
// current entry, then after the same row is selected the same scroll
// position and the same pixels. The entries kept keep their items.
TEST_F(ListBoxBulkTest, EditRowsGivesTheListOfARefill) {
  for (int t = 0; t < 120; ++t) {
    SCOPED_TRACE(t);
    const bool shown = t % 3 != 0;
    QWidget top;
    top.resize(400, 200);
    // The lists are declared after their parent so that they are destroyed first and leave it; in
    // the other order the parent would delete objects that live on the stack.
    ListBox edited(&top), refilled(&top);
    edited.setGeometry(0, 0, 160, 120);
    refilled.setGeometry(200, 0, 160, 120);
    // Neither list has the focus: the two look alike when they hold alike.
    edited.setFocusPolicy(Qt::NoFocus);
    refilled.setFocusPolicy(Qt::NoFocus);
    if (shown) top.show();
    std::vector<ListBox::Entry> before;
    // At least one entry, because a current row is drawn from these below.
    for (int i = 0, n = 1 + Pick(t % 2 == 0 ? 40 : 200); i < n; ++i)
      before.push_back(RandomEntry());
    const int current = Pick(int(before.size()));
    for (ListBox* l : {&edited, &refilled}) {
      for (const ListBox::Entry& e : before) {
        l->addItem(e.text);
        l->SetRowBytes(l->Count() - 1, e.bytes);
      }
      l->SetCurrentRow(current);
    }
    // The maximum is 0 when the entries fit, and the added 1 keeps the argument of Pick above
    // zero.
    const int scroll = Pick(edited.verticalScrollBar()->maximum() + 1);
    for (ListBox* l : {&edited, &refilled}) l->verticalScrollBar()->setValue(scroll);
    QCoreApplication::processEvents();
    // Rows out, then the list after with new entries among those left.
    std::vector<int> removed;
    std::vector<ListBox::Entry> after;
    std::vector<bool> kept;
    for (int r = 0; r < int(before.size()); ++r) {
      // One round in four removes about half the rows, the others about one in twelve, so both
      // heavy and light edits occur.
      if (Pick(t % 4 == 0 ? 2 : 12) == 0) {
        removed.push_back(r);
      } else {
        after.push_back(before[size_t(r)]);
        kept.push_back(true);
      }
    }
    std::vector<std::pair<int, ListBox::Entry>> inserted;
    for (int i = 0, n = Pick(t % 4 == 1 ? 30 : 4); i < n; ++i) {
      // The added 1 allows a place after the last entry, and makes an empty list valid too.
      const size_t at = size_t(Pick(int(after.size()) + 1));
      after.insert(after.begin() + long(at), RandomEntry());
      kept.insert(kept.begin() + long(at), false);
    }
    // Persistent indexes follow their items through insertions and removals, so they show whether
    // a kept entry still has its own item or was made anew.
    std::vector<QPersistentModelIndex> keptItems;
    for (int r = 0; r < int(before.size()); ++r) {
      if (std::find(removed.begin(), removed.end(), r) == removed.end()) {
        keptItems.emplace_back(edited.model()->index(r, 0));
      }
    }
    for (size_t r = 0; r < after.size(); ++r) {
      // Inserted rows are numbered as in the finished list, removed rows as in the old one.
      // Turning a, b, c into a, x, c gives removed {1} and inserted {(1, x)}.
      if (!kept[r]) inserted.emplace_back(int(r), after[r]);
    }
    QSignalSpy spy(&edited, &ListBox::userSelectionChanged);
    edited.setUpdatesEnabled(false);
    edited.EditRows(removed, inserted);
    edited.setUpdatesEnabled(true);
    refilled.setUpdatesEnabled(false);
    refilled.ResetContent();
    QStringList texts;
    for (const ListBox::Entry& e : after) texts << e.text;
    refilled.addItems(texts);
    for (size_t r = 0; r < after.size(); ++r) refilled.SetRowBytes(int(r), after[r].bytes);
    refilled.setUpdatesEnabled(true);
    ASSERT_EQ(StateOf(edited), StateOf(refilled));
    EXPECT_EQ(edited.currentRow(), -1);
    EXPECT_TRUE(edited.SelectedRows().empty());
    EXPECT_EQ(spy.count(), 0);
    // k advances on kept rows only, which pairs the surviving items in their old order with their
    // new rows.
    for (size_t r = 0, k = 0; r < after.size(); ++r) {
      if (kept[r]) {
        EXPECT_EQ(keptItems[k++].row(), int(r));
      }
    }
    if (after.empty()) continue;
    const int row = Pick(int(after.size()));
    for (ListBox* l : {&edited, &refilled}) l->SetCurrentRow(row);
    // In the hidden rounds this is the first showing, so the scroll to the selected row is also
    // checked when it was asked for beforehand.
    top.show();
    QCoreApplication::processEvents();
    ASSERT_EQ(StateOf(edited), StateOf(refilled));
    EXPECT_EQ(edited.verticalScrollBar()->value(), refilled.verticalScrollBar()->value());
    EXPECT_EQ(edited.grab().toImage(), refilled.grab().toImage());
  }
}

}  // namespace
}  // namespace tolvan
