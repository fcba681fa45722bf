// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Message boxes on QMessageBox: the program's caption, icons and button sets.
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include "core/platform/message_box.h"

namespace tolvan {

// What a request becomes on screen; a pure mapping that tests check without
// showing a box.
struct MessageBoxSetup {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons = QMessageBox::Ok;
  QMessageBox::StandardButton defaultButton = QMessageBox::Ok;
  QMessageBox::StandardButton escapeButton = QMessageBox::Ok;
};

MessageBoxSetup MapMessageRequest(const MessageRequest& request);
// The answer for the button the user pressed (or the escape answer when the
// box was closed another way).
MsgAnswer MapMessageAnswer(QMessageBox::StandardButton pressed, MsgButtons buttons);

// Shows real modal boxes owned by the given window (centred over it), or
// by the modal dialog open in front of it.
class QtMessageBoxes : public MessageBoxes {
 public:
  explicit QtMessageBoxes(QWidget* owner = nullptr) : owner_(owner) {}
  void SetOwner(QWidget* owner) { owner_ = owner; }
  MsgAnswer Show(const MessageRequest& request) override;
  // Tries again every retryMs; after noticeAfterMs (the user's input held
  // back until then) a box with the notice and Cancel, closed by itself
  // once `ready` is true.
  bool WaitUntil(const MessageRequest& notice, const std::function<bool()>& ready) override;
  void SetWaitTiming(int noticeAfterMs, int retryMs) {
    noticeAfterMs_ = noticeAfterMs;
    retryMs_ = retryMs;
  }

 private:
  QWidget* Owner() const;

  QPointer<QWidget> owner_;
  int noticeAfterMs_ = 500;
  int retryMs_ = 100;
};

}  // namespace tolvan
