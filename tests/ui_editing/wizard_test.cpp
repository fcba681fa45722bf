// SPDX-License-Identifier: GPL-3.0-or-later
// The wizard walked as a user walks it: clicks on the category pictures,
// typing, a held spin, Back, Next, OK and Cancel; then the tables, the data
// file and the main window's lists.
#include "core/data/data_file.h"
#include "core/editing/editing_texts.h"
#include "editing_fixture.h"
#include "qt/editing/about_dialog.h"
#include "qt/editing/user_levels_dialog.h"

namespace tolvan {
namespace {

using test::Pairs;

// Runs the Add, Edit and Delete wizards by mouse and keyboard and compares the results with the
// tables, the saved file and the main window. A test sets the view and profile, calls
// StartEditing, queues a script with DriveWizard and then sends the command that opens the dialog;
// the script runs inside that command, so the tables are checked after it returns. Messages and
// answers are queued before the step that raises them. The last test opens About and Edit User
// Levels through their menu actions in the same way.
class WizardTest : public EditingWindowTest {
 protected:
  // The row is centred in a dialog 5 units wide: 2.5 units is the middle, and 108 is half the
  // width of nine pictures of 24 pixels. With a unit of 100 the row starts at x = 250 - 108 = 142,
  // y = 145.
  QPoint Row() { return QPoint(U() * 250 / 100 - 108, U() * 145 / 100); }
  static bool Contains(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
  }
  // The key goes to whichever widget has the focus at that moment, so a test using this also
  // depends on the wizard moving the focus correctly from page to page.
  static void Key(int key) { QTest::keyClick(QApplication::focusWidget(), Qt::Key(key)); }
};

TEST_F(WizardTest, AddWalkedByTheUserGivesNewUnitsTheChosenLevels) {
  SetView(1, "Kilometre", "Metre");
  ProfileStore ini = Ini();
  // Levels 2 and 4 are switched off for new units, while 1 and 3 are left alone. That is what
  // makes the level mask 5 at the end of the test.
  ini.WriteInt("Import/Export", "Level2", 0);
  ini.WriteInt("Import/Export", "Level4", 0);
  ASSERT_TRUE(StartEditing());
  DriveWizard([&](WizardDialog& w) {
    EXPECT_EQ(w.windowTitle(), "Guidester: Add A New Conversion");
    EXPECT_EQ(w.size(), QSize(5 * U(), 27 * U() / 10));
    EXPECT_EQ(w.Title()->text(), "Which Category?");
    EXPECT_EQ(State().helpContext, 60);
    EXPECT_EQ(w.CategoryText()->text(), "Category : Distance");
    EXPECT_EQ(w.CategoryRow()->pos(), Row());
    EXPECT_FALSE(w.BackButton()->isEnabled());
    ClickAt(w, CategoryPlace(Row(), 5));
    EXPECT_EQ(w.CategoryText()->text(), "Category : Weight");
    Click(w.NextButton());
    EXPECT_EQ(w.Title()->text(), "What Is The Unit Called?");
    EXPECT_EQ(QApplication::focusWidget(), w.NameBox());
    // The message comes up during the click, so it has to be expected beforehand. The wizard must
    // then stay on the name page, because the name is typed there next.
    messages.Expect(MSG_NEED_UNIT_NAME);
    Click(w.NextButton());  // no name yet
    EXPECT_EQ(messages.shown.back().text, MSG_NEED_UNIT_NAME);
    EXPECT_EQ(State().helpContext, 62);
    QTest::keyClicks(w.NameBox(), "Stone");
    Click(w.NextButton());
    EXPECT_EQ(w.NewUnitText()->text(), "Stone");
    EXPECT_EQ(w.ChoiceBox()->count(), 3);  // Gram, Kilogram, Pound
    EXPECT_EQ(w.ChoiceBox()->currentText(), "Gram");
    TypeOver(w.ChoiceBox()->lineEdit(), "Pound");
    Click(w.NextButton());
    EXPECT_TRUE(w.OkButton()->isVisible());
    EXPECT_FALSE(w.NextButton()->isVisible());
    EXPECT_EQ(w.RateLine().FirstName()->text(), "Stone");
    EXPECT_EQ(w.RateLine().SecondName()->text(), "Pound");
    EXPECT_EQ(QApplication::focusWidget(), w.RateLine().RateBox());
    TypeOver(w.RateLine().RateBox(), "14");
    Click(w.OkButton());
    EXPECT_FALSE(w.isVisible());
  });
  Window()->Command(cmd::NEW_CONVERSION);
  ConversionData& data = session->Data();
  EXPECT_EQ(Pairs(data, 5).back(), "Stone>Pound");
  EXPECT_EQ(data[5].conversions.back().rate, 14);
  ASSERT_TRUE(FindUnit(data, 5, "Stone"));
  // Each level is one bit: 1, 2, 4 and 8 for Levels 1 to 4. Levels 1 and 3 give 1 + 4 = 5. The
  // assertion before this protects the dereference of the lookup's result.
  EXPECT_EQ(data[5].units[*FindUnit(data, 5, "Stone")].levels, 5);  // Levels 1 and 3

  // The main window lists the unit at Level 1 but not at Level 2.
  Window()->Command(cmd::CategoryCommand(5));
  EXPECT_TRUE(Contains(Entries(*C().leftUnits), "Stone"));
  // Level commands count from zero, so 1 selects Level 2, whose bit is not in the mask.
  Window()->Command(cmd::LevelCommand(1));
  EXPECT_FALSE(Contains(Entries(*C().leftUnits), "Stone"));
  // The data file takes it at the next save point.
  Window()->close();
  // A separate DataFile reads the file back into fresh tables, so the check covers what was
  // written and not what the session still holds in memory.
  FakeMessageBoxes m;
  ConversionData saved;
  ASSERT_TRUE(DataFile(DataPath(), m, 0).LoadConversionData(saved));
  EXPECT_EQ(Pairs(saved, 5).back(), "Stone>Pound");
}

TEST_F(WizardTest, CategoryPageEdgesAndAnEmptyCategory) {
  ConversionData d = SampleConversionData();
  d[8].conversions.clear();
  ASSERT_TRUE(WriteData(d));
  SetView(8, "", "");
  ASSERT_TRUE(StartEditing());
  messages.Expect(MSG_NO_CONVERSIONS);  // on opening
  messages.Expect(MSG_NO_CONVERSIONS);  // on choosing the empty category again
  DriveWizard([&](WizardDialog& w) {
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{MSG_NO_CONVERSIONS}));
    EXPECT_EQ(messages.shown[0].icon, MsgIcon::None);
    EXPECT_FALSE(w.NextButton()->isEnabled());
    const QPoint row = Row();
    // The row's first column and first line of pixels belong to no picture, and at a height of 22
    // pixels offset 22 is already below it. An x of 50 lies over the third picture, so a wrongly
    // accepted click there would change the category text.
    ClickAt(w, row + QPoint(0, 11));   // the row's left edge
    ClickAt(w, row + QPoint(50, 0));   // its top edge
    ClickAt(w, row + QPoint(50, 22));  // below it
    EXPECT_EQ(w.CategoryText()->text(), "Category : Miscellaneous");
    EXPECT_FALSE(w.NextButton()->isEnabled());
    ClickAt(w, row + QPoint(1, 11));  // the first pixel inside
    EXPECT_EQ(w.CategoryText()->text(), "Category : Currency & Commodities");
    EXPECT_TRUE(w.NextButton()->isEnabled());
    // Still the one message from opening: neither the clicks that missed nor the move to a
    // category with conversions raised another.
    EXPECT_EQ(messages.shown.size(), 1u);
    ClickAt(w, CategoryPlace(row, 8));  // empty again
    EXPECT_EQ(messages.shown.size(), 2u);
    EXPECT_FALSE(w.NextButton()->isEnabled());
    Click(w.CancelButton());
  });
  Window()->Command(cmd::DELETE_CONVERSION);
  EXPECT_EQ(dialogs.opened, (std::vector<std::string>{"Wiz"}));

