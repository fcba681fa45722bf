// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/transfer/dialog_questions.h"

#include <QGuiApplication>

#include "qt/transfer/transfer_dialogs.h"

namespace tolvan {
namespace {

// The arrow over a dialog opened while the wait cursor shows, and the wait
// cursor back when it closes.
class ArrowWhileOpen {
 public:
  // Qt keeps override cursors on a stack, so the arrow is laid over the wait cursor instead of
  // replacing it. The answer is kept in pushed_ because the destructor must pop exactly one entry
  // if one was pushed here, and none otherwise.
  ArrowWhileOpen() : pushed_(QGuiApplication::overrideCursor() != nullptr) {
    if (pushed_) QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
  }
  ~ArrowWhileOpen() {
    if (pushed_) QGuiApplication::restoreOverrideCursor();
  }
  ArrowWhileOpen(const ArrowWhileOpen&) = delete;
  ArrowWhileOpen& operator=(const ArrowWhileOpen&) = delete;

 private:
  bool pushed_;
};

}  // namespace

std::optional<int> DialogImportQuestions::ChooseCategory(const std::string& message) {
  ArrowWhileOpen arrow;
  CategoryDialog dialog(&owner_, message, layoutScale_);
  // OK alone is not enough: with no picture chosen the index is negative, and that is reported as
  // no answer, just like Cancel.
  if (runner_.Run(dialog) != ID_OK || dialog.Chosen() < 0) return std::nullopt;
  return dialog.Chosen();
}

NewConversionAnswer DialogImportQuestions::AskNewConversion(const std::string& question) {
  ArrowWhileOpen arrow;
  NewConversionDialog dialog(&owner_, question, layoutScale_);
  switch (runner_.Run(dialog)) {
    case ID_YES:
      return NewConversionAnswer::Yes;
    case ID_YES_TO_ALL:
      return NewConversionAnswer::YesToAll;
    case ID_NO:
      return NewConversionAnswer::No;
    // ID_CANCEL lands here with every unlisted result, so an unexpected code is never taken for a
    // yes or a no.
    default:
      return NewConversionAnswer::Cancel;
  }
}

std::optional<CategoryMask> DialogExportChoice::ChooseExportCategories() {
  ArrowWhileOpen arrow;
  ExportCategoriesDialog dialog(&owner_, messages_, layoutScale_);
  // The dialog already refuses OK on an empty mask; testing again keeps the rule that a returned
  // mask has at least one category.
  if (runner_.Run(dialog) != ID_OK || dialog.Mask() == 0) return std::nullopt;
  return CategoryMask(dialog.Mask());
}

MsgAnswer ArrowMessageBoxes::Show(const MessageRequest& request) {
  // A box opened from inside the export dialog may push a second arrow over the first; each guard
  // pops its own, so the stack stays balanced.
  ArrowWhileOpen arrow;
  return boxes_.Show(request);
}

}  // namespace tolvan
