// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Base of the program's modal dialogs: a fixed-size QDialog built from a
// named template, that centres itself over its owner when it opens and runs
// through a DialogRunner.
#include <QDialog>
#include <string>

#include "core/platform/dialog_runner.h"

namespace tolvan {

// A caption with the system menu's close and nothing else: no minimise or
// maximise box, no context help. The hints are taken as given (customised),
// not completed with the platform's defaults.
inline constexpr Qt::WindowFlags PROGRAM_DIALOG_FLAGS =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

class ProgramDialog : public QDialog, public ModalDialog {
  Q_OBJECT
 public:
  // owner: the window that owns the dialog (usually the main window).
  ProgramDialog(QWidget* owner, std::string templateName);

  std::string TemplateName() const override { return templateName_; }
  int Exec() override { return exec(); }
  void End(int result) override { done(result); }

  // Fixes the client size from the template's size in dialog units.
  void SetTemplateSize(int widthUnits, int heightUnits, int layoutScale);

 protected:
  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;

 private:
  std::string templateName_;
  bool placed_ = false;
  bool framed_ = false;
};

}  // namespace tolvan
