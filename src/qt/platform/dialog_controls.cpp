// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/platform/dialog_controls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

#include "qt/platform/list_box.h"
#include "qt/platform/notify_edit.h"
#include "qt/platform/window_support.h"

namespace tolvan {

QPushButton* MakeDialogButton(QWidget& dialog, const QString& text, const QRect& place,
                              bool isDefault) {
  auto* button = new QPushButton(text, &dialog);
  // The shown text keeps its mnemonic mark and the spoken name drops it: "&Close" is named
  // "Close". The copy is needed because remove() edits the string in place.
  button->setAccessibleName(QString(text).remove('&'));
  button->setAutoDefault(true);
  button->setDefault(isDefault);
  button->setGeometry(place);
  return button;
}

// The dialog is the parent of each widget and deletes it, so the pointers returned are valid only
// while the dialog and its controls live.
BuiltControls BuildDialogControls(QWidget& dialog, std::span<const DialogControl> table,
                                  int layoutScale) {
  BuiltControls built;
  const QFont listFont = ProgramFont(LIST_FONT_HEIGHT);
  for (const DialogControl& c : table) {
    const QString text = QString::fromUtf8(c.text);
    const QRect place = DialogUnitRect(c.x, c.y, c.w, c.h, layoutScale);
    QWidget* w = nullptr;
    // Each kind must set w, which is used unchecked after the switch; a new kind needs its own
    // case.
    switch (c.kind) {
      case DialogControlKind::Group:
        w = new QGroupBox(text, &dialog);
        break;
      case DialogControlKind::Text: {
        // Some of these texts are set later from names of the user's.
        auto* label = new QLabel(&dialog);
        // Plain text shows a name such as "<b>" as typed instead of reading it as markup.
        label->setTextFormat(Qt::PlainText);
        label->setText(text);
        w = label;
        break;
      }
      case DialogControlKind::Box:
        w = new NotifyEdit(&dialog);
        // The edit starts empty: the table's text serves only as its spoken name.
        w->setAccessibleName(text);
        break;
      case DialogControlKind::Check:
        w = new QCheckBox(text, &dialog);
        w->setAccessibleName(text);
        break;
      case DialogControlKind::MultiList: {
        auto* list = new ListBox(&dialog, true, ListBox::Mode::Multiple);
        list->setAccessibleName(text);
        list->setFont(listFont);
        w = list;
        break;
      }
      case DialogControlKind::Button:
      case DialogControlKind::DefaultButton:
        w = MakeDialogButton(dialog, text, place, c.kind == DialogControlKind::DefaultButton);
        break;
    }
    w->setGeometry(place);
    built.inOrder.push_back(w);
    // Controls with a negative id are reached only through inOrder. If an id occurs twice, byId
    // keeps the later control and inOrder holds both.
    if (c.id >= 0) built.byId[c.id] = w;
  }
  return built;
}

}  // namespace tolvan