  // All Categories starts in Currency & Commodities.
  Window()->Command(cmd::CATEGORY_ALL);
  DriveWizard([&](WizardDialog& w) {
    EXPECT_EQ(w.CategoryText()->text(), "Category : Currency & Commodities");
    EXPECT_TRUE(w.CategoryRow()->IsChosen(0));
  });
  Window()->Command(cmd::DELETE_CONVERSION);
}

TEST_F(WizardTest, OverwriteYesKeepsTheOldPlace) {
  SetView(1, "Foot", "Inch");
  ASSERT_TRUE(StartEditing());
  const size_t count = session->Data()[1].conversions.size();
  // The answer is queued now because the overwrite question appears while the script is inside its
  // last click.
  messages.answers = {MsgAnswer::Yes};
  DriveWizard([&](WizardDialog& w) {
    Click(w.NextButton());
    QTest::keyClicks(w.NameBox(), "Inch");
    Click(w.NextButton());
    TypeOver(w.ChoiceBox()->lineEdit(), "Foot");
    Click(w.NextButton());
    TypeOver(w.RateLine().RateBox(), "0.25");
    Click(w.OkButton());
  });
  Window()->Command(cmd::NEW_CONVERSION);
  EXPECT_EQ(messages.shown.back().text, MSG_OVERWRITE_CONVERSION);
  const auto& table = session->Data()[1].conversions;
  ASSERT_EQ(table.size(), count);
  // Inch to Foot matches the existing Foot to Inch record although the direction is reversed. The
  // record at index 3 is replaced where it stands, so the table neither grows nor changes its
  // order.
  EXPECT_EQ(Pairs(session->Data(), 1)[3], "Inch>Foot");
  // 0.25 has an exact binary form, so comparing for equality is sound here.
  EXPECT_EQ(table[3].rate, 0.25L);
  // The window converts with the new record: 1 Inch is 0.25 Foot.
  Window()->Command(cmd::FOCUS_NEXT);
  ClickUnit(C().leftUnits, "Inch");
  ClickUnit(C().rightUnits, "Foot");
  FocusAndSelectAll(C().leftValue);
  QTest::keyClicks(C().leftValue, "1");
  EXPECT_EQ(RightText(), "0.25");
}

