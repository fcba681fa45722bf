// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three small dialogs of importing and exporting: CAT (the category of
// the lines that follow), EXCAT (the categories to export) and NEWCONMSG
// (create a conversion not stored yet?). CAT and EXCAT show the nine
// category pictures in one strip.
#include <QLabel>
#include <QPushButton>
#include <string>

#include "core/platform/message_box.h"
#include "qt/platform/picture_row.h"
#include "qt/platform/program_dialog.h"

namespace tolvan {

// Control ids the dialogs end with.
inline constexpr int ID_OK = 1054;
inline constexpr int ID_CANCEL = 1053;
inline constexpr int ID_YES = 1132;
inline constexpr int ID_NO = 1133;
inline constexpr int ID_YES_TO_ALL = 1134;

inline constexpr const char* MSG_NO_CATEGORIES_SELECTED = "No Categories selected";
inline constexpr const char* EXPORT_INSTRUCTION = "Select or Deselect the categories for export";

// A text as the dialogs keep it ("\r\n" line breaks, "&&" for "&") as a
// label shows it.
QString DialogText(const std::string& stored);

// CAT: ends with ID_OK (Chosen() is the category) or ID_CANCEL. Esc and the
// title bar's close button cancel.
class CategoryDialog : public ProgramDialog {
  Q_OBJECT
 public:
  CategoryDialog(QWidget* owner, const std::string& message, int layoutScale);

  int Chosen() const { return strip_->Chosen(); }
  PictureRow* Strip() const { return strip_; }
  QPushButton* OkButton() const { return ok_; }
  QPushButton* CancelButton() const { return cancel_; }
  QLabel* MessageLabel() const { return message_; }
  QLabel* NameLine() const { return name_; }

 public slots:
  void reject() override { done(ID_CANCEL); }

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void ShowChosenName();

  PictureRow* strip_;
  QPushButton* ok_;
  QPushButton* cancel_;
  QLabel* message_;
  QLabel* icon_;
  QLabel* name_;
};

// EXCAT: ends with ID_OK (Mask() is not empty) or ID_CANCEL. OK with no
// category chosen tells the user and stays open. Esc and the title bar's
// close button cancel.
class ExportCategoriesDialog : public ProgramDialog {
  Q_OBJECT
 public:
  ExportCategoriesDialog(QWidget* owner, MessageBoxes& messages, int layoutScale);

  unsigned Mask() const { return strip_->ChosenMask(); }
  PictureRow* Strip() const { return strip_; }
  QPushButton* OkButton() const { return ok_; }
  QPushButton* CancelButton() const { return cancel_; }
  QLabel* Instruction() const { return instruction_; }
  QLabel* HoverName() const { return hover_; }

 public slots:
  void reject() override { done(ID_CANCEL); }

 private:
  void Ok();
  void ShowHovered(int category);

  MessageBoxes& messages_;
  PictureRow* strip_;
  QPushButton* ok_;
  QPushButton* cancel_;
  QLabel* instruction_;
  QLabel* hover_;
};

// NEWCONMSG: ends with ID_YES, ID_YES_TO_ALL, ID_NO or ID_CANCEL, only by
// its buttons. No button is the default; Esc and the title bar's close
// button do nothing.
class NewConversionDialog : public ProgramDialog {
  Q_OBJECT
 public:
  NewConversionDialog(QWidget* owner, const std::string& question, int layoutScale);

  QPushButton* Button(int id) const;
  QLabel* Question() const { return question_; }

 public slots:
  void reject() override {}

 private:
  QPushButton* yes_;
  QPushButton* yesToAll_;
  QPushButton* no_;
  QPushButton* cancel_;
  QLabel* question_;
};

}  // namespace tolvan
