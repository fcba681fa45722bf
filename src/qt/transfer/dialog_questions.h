// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The questions of importing and exporting asked through the program's own
// dialogs (CAT, NEWCONMSG, EXCAT), over the window that owns them. While one
// of them or a message box is open the pointer is the arrow, even when the
// import shows the wait cursor meanwhile.
#include <QWidget>

#include "core/platform/dialog_runner.h"
#include "core/platform/message_box.h"
#include "core/transfer/file_commands.h"
#include "core/transfer/import_questions.h"

namespace tolvan {

class DialogImportQuestions : public ImportQuestions {
 public:
  DialogImportQuestions(QWidget& owner, int layoutScale, DialogRunner& runner)
      : owner_(owner), layoutScale_(layoutScale), runner_(runner) {}

  std::optional<int> ChooseCategory(const std::string& message) override;
  NewConversionAnswer AskNewConversion(const std::string& question) override;

 private:
  QWidget& owner_;
  int layoutScale_;
  DialogRunner& runner_;
};

class DialogExportChoice : public ExportCategoryQuestion {
 public:
  DialogExportChoice(QWidget& owner, int layoutScale, DialogRunner& runner, MessageBoxes& messages)
      : owner_(owner), layoutScale_(layoutScale), runner_(runner), messages_(messages) {}

  std::optional<CategoryMask> ChooseExportCategories() override;

 private:
  QWidget& owner_;
  int layoutScale_;
  DialogRunner& runner_;
  MessageBoxes& messages_;
};

// Message boxes shown with the arrow pointer over them.
class ArrowMessageBoxes : public MessageBoxes {
 public:
  explicit ArrowMessageBoxes(MessageBoxes& boxes) : boxes_(boxes) {}
  MsgAnswer Show(const MessageRequest& request) override;

 private:
  MessageBoxes& boxes_;
};

}  // namespace tolvan
