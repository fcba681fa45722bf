// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Quick Edit, the dialog "Edit": a category row, the category's
// conversions, the rate line with its spins, and Delete, Delete All, Help,
// Cancel and OK.
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "core/editing/quick_edit_model.h"
#include "qt/editing/editing_support.h"
#include "qt/editing/rate_line_widgets.h"
#include "qt/platform/picture_row.h"
#include "qt/platform/program_dialog.h"

namespace tolvan {

class QuickEditDialog : public ProgramDialog {
  Q_OBJECT
 public:
  // The model is open. OK stores the boxes and ends with 1; Cancel, Esc and
  // Close end with 0 (the caller then puts the tables back).
  QuickEditDialog(QuickEditModel& model, DialogServices services, bool commas);

  RateLineWidgets& RateLine() { return *rateLine_; }

  // The controls, for the program's tests.
  PictureRow* CategoryRow() const { return categories_; }
  QComboBox* ConversionList() const { return list_; }
  QLabel* CategoryText() const { return categoryLine_; }
  QLabel* ListLabel() const { return listLabel_; }
  QFrame* RowFrame() const { return frame_; }
  QPushButton* DeleteButton() const { return delete_; }
  QPushButton* DeleteAllButton() const { return deleteAll_; }
  QPushButton* HelpButton() const { return help_; }
  QPushButton* CancelButton() const { return cancel_; }
  QPushButton* OkButton() const { return ok_; }

 private:
  QPushButton* Button(const char* text, int x, int width);
  void ShowCategory();
  void ShowConversion();
  void OnConversion(int index);
  int U(int hundredths) const { return LayoutUnits(hundredths, scale_); }

  QuickEditModel& model_;
  DialogServices services_;
  int scale_;
  QLabel* categoryLine_ = nullptr;
  QFrame* frame_ = nullptr;
  PictureRow* categories_ = nullptr;
  QLabel* listLabel_ = nullptr;
  QComboBox* list_ = nullptr;
  RateLineWidgets* rateLine_ = nullptr;
  QPushButton* delete_ = nullptr;
  QPushButton* deleteAll_ = nullptr;
  QPushButton* help_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QPushButton* ok_ = nullptr;
};

}  // namespace tolvan
