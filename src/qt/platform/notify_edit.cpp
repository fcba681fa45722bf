// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/platform/notify_edit.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

namespace tolvan {

NotifyEdit::NotifyEdit(QWidget* parent) : QLineEdit(parent) {
  setMaxLength(32767);  // never cut text written from code
  connect(this, &QLineEdit::textChanged, this, &NotifyEdit::OnTextChanged);
}

bool NotifyEdit::Suppressed() const {
  return suppressed_ || (externalSuppress_ != nullptr && *externalSuppress_);
}

void NotifyEdit::OnTextChanged() {
  if (Suppressed()) return;
  emit editUpdate();
  if (Suppressed()) return;
  emit editChange();
}

void NotifyEdit::WriteText(const QString& t) {
  if (t == text()) {
    // setText would stay silent; a write of the same text still notifies.
    setCursorPosition(static_cast<int>(t.size()));
    OnTextChanged();
    return;
  }
  setText(t);
}

bool NotifyEdit::FitsLimit(const QString& inserted) const {
  if (typingLimit_ <= 0) return true;
  qsizetype after = text().size() - selectedText().size() + inserted.size();
  return after <= typingLimit_;
}

bool NotifyEdit::TypeText(const QString& t) {
  if (!FitsLimit(t)) return false;
  insert(t);
  return true;
}

void NotifyEdit::PasteLimited() { PasteLimitedFrom(QClipboard::Clipboard); }

void NotifyEdit::PasteLimitedFrom(QClipboard::Mode mode) {
  if (isReadOnly()) return;
  QString t = QGuiApplication::clipboard()->text(mode);
  t.remove(QLatin1Char('\r'));
  t = t.section(QLatin1Char('\n'), 0, 0);  // a single-line edit takes the first line
  if (typingLimit_ > 0) {
    qsizetype room = typingLimit_ - (text().size() - selectedText().size());
    if (room <= 0) return;
    t.truncate(room);
  }
  if (!t.isEmpty()) insert(t);
}

void NotifyEdit::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Paste)) {
    PasteLimited();
    event->accept();
    return;
  }
  const QString t = event->text();
  bool printable = !t.isEmpty() && t.at(0).isPrint() &&
                   !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
  if (printable && !isReadOnly() && !FitsLimit(t)) {
    event->accept();  // refused like a full edit: nothing typed
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void NotifyEdit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  for (QAction* action : menu->actions()) {
    if (action->objectName() == QLatin1String("edit-paste")) {
      disconnect(action, &QAction::triggered, nullptr, nullptr);
      connect(action, &QAction::triggered, this, &NotifyEdit::PasteLimited);
    }
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

void NotifyEdit::mouseReleaseEvent(QMouseEvent* event) {
  // The middle button pastes the selection on X11 desktops: limited like
  // any other paste (the press has already put the caret where it was).
  if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
    deselect();
    PasteLimitedFrom(QClipboard::Selection);
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

void NotifyEdit::dropEvent(QDropEvent* event) {
  if (typingLimit_ > 0) {
    event->ignore();  // dropped text would bypass the limit
    return;
  }
  QLineEdit::dropEvent(event);
}

void NotifyEdit::inputMethodEvent(QInputMethodEvent* event) {
  if (!event->commitString().isEmpty() && !FitsLimit(event->commitString())) {
    event->accept();  // composed text counts as typing
    return;
  }
  QLineEdit::inputMethodEvent(event);
}

}  // namespace tolvan
