// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The client area of the main window: paints the pictures and the frames of
// the template and hands resizes, clicks and pointer moves to its host.
#include <QAbstractButton>
#include <QWidget>
#include <vector>

#include "qt/platform/accessible_items.h"
#include "qt/window/main_controls.h"

namespace tolvan {

class PictureCache;
struct MainWindowState;

// What the client area asks of the window it belongs to.
class ClientHost {
 public:
  virtual const MainWindowState& ClientState() const = 0;
  virtual PictureCache& Pictures() = 0;
  // The value edit beside which a transfer picture is drawn.
  virtual const QWidget& ValueEdit(Side side) const = 0;
  virtual void PaintStatusLine(QPainter& painter) = 0;
  virtual void ClientResized(int height) = 0;
  virtual void ClientClicked(QPoint at) = 0;
  virtual void PointerMoved(QPoint at) = 0;

 protected:
  ~ClientHost() = default;
};

// The seventeen pictures are buttons for assistive technology, in order:
// the ten categories, the four levels, the calculator, the left and the right
// transfer picture. Pressing one does what a click at its middle does.
class MainClient : public QWidget, public AccessibleItemSource {
  Q_OBJECT
 public:
  MainClient(ClientHost& host, QWidget* parent);

  // Redraws the pictures after the view, level or calculator changed, and
  // tells assistive technology which pictures changed.
  void PicturesChanged();

  // AccessibleItemSource
  int AccessibleItemCount() const override { return PICTURE_COUNT; }
  AccessibleItem AccessibleItemAt(int index) const override;
  void PressAccessibleItem(int index) override;

  static constexpr int PICTURE_COUNT = 17;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  ClientHost& host_;
  std::vector<AccessibleItem> told_;  // the pictures as last told
};

// A calculator key: its up picture, or its down picture while pressed.
class PictureButton : public QAbstractButton {
  Q_OBJECT
 public:
  PictureButton(int command, PictureCache& pictures, QWidget* parent);
  int Command() const { return command_; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int command_;
  PictureCache& pictures_;
};

}  // namespace tolvan
