// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/window/main_client.h"

#include <QMouseEvent>
#include <QPainter>

#include "core/data/categories.h"
#include "core/platform/geometry.h"
#include "core/window/status_tables.h"
#include "qt/platform/window_support.h"
#include "qt/resources/main_template.h"
#include "qt/resources/pictures.h"
#include "qt/window/window_state.h"

namespace tolvan {
namespace {

// Paints the pictures and frames of the client area and passes input on to the host. Painting and
// the accessible items both read the host's MainWindowState afresh each time, so nothing about the
// view, level or calculator is stored here. For assistive technology the pictures are numbered in
// one sequence, which AreaOfItem turns into an area and an index. After a change of state
// PicturesChanged has to be called: it asks for a repaint and compares the items with those in
// `told_`. PictureButton paints a calculator key by its command.
constexpr int FIRST_LEVEL_ITEM = 10;
constexpr int CALCULATOR_ITEM = 14;
constexpr int LEFT_TRANSFER_ITEM = 15;
constexpr int RIGHT_TRANSFER_ITEM = 16;
constexpr int TRANSFER_WIDTH = 16;
constexpr int TRANSFER_HEIGHT = 24;

// Items 0 to 9 are categories, 10 to 13 levels, 14 the calculator, 15 and 16 the transfers. Item
// 12 becomes level index 2, which is named "Level 3". A number above 16 would also give the right
// transfer, so callers keep below PICTURE_COUNT.
PictureArea AreaOfItem(int index) {
  if (index < FIRST_LEVEL_ITEM) return {PictureArea::Category, index};
  if (index < CALCULATOR_ITEM) return {PictureArea::Level, index - FIRST_LEVEL_ITEM};
  if (index == CALCULATOR_ITEM) return {PictureArea::Calculator, 0};
  if (index == LEFT_TRANSFER_ITEM) return {PictureArea::LeftTransfer, 0};
  return {PictureArea::RightTransfer, 0};
}

// A one-pixel frame just inside r, its edges filled as rectangles: a pen's
// line would lie across two logical pixels at a device pixel ratio of 2.
void DrawFrame(QPainter& p, const QRect& r, const QColor& colour) {
  p.fillRect(QRect(r.left(), r.top(), r.width(), 1), colour);
  // QRect's bottom() and right() are the last row and column inside the rectangle: with left 0 and
  // width 10, right() is 9. No edge falls outside `r`.
  p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), colour);
  p.fillRect(QRect(r.left(), r.top(), 1, r.height()), colour);
  p.fillRect(QRect(r.right(), r.top(), 1, r.height()), colour);
}

}  // namespace

MainClient::MainClient(ClientHost& host, QWidget* parent) : QWidget(parent), host_(host) {
  InstallAccessibleItems();
  setAutoFillBackground(true);
  // Without tracking, Qt sends moves only while a button is held, and the host would not hear of a
  // pointer just passing over.
  setMouseTracking(true);
}

AccessibleItem MainClient::AccessibleItemAt(int index) const {
  const MainWindowState& st = host_.ClientState();
  const int s = st.layoutScale;
  AccessibleItem item;
  const PictureArea area = AreaOfItem(index);
  switch (area.kind) {
    case PictureArea::Category: {
      const std::string_view name = CategorySectionName(area.index);
      item.name = QString::fromUtf8(name.data(), qsizetype(name.size()));
      item.rect = QRect(CategoryPictureX(area.index), st.stripTop, 24, STRIP_PICTURE_HEIGHT);
      item.checkable = true;
      item.checked = st.currentCategory == area.index;
      break;
    }
    case PictureArea::Level:
      item.name = QString("Level %1").arg(area.index + 1);
      item.rect = QRect(LevelPictureX(area.index), st.stripTop, 24, STRIP_PICTURE_HEIGHT);
      item.checkable = true;
      item.checked = st.currentLevel == area.index;
      break;
    case PictureArea::Calculator:
      item.name = "Calculator";
      item.rect = QRect(CALCULATOR_PICTURE_X, st.stripTop, 16, STRIP_PICTURE_HEIGHT);
      item.checkable = true;
      item.checked = st.calculatorShown;
      break;
    default: {
      const bool left = area.kind == PictureArea::LeftTransfer;
      const char* side = left ? "left" : "right";
      // The name says which way the value goes, so showing or hiding the calculator renames both
      // transfer items. PicturesChanged reports this as a rename.
      item.name = st.calculatorShown
                      ? QString("Carry the calculator value to the %1 side").arg(side)
                      : QString("Carry the %1 value to the calculator").arg(side);
      const QWidget& edit = host_.ValueEdit(left ? Side::Left : Side::Right);
      // The same place is worked out in paintEvent, one pixel to the right of the edit; the two
      // must change together.
      item.rect = QRect(edit.x() + edit.width() + 1, Scaled(TRANSFER_PICTURE_Y_UNITS, s),
                        TRANSFER_WIDTH, TRANSFER_HEIGHT);
      break;
    }
  }
  return item;
}

