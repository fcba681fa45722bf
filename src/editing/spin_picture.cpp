/*
 * Shows an up/down spin control as one of three pictures and passes left-button events on as
 * signals. The mouse handlers do not change the pressed half themselves; that goes through
 * SetPressed, which repaints when the half differs.
 */
#include "editing/spin_picture.h"

#include <QMouseEvent>
#include <QPainter>

#include "resources/pictures.h"

namespace tolvan {

SpinPicture::SpinPicture(const QString& name, QWidget* parent) : QWidget(parent), name_(name) {
  setFixedSize(SPIN_WIDTH, SPIN_HEIGHT);
  // The order is the index used by paintEvent: 0 at rest, 1 up, 2 down.
  pictures_ = {Picture(PICTURE_SPIN_REST), Picture(PICTURE_SPIN_UP_PRESSED),
               Picture(PICTURE_SPIN_DOWN_PRESSED)};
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
  item.rect = index == 0 ? QRect(0, 0, SPIN_WIDTH, 12) : QRect(0, 12, SPIN_WIDTH, 12);
  return item;
}

void SpinPicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawPixmap(0, 0, pictures_[pressed_ == SpinHalf::Up ? 1 : pressed_ == SpinHalf::Down ? 2 : 0]);
}

void SpinPicture::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit pressedAt(event->position().toPoint());
}

// Qt sends this in place of the second press of a quick pair; without it, fast clicking would lose
// steps.
void SpinPicture::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit pressedAt(event->position().toPoint());
}

void SpinPicture::mouseMoveEvent(QMouseEvent* event) {
  // buttons() is needed here, as button() names no button in a move event.
  if (event->buttons() & Qt::LeftButton) emit movedTo(event->position().toPoint());
}

void SpinPicture::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit released();
}

}  // namespace tolvan
