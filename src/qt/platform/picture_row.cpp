// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/platform/picture_row.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "qt/platform/window_support.h"

namespace tolvan {

// Paints a strip of equal cells and turns mouse, keyboard and accessibility input into picks. Bits
// in mask_ say which pictures are chosen, while focusIndex_ is the one the keyboard is on. Left
// clicks, Space and accessible presses all end in Pick, which updates both and emits Picked; the
// arrow keys move focusIndex_ alone. Both SetPictures overloads go through Install, which fixes
// the widget size from the first picture.
PictureRow::PictureRow(Choice choice, QWidget* parent) : QWidget(parent), choice_(choice) {
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  InstallAccessibleItems();
}

QSize PictureRow::PictureSize() const {
  return pictures_.empty() ? QSize(24, 22) : pictures_.front().up.deviceIndependentSize().toSize();
}

void PictureRow::SetPictures(std::vector<Picture> pictures) {
  source_ = nullptr;
  Install(std::move(pictures));
}

void PictureRow::SetPictures(PictureSource source) {
  source_ = std::move(source);
  resolution_ = PictureResolution(*this);
  Install(source_ ? source_(resolution_) : std::vector<Picture>{});
}

void PictureRow::Install(std::vector<Picture> pictures) {
  pictures_ = std::move(pictures);
  const QSize p = PictureSize();
  setFixedSize(p.width() * Count(), p.height());
  if (focusIndex_ >= Count()) focusIndex_ = 0;
  update();
}

void PictureRow::SetChosen(int index) {
  // An index out of range clears the choice but leaves the keyboard's place as it was.
  mask_ = index >= 0 && index < Count() ? 1u << index : 0;
  if (index >= 0 && index < Count()) focusIndex_ = index;
  update();
}

int PictureRow::Chosen() const {
  for (int i = 0; i < Count(); ++i) {
    if (IsChosen(i)) return i;
  }
  return -1;
}

void PictureRow::SetChosenMask(unsigned mask) {
  // Bits beyond the last picture are dropped: with 3 pictures the filter is 7, so 13 becomes 5.
  // From 32 pictures on the shift would be undefined for a 32-bit unsigned, so the mask is taken
  // whole.
  mask_ = Count() >= 32 ? mask : mask & ((1u << Count()) - 1);
  update();
}

int PictureRow::PictureAt(QPoint at) const {
  if (at.x() <= 0 || at.y() <= 0 || at.x() >= width() || at.y() >= height()) return -1;
  // With three pictures 24 wide, x = 23 gives 0 and x = 24 gives 1, while x = 72 has already been
  // turned away as the right edge.
  const int k = at.x() / PictureSize().width();
  return k < Count() ? k : -1;
}

AccessibleItem PictureRow::AccessibleItemAt(int index) const {
  AccessibleItem item;
  if (index < 0 || index >= Count()) return item;
  const QSize p = PictureSize();
  item.name = pictures_[size_t(index)].name;
  item.rect = QRect(QPoint(index * p.width(), 0), p);
  item.checkable = true;
  item.checked = IsChosen(index);
  return item;
}

void PictureRow::Pick(int index) {
  // PictureAt's -1 ends here, so the mouse handlers can pass its result on unchecked.
  if (index < 0 || index >= Count()) return;
  if (choice_ == Choice::One) {
    mask_ = 1u << index;
  } else {
    // Switches one bit: picking 2 with mask 5 leaves 1.
    mask_ ^= 1u << index;
  }
  focusIndex_ = index;
  update();
  NotifyAccessibleItemChanged(*this, index);
  emit Picked(index);
}

void PictureRow::SetHover(int index) {
  if (index == hover_) return;
  hover_ = index;
  emit Hovered(index);
}

void PictureRow::paintEvent(QPaintEvent*) {
  if (source_ && PictureResolution(*this) != resolution_) {
    resolution_ = PictureResolution(*this);
    // Assigned directly rather than through Install, which would resize the widget and ask for
    // another paint from inside this one.
    pictures_ = source_(resolution_);
  }
  QPainter p(this);
  const QSize size = PictureSize();
  for (int i = 0; i < Count(); ++i) {
    const Picture& pic = pictures_[size_t(i)];
    p.drawPixmap(i * size.width(), 0, IsChosen(i) ? pic.down : pic.up);
  }
  if (hasFocus() && focusIndex_ < Count()) {
    // The picture the keyboard is on: a dotted frame just inside its edge.
    // Above a device pixel ratio of 1 the pen runs through the middle of
    // its logical pixels, so it covers them rather than halves of two.
    QPen pen(Qt::black, 1, Qt::DotLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    if (PictureResolution(*this) > 1) p.translate(0.5, 0.5);
    // drawRect's outline reaches one pixel past the rectangle's size: in a picture 24 wide it runs
    // from 2 to 21, two pixels clear on each side.
    p.drawRect(QRect(QPoint(focusIndex_ * size.width() + 2, 2), size - QSize(5, 5)));
  }
}

void PictureRow::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) Pick(PictureAt(event->position().toPoint()));
}

void PictureRow::mouseDoubleClickEvent(QMouseEvent* event) {
  // The first press has already picked, so with Choice::Many a double-click switches the picture
  // back.
  if (event->button() == Qt::LeftButton) Pick(PictureAt(event->position().toPoint()));
}

void PictureRow::mouseMoveEvent(QMouseEvent* event) {
  SetHover(PictureAt(event->position().toPoint()));
}

void PictureRow::leaveEvent(QEvent*) { SetHover(-1); }

void PictureRow::keyPressEvent(QKeyEvent* event) {
  int next = focusIndex_;
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
      next = std::max(0, focusIndex_ - 1);
      break;
    case Qt::Key_Right:
    case Qt::Key_Down:
      next = std::min(Count() - 1, focusIndex_ + 1);
      break;
    case Qt::Key_Home:
      next = 0;
      break;
    case Qt::Key_End:
      next = Count() - 1;
      break;
    case Qt::Key_Space:
      Pick(focusIndex_);
      return;
    default:
      QWidget::keyPressEvent(event);
      return;
  }
  // In an empty row Right, Down and End give -1, which must not become the focus index.
  if (next != focusIndex_ && next >= 0) {
    focusIndex_ = next;
    update();
    NotifyAccessibleItemChanged(*this, next, true);
  }
}

void PictureRow::focusInEvent(QFocusEvent* event) {
  update();
  QWidget::focusInEvent(event);
  NotifyAccessibleItemChanged(*this, focusIndex_, true);
}

void PictureRow::focusOutEvent(QFocusEvent* event) {
  update();
  QWidget::focusOutEvent(event);
}

}  // namespace tolvan
