// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/platform/accessible_menu.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QWindow>

namespace tolvan {
namespace {

// One item of a popup menu.
class MenuItemInterface : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  MenuItemInterface(QAction* action, QMenu* menu) : action_(action), menu_(menu) {}

  // Both pointers are QPointers, which turn null when their object is destroyed. A reader may
  // still hold this interface then, so the methods that use the action or menu check first.
  bool isValid() const override { return action_ != nullptr && menu_ != nullptr; }
  QObject* object() const override { return action_; }
  QWindow* window() const override {
    if (!menu_) return nullptr;
    if (QWindow* w = menu_->windowHandle()) return w;
    // A menu without a native window of its own is reported through the nearest ancestor that has
    // one.
    const QWidget* native = menu_->nativeParentWidget();
    return native ? native->windowHandle() : nullptr;
  }
  QAccessibleInterface* parent() const override {
    return menu_ ? QAccessible::queryAccessibleInterface(menu_.data()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  QString text(QAccessible::Text t) const override {
    if (!isValid()) return {};
    if (t == QAccessible::Name) return MenuItemName(action_->text());
    if (t == QAccessible::Accelerator) return MenuItemKeyHint(action_->text());
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return {};
    const QRect r = menu_->actionGeometry(action_);
    // actionGeometry gives menu coordinates, while assistive technology expects screen
    // coordinates.
    return r.translated(menu_->mapToGlobal(QPoint(0, 0)));
  }
  QAccessible::Role role() const override { return QAccessible::MenuItem; }
  QAccessible::State state() const override {
    QAccessible::State st;
    if (!isValid()) {
      st.invalid = true;
      return st;
    }
    st.invisible = !menu_->isVisible() || !action_->isVisible();
    // The highlighted item counts as the focused one, so arrowing through the menu moves the
    // reported focus.
    st.focused = menu_->activeAction() == action_;
    st.disabled = !action_->isEnabled();
    st.checkable = action_->isCheckable();
    st.checked = action_->isChecked();
    return st;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    // The cast must be explicit: the result travels as void*, and the action interface is a second
    // base whose address differs from that of `this`.
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }

  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& name) override {
    if (name == pressAction() && isValid() && action_->isEnabled()) action_->trigger();
  }
  QStringList keyBindingsForAction(const QString& name) const override {
    if (name != pressAction() || !isValid()) return {};
    const QString hint = MenuItemKeyHint(action_->text());
    return hint.isEmpty() ? QStringList() : QStringList{hint};
  }

 private:
  QPointer<QAction> action_;
  QPointer<QMenu> menu_;
};

// Qt asks with each class name up the object's inheritance chain, so subclasses of QAction arrive
// here too and the cast holds. Null leaves the object to other factories.
QAccessibleInterface* Factory(const QString& className, QObject* object) {
  if (className != QLatin1String("QAction")) return nullptr;
  auto* action = static_cast<QAction*>(object);
  // Separators, submenu entries and items without a tab get no interface from here.
  if (action->isSeparator() || action->menu() != nullptr) return nullptr;
  if (!action->text().contains(QLatin1Char('\t'))) return nullptr;
  for (QObject* owner : action->associatedObjects()) {
    // An action placed in several menus is tied to the first one found. Qt's accessibility cache
    // takes ownership of the new interface.
    if (auto* menu = qobject_cast<QMenu*>(owner)) return new MenuItemInterface(action, menu);
  }
  return nullptr;
}

}  // namespace

void InstallAccessibleMenuItems() { QAccessible::installFactory(Factory); }

// Example: "Save && E&xit\tCtrl+Q" is cut at the tab, then each "&" is skipped and the character
// after it is copied, giving "Save & Exit". A lone "&" at the very end has nothing to mark and
// stays.
QString MenuItemName(const QString& text) {
  const QString label = text.section(QLatin1Char('\t'), 0, 0);
  QString name;
  name.reserve(label.size());
  for (qsizetype i = 0; i < label.size(); ++i) {
    // "&x" marks x as the mnemonic; "&&" is one ampersand.
    if (label[i] == QLatin1Char('&') && i + 1 < label.size()) ++i;
    name.append(label[i]);
  }
  return name;
}

// Splits at the first tab, so a later tab stays in the hint. Without a tab, or with nothing after
// it, the result is empty and the item reports no key binding.
QString MenuItemKeyHint(const QString& text) {
  const qsizetype tab = text.indexOf(QLatin1Char('\t'));
  return tab < 0 ? QString() : text.mid(tab + 1);
}

}  // namespace tolvan
