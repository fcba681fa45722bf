// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dialog "Full" of Show Full Number: a value written out in full, with a
// button that copies it.
#include <QPlainTextEdit>
#include <QPushButton>
#include <string>

#include "qt/platform/program_dialog.h"

namespace tolvan {

class Clipboard;
class MessageBoxes;

// Puts `text` on the clipboard; tells the user when the clipboard is busy.
bool PutOnClipboard(Clipboard& clipboard, MessageBoxes& messages, const std::string& text);

class FullNumberDialog : public ProgramDialog {
  Q_OBJECT
 public:
  // `text` is shown as it is (already in its full form).
  FullNumberDialog(QWidget* owner, const std::string& text, const QFont& editFont, int layoutScale,
                   Clipboard& clipboard, MessageBoxes& messages);

  const std::string& Text() const { return text_; }
  QPlainTextEdit* NumberEdit() const { return number_; }  // 1120
  QPushButton* CopyButton() const { return copy_; }       // 1119
  QPushButton* CloseButton() const { return close_; }     // 1121

 private:
  std::string text_;
  Clipboard& clipboard_;
  MessageBoxes& messages_;
  QPlainTextEdit* number_ = nullptr;
  QPushButton* copy_ = nullptr;
  QPushButton* close_ = nullptr;
};

}  // namespace tolvan