TEST_F(WizardTest, EditHoldsTheSpinAndBackShowsNextAgain) {
  SetView(1, "Foot", "Inch");
  ASSERT_TRUE(StartEditing());
  DriveWizard([&](WizardDialog& w) {
    EXPECT_EQ(w.windowTitle(), "Guidester: Edit A Conversion");
    Click(w.NextButton());
    EXPECT_EQ(w.ChoiceBox()->currentText(), "Foot - Inch");
    EXPECT_EQ(State().helpContext, 95);
    Click(w.NextButton());
    EXPECT_TRUE(w.OkButton()->isVisible());
    Click(w.BackButton());
    EXPECT_TRUE(w.NextButton()->isVisible());
    EXPECT_FALSE(w.OkButton()->isVisible());
    Click(w.NextButton());
    // Going Back and Next again must leave the rate as it was. The spin sums below start from 12,
    // so the test stops here if it differs.
    ASSERT_EQ(w.RateLine().RateBox()->text(), "12");

    // Three seconds on the upper half: twenty steps of 1, then ten of 5.
    const QPoint spin = w.RateLine().RateSpin()->geometry().topLeft();
    PressAt(w, spin + QPoint(8, 5));
    EXPECT_EQ(w.RateLine().RateSpin()->Pressed(), SpinHalf::Up);
    // Time moves only through Advance. Thirty steps in 3000 ms means one every 100 ms: twenty of 1
    // reach 32, then 35 and nine more fives reach 80.
    Advance(3000);  // 12 + 20 = 32, then 35 (a multiple of 5), 40 ... 80
    EXPECT_EQ(w.RateLine().RateBox()->text(), "80");
    ReleaseAt(w, spin + QPoint(8, 5));
    EXPECT_EQ(w.RateLine().RateSpin()->Pressed(), SpinHalf::None);
    EXPECT_FALSE(timers.IsRunning(EDITING_DIALOG, SPIN_TIMER));

    // The lower half, until the pointer leaves it: coming back does not
    // start it again.
    PressAt(w, spin + QPoint(8, 18));
    // A new press begins with small steps again: 500 ms gives five steps of 1, from 80 down to 75,
    // not five steps of 5.
    Advance(500);
    EXPECT_EQ(w.RateLine().RateBox()->text(), "75");
    // Offset 12 is outside the lower half, which stops the counting though the mouse button is
    // still down. After the pointer returns, the half is drawn pressed again but the value stays
    // at 75.
    MoveTo(w, spin + QPoint(8, 12));
    Advance(1000);
    MoveTo(w, spin + QPoint(8, 18));
    Advance(1000);
    EXPECT_EQ(w.RateLine().RateBox()->text(), "75");
    EXPECT_EQ(w.RateLine().RateSpin()->Pressed(), SpinHalf::Down);
    ReleaseAt(w, spin + QPoint(8, 18));
    Click(w.OkButton());
  });
  Window()->Command(cmd::EDIT_CONVERSION);
  EXPECT_EQ(session->Data()[1].conversions[3].rate, 75);
  FocusAndSelectAll(C().leftValue);
  QTest::keyClicks(C().leftValue, "1");
  EXPECT_EQ(LeftUnit(), "Foot");
  EXPECT_EQ(RightText(), "75");
}

