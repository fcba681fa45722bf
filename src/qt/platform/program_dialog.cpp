// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/platform/program_dialog.h"

#include "qt/platform/window_support.h"

namespace tolvan {

ProgramDialog::ProgramDialog(QWidget* owner, std::string templateName)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      templateName_(std::move(templateName)) {
  setModal(true);
  setSizeGripEnabled(false);
}

void ProgramDialog::SetTemplateSize(int widthUnits, int heightUnits, int layoutScale) {
  setFixedSize(DialogX(widthUnits, layoutScale), DialogY(heightUnits, layoutScale));
}

void ProgramDialog::showEvent(QShowEvent* event) {
  if (!placed_) {
    placed_ = true;
    CentreOverOwner(*this);
  }
  QDialog::showEvent(event);
}

}  // namespace tolvan
