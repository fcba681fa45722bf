/*
 * Paints the main window's client area and passes mouse and resize events to its host. The widget
 * keeps no view state: each paint reads category, level, scale and calculator flag afresh from the
 * host, so after a change of state an update() is enough. PictureButton draws the calculator keys
 * from the same kind of picture cache.
 */
#include "mainwin/main_client.h"

#include <QMouseEvent>
#include <QPainter>

#include "mainwin/window_state.h"
#include "platform/api/geometry.h"
#include "platform/qt/window_support.h"
#include "resources/main_template.h"
#include "resources/pictures.h"

namespace tolvan {
namespace {

void DrawFrame(QPainter& p, const QRect& r, const QColor& colour) {
  p.setPen(colour);
  p.setBrush(Qt::NoBrush);
  // A one-pixel pen draws the right and bottom lines just outside the rectangle given, so it is
  // shrunk by one to keep the frame within r.
  p.drawRect(r.adjusted(0, 0, -1, -1));
}

}  // namespace

MainClient::MainClient(ClientHost& host, QWidget* parent) : QWidget(parent), host_(host) {
  setAutoFillBackground(true);
  // Without tracking, Qt reports moves only while a button is held, and PointerMoved would miss
  // plain hovering.
  setMouseTracking(true);
}

void MainClient::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const MainWindowState& st = host_.ClientState();
  const int s = st.layoutScale;
  PictureCache& pictures = host_.Pictures();
  // Title strip (white frame), calculator frames, status frame.
  DrawFrame(p, DialogUnitRect(-1, 0, 303, 18, s), vga::White);
  DrawFrame(p, DialogUnitRect(219, 25, 77, 15, s), vga::Black);
  DrawFrame(p, DialogUnitRect(219, 45, 77, 78, s), vga::Black);
  // Measured from the bottom edge, so the status frame follows the window's height, unlike the
  // frames above.
  DrawFrame(p, QRect(Scaled(8, s), height() - Scaled(22, s), width() - 16, Scaled(18, s)),
            vga::Black);
  host_.PaintStatusLine(p);

  for (int i = 0; i < 10; ++i) {
    p.drawPixmap(CategoryPictureX(i), st.stripTop,
                 pictures.Get(CategoryPicture(i, i == st.currentCategory)));
  }
  for (int i = 0; i < 4; ++i) {
    p.drawPixmap(LevelPictureX(i), st.stripTop,
                 pictures.Get(LevelPicture(i, i == st.currentLevel)));
  }
  p.drawPixmap(CALCULATOR_PICTURE_X, st.stripTop,
               pictures.Get(st.calculatorShown ? PICTURE_CALCULATOR_ON : PICTURE_CALCULATOR_OFF));
  const QPixmap& transfer =
      pictures.Get(st.calculatorShown ? PICTURE_TRANSFER_BACK : PICTURE_TRANSFER_INTO_CALCULATOR);
  for (Side side : {Side::Left, Side::Right}) {
    const QWidget& edit = host_.ValueEdit(side);
    // Placed from the edit's real geometry, with one pixel column between: an edit at x 10 and 100
    // wide ends at 109, and the picture starts at 111.
    p.drawPixmap(edit.x() + edit.width() + 1, Scaled(TRANSFER_PICTURE_Y_UNITS, s), transfer);
  }
}

void MainClient::resizeEvent(QResizeEvent*) { host_.ClientResized(height()); }

void MainClient::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) host_.ClientClicked(event->position().toPoint());
}

// A quick second click arrives as this event instead of a press, so it is treated as a click too.
void MainClient::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) host_.ClientClicked(event->position().toPoint());
}

void MainClient::mouseMoveEvent(QMouseEvent* event) {
  host_.PointerMoved(event->position().toPoint());
}

PictureButton::PictureButton(int command, PictureCache& pictures, QWidget* parent)
    : QAbstractButton(parent), command_(command), pictures_(pictures) {
  setFocusPolicy(Qt::StrongFocus);
}

QSize PictureButton::sizeHint() const { return QSize(KEY_WIDTH, KEY_HEIGHT); }

void PictureButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawPixmap(0, 0, pictures_.Get(CalculatorKeyPicture(command_, isDown())));
}

}  // namespace tolvan
