// SPDX-License-Identifier: GPL-3.0-or-later
// Quick Edit opened both ways and walked as a user walks it; then the
// tables, the data file and the main window.
#include <QTimer>

#include "core/data/data_file.h"
#include "editing_fixture.h"

namespace tolvan {
namespace {

using test::Pairs;
using test::SameTables;

// Drives Quick Edit and compares the places that must agree afterwards: the tables in memory, the
// data file and the main window. A test sets the view, starts the session and queues a script, and
// only then opens the dialog with Ctrl+E or a double click; the script runs inside that call.
// Edits reach session->Data() while the dialog is still open, so Cancel has to put the earlier
// tables back. The helpers work out pixel places from the layout scale and read the data file
// apart from the session.
class QuickEditTest : public EditingWindowTest {
 protected:
  // Centres the row of pictures: the dialog is 5 U wide, so its middle is at 2.5 U, and 108 is
  // half the row's 216 pixels. With U = 100 the row starts at 142.
  int X0() { return U() * 250 / 100 - 108; }
  QPoint Row() { return QPoint(X0(), U() * 39 / 100); }
  // Ctrl+E as the user presses it, wherever the focus is.
  void CtrlE() {
    // With no focus widget the key goes to the main window, as there must be some widget to send
    // it to.
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : Window(), Qt::Key_E, Qt::ControlModifier);
  }
  void DoubleClickUnit(ListBox* list, const std::string& text) {
    auto items = list->findItems(ToQString(text), Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << text;
    // The item's rectangle is in the coordinates of the viewport, so the clicks go there and not
    // to the list itself.
    const QPoint at = list->visualItemRect(items[0]).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    // Runs what the clicks left waiting, before the caller looks at the results.
    QCoreApplication::processEvents();
  }
  // Reads through its own DataFile and message boxes, so a complaint here does not mix with those
  // a test counts. A function with a result cannot use ASSERT, hence EXPECT.
  ConversionData SavedData() {
    FakeMessageBoxes m;
    ConversionData saved;
    EXPECT_TRUE(DataFile(DataPath(), m, 0).LoadConversionData(saved));
    return saved;
  }
  // Makes every save of the data file fail: its temporary file's name is
  // taken by a folder that cannot be removed.
  void BlockSaving() { BlockDataSaves(); }
};

TEST_F(QuickEditTest, CtrlEThenCancelRestoresExactly) {
  SetView(1, "Mile", "Foot");
  ASSERT_TRUE(StartEditing());
  // A copy, since the dialog works on the session's own tables.
  const ConversionData before = session->Data();
  const auto left = Entries(*C().leftUnits);
  DriveQuickEdit([&](QuickEditDialog& q) {
    EXPECT_EQ(q.windowTitle(), "Quick Edit");
    EXPECT_EQ(q.size(), QSize(5 * U(), 25 * U() / 10));
    EXPECT_EQ(State().helpContext, 40);
    EXPECT_EQ(q.CategoryText()->text(), "Category : Distance");
    EXPECT_EQ(q.CategoryRow()->pos(), Row());
    // The frame stands 7 hundredths of U outside the row on each side: with U = 100 it starts at x
    // = 135 and is 230 wide and 36 high.
    EXPECT_EQ(q.RowFrame()->geometry(), QRect(X0() - U() * 7 / 100, Row().y() - U() * 7 / 100,
                                              216 + U() * 14 / 100, 22 + U() * 14 / 100));
    EXPECT_EQ(q.ConversionList()->count(), 6);
    // Mile is not listed at Level 1: the window remembered its first
    // entries, Centimetre and Centimetre.
    ASSERT_EQ(q.ConversionList()->currentText(), "Metre - Centimetre");
    TypeOver(q.RateLine().RateBox(), "999");
    ChooseEntry(q.ConversionList(), 4);  // stores 999 into Metre - Centimetre
    EXPECT_EQ(session->Data()[1].conversions[1].rate, 999);
    EXPECT_EQ(q.RateLine().FirstName()->text(), "Mile");
    Click(q.DeleteButton());
    // From here the changes span two categories, so Cancel must restore more than the one on show.
    ClickAt(q, CategoryPlace(Row(), 2));
    EXPECT_EQ(q.CategoryText()->text(), "Category : Time");
    Click(q.DeleteAllButton());
    EXPECT_EQ(q.ConversionList()->count(), 0);
    EXPECT_EQ(q.RateLine().RateBox()->text(), "0");
    Click(q.CancelButton());
  });
  CtrlE();
  EXPECT_EQ(dialogs.opened, (std::vector<std::string>{"Edit"}));
  EXPECT_TRUE(SameTables(session->Data(), before));
  // Ctrl+E may write the data file, but none of the cancelled edits may be in it.
  EXPECT_TRUE(SameTables(SavedData(), before));
  EXPECT_EQ(Entries(*C().leftUnits), left);
}

TEST_F(QuickEditTest, DeleteAllThenCancelAfterADoubleClickRestoresExactly) {
  SetView(1, "Kilometre", "Centimetre");
  ASSERT_TRUE(StartEditing());
  const ConversionData before = session->Data();
  const auto fileBefore = test::ReadBytes(DataPath());
  const auto left = Entries(*C().leftUnits);
  DriveQuickEdit([&](QuickEditDialog& q) {
    // From the right list: the remembered pair has no record, so the
    // first entry holding the right unit is chosen.
    EXPECT_EQ(q.ConversionList()->currentText(), "Inch - Centimetre");
    Click(q.DeleteAllButton());
    EXPECT_TRUE(session->Data()[1].conversions.empty());
    Click(q.CancelButton());
  });
  // The click makes Inch the right unit. With Centimetre still there, the earlier Metre -
  // Centimetre would have been the first match.
  DoubleClickUnit(C().rightUnits, "Inch");
  // 0 stands for the right list and 1, further down, for the left one.
  EXPECT_EQ(State().lastListChanged, 0);
  EXPECT_TRUE(SameTables(session->Data(), before));
  EXPECT_EQ(test::ReadBytes(DataPath()), fileBefore);  // not written
  EXPECT_EQ(Entries(*C().leftUnits), left);

  // OK keeps Delete All: the category keeps its units, the lists are empty.
  DriveQuickEdit([&](QuickEditDialog& q) {
    Click(q.DeleteAllButton());
    Click(q.OkButton());
  });
  DoubleClickUnit(C().leftUnits, "Kilometre");
  EXPECT_EQ(State().lastListChanged, 1);
  EXPECT_TRUE(session->Data()[1].conversions.empty());
  EXPECT_EQ(session->Data()[1].units.size(), before[1].units.size());
  EXPECT_TRUE(Entries(*C().leftUnits).empty());
}

TEST_F(QuickEditTest, UnchangedConversionsKeepEveryDigit) {
  ConversionData d = SampleConversionData();
  // A third has more digits in a long double than the rate box shows, so storing the box's text
  // back would change it.
  d[5].conversions[0].rate = 1 / 3.0L;
  d[5].conversions[1].rate = 0.45359237e-3L;
  ASSERT_TRUE(WriteData(d));
  SetView(5, "Pound", "Kilogram");
  ASSERT_TRUE(StartEditing());
  DriveQuickEdit([&](QuickEditDialog& q) {
    EXPECT_EQ(q.RateLine().RateBox()->text(), "0.00045359237");
    ChooseEntry(q.ConversionList(), 0);
    EXPECT_EQ(q.RateLine().RateBox()->text(), "0.3333333333333333");
    // Moving between entries and categories stores edited values, and each move here passes over
    // an untouched box that must not be stored in its shown form.
    ChooseEntry(q.ConversionList(), 1);
    ClickAt(q, CategoryPlace(Row(), 4));
    ClickAt(q, CategoryPlace(Row(), 5));
    Click(q.OkButton());
  });
  CtrlE();
  EXPECT_TRUE(SameTables(session->Data(), d));
  Window()->close();
  // Read after the window has closed, so the digits must survive in the file as well as in memory.
  const ConversionData saved = SavedData();
  EXPECT_EQ(saved[5].conversions[0].rate, 1 / 3.0L);
  EXPECT_EQ(saved[5].conversions[1].rate, 0.45359237e-3L);
}

TEST_F(QuickEditTest, HeldOffsetSpinStopsWhenThePointerLeavesItsHalf) {
  SetView(1, "Foot", "Inch");
  ASSERT_TRUE(StartEditing());
  DriveQuickEdit([&](QuickEditDialog& q) {
    ASSERT_EQ(q.ConversionList()->currentText(), "Foot - Inch");
    const QPoint spin = q.RateLine().OffsetSpin()->geometry().topLeft();
    EXPECT_EQ(spin.y(), U() * 130 / 100 + 30);
    // 18 pixels down is in the lower half, which counts downwards.
    PressAt(q, spin + QPoint(8, 18));
    Advance(1000);
    EXPECT_EQ(q.RateLine().OffsetBox()->text(), "-10");
    MoveTo(q, spin + QPoint(8, 22));  // out of Quick Edit's lower half
    // The button is still held and the same time goes by, so only the pointer's place can keep the
    // number still. The check holds whether the timer was stopped or its ticks are ignored.
    Advance(1000);
    EXPECT_EQ(q.RateLine().OffsetBox()->text(), "-10");
    ReleaseAt(q, spin + QPoint(8, 22));
    QTest::keyClick(q.RateLine().OffsetBox(), Qt::Key_Return);  // Enter is OK
    EXPECT_FALSE(q.isVisible());
  });
  CtrlE();
  EXPECT_EQ(session->Data()[1].conversions[3].offset, -10);
  // Storing the offset must leave the rate of the same record alone.
  EXPECT_EQ(session->Data()[1].conversions[3].rate, 12);
  FocusAndSelectAll(C().leftValue);
  QTest::keyClicks(C().leftValue, "1");
  EXPECT_EQ(RightText(), "22");  // 1 × 12 − (−10)
}

TEST_F(QuickEditTest, PicturesLabelKeysAndNames) {
  SetView(ALL_CATEGORIES, "", "");
  ASSERT_TRUE(StartEditing());
  DriveQuickEdit([&](QuickEditDialog& q) {
    EXPECT_EQ(QApplication::focusWidget(), q.ConversionList());
    EXPECT_EQ(q.CategoryText()->text(), "Category : Currency & Commodities");
    EXPECT_EQ(q.ConversionList()->currentText(), "Pound Sterling - Shilling");
    ClickAt(q, q.ListLabel()->geometry().center());  // the label chooses nothing
    ClickAt(q, Row() + QPoint(0, 11));               // nor the row's left edge
    EXPECT_EQ(q.CategoryText()->text(), "Category : Currency & Commodities");
    ClickAt(q, CategoryPlace(Row(), 5));
    EXPECT_EQ(q.CategoryText()->text(), "Category : Weight");
    EXPECT_EQ(q.ConversionList()->itemText(1), "Pound - Kilogram");

    // Tab goes round the controls in their order.
    q.ConversionList()->setFocus(Qt::MouseFocusReason);
    // The list the walk starts from is also the last stop, so nine presses prove a closed circle.
    const std::vector<QWidget*> order = {
        q.RateLine().RateBox(), q.RateLine().OffsetBox(), q.DeleteButton(),
        q.DeleteAllButton(),    q.HelpButton(),           q.CancelButton(),
        q.OkButton(),           q.CategoryRow(),          q.ConversionList()};
    for (QWidget* next : order) {
      // Sent to whatever has the focus now, so one wrong stop also upsets the stops after it.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      EXPECT_EQ(QApplication::focusWidget(), next) << next->accessibleName().toStdString();
    }
    for (QPushButton* b :
         {q.DeleteButton(), q.DeleteAllButton(), q.HelpButton(), q.CancelButton(), q.OkButton()}) {
      EXPECT_EQ(AccessibleName(b), b->text());
    }
    EXPECT_EQ(AccessibleName(q.RateLine().RateBox()), "Rate");
    EXPECT_EQ(AccessibleName(q.RateLine().OffsetBox()), "Offset");
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(q.ConversionList());
    // The drop-down list must be tied to its label, since that is how a screen reader learns its
    // name.
    const auto labels = list->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0].first->text(QAccessible::Name), "Conversion");

    Click(q.HelpButton());
    EXPECT_EQ(help.calls.back(), "topic 40");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QCoreApplication::processEvents();
    EXPECT_EQ(help.calls.back(), "topic 40");
    // F1 gives the same text as the button, so only the count shows that it asked for help a
    // second time.
    EXPECT_EQ(help.calls.size(), 2u);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(q.isVisible());
    // DriveQuickEdit sets the result to 0 before the script, so the hidden dialog above is the
    // real sign that Escape worked.
    EXPECT_EQ(q.result(), 0);
  });
  CtrlE();
}

