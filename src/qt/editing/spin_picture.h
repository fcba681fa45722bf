// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A spin button beside a rate or offset box: the picture at rest or with a
// half pressed. It hands presses, moves and releases (in its own pixels) to
// its owner, and offers its halves to assistive technology as two buttons.
#include <QPixmap>
#include <QPoint>
#include <QWidget>

#include "core/editing/rate_line.h"
#include "core/editing/spin_repeat.h"
#include "qt/platform/accessible_items.h"
#include "qt/resources/pictures.h"

namespace tolvan {

class SpinPicture : public QWidget, public AccessibleItemSource {
  Q_OBJECT
 public:
  // name: what the spin changes ("Rate"); the halves are "Rate up" and
  // "Rate down".
  SpinPicture(const QString& name, QWidget* parent);

  void SetPressed(SpinHalf half);
  SpinHalf Pressed() const { return pressed_; }

  // AccessibleItemSource
  int AccessibleItemCount() const override { return 2; }
  AccessibleItem AccessibleItemAt(int index) const override;
  void PressAccessibleItem(int index) override { emit stepAsked(index == 0); }

 signals:
  void pressedAt(QPoint at);
  void movedTo(QPoint at);
  void released();
  // One step without the repeat (assistive technology).
  void stepAsked(bool up);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QString name_;
  PictureCache pictures_;  // drawn at the ratio of the screen the spin is on
  SpinHalf pressed_ = SpinHalf::None;
};

}  // namespace tolvan
