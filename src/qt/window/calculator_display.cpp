// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/window/calculator_display.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

namespace tolvan {
namespace {

// Draws the calculator's number in a font shrunk until it fits, and offers the same number to
// screen readers as read-only text. Constructing a display installs the accessibility factory,
// through which Qt later obtains an AccessibleDisplay for the widget. That object reads the
// label's text on each request, so there is no second copy to keep in step. New numbers should
// come through ShowText, which sends the text update event after changing the label.
constexpr int SMALLEST_PIXEL_SIZE = 6;

// The display as a read-only static text whose value and text are the
// number shown; its name stays "Calculator display".
class AccessibleDisplay : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit AccessibleDisplay(QWidget* w) : QAccessibleWidget(w, QAccessible::StaticText) {}

  // Qt finds the text interface through this call. The cast matters because the result is a void
  // pointer: it must point at the second base, not at the start of the object.
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return Shown();
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    return s;
  }

  // The text interface: the shown number, nothing selectable.
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  // Qt passes an end offset, while mid() wants a length: for "123.45", offsets 1 to 4 give mid(1,
  // 3), which is "23.".
  QString text(int start, int end) const override { return Shown().mid(start, end - start); }
  int characterCount() const override { return int(Shown().size()); }
  QRect characterRect(int) const override { return QRect(); }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* start, int* end) const override {
    *start = *end = offset;
    return QString();
  }

 private:
  // The cast holds because DisplayFactory creates this object only for CalculatorDisplay, which is
  // a QLabel.
  QString Shown() const { return static_cast<const QLabel*>(object())->text(); }
};

// The string must equal the meta-object's class name, namespace included; after a rename no
// interface would be made here. A null result leaves the object to other factories.
QAccessibleInterface* DisplayFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("tolvan::CalculatorDisplay") && object != nullptr &&
      object->isWidgetType()) {
    return new AccessibleDisplay(static_cast<QWidget*>(object));
  }
  return nullptr;
}

}  // namespace

CalculatorDisplay::CalculatorDisplay(QWidget* parent) : QLabel(parent) {
  // A static local runs its initializer once, so further displays do not install the factory
  // again.
  static const bool factoryInstalled = [] {
    QAccessible::installFactory(DisplayFactory);
    return true;
  }();
  (void)factoryInstalled;
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  setTextFormat(Qt::PlainText);  // pasted text passes through it
}

void CalculatorDisplay::ShowText(const QString& t) {
  const QString old = text();
  // Unchanged text sends no event, so a key that leaves the number alone is not reported as a
  // change.
  if (old == t) return;
  setText(t);
  QAccessibleTextUpdateEvent event(this, 0, old, t);
  QAccessible::updateAccessibility(&event);
}

QFont CalculatorDisplay::FittedFont() const {
  QFont f = font();
  const int width = contentsRect().width();
  // pixelSize() is -1 for a font set in points; QFontInfo then supplies the size in pixels to
  // count down from.
  int size = f.pixelSize() > 0 ? f.pixelSize() : QFontInfo(f).pixelSize();
  // Goes down one pixel at a time: from 20, a text that first fits at 17 takes three passes. At
  // the smallest size it stops even if the text is still too wide.
  while (size > SMALLEST_PIXEL_SIZE && QFontMetrics(f).horizontalAdvance(text()) > width) {
    f.setPixelSize(--size);
  }
  return f;
}

void CalculatorDisplay::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The fitted font is set on the painter only. Setting it on the widget would make the smaller
  // size the start of the next fit, and short numbers would never grow back.
  p.setFont(FittedFont());
  p.setPen(palette().color(foregroundRole()));
  p.drawText(contentsRect(), int(alignment()), text());
}

}  // namespace tolvan