TEST_F(WizardTest, DeleteByKeyboardWithItsHelpTopics) {
  SetView(1, "Inch", "Centimetre");
  ASSERT_TRUE(StartEditing());
  // A full copy of the tables, used to show that Escape changes nothing and later to count the
  // conversions after the deletion.
  const ConversionData before = session->Data();
  DriveWizard([&](WizardDialog&) { Key(Qt::Key_Escape); });  // Esc changes nothing
  Window()->Command(cmd::DELETE_CONVERSION);
  EXPECT_TRUE(test::SameTables(session->Data(), before));

  DriveWizard([&](WizardDialog& w) {
    EXPECT_EQ(QApplication::focusWidget(), w.CategoryRow());
    Key(Qt::Key_F1);
    // F1 only queues the help request, so the events must run before the recorded calls are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(help.calls.back(), "topic 91");
    Key(Qt::Key_Return);  // Next
    EXPECT_EQ(w.ChoiceBox()->currentText(), "Inch - Centimetre");
    EXPECT_EQ(QApplication::focusWidget(), w.ChoiceBox());
    // The choices follow the order of the table, not the alphabet, so Up from Inch - Centimetre
    // lands on Metre - Centimetre.
    Key(Qt::Key_Up);  // Metre - Centimetre
    Key(Qt::Key_Return);
    EXPECT_EQ(w.Confirmation()->text(), "1 Metre = 100 x Centimetre + 0");
    Key(Qt::Key_F1);
    QCoreApplication::processEvents();
    EXPECT_EQ(help.calls.back(), "topic 92");
    Click(w.HelpButton());
    EXPECT_EQ(help.calls.back(), "topic 92");
    // Return goes to the focused widget, so OK is given the focus first.
    w.OkButton()->setFocus();
    Key(Qt::Key_Return);  // OK
  });
  Window()->Command(cmd::DELETE_CONVERSION);
  // The record after the deleted one has moved up into its place, leaving no gap.
  EXPECT_EQ(Pairs(session->Data(), 1)[1], "Inch>Centimetre");
  EXPECT_EQ(session->Data()[1].conversions.size(), before[1].conversions.size() - 1);
  // Metre is still used by Kilometre - Metre: both lists keep it.
  EXPECT_TRUE(Contains(Entries(*C().leftUnits), "Metre"));
}

TEST_F(WizardTest, AddByKeyboardOnly) {
  SetView(2, "Hour", "Minute");
  ASSERT_TRUE(StartEditing());
  DriveWizard([&](WizardDialog& w) {
    Key(Qt::Key_Return);  // Next, from the category row
    // The name box isn't addressed directly: typing into the focused widget also proves that Next
    // moved the focus there.
    QTest::keyClicks(QApplication::focusWidget(), "Week");
    Key(Qt::Key_Return);
    ASSERT_EQ(w.Title()->text(), "What Does It Convert To?");
    ASSERT_TRUE(w.ChoiceBox()->hasFocus());
    // Ctrl+A selects the proposed unit so that "Day" replaces it instead of being added to it. The
    // same is done for the rate below.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), "Day");
    Key(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), w.RateLine().RateBox());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), "7");
    Key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w.RateLine().OffsetBox());
    Key(Qt::Key_Return);  // OK
    EXPECT_FALSE(w.isVisible());
  });
  Window()->Command(cmd::NEW_CONVERSION);
  EXPECT_EQ(Pairs(session->Data(), 2).back(), "Week>Day");
  EXPECT_EQ(session->Data()[2].conversions.back().rate, 7);
  EXPECT_EQ(session->Data()[2].units.size(), 2u);  // Week; Day has no record in the sample
}

