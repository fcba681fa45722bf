// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The controls of a dialog template made from a table: each at its place in
// dialog units, buttons, boxes, check boxes and lists named for screen
// readers by their text.
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QWidget>
#include <map>
#include <span>
#include <vector>

namespace tolvan {

enum class DialogControlKind {
  Group,          // a titled frame around other controls
  Text,           // a static text
  Box,            // a one-line edit (NotifyEdit)
  Check,          // a check box
  MultiList,      // a sorted list box with multiple selection (ListBox), in the list font
  Button,         // a push button
  DefaultButton,  // the push button Enter presses
};

struct DialogControl {
  int id;  // -1 for a control the dialog does not keep (groups, most texts)
  DialogControlKind kind;
  int x, y, w, h;  // dialog units
  const char* text;
};

struct BuiltControls {
  std::map<int, QWidget*> byId;
  std::vector<QWidget*> inOrder;  // every control, in the table's order
};

// Makes the controls of `table` on `dialog` for `layoutScale`, in the
// table's order (which is their Tab order).
BuiltControls BuildDialogControls(QWidget& dialog, std::span<const DialogControl> table,
                                  int layoutScale);

// A push button at a place in pixels: it takes Enter while it has the focus
// (auto-default) and is named for screen readers by its text.
QPushButton* MakeDialogButton(QWidget& dialog, const QString& text, const QRect& place,
                              bool isDefault = false);

}  // namespace tolvan
