// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/editing/spin_picture.h"

#include <QMouseEvent>
#include <QPainter>

#include "qt/platform/window_support.h"
#include "qt/resources/pictures.h"

namespace tolvan {

SpinPicture::SpinPicture(const QString& name, QWidget* parent) : QWidget(parent), name_(name) {
  setFixedSize(SPIN_WIDTH, SPIN_HEIGHT);
  // Without focus, a click on the spin leaves the cursor in the box being edited.
  setFocusPolicy(Qt::NoFocus);  // the boxes step with the arrow keys
  setAccessibleName(name + " spin");
  InstallAccessibleItems();
}

void SpinPicture::SetPressed(SpinHalf half) {
  if (half == pressed_) return;
  pressed_ = half;
  update();
}

AccessibleItem SpinPicture::AccessibleItemAt(int index) const {
  AccessibleItem item;
  item.name = name_ + (index == 0 ? " up" : " down");
  // The halves meet at y 12: index 0 covers rows 0 to 11 and index 1 rows 12 to 23.
  item.rect = index == 0 ? QRect(0, 0, SPIN_WIDTH, 12) : QRect(0, 12, SPIN_WIDTH, 12);
  return item;
}

void SpinPicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int picture = pressed_ == SpinHalf::Up     ? PICTURE_SPIN_UP_PRESSED
                      : pressed_ == SpinHalf::Down ? PICTURE_SPIN_DOWN_PRESSED
                                                   : PICTURE_SPIN_REST;
  p.drawPixmap(0, 0, pictures_.Get(picture, PictureResolution(*this)));
}

void SpinPicture::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit pressedAt(event->position().toPoint());
}

// Qt delivers the second press of a quick pair as a double-click instead of a press, so without
// this every other one of several fast clicks would be lost.
void SpinPicture::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit pressedAt(event->position().toPoint());
}

void SpinPicture::mouseMoveEvent(QMouseEvent* event) {
  // While the button is held Qt keeps sending moves from outside the widget, so the point may be
  // negative or beyond the picture's size.
  if (event->buttons() & Qt::LeftButton) emit movedTo(event->position().toPoint());
}

void SpinPicture::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit released();
}

}  // namespace tolvan
