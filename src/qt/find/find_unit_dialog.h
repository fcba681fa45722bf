// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Find Unit, the dialog "Find": a box for a unit's name, symbol or a typed
// question, the rows that follow each keystroke, a line that says what was
// found, and From, To, Help and Cancel. The rules are FindUnitModel's.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <optional>

#include "core/find/find_unit_model.h"
#include "core/window/unit_choice.h"
#include "qt/platform/program_dialog.h"

namespace tolvan {

class HelpEngine;

// Results the dialog ends with.
inline constexpr int FIND_CHOSEN = 1;
inline constexpr int FIND_CANCELLED = 0;

class FindUnitDialog : public ProgramDialog {
  Q_OBJECT
 public:
  // Enter or From puts the selected row's unit in the From list, Shift+Enter
  // or To in the To list (the answer row sets both, and the value); both end
  // the dialog with FIND_CHOSEN and Choice(). Esc, Cancel and the close
  // button end it with FIND_CANCELLED. Help and F1 show `helpTopic`.
  FindUnitDialog(QWidget* owner, FindUnitModel& model, HelpEngine& help, int helpTopic,
                 const QFont& boxFont, int layoutScale);

  const std::optional<UnitChoice>& Choice() const { return choice_; }

  // The controls, for the tests.
  QLineEdit* TextBox() const { return box_; }
  QListWidget* Matches() const { return list_; }
  QLabel* NoteLine() const { return note_; }
  QPushButton* FromButton() const { return from_; }
  QPushButton* ToButton() const { return to_; }
  QPushButton* HelpButton() const { return help_; }
  QPushButton* CancelButton() const { return cancel_; }

 public slots:
  void reject() override { done(FIND_CANCELLED); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void TextChanged();
  void RowChanged();
  void ChooseRow(FindSide side);

  FindUnitModel& model_;
  HelpEngine& helpEngine_;
  int helpTopic_;
  std::optional<UnitChoice> choice_;
  QLineEdit* box_ = nullptr;
  QListWidget* list_ = nullptr;
  QLabel* note_ = nullptr;
  QPushButton* from_ = nullptr;
  QPushButton* to_ = nullptr;
  QPushButton* help_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace tolvan