TEST_F(QuickEditTest, FailedSaveBeforeCtrlEIsReportedAndNothingIsLost) {
  SetView(1, "Foot", "Inch");
  ASSERT_TRUE(StartEditing());
  // A conversion added by the wizard waits in memory for the next save.
  session->Data()[1].conversions.push_back(MakeConversion("Yard", "Foot", 3, 0));
  const ConversionData before = session->Data();
  BlockSaving();
  // The message must be expected before the dialog is opened. It is expected once, so Cancel may
  // not bring a second one.
  messages.Expect(std::string(MSG_CANT_OPEN_DATA_FILE) + "\r\n" + DataPath().string());
  DriveQuickEdit([&](QuickEditDialog& q) {
    Click(q.DeleteAllButton());
    Click(q.CancelButton());
  });
  CtrlE();
  EXPECT_EQ(messages.Texts(), (std::vector<std::string>{std::string(MSG_CANT_OPEN_DATA_FILE) +
                                                        "\r\n" + DataPath().string()}));
  EXPECT_TRUE(SameTables(session->Data(), before));  // the old file was not read back

  DriveQuickEdit([&](QuickEditDialog& q) {
    // The sample has six conversions, 0 to 5, so 6 is the added Yard - Foot.
    ChooseEntry(q.ConversionList(), 6);
    Click(q.DeleteButton());
    Click(q.OkButton());
  });
  // OK with the file still blocked: one more message, and the deletion stays in memory although it
  // could not be written.
  messages.Expect(std::string(MSG_CANT_OPEN_DATA_FILE) + "\r\n" + DataPath().string());
  CtrlE();
  EXPECT_EQ(messages.shown.size(), 2u);
  EXPECT_EQ(Pairs(session->Data(), 1).size(), before[1].conversions.size() - 1);
  EXPECT_FALSE(FindUnit(session->Data(), 1, "Yard"));
}