TEST_F(WizardTest, RatePageFiltersTypingAndNamesItsControls) {
  SetView(CURRENCY, "Euro", "Deutsche Mark");
  ASSERT_TRUE(StartEditing());
  DriveWizard([&](WizardDialog& w) {
    Click(w.NextButton());
    Click(w.NextButton());
    // The reference is kept across Back and a change of category; the same widgets are shown or
    // hidden to suit the category.
    RateLineWidgets& line = w.RateLine();
    EXPECT_TRUE(line.RateBox()->isVisible());
    EXPECT_FALSE(line.OffsetBox()->isVisible());  // no offset for money
    EXPECT_FALSE(line.OffsetSpin()->isVisible());
    NotifyEdit* rate = line.RateBox();
    ASSERT_EQ(rate->text(), "1.95583");
    // With the cursor after the first digit, a refused key must leave both the text and the cursor
    // position untouched. At the end of the text a stray move would be harder to notice.
    rate->setCursorPosition(1);
    QTest::keyClick(rate, Qt::Key_X);
    QTest::keyClick(rate, Qt::Key_Minus);  // never negative here
    EXPECT_EQ(rate->text(), "1.95583");
    EXPECT_EQ(rate->cursorPosition(), 1);
    QTest::keyClick(rate, Qt::Key_Up);  // one step of the last decimal
    EXPECT_EQ(rate->text(), "1.95584");
    TypeOver(rate, "0");
    QTest::keyClick(rate, Qt::Key_Down);  // a rate of money stays at zero
    EXPECT_EQ(rate->text(), "0");

    EXPECT_EQ(AccessibleName(rate), "Rate");
    EXPECT_EQ(w.ChoiceBox()->accessibleName(), "Conversion");
    Click(w.BackButton());  // the conversion list, labelled by the page's title
    // Asks for the widgets that label the box, as a screen reader does. The visible page title
    // must be the single one.
    const auto labels =
        QAccessible::queryAccessibleInterface(w.ChoiceBox())->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0].first->text(QAccessible::Name), "Select The Conversion");
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(w.HelpButton()),
                               static_cast<QAbstractButton*>(w.CancelButton()),
                               static_cast<QAbstractButton*>(w.BackButton()),
                               static_cast<QAbstractButton*>(w.OkButton())}) {
      EXPECT_EQ(AccessibleName(b), b->text());
    }
    Click(w.BackButton());
    QAccessibleInterface* row = QAccessible::queryAccessibleInterface(w.CategoryRow());
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->childCount(), 9);
    EXPECT_EQ(row->child(0)->text(QAccessible::Name), "Currency & Commodities");
    // The children follow the category order, and the checked state marks the chosen picture:
    // Currency is number 0, so number 3 must be unchecked.
    EXPECT_TRUE(row->child(0)->state().checked);
    EXPECT_FALSE(row->child(3)->state().checked);

    // World Time: no "1", no rate box and no rate spin.
    ClickAt(w, CategoryPlace(Row(), WORLD_TIME));
    Click(w.NextButton());
    Click(w.NextButton());
    EXPECT_FALSE(line.RateBox()->isVisible());
    EXPECT_FALSE(line.RateSpin()->isVisible());
    EXPECT_TRUE(line.OffsetBox()->isVisible());
    // With the rate box hidden, the offset box has to take the first focus on this page.
    EXPECT_EQ(QApplication::focusWidget(), line.OffsetBox());
    EXPECT_EQ(AccessibleName(line.OffsetBox()), "Offset");
    Click(w.CancelButton());
  });
  Window()->Command(cmd::EDIT_CONVERSION);
}

}  // namespace
}  // namespace tolvan

namespace tolvan {
namespace {

// The Help menu's About and the Edit menu's Edit User Levels open their
// dialogs through the program's editing dialogs.
TEST_F(EditingWindowTest, AboutAndEditUserLevelsOpenFromTheirMenus) {
  ASSERT_TRUE(StartEditing());
  // Filled inside the script and compared after the dialog has closed, so it lives outside the
  // lambda.
  std::string name;
  Drive<AboutDialog>("About", [&](AboutDialog& about) {
    name = ToStdString(about.windowTitle());
    about.OkButton()->click();
  });
  // Triggering the action found in the menu bar, instead of sending the command to the window,
  // also checks that the menu entry exists and is connected.
  FindMenuAction(*Window()->menuBar(), cmd::ABOUT)->trigger();
  EXPECT_EQ(name, "About");
  Drive<UserLevelsWindow>("EditUser", [](UserLevelsWindow& w) { w.reject(); });
  FindMenuAction(*Window()->menuBar(), cmd::EDIT_USER_LEVELS)->trigger();
  EXPECT_EQ(dialogs.opened, (std::vector<std::string>{"About", "EditUser"}));
  // Topic 43 belongs to Edit User Levels, the dialog opened last, and remains set after it closes.
  EXPECT_EQ(State().helpContext, 43);
}

}  // namespace
}  // namespace tolvan
