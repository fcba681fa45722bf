// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/editing/editing_support.h"

#include "core/editing/number_box.h"
#include "qt/platform/program_text.h"

namespace tolvan {

// Helps the editing dialogs with names: it undoes edits that make a unit name too long, and keeps
// each name's bytes beside its combo box text.
void LimitToUnitName(QLineEdit& box) {
  auto lastGood = std::make_shared<QString>(box.text());
  QObject::connect(&box, &QLineEdit::textChanged, &box, [&box, lastGood](const QString& text) {
    if (FitsUnitName(ToStdString(text))) {
      *lastGood = text;
      return;
    }
    // Puts the caret back by the characters added: from 4 to 5 with the caret at 3 gives 2.
    const int caret = std::max(0, box.cursorPosition() - int(text.size() - lastGood->size()));
    // This emits textChanged again, and the restored text then passes the check.
    box.setText(*lastGood);
    box.setCursorPosition(std::min(caret, int(lastGood->size())));
  });
}

void FillNames(QComboBox& box, const std::vector<std::string>& names) {
  box.clear();
  for (const std::string& name : names) {
    box.addItem(ToQString(name), QByteArray(name.data(), qsizetype(name.size())));
  }
}

std::string ComboBytes(const QComboBox& box) {
  const QString text = box.currentText();
  const int at = box.findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
  // A listed name returns its stored bytes; other text is converted.
  if (at >= 0) {
    const QByteArray bytes = box.itemData(at).toByteArray();
    return std::string(bytes.constData(), size_t(bytes.size()));
  }
  return ToStdString(text);
}

}  // namespace tolvan
