#pragma once
// The client area of the main window: paints the pictures and the frames of
// the template, places the controls when the window is resized, and turns
// clicks on the title strip into category and level choices.
#include <QAbstractButton>
#include <QWidget>

namespace tolvan {

class MainWindow;
class PictureCache;

class MainClient : public QWidget {
  Q_OBJECT
 public:
  explicit MainClient(MainWindow& window);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void Click(QPoint at);
  MainWindow& window_;
};

// A calculator key: its up picture, or its down picture while pressed.
class PictureButton : public QAbstractButton {
  Q_OBJECT
 public:
  PictureButton(int command, PictureCache& pictures, QWidget* parent);
  int Command() const { return command_; }
  QSize sizeHint() const override { return QSize(26, 22); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int command_;
  PictureCache& pictures_;
};

}  // namespace tolvan
