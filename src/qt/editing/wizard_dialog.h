// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The wizard dialog "Wiz": the frame of the Add, Edit and Delete wizards
// with its pages, the category pictures, the rate line and the buttons
// Back, Next, OK, Cancel and Help.
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/editing/wizard_model.h"
#include "qt/editing/editing_support.h"
#include "qt/editing/rate_line_widgets.h"
#include "qt/platform/picture_row.h"
#include "qt/platform/program_dialog.h"
#include "qt/resources/pictures.h"

namespace tolvan {

class WizardDialog : public ProgramDialog {
  Q_OBJECT
 public:
  // The model is open on page 1.
  WizardDialog(WizardModel& model, DialogServices services, bool commas);

  RateLineWidgets& RateLine() { return *rateLine_; }

  // The controls, for the program's tests.
  PictureRow* CategoryRow() const { return categories_; }
  QLineEdit* NameBox() const { return name_; }
  QComboBox* ChoiceBox() const { return choice_; }
  QLabel* Title() const { return title_; }
  QLabel* Instruction() const { return instruction_; }
  QLabel* CategoryText() const { return categoryLine_; }
  QLabel* NewUnitText() const { return newUnit_; }
  QLabel* Confirmation() const { return confirmation_; }
  QPushButton* BackButton() const { return back_; }
  QPushButton* NextButton() const { return next_; }
  QPushButton* OkButton() const { return ok_; }
  QPushButton* CancelButton() const { return cancel_; }
  QPushButton* HelpButton() const { return help_; }

 public slots:
  // Cancel, Esc and Close leave without a change.
  void reject() override { done(1); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void BuildControls(const QFont& editFont);
  QPushButton* Button(const char* text, int x);
  void ShowPage();
  PageInputs Inputs() const;
  void OnCategory(int k);
  void OnBack();
  void OnNext();
  void OnOk();
  int U(int hundredths) const { return LayoutUnits(hundredths, scale_); }

  WizardModel& model_;
  DialogServices services_;
  int scale_;
  QFont titleFont_;
  QFont smallFont_;
  PictureCache pictures_;  // the wizard picture, at the screen's ratio
  QLabel* title_ = nullptr;
  QLabel* instruction_ = nullptr;
  QLabel* categoryLine_ = nullptr;
  PictureRow* categories_ = nullptr;
  QLineEdit* name_ = nullptr;
  QComboBox* choice_ = nullptr;
  QLabel* newUnit_ = nullptr;
  QLabel* dash_ = nullptr;
  QLabel* confirmation_ = nullptr;
  RateLineWidgets* rateLine_ = nullptr;
  QPushButton* help_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QPushButton* back_ = nullptr;
  QPushButton* next_ = nullptr;
  QPushButton* ok_ = nullptr;
};

}  // namespace tolvan
