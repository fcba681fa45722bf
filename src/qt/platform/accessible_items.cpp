// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/platform/accessible_items.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace tolvan {
namespace {

// Makes pictures that a widget paints itself appear to assistive technology as buttons, although
// they are no widgets. The factory gives a widget that is also an AccessibleItemSource an
// interface which lists its child widgets first and then one ItemInterface per picture. Items hold
// only the widget and an index and ask the source afresh for each answer, so they keep no copy
// that could go stale. The notify functions find the item through the same interface and send Qt
// the matching event.
AccessibleItemSource* SourceOf(QObject* object) {
  return dynamic_cast<AccessibleItemSource*>(object);
}

// One painted picture of a widget.
class ItemInterface : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  ItemInterface(QWidget* widget, int index) : widget_(widget), index_(index) {}

  // An item can outlive its widget or its place in the source, for instance when the number of
  // pictures shrinks. Methods that read the item check this first, since Item() uses the source
  // without a null test.
  bool isValid() const override {
    AccessibleItemSource* s = Source();
    return s != nullptr && index_ < s->AccessibleItemCount();
  }
  // The picture has no QObject of its own. Qt knows it by the id it was registered under.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return widget_ ? widget_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return widget_ ? QAccessible::queryAccessibleInterface(widget_.data()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }

  QString text(QAccessible::Text t) const override {
    if (!isValid() || t != QAccessible::Name) return {};
    return Item().name;
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return {};
    const QRect r = Item().rect;
    // Item rectangles are in widget coordinates and Qt wants screen coordinates: an item at (10,
    // 5) in a widget at (100, 50) is reported at (110, 55).
    return QRect(widget_->mapToGlobal(r.topLeft()), r.size());
  }
  QAccessible::Role role() const override { return QAccessible::Button; }
  QAccessible::State state() const override {
    QAccessible::State st;
    if (!isValid()) {
      st.invalid = true;
      return st;
    }
    const AccessibleItem item = Item();
    // Either the item or its whole widget can be hidden.
    st.invisible = !item.visible || !widget_->isVisible();
    st.disabled = !widget_->isEnabled();
    st.focusable = widget_->focusPolicy() != Qt::NoFocus;
    // The widget holds the real keyboard focus, and the source says which of its items that stands
    // for.
    st.focused = widget_->hasFocus() && Source()->FocusedAccessibleItem() == index_;
    st.checkable = item.checkable;
    st.checked = item.checkable && item.checked;
    st.pressed = item.checkable && item.checked;
    return st;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    // The caller gets a void pointer and treats it as the action interface. The cast is needed
    // because this is the second base class, whose address can differ from the object's.
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }

  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    // Presses from assistive technology are ignored while the widget is disabled.
    if (action == pressAction() && isValid() && widget_->isEnabled()) {
      Source()->PressAccessibleItem(index_);
    }
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  AccessibleItemSource* Source() const { return widget_ ? SourceOf(widget_.data()) : nullptr; }
  AccessibleItem Item() const { return Source()->AccessibleItemAt(index_); }

  QPointer<QWidget> widget_;
  int index_;
};

// A widget whose children are its child widgets and then its painted items.
class ItemsWidgetInterface : public QAccessibleWidget {
 public:
  explicit ItemsWidgetInterface(QWidget* w) : QAccessibleWidget(w) {}
  // Registering gave the items to Qt's accessibility cache, so they are deleted through it by id
  // and not directly.
  ~ItemsWidgetInterface() override {
    for (QAccessible::Id id : ids_) QAccessible::deleteAccessibleInterface(id);
  }

