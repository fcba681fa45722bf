// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures that a widget paints itself (category, level and calculator
// pictures, the strips of the dialogs) shown to assistive technology as
// buttons of their own: a name, whether each is pressed, and a press action.
// A widget offers them by implementing AccessibleItemSource; the factory that
// InstallAccessibleItems registers gives such a widget an accessible
// interface whose children are its own child widgets followed by the items.
#include <QRect>
#include <QString>
#include <QWidget>

namespace tolvan {

struct AccessibleItem {
  QString name;
  QRect rect;              // in the widget's own coordinates
  bool checkable = false;  // a picture that stays pressed (a chosen category)
  bool checked = false;
  bool visible = true;
};

class AccessibleItemSource {
 public:
  virtual int AccessibleItemCount() const = 0;
  virtual AccessibleItem AccessibleItemAt(int index) const = 0;
  // What a click on the item does.
  virtual void PressAccessibleItem(int index) = 0;
  // The item that has the keyboard focus while the widget has it; -1: none.
  virtual int FocusedAccessibleItem() const { return -1; }

 protected:
  ~AccessibleItemSource() = default;
};

// Registers the factory with the application (a second call adds nothing).
void InstallAccessibleItems();

// Tells assistive technology that item `index` of `widget` changed its
// pressed state (or, with focus, that it took the keyboard focus).
void NotifyAccessibleItemChanged(QWidget& widget, int index, bool focus = false);
// Tells assistive technology that item `index` of `widget` has a new name.
void NotifyAccessibleItemRenamed(QWidget& widget, int index);

}  // namespace tolvan