TEST_F(QuickEditTest, RealModalLoopTakesKeysAndEnds) {
  SetView(1, "Foot", "Inch");
  ASSERT_TRUE(StartEditing());
  bool driven = false;
  // The usual script shows the dialog without a loop. Here Exec runs the real one and returns only
  // when the dialog closes, so a timer started beforehand has to do the typing from inside it. The
  // local variables the timer uses live on until Exec is over.
  dialogs.Expect("Edit", [&](ModalDialog& d) {
    QTimer driver;
    driver.setInterval(10);
    int polls = 0;
    QObject::connect(&driver, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (++polls > 500) {  // the watchdog: five seconds without the dialog
        ADD_FAILURE() << "Quick Edit did not come up";
        // Closing whatever is modal lets Exec return, so the test fails and does not hang.
        if (modal) static_cast<QDialog*>(modal)->reject();
        driver.stop();
        return;
      }
      auto* q = dynamic_cast<QuickEditDialog*>(modal);
      // Early ticks can come before the dialog is up; they just wait for the next one.
      if (!q || !q->isVisible()) return;
      // Stopped before typing, so that no later tick drives the dialog a second time.
      driver.stop();
      TypeOver(q->RateLine().RateBox(), "13");
      QTest::keyClick(q->RateLine().RateBox(), Qt::Key_Return);
      driven = true;
    });
    driver.start();
    return d.Exec();
  });
  CtrlE();
  // Tells a script that never ran from a rate that was not stored; the record's rate was 12
  // before.
  EXPECT_TRUE(driven);
  EXPECT_EQ(session->Data()[1].conversions[3].rate, 13);
}

}  // namespace
}  // namespace tolvan
