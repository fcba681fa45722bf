// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drives the real modal loops of a test: each step waits until the modal
// widget in front is the one it expects, then acts on it, with keys and
// clicks as the user gives them. A watchdog fails the test and closes
// whatever is still open, so that a test cannot hang.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <string>

#include "core/platform/dialog_runner.h"

namespace tolvan::test {

// Types a name into a file dialog and presses Enter, as the user does.
inline void TypeFileName(QWidget* fileDialog, const QString& name) {
  QLineEdit* edit = fileDialog->findChild<QLineEdit*>("fileNameEdit");
  ASSERT_NE(edit, nullptr);
  edit->setFocus();
  edit->setText(name);
  QTest::keyClick(edit, Qt::Key_Return);
}

class ModalDriver {
 public:
  using Ready = std::function<bool(QWidget*)>;
  using Act = std::function<void(QWidget*)>;

  // `timeoutMs`: how long the driver waits for the next step, or for the
  // dialog to close after the last one.
  explicit ModalDriver(int timeoutMs = 10000) : timeoutMs_(timeoutMs) {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
  }
  ~ModalDriver() { timer_.stop(); }

  // When a modal widget for which `ready` holds is in front: `act` on it.
  void Then(std::string what, Ready ready, Act act) {
    steps_.push_back({std::move(what), std::move(ready), std::move(act)});
    if (!timer_.isActive()) {
      clock_.start();
      timer_.start();
    }
  }
  // A step for the modal widget of class T whose title is `title`.
  template <typename T>
  void When(const QString& title, std::function<void(T*)> act) {
    Then(
        title.toStdString(),
        [title](QWidget* w) { return qobject_cast<T*>(w) && w->windowTitle() == title; },
        [act](QWidget* w) { act(qobject_cast<T*>(w)); });
  }
  bool Done() const { return steps_.empty(); }
  // Fails the test with the steps that never came.
  void ExpectDone() {
    for (const auto& s : steps_) ADD_FAILURE() << "never shown: " << s.what;
    steps_.clear();
  }

 private:
  struct Step {
    std::string what;
    Ready ready;
    Act act;
  };
  void Poll() {
    QWidget* front = QApplication::activeModalWidget();
    if (steps_.empty() && front == nullptr) {
      timer_.stop();
      return;
    }
    // Nothing came for too long (or a dialog stayed open after the last
    // step): fail, and close what is open so that the test goes on.
    if (clock_.elapsed() > timeoutMs_) {
      ADD_FAILURE() << "modal driver timed out"
                    << (steps_.empty() ? "" : " waiting for " + steps_.front().what) << "; front: "
                    << (front ? front->metaObject()->className() + std::string(" ") +
                                    front->windowTitle().toStdString()
                              : "none");
      steps_.clear();
      if (auto* d = qobject_cast<QDialog*>(front)) d->done(QDialog::Rejected);
      if (front) front->close();
      clock_.restart();
      return;
    }
    if (steps_.empty() || front == nullptr || !front->isVisible() || !steps_.front().ready(front))
      return;
    // Taken before acting, and acted on from a timer of its own: the act may
    // open a nested modal loop, in which this timer (which does not fire
    // again while its own slot runs) must go on to the next step.
    Step step = std::move(steps_.front());
    steps_.pop_front();
    clock_.restart();
    QPointer<QWidget> target(front);
    QTimer::singleShot(0, [act = std::move(step.act), target] {
      if (target) act(target);
    });
  }

  int timeoutMs_;
  QTimer timer_;
  QElapsedTimer clock_;
  std::deque<Step> steps_;
};

// Runs a dialog's real modal loop: `drive` runs once the dialog is the
// active modal widget and must end it; the driver's watchdog fails the test
// and closes a dialog that is still open after `watchdogMs`.
inline int ExecDriven(ModalDialog& modal, const std::function<void(QDialog&)>& drive,
                      int watchdogMs = 5000) {
  auto& dialog = dynamic_cast<QDialog&>(modal);
  ModalDriver driver(watchdogMs);
  driver.Then(
      modal.TemplateName(), [&dialog](QWidget* w) { return w == &dialog; },
      [&dialog, &drive](QWidget*) {
        QApplication::setActiveWindow(&dialog);
        dialog.activateWindow();
        drive(dialog);
      });
  const int result = modal.Exec();
  driver.ExpectDone();
  return result;
}

// Sends a key to whatever has the keyboard focus now.
inline void KeyToFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* focus = QApplication::focusWidget();
  if (focus == nullptr) {
    ADD_FAILURE() << "nothing has the keyboard focus";
    return;
  }
  QTest::keyClick(focus, key, modifiers);
}

}  // namespace tolvan::test