void MainClient::PressAccessibleItem(int index) {
  const MainWindowState& st = host_.ClientState();
  const AreaBounds b = PictureAreaBounds(AreaOfItem(index), st.stripTop, st.layoutScale);
  // Takes the host's way for a mouse click, but without the PointerMoved that follows one, as the
  // pointer need not be at this point.
  host_.ClientClicked(QPoint(AreaMiddleX(b), AreaMiddleY(b)));
}

void MainClient::PicturesChanged() {
  update();
  std::vector<AccessibleItem> now;
  for (int i = 0; i < PICTURE_COUNT; ++i) now.push_back(AccessibleItemAt(i));
  // At the first call `told_` is empty, so the items are recorded and nothing is told. Later only
  // a changed check or name is told: going from category 2 to 5 tells of items 2 and 5. A changed
  // rectangle alone is not.
  if (told_.size() == now.size()) {
    for (int i = 0; i < PICTURE_COUNT; ++i) {
      const AccessibleItem& before = told_[size_t(i)];
      if (before.checked != now[size_t(i)].checked) NotifyAccessibleItemChanged(*this, i);
      if (before.name != now[size_t(i)].name) NotifyAccessibleItemRenamed(*this, i);
    }
  }
  told_ = std::move(now);
}

void MainClient::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const MainWindowState& st = host_.ClientState();
  const int s = st.layoutScale;
  PictureCache& pictures = host_.Pictures();
  const int k = PictureResolution(*this);
  // Title strip (white frame), calculator frames, status frame.
  DrawFrame(p, DialogUnitRect(-1, 0, 303, 18, s), vga::White);
  DrawFrame(p, DialogUnitRect(219, 25, 77, 15, s), vga::Black);
  DrawFrame(p, DialogUnitRect(219, 45, 77, 78, s), vga::Black);
  // Measured from the bottom edge, so this frame moves with the height of the window while the
  // frames above stay in place.
  DrawFrame(p, QRect(Scaled(8, s), height() - Scaled(22, s), width() - 16, Scaled(18, s)),
            vga::Black);
  host_.PaintStatusLine(p);

  for (int i = 0; i < 10; ++i) {
    p.drawPixmap(CategoryPictureX(i), st.stripTop,
                 pictures.Get(CategoryPicture(i, i == st.currentCategory), k));
  }
  for (int i = 0; i < 4; ++i) {
    p.drawPixmap(LevelPictureX(i), st.stripTop,
                 pictures.Get(LevelPicture(i, i == st.currentLevel), k));
  }
  p.drawPixmap(
      CALCULATOR_PICTURE_X, st.stripTop,
      pictures.Get(st.calculatorShown ? PICTURE_CALCULATOR_ON : PICTURE_CALCULATOR_OFF, k));
  // One picture serves both sides, chosen by the direction in which a click would carry the value.
  const QPixmap& transfer = pictures.Get(
      st.calculatorShown ? PICTURE_TRANSFER_BACK : PICTURE_TRANSFER_INTO_CALCULATOR, k);
  for (Side side : {Side::Left, Side::Right}) {
    const QWidget& edit = host_.ValueEdit(side);
    p.drawPixmap(edit.x() + edit.width() + 1, Scaled(TRANSFER_PICTURE_Y_UNITS, s), transfer);
  }
}

// The host places the value edits in this call, and the transfer pictures are drawn beside them,
// so their place follows from it too.
void MainClient::resizeEvent(QResizeEvent*) { host_.ClientResized(height()); }

// After a click the status line follows what the click changed under the
// pointer (the calculator shown or hidden), without waiting for a move.
void MainClient::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  host_.ClientClicked(event->position().toPoint());
  host_.PointerMoved(event->position().toPoint());
}

// Qt delivers the second press of a quick pair as a double-click instead of a press. Without this
// handler, two quick clicks on the calculator picture would count as one.
void MainClient::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  host_.ClientClicked(event->position().toPoint());
  host_.PointerMoved(event->position().toPoint());
}

void MainClient::mouseMoveEvent(QMouseEvent* event) {
  host_.PointerMoved(event->position().toPoint());
}

PictureButton::PictureButton(int command, PictureCache& pictures, QWidget* parent)
    : QAbstractButton(parent), command_(command), pictures_(pictures) {
  // Both Tab and a click give the key the focus, whatever the style's own rule for buttons.
  setFocusPolicy(Qt::StrongFocus);
}

QSize PictureButton::sizeHint() const { return QSize(KEY_WIDTH, KEY_HEIGHT); }

void PictureButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The base class asks for a repaint when the pressed state changes, so reading isDown() here is
  // enough to swap the pictures.
  p.drawPixmap(0, 0,
               pictures_.Get(CalculatorKeyPicture(command_, isDown()), PictureResolution(*this)));
}

}  // namespace tolvan
