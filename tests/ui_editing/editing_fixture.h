// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's session with the real editing dialogs on temporary files and
// fake services. A dialog runs through the fake runner: the script shows it
// (modal, without a loop of its own), drives it as a user would and the
// dialog's own result is returned.
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <functional>
#include <memory>

#include "core/editing/spin_repeat.h"
#include "qt/editing/editing_dialogs.h"
#include "qt/editing/quick_edit_dialog.h"
#include "qt/editing/wizard_dialog.h"
#include "tests/support/editing_support.h"
#include "tests/support/window_fixture.h"

// QStrings in test messages as text.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

namespace tolvan {

class EditingWindowTest : public WindowTest {
 protected:
  void TearDown() override {
    session.reset();
    editing.reset();
    WindowTest::TearDown();
  }

  // Starts the session with the program's editing dialogs.
  bool StartEditing() {
    session = std::make_unique<ProgramSession>(Services(), DataPath(), IniPath(), false);
    editing =
        std::make_unique<ProgramEditingDialogs>(Services(), session->Settings(), session->Data());
    if (!session->Start(MainWindowFeatures{editing.get(), nullptr, nullptr})) return false;
    session->Show();
    QApplication::setActiveWindow(Window());
    Window()->activateWindow();
    return true;
  }

  // The next dialog `name` runs `script`; the dialog's result is returned.
  template <typename Dialog>
  void Drive(const char* name, std::function<void(Dialog&)> script) {
    dialogs.Expect(name, [script](ModalDialog& d) {
      auto& dialog = dynamic_cast<Dialog&>(d);
      dialog.setResult(0);
      dialog.show();
      QApplication::setActiveWindow(&dialog);
      script(dialog);
      const int result = dialog.result();
      dialog.hide();
      QApplication::setActiveWindow(dialog.parentWidget()->window());
      return result;
    });
  }
  void DriveWizard(std::function<void(WizardDialog&)> script) {
    Drive<WizardDialog>("Wiz", std::move(script));
  }
  void DriveQuickEdit(std::function<void(QuickEditDialog&)> script) {
    Drive<QuickEditDialog>("Edit", std::move(script));
  }

  // A left click at a pixel place of the dialog, on whatever is there.
  static void ClickAt(QWidget& dialog, QPoint at) {
    QWidget* target = dialog.childAt(at);
    if (target == nullptr) target = &dialog;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&dialog, at));
  }
  static void Click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
  }
  // The middle of category picture k of a row whose left top is `row`.
  static QPoint CategoryPlace(QPoint row, int k) { return row + QPoint(24 * k + 12, 11); }
  // Selects all of a box and types over it.
  static void TypeOver(QLineEdit* box, const char* keys) {
    box->setFocus(Qt::MouseFocusReason);
    box->selectAll();
    QTest::keyClicks(box, keys);
  }
  // Chooses the entry of a drop-down list by the keyboard, as a user does.
  static void ChooseEntry(QComboBox* list, int row) {
    ASSERT_TRUE(row >= 0 && row < list->count()) << row;
    list->setFocus(Qt::TabFocusReason);
    while (list->currentIndex() < row) QTest::keyClick(list, Qt::Key_Down);
    while (list->currentIndex() > row) QTest::keyClick(list, Qt::Key_Up);
  }

  // Holding a spin: the press at the dialog's pixel place, time going by in
  // steps of the timer's period, moves and the release.
  void PressAt(QWidget& dialog, QPoint at) {
    QWidget* target = dialog.childAt(at);
    ASSERT_NE(target, nullptr);
    QTest::mousePress(target, Qt::LeftButton, {}, target->mapFrom(&dialog, at));
    held_ = target;
  }
  void MoveTo(QWidget& dialog, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, QPointF(held_->mapFrom(&dialog, at)),
                     QPointF(dialog.mapToGlobal(at)), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(held_, &move);
  }
  void ReleaseAt(QWidget& dialog, QPoint at) {
    QTest::mouseRelease(held_, Qt::LeftButton, {}, held_->mapFrom(&dialog, at));
  }
  void Advance(int ms) {
    for (int t = 0; t + SPIN_REPEAT_MS <= ms; t += SPIN_REPEAT_MS) {
      if (timers.IsRunning(EDITING_DIALOG, SPIN_TIMER)) editing->TimerTick(SPIN_TIMER);
    }
  }

  static QString AccessibleName(QObject* o) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(o);
    return a ? a->text(QAccessible::Name) : QString();
  }

  int U() { return State().layoutScale; }

  std::unique_ptr<ProgramEditingDialogs> editing;
  QWidget* held_ = nullptr;  // the widget a held button was pressed on
};

}  // namespace tolvan
