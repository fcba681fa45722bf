// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/platform/program_dialog.h"

#include "qt/platform/window_support.h"

namespace tolvan {

ProgramDialog::ProgramDialog(QWidget* owner, std::string templateName)
    : QDialog(owner, PROGRAM_DIALOG_FLAGS), templateName_(std::move(templateName)) {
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

// By its first paint the window manager has framed the dialog: it is
// placed again by its own frame, which may differ from the owner's that it
// was placed by (a fixed-size dialog without a sizing border).
bool ProgramDialog::event(QEvent* event) {
  if (event->type() == QEvent::Paint && placed_ && !framed_) {
    framed_ = true;
    if (frameGeometry() != geometry()) {
      QMetaObject::invokeMethod(
          this, [this] { CentreOverOwner(*this); }, Qt::QueuedConnection);
    }
  }
  return QDialog::event(event);
}

}  // namespace tolvan
