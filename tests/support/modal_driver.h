// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs a dialog's real modal loop in a test: `drive` runs once the dialog is
// the active modal widget, with keys and clicks as the user gives them, and
// must end the dialog. A watchdog fails the test and closes a dialog that is
// still open after a few seconds, so a test never hangs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <functional>

#include "core/platform/dialog_runner.h"

namespace tolvan::test {

inline int ExecDriven(ModalDialog& modal, const std::function<void(QDialog&)>& drive,
                      int watchdogMs = 5000) {
  auto& dialog = dynamic_cast<QDialog&>(modal);
  bool driven = false;
  QTimer poll;
  poll.setInterval(1);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (driven || QApplication::activeModalWidget() != &dialog) return;
    driven = true;
    poll.stop();
    QApplication::setActiveWindow(&dialog);
    dialog.activateWindow();
    drive(dialog);
  });
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [&] {
    ADD_FAILURE() << "the dialog " << modal.TemplateName() << " was still open";
    dialog.done(-1);
  });
  poll.start();
  watchdog.start(watchdogMs);
  return modal.Exec();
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
