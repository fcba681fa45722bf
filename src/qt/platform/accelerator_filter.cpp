// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/platform/accelerator_filter.h"

#include <QApplication>

namespace tolvan {

namespace {

constexpr Qt::KeyboardModifiers kCounted =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::KeypadModifier;

// The widget that should act on a key event: the focus widget, or the
// window itself when nothing has the focus. Other receivers are copies of
// the same key on its way up the parents.
bool IsFirstReceiver(const QWidget* receiver, const QWidget* window) {
  if (const QWidget* focus = QApplication::focusWidget()) return receiver == focus;
  return receiver == window;
}

}  // namespace

std::optional<int> TranslateAccelerator(std::span<const AcceleratorKey> table, int key,
                                        Qt::KeyboardModifiers modifiers) {
  if (key == Qt::Key_Backtab) {
    key = Qt::Key_Tab;
    modifiers |= Qt::ShiftModifier;
  }
  modifiers &= kCounted;
  for (const AcceleratorKey& entry : table) {
    if (entry.key == key && entry.modifiers == modifiers) return entry.command;
  }
  return std::nullopt;
}

AcceleratorFilter::AcceleratorFilter(std::vector<AcceleratorKey> table, QWidget* mainWindow,
                                     CommandHandler onCommand, QObject* parent)
    : QObject(parent),
      table_(std::move(table)),
      mainWindow_(mainWindow),
      onCommand_(std::move(onCommand)) {}

bool AcceleratorFilter::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride) return false;
  if (!watched->isWidgetType()) return false;
  auto* receiver = static_cast<QWidget*>(watched);
  auto* key = static_cast<QKeyEvent*>(event);

  QWidget* popup = QApplication::activePopupWidget();
  QWidget* modal = QApplication::activeModalWidget();
  if (popup != nullptr || modal != nullptr) {
    // Outside the main loop: no translation. F1 asks for context help and
    // still reaches the dialog or menu.
    if (type != QEvent::KeyPress || key->key() != Qt::Key_F1 || !onHelp_) return false;
    bool first = popup != nullptr ? receiver == popup : IsFirstReceiver(receiver, modal);
    if (!first) return false;
    int code = popup != nullptr ? HELP_FROM_MENU : HELP_FROM_DIALOG;
    QMetaObject::invokeMethod(
        this,
        [this, code] {
          if (onHelp_) onHelp_(code);
        },
        Qt::QueuedConnection);
    return false;
  }

  if (mainWindow_ == nullptr || receiver->window() != mainWindow_) return false;
  std::optional<int> command = TranslateAccelerator(table_, key->key(), key->modifiers());
  if (!command) return false;
  if (type == QEvent::ShortcutOverride) {
    // Claim the key so no shortcut of a widget or action takes it first.
    event->accept();
    return true;
  }
  if (!IsFirstReceiver(receiver, mainWindow_)) return true;
  if (onCommand_) onCommand_(*command);
  return true;
}

}  // namespace tolvan
