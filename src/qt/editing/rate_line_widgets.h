// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rate line's controls on a dialog (the wizards' rate page, Quick
// Edit): the two unit names, the fixed texts, the rate and offset boxes with
// their typing filters, and the two spins with their repeat.
#include <QFont>
#include <QLabel>
#include <QObject>
#include <string>

#include "core/editing/number_box.h"
#include "core/editing/quick_edit_model.h"
#include "core/editing/rate_line.h"
#include "core/editing/spin_repeat.h"
#include "qt/editing/spin_picture.h"
#include "qt/platform/notify_edit.h"

namespace tolvan {

class RateLineWidgets : public QObject {
  Q_OBJECT
 public:
  // commas: the display setting the spin steps format with.
  RateLineWidgets(QWidget& dialog, TimerService& timers, SpinHold hold, const QFont& font,
                  bool commas);

  // Shows the parts the category has, at their places for the two names,
  // the dialog's client width and the line's top `y`.
  void Lay(Category category, const std::string& firstName, const std::string& secondName,
           int clientWidth, int layoutScale, int y);
  void Hide();

  // Texts the dialog puts into the boxes (not filtered: they are the last
  // good texts from then on).
  void SetTexts(const NumberTexts& texts);
  NumberTexts Texts() const;
  // The box that takes the focus: the offset in World Time, else the rate.
  NotifyEdit* FocusBox() const;

  // A tick of the dialog's timer.
  void Tick(int timer);

  NotifyEdit* RateBox() const { return boxes_[0]; }
  NotifyEdit* OffsetBox() const { return boxes_[1]; }
  SpinPicture* RateSpin() const { return spins_[0]; }
  SpinPicture* OffsetSpin() const { return spins_[1]; }
  QLabel* FirstName() const { return first_; }
  QLabel* SecondName() const { return second_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CheckTyping(int box);
  void Step(int box, StepDirection direction, int multiplier);
  void WriteBox(int box, const std::string& text);
  void Press(int spin, QPoint at);
  void Move(QPoint at);
  void Release();
  QLabel* Text(QWidget& dialog, const QString& text, Qt::Alignment align, const QFont& font);

  SpinHold hold_;
  bool commas_;
  Category category_ = 0;
  QLabel* one_;
  QLabel* first_;
  QLabel* equals_;
  QLabel* second_;
  QLabel* plus_;
  QLabel* minutes_;
  NotifyEdit* boxes_[2];
  SpinPicture* spins_[2];
  NumberBoxFilter filters_[2];
  SpinRepeat repeat_;
};

}  // namespace tolvan
