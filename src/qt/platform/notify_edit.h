// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A single-line edit whose "update" then "change" notifications run for
// typing and for writes from code alike, except while a suppress flag is on
// (the owner's own writes). The character limit restricts typing only: text
// written from code is never cut.
#include <QClipboard>
#include <QLineEdit>

namespace tolvan {

class NotifyEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit NotifyEdit(QWidget* parent = nullptr);

  // While *flag is true no notification is sent (the owner's updatingSides).
  // Without a flag only SetSuppressed counts.
  void SetSuppressFlag(const bool* flag) { externalSuppress_ = flag; }
  void SetSuppressed(bool on) { suppressed_ = on; }
  bool Suppressed() const;

  // Maximum characters the user can type; 0 for none.
  void SetTypingLimit(int chars) { typingLimit_ = chars; }
  int TypingLimit() const { return typingLimit_; }

  // Writes text from code. Unlike setText, writing the same text again also
  // sends both notifications. The caret goes to the end.
  void WriteText(const QString& text);

  // Replaces the selection as if the user had typed the text (limit applies).
  // False when the limit refused it.
  bool TypeText(const QString& text);

 signals:
  void editUpdate();  // the text is about to be shown: check it here
  void editChange();  // the text has changed: act on it here

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  void OnTextChanged();
  bool FitsLimit(const QString& inserted) const;
  void PasteLimited();
  void PasteLimitedFrom(QClipboard::Mode mode);
  const bool* externalSuppress_ = nullptr;
  bool suppressed_ = false;
  int typingLimit_ = 0;
};

}  // namespace tolvan
