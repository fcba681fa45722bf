// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/platform/qt_message_boxes.h"

#include <QApplication>

#include "qt/platform/program_text.h"

namespace tolvan {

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

MsgAnswer QtMessageBoxes::Show(const MessageRequest& request) {
  MessageBoxSetup setup = MapMessageRequest(request);
  // A box shown while a dialog is open belongs to that dialog.
  QWidget* owner = QApplication::activeModalWidget();
  if (owner == nullptr) owner = owner_.data();
  QMessageBox box(setup.icon, setup.title, setup.text, setup.buttons, owner);
  box.setDefaultButton(setup.defaultButton);
  box.setEscapeButton(setup.escapeButton);
  box.setTextFormat(Qt::PlainText);
  auto pressed = static_cast<QMessageBox::StandardButton>(box.exec());
  return MapMessageAnswer(pressed, request.buttons);
}

}  // namespace tolvan
