// SPDX-License-Identifier: GPL-3.0-or-later
// Keystrokes in the main window convert with the chain kept for the
// selected pair, and every editing dialog that changes the tables makes the
// window look the pair up again.
#include "editing_fixture.h"
#include "qt/editing/user_levels_dialog.h"
#include "qt/platform/list_box.h"

namespace tolvan {
namespace {

// Distance from Foot to Metre: Foot - Inch - Centimetre - Metre, 0.3048.
class KeptChainWindowTest : public EditingWindowTest {
 protected:
  void SetUp() override {
    EditingWindowTest::SetUp();
    SetView(1, "Foot", "Metre");
    ASSERT_TRUE(StartEditing());
    TypeLeft("1");
    ASSERT_EQ(RightText(), "0.3048");
  }
  long long Lookups() { return session->Engine().lookups; }
  void TypeLeft(const char* keys) {
    FocusAndSelectAll(C().leftValue);
    QTest::keyClicks(C().leftValue, keys);
  }
  // After a change through a dialog: typing again looks the pair up once
  // and shows `expected`; further keys use what was found.
  void ExpectLookedUpAgain(const char* expected) {
    const long long before = Lookups();
    TypeLeft("1");
    EXPECT_EQ(LeftUnit(), "Foot");
    EXPECT_EQ(RightUnit(), "Metre");
    EXPECT_EQ(RightText(), expected);
    EXPECT_LE(Lookups(), before + 1);  // the refill after the dialog may have done it
    EXPECT_GT(Lookups(), lookupsBeforeTheChange);
    const long long found = Lookups();
    TypeLeft("1");
    EXPECT_EQ(Lookups(), found);
  }
  void Changing() { lookupsBeforeTheChange = Lookups(); }
  long long lookupsBeforeTheChange = 0;
};

TEST_F(KeptChainWindowTest, KeystrokesDoNotLookThePairUpAgain) {
  const long long before = Lookups();
  QTest::keyClicks(C().leftValue, "2345");
  QTest::keyClick(C().leftValue, Qt::Key_Backspace);
  EXPECT_EQ(RightText(), "376.1232");  // 1,234 feet
  FocusAndSelectAll(C().rightValue);
  QTest::keyClicks(C().rightValue, "3048");
  EXPECT_EQ(LeftText(), "10,000");
  QTest::keyClicks(C().rightValue, "0");
  // One lookup for the other direction, none for the keys after it.
  EXPECT_EQ(Lookups(), before + 1);
}

TEST_F(KeptChainWindowTest, AddWizardLinkingThePairDirectly) {
  Changing();
  DriveWizard([&](WizardDialog& w) {
    Click(w.NextButton());
    QTest::keyClicks(w.NameBox(), "Foot");
    Click(w.NextButton());
    TypeOver(w.ChoiceBox()->lineEdit(), "Metre");
    Click(w.NextButton());
    TypeOver(w.RateLine().RateBox(), "0.5");
    Click(w.OkButton());
  });
  Window()->Command(cmd::NEW_CONVERSION);
  ASSERT_EQ(test::Pairs(session->Data(), 1).back(), "Foot>Metre");
  ExpectLookedUpAgain("0.5");
}

TEST_F(KeptChainWindowTest, EditWizardOnALinkOfTheChain) {
  Changing();
  DriveWizard([&](WizardDialog& w) {
    Click(w.NextButton());
    ChooseEntry(w.ChoiceBox(), w.ChoiceBox()->findText("Foot - Inch"));
    ASSERT_EQ(w.ChoiceBox()->currentText(), "Foot - Inch");
    Click(w.NextButton());
    TypeOver(w.RateLine().RateBox(), "10");
    Click(w.OkButton());
  });
  Window()->Command(cmd::EDIT_CONVERSION);
  ExpectLookedUpAgain("0.254");
}

TEST_F(KeptChainWindowTest, DeleteWizardOnARecordBeforeTheChain) {
  Changing();
  // Kilometre - Metre goes: every record of the chain moves up one place.
  DriveWizard([&](WizardDialog& w) {
    Click(w.NextButton());
    ChooseEntry(w.ChoiceBox(), w.ChoiceBox()->findText("Kilometre - Metre"));
    ASSERT_EQ(w.ChoiceBox()->currentText(), "Kilometre - Metre");
    Click(w.NextButton());
    Click(w.OkButton());
  });
  Window()->Command(cmd::DELETE_CONVERSION);
  ASSERT_EQ(test::Pairs(session->Data(), 1)[0], "Metre>Centimetre");
  ExpectLookedUpAgain("0.3048");
}

TEST_F(KeptChainWindowTest, QuickEditDeletingARecordBeforeTheChain) {
  Changing();
  DriveQuickEdit([&](QuickEditDialog& q) {
    ChooseEntry(q.ConversionList(), q.ConversionList()->findText("Kilometre - Metre"));
    Click(q.DeleteButton());
    Click(q.OkButton());
  });
  Window()->Command(cmd::QUICK_EDIT);
  ASSERT_EQ(test::Pairs(session->Data(), 1)[0], "Metre>Centimetre");
  ExpectLookedUpAgain("0.3048");
}

TEST_F(KeptChainWindowTest, QuickEditChangingARate) {
  Changing();
  DriveQuickEdit([&](QuickEditDialog& q) {
    ChooseEntry(q.ConversionList(), q.ConversionList()->findText("Metre - Centimetre"));
    TypeOver(q.RateLine().RateBox(), "50");
    Click(q.OkButton());
  });
  Window()->Command(cmd::QUICK_EDIT);
  ExpectLookedUpAgain("0.6096");
}

TEST_F(KeptChainWindowTest, EditUserLevels) {
  Changing();
  // Mile (Level 2 only) moves into Level 1.
  Drive<UserLevelsWindow>("EditUser", [&](UserLevelsWindow& w) {
    ListBox* outside = w.List(false);
    const int row = outside->FindPrefix(-1, QStringLiteral("Mile"));
    ASSERT_GE(row, 0);
    outside->SetRowSelected(row, true);
    Click(w.Button(edit_user::ADD));
    EXPECT_GE(w.List(true)->FindPrefix(-1, QStringLiteral("Mile")), 0);
    Click(w.Button(edit_user::OK));
  });
  Window()->Command(cmd::EDIT_USER_LEVELS);
  ASSERT_GE(C().leftUnits->FindPrefix(-1, QStringLiteral("Mile")), 0);
  ExpectLookedUpAgain("0.3048");
}

}  // namespace
}  // namespace tolvan
