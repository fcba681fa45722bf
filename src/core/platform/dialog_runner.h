// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Modal dialogs: the windows open every dialog through a runner, so tests can
// replace the modal loop by a script that drives the dialog and ends it.
#include <string>

namespace tolvan {

// One dialog ready to run. The Qt side wraps a QDialog; a test script can
// downcast to the concrete dialog class to fill in its controls.
class ModalDialog {
 public:
  virtual ~ModalDialog() = default;
  // The template name the dialog is built from ("Options", "Full", "Wiz" ...).
  virtual std::string TemplateName() const = 0;
  // Runs the dialog's own modal loop; returns its result.
  virtual int Exec() = 0;
  // Ends the dialog with a result (used by scripts and by the dialog itself).
  virtual void End(int result) = 0;
};

class DialogRunner {
 public:
  virtual ~DialogRunner() = default;
  // Shows the dialog modally and returns the result it ended with.
  virtual int Run(ModalDialog& dialog) = 0;
};

// The real runner: the dialog's own modal loop.
class ExecDialogRunner : public DialogRunner {
 public:
  int Run(ModalDialog& dialog) override { return dialog.Exec(); }
};

}  // namespace tolvan
