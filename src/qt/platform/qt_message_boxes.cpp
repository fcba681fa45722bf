// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/platform/qt_message_boxes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include "qt/platform/program_text.h"

namespace tolvan {

// Turns the program's message requests into QMessageBox windows and the button pressed back into
// an answer. Show maps the request, runs the box and maps its result. WaitUntil asks a condition
// again and again, first in a silent event loop and then behind a box with Cancel, until it holds
// or the user gives up. Both take the box's parent from Owner.
MessageBoxSetup MapMessageRequest(const MessageRequest& request) {
  MessageBoxSetup setup;
  setup.title = ToQString(request.caption);
  setup.text = MessageText(request.text);
  switch (request.icon) {
    case MsgIcon::None:
      setup.icon = QMessageBox::NoIcon;
      break;
    case MsgIcon::Stop:
      setup.icon = QMessageBox::Critical;
      break;
    case MsgIcon::Information:
      setup.icon = QMessageBox::Information;
      break;
    case MsgIcon::Question:
      setup.icon = QMessageBox::Question;
      break;
    case MsgIcon::Exclamation:
      setup.icon = QMessageBox::Warning;
      break;
  }
  // The first button is the default; Escape gives Cancel where there is
  // one, the only button of an OK box, and No in a Yes/No box.
  switch (request.buttons) {
    case MsgButtons::Ok:
      setup.buttons = QMessageBox::Ok;
      setup.defaultButton = setup.escapeButton = QMessageBox::Ok;
      break;
    case MsgButtons::OkCancel:
      setup.buttons = QMessageBox::Ok | QMessageBox::Cancel;
      setup.defaultButton = QMessageBox::Ok;
      setup.escapeButton = QMessageBox::Cancel;
      break;
    case MsgButtons::YesNo:
      setup.buttons = QMessageBox::Yes | QMessageBox::No;
      setup.defaultButton = QMessageBox::Yes;
      setup.escapeButton = QMessageBox::No;
      break;
    case MsgButtons::YesNoCancel:
      setup.buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
      setup.defaultButton = QMessageBox::Yes;
      setup.escapeButton = QMessageBox::Cancel;
      break;
  }
  return setup;
}

// A box closed without a button follows the escape buttons set in MapMessageRequest: Ok for an OK
// box, No for Yes/No, otherwise Cancel. The two must be changed together.
MsgAnswer MapMessageAnswer(QMessageBox::StandardButton pressed, MsgButtons buttons) {
  switch (pressed) {
    case QMessageBox::Ok:
      return MsgAnswer::Ok;
    case QMessageBox::Cancel:
      return MsgAnswer::Cancel;
    case QMessageBox::Yes:
      return MsgAnswer::Yes;
    case QMessageBox::No:
      return MsgAnswer::No;
    default:
      break;
  }
  // Closed some other way: the answer Escape would have given.
  switch (buttons) {
    case MsgButtons::Ok:
      return MsgAnswer::Ok;
    case MsgButtons::YesNo:
      return MsgAnswer::No;
    default:
      return MsgAnswer::Cancel;
  }
}

QWidget* QtMessageBoxes::Owner() const {
  // A box shown while a dialog is open belongs to that dialog.
  QWidget* owner = QApplication::activeModalWidget();
  // owner_ is null once its window is destroyed; the box then has no parent.
  return owner != nullptr ? owner : owner_.data();
}

MsgAnswer QtMessageBoxes::Show(const MessageRequest& request) {
  MessageBoxSetup setup = MapMessageRequest(request);
  QMessageBox box(setup.icon, setup.title, setup.text, setup.buttons, Owner());
  box.setDefaultButton(setup.defaultButton);
  box.setEscapeButton(setup.escapeButton);
  // Otherwise QMessageBox would guess, and a text with tags in it could be shown as rich text.
  box.setTextFormat(Qt::PlainText);
  auto pressed = static_cast<QMessageBox::StandardButton>(box.exec());
  return MapMessageAnswer(pressed, request.buttons);
}

bool QtMessageBoxes::WaitUntil(const MessageRequest& notice, const std::function<bool()>& ready) {
  if (ready()) return true;
  bool done = false;
  // A short moment without a box: most writers are done within it. The
  // window keeps painting; what the user types waits.
  {
    QEventLoop loop;
    QElapsedTimer elapsed;
    elapsed.start();
    QTimer retry;
    QObject::connect(&retry, &QTimer::timeout, &loop, [&] {
      done = ready();
      // The time is read only on a tick: with 500 and 100 ms the loop ends at about the fifth try,
      // with 500 and 200 at the third, after about 600 ms.
      if (done || elapsed.elapsed() >= noticeAfterMs_) loop.quit();
    });
    retry.start(retryMs_);
    // Keys and clicks are kept, not lost, and delivered after this loop.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
  }
  if (done) return true;
  MessageBoxSetup setup = MapMessageRequest(notice);
  QMessageBox box(setup.icon, setup.title, setup.text, QMessageBox::Cancel, Owner());
  box.setDefaultButton(QMessageBox::Cancel);
  box.setEscapeButton(QMessageBox::Cancel);
  box.setTextFormat(Qt::PlainText);
  QTimer retry;
  QObject::connect(&retry, &QTimer::timeout, &box, [&] {
    // Once ready has returned true it is not asked again.
    if (!done && ready()) {
      done = true;
      box.done(QMessageBox::Ok);
    }
  });
  retry.start(retryMs_);
  box.exec();
  // done decides, not exec: Cancel leaves it false, while the timer sets it before closing the
  // box.
  return done;
}

}  // namespace tolvan
