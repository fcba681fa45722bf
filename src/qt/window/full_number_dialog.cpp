// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/window/full_number_dialog.h"

#include "core/platform/clipboard.h"
#include "core/platform/message_box.h"
#include "core/window/clipboard_rules.h"
#include "qt/platform/program_text.h"
#include "qt/platform/window_support.h"

namespace tolvan {
namespace {

// The template "Full", in dialog units.
constexpr int FULL_WIDTH = 177;
constexpr int FULL_HEIGHT = 78;
constexpr const char* FULL_CAPTION = "Show Full Number";

}  // namespace

// The result tells whether the text was put. The Copy button below ignores it, as the user has
// been told by then.
bool PutOnClipboard(Clipboard& clipboard, MessageBoxes& messages, const std::string& text) {
  if (clipboard.PutText(text)) return true;
  messages.Error(std::string(MSG_CLIPBOARD_BUSY));
  return false;
}

// The references to the clipboard and the message boxes are kept for the Copy button, so both must
// outlive the dialog; `text` is copied into `text_`.
FullNumberDialog::FullNumberDialog(QWidget* owner, const std::string& text, const QFont& editFont,
                                   int layoutScale, Clipboard& clipboard, MessageBoxes& messages)
    : ProgramDialog(owner, "Full"), text_(text), clipboard_(clipboard), messages_(messages) {
  const int s = layoutScale;
  setWindowTitle(FULL_CAPTION);
  SetTemplateSize(FULL_WIDTH, FULL_HEIGHT, s);

  number_ = new QPlainTextEdit(this);
  number_->setAccessibleName("Full number");
  number_->setGeometry(DialogUnitRect(5, 5, 165, 51, s));
  number_->setFont(editFont);
  number_->setReadOnly(true);
  number_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  number_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // A long run of digits has no word boundary to break at. With the horizontal scroll bar off,
  // breaking anywhere keeps all of it in view.
  number_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  number_->setPlainText(ToQString(text_));

  copy_ = new QPushButton("Copy", this);
  copy_->setGeometry(DialogUnitRect(15, 60, 55, 15, s));
  close_ = new QPushButton("Close", this);
  close_->setGeometry(DialogUnitRect(105, 60, 55, 15, s));
  // Copies `text_` and not what the edit holds, so a selection made in the edit plays no part: the
  // whole number is copied.
  connect(copy_, &QPushButton::clicked, this,
          [this] { PutOnClipboard(clipboard_, messages_, text_); });
  connect(close_, &QPushButton::clicked, this, [this] { done(0); });
}

}  // namespace tolvan