  int childCount() const override { return QAccessibleWidget::childCount() + ItemCount(); }
  // With 2 child widgets and 5 items, indexes 0 and 1 are widgets and 2 to 6 are items, so
  // child(4) is Item(2). Item returns null past the end.
  QAccessibleInterface* child(int index) const override {
    const int widgets = QAccessibleWidget::childCount();
    if (index < widgets) return QAccessibleWidget::child(index);
    return Item(index - widgets);
  }
  // The reverse of child(). Comparing pointers is enough, because an item interface exists only
  // once Item has made and stored it.
  int indexOfChild(const QAccessibleInterface* iface) const override {
    for (int i = 0; i < int(items_.size()); ++i) {
      if (items_[size_t(i)] == iface) return QAccessibleWidget::childCount() + i;
    }
    return QAccessibleWidget::indexOfChild(iface);
  }
  // Painted items are tested before the child widgets, and invisible ones are passed over.
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int i = 0; i < ItemCount(); ++i) {
      QAccessibleInterface* item = Item(i);
      if (!item->state().invisible && item->rect().contains(x, y)) return item;
    }
    return QAccessibleWidget::childAt(x, y);
  }
  QAccessibleInterface* focusChild() const override {
    AccessibleItemSource* s = SourceOf(widget());
    if (s && widget()->hasFocus()) {
      const int f = s->FocusedAccessibleItem();
      // The source's index is checked, so a value outside the items falls back to Qt's own answer.
      if (f >= 0 && f < ItemCount()) return Item(f);
    }
    return QAccessibleWidget::focusChild();
  }

  // Makes items on demand and keeps them, so the same index gives the same pointer each time.
  // Asking for item 3 first makes 0 to 3, which keeps each position equal to the item's own index.
  // The list does not shrink when the count falls: the check above hides the extra items until the
  // count grows again.
  QAccessibleInterface* Item(int index) const {
    if (index < 0 || index >= ItemCount()) return nullptr;
    while (int(items_.size()) <= index) {
      auto* item = new ItemInterface(widget(), int(items_.size()));
      ids_.push_back(QAccessible::registerAccessibleInterface(item));
      items_.push_back(item);
    }
    return items_[size_t(index)];
  }

 private:
  int ItemCount() const {
    AccessibleItemSource* s = SourceOf(widget());
    return s ? s->AccessibleItemCount() : 0;
  }
  mutable std::vector<QAccessibleInterface*> items_;
  mutable std::vector<QAccessible::Id> ids_;
};

// Returning null for any other object leaves it to Qt's remaining factories.
QAccessibleInterface* Factory(const QString&, QObject* object) {
  auto* w = qobject_cast<QWidget*>(object);
  if (w != nullptr && SourceOf(object) != nullptr) return new ItemsWidgetInterface(w);
  return nullptr;
}

}  // namespace

// Must run before Qt first makes an interface for such a widget, because Qt keeps the one it made.
void InstallAccessibleItems() { QAccessible::installFactory(Factory); }

namespace {

QAccessibleInterface* ItemOf(QWidget& widget, int index) {
  // The cast fails, and the result is null, when the widget's interface did not come from the
  // factory above.
  auto* iface = dynamic_cast<ItemsWidgetInterface*>(QAccessible::queryAccessibleInterface(&widget));
  return iface == nullptr ? nullptr : iface->Item(index);
}

}  // namespace

void NotifyAccessibleItemRenamed(QWidget& widget, int index) {
  // With no assistive technology listening, no interfaces are made just to be notified.
  if (!QAccessible::isActive()) return;
  if (QAccessibleInterface* item = ItemOf(widget, index)) {
    QAccessibleEvent event(item, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
  }
}

// Sends a focus event or a state change, never both, so a change of both takes two calls.
// Listeners read the new values back from the item, so the widget must be up to date before this
// is called.
void NotifyAccessibleItemChanged(QWidget& widget, int index, bool focus) {
  if (!QAccessible::isActive()) return;
  QAccessibleInterface* item = ItemOf(widget, index);
  if (item == nullptr) return;
  if (focus) {
    QAccessibleEvent event(item, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
  } else {
    QAccessible::State changed;
    // These bits mark which states changed, not their new values. Both are set because state()
    // reports checked and pressed together.
    changed.checked = true;
    changed.pressed = true;
    QAccessibleStateChangeEvent event(item, changed);
    QAccessible::updateAccessibility(&event);
  }
}

}  // namespace tolvan
