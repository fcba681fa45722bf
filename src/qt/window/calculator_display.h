// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calculator's display (1030): a right-aligned text that always shows
// inside its place, in a smaller face when the text would not fit, and that
// screen readers read as the display's value.
#include <QLabel>

namespace tolvan {

class CalculatorDisplay : public QLabel {
  Q_OBJECT
 public:
  explicit CalculatorDisplay(QWidget* parent);

  // Shows `text` and tells assistive technology of the change.
  void ShowText(const QString& text);
  // The face the text is drawn in: the widget's font, or a smaller size of
  // it when the text is wider than the display.
  QFont FittedFont() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace tolvan
