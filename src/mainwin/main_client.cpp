#include "mainwin/main_client.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include "mainwin/main_window.h"
#include "platform/api/geometry.h"
#include "platform/qt/window_support.h"
#include "resources/pictures.h"

namespace tolvan {
namespace {

void DrawFrame(QPainter& p, const QRect& r, const QColor& colour) {
  p.setPen(colour);
  p.setBrush(Qt::NoBrush);
  p.drawRect(r.adjusted(0, 0, -1, -1));
}

}  // namespace

MainClient::MainClient(MainWindow& window) : QWidget(&window), window_(window) {
  setAutoFillBackground(true);
  setMouseTracking(true);
}

void MainClient::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const MainWindowState& st = window_.state_;
  const int s = st.layoutScale;
  // Title strip (white frame), calculator frames, status frame.
  DrawFrame(p, DialogUnitRect(-1, 0, 303, 18, s), vga::White);
  DrawFrame(p, DialogUnitRect(219, 25, 77, 15, s), vga::Black);
  DrawFrame(p, DialogUnitRect(219, 45, 77, 78, s), vga::Black);
  DrawFrame(p, QRect(Scaled(8, s), height() - Scaled(22, s), width() - 16, Scaled(18, s)),
            vga::Black);

  if (window_.hooks_.paintStatusLine) window_.hooks_.paintStatusLine(p, window_.StatusTextRect());

  for (int i = 0; i <= ALL_CATEGORIES; ++i) {
    p.drawPixmap(6 + 24 * i, st.stripTop,
                 window_.Pictures().Get(CategoryPicture(i, i == st.currentCategory)));
  }
  for (int i = 0; i < 4; ++i) {
    p.drawPixmap(252 + 24 * i, st.stripTop,
                 window_.Pictures().Get(LevelPicture(i, i == st.currentLevel)));
  }
  p.drawPixmap(
      354, st.stripTop,
      window_.Pictures().Get(st.calculatorShown ? PICTURE_CALCULATOR_ON : PICTURE_CALCULATOR_OFF));
  const QPixmap& transfer = window_.Pictures().Get(
      st.calculatorShown ? PICTURE_TRANSFER_BACK : PICTURE_TRANSFER_INTO_CALCULATOR);
  for (QWidget* edit : {static_cast<QWidget*>(window_.controls_.leftValue),
                        static_cast<QWidget*>(window_.controls_.rightValue)}) {
    p.drawPixmap(edit->x() + edit->width() + 1, Scaled(41, s), transfer);
  }
}

void MainClient::resizeEvent(QResizeEvent*) { window_.LayoutClient(height()); }

void MainClient::Click(QPoint at) {
  StripHit hit = HitTitleStrip(at.x(), at.y(), window_.state_.stripTop);
  if (hit.kind == StripHit::Category) {
    window_.selection_.SelectCategory(hit.index, true);
  } else if (hit.kind == StripHit::Level) {
    window_.selection_.SelectLevel(hit.index, true);
  } else if (at.y() > window_.state_.stripTop && at.y() < window_.state_.stripTop + 22 &&
             at.x() > 354 && at.x() < 370) {
    window_.state_.helpContext = 15;
    window_.SetCalculatorShown(!window_.state_.calculatorShown);
    if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
  }
}

void MainClient::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) Click(event->position().toPoint());
}

void MainClient::mouseMoveEvent(QMouseEvent* event) {
  if (window_.hooks_.pointerMoved) window_.hooks_.pointerMoved(event->position().toPoint());
}

void MainClient::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) Click(event->position().toPoint());
}

PictureButton::PictureButton(int command, PictureCache& pictures, QWidget* parent)
    : QAbstractButton(parent), command_(command), pictures_(pictures) {
  setFocusPolicy(Qt::StrongFocus);
}

void PictureButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawPixmap(0, 0, pictures_.Get(CalculatorKeyPicture(command_, isDown())));
}

}  // namespace tolvan
