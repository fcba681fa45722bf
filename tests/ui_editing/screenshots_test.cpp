// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of every page of the wizards and of Quick Edit, for looking at
// them: run under Xvfb with
//   TOLVAN_SHOTS=dir ui_editing_test --gtest_also_run_disabled_tests
//   --gtest_filter='*Screenshots*'
#include <QDir>

#include "editing_fixture.h"

namespace tolvan {
namespace {

// Walks the wizard and Quick Edit and saves chosen states of them as PNG files. Each script is
// handed over first, and the menu command after it opens the dialog that the script then drives,
// so the two must stay in that order. The scripts end with Cancel.
class Screenshots : public EditingWindowTest {
 protected:
  // Pending events run first so that the grab shows the page after the last click. A picture that
  // can't be saved fails the test but doesn't stop the remaining ones.
  void Shoot(QWidget& dialog, const QString& name) {
    QCoreApplication::processEvents();
    const QString folder = qEnvironmentVariable("TOLVAN_SHOTS", "shots");
    QDir().mkpath(folder);
    EXPECT_TRUE(dialog.grab().save(folder + "/" + name + ".png")) << name.toStdString();
  }
};

TEST_F(Screenshots, DISABLED_EveryPage) {
  SetView(1, "Foot", "Inch");
  ASSERT_TRUE(StartEditing());
  DriveWizard([&](WizardDialog& w) {
    Shoot(w, "add-1-category");
    Click(w.NextButton());
    QTest::keyClicks(w.NameBox(), "Yard");
    Shoot(w, "add-2-name");
    Click(w.NextButton());
    Shoot(w, "add-3-existing");
    Click(w.NextButton());
    Shoot(w, "add-4-rate");
    Click(w.CancelButton());
  });
  Window()->Command(cmd::NEW_CONVERSION);
  DriveWizard([&](WizardDialog& w) {
    Click(w.NextButton());
    Shoot(w, "edit-2-choice");
    Click(w.NextButton());
    Shoot(w, "edit-3-rate");
    Click(w.CancelButton());
  });
  Window()->Command(cmd::EDIT_CONVERSION);
  DriveWizard([&](WizardDialog& w) {
    Click(w.NextButton());
    Click(w.NextButton());
    Shoot(w, "delete-3-confirm");
    Click(w.CancelButton());
  });
  Window()->Command(cmd::DELETE_CONVERSION);
  for (Category c : {CURRENCY, WORLD_TIME}) {
    DriveWizard([&, c](WizardDialog& w) {
      ClickAt(w, CategoryPlace(w.CategoryRow()->pos(), c));
      Click(w.NextButton());
      Click(w.NextButton());
      Shoot(w, QString("edit-3-rate-category-%1").arg(c));
      Click(w.CancelButton());
    });
    Window()->Command(cmd::EDIT_CONVERSION);
  }
  for (Category c : {Category(1), CURRENCY, WORLD_TIME}) {
    DriveQuickEdit([&, c](QuickEditDialog& q) {
      ClickAt(q, CategoryPlace(q.CategoryRow()->pos(), c));
      Shoot(q, QString("quick-edit-category-%1").arg(c));
      // Money has no offset on its rate line, so its rate spin is pressed; the other two
      // categories use the offset spin. A point 18 pixels down lies on the lower half, and the
      // button stays held until the picture is taken.
      SpinPicture* spin = c == CURRENCY ? q.RateLine().RateSpin() : q.RateLine().OffsetSpin();
      PressAt(q, spin->geometry().topLeft() + QPoint(8, 18));
      Shoot(q, QString("quick-edit-pressed-%1").arg(c));
      ReleaseAt(q, spin->geometry().topLeft() + QPoint(8, 18));
      Click(q.CancelButton());
    });
    Window()->Command(cmd::QUICK_EDIT);
  }
}

}  // namespace
}  // namespace tolvan
