// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The open-file and save-file dialogs on Qt's own file dialog (never the
// desktop's), so that they look and behave the same everywhere and tests can
// drive them: the program's titles and file types, Esc cancels.
#include <QFileDialog>
#include <QPointer>
#include <QStringList>
#include <filesystem>
#include <map>
#include <string>

#include "core/platform/file_dialogs.h"

namespace tolvan {

// One dialog for a request, ready to run.
class ProgramFileDialog : public QFileDialog {
  Q_OBJECT
 public:
  ProgramFileDialog(const FileDialogRequest& request, QWidget* owner);

  // The file type now selected, 1 for the first.
  int SelectedType() const;
  // The accepted name (empty before a name was accepted).
  std::filesystem::path SelectedPath() const;
  // What the dialog shows for each type, in order.
  QStringList TypeTexts() const;

 public slots:
  void accept() override;

 private:
  void UseTypeExtension(int type);

  FileDialogRequest request_;
  QStringList filters_;
};

class QtFileDialogs : public FileDialogs {
 public:
  explicit QtFileDialogs(QWidget* owner = nullptr) : owner_(owner) {}
  // The window the dialogs belong to; without one, the active window.
  void SetOwner(QWidget* owner) { owner_ = owner; }
  // Each dialog (told apart by its title) opens in the folder it was last
  // accepted in during this session; the first time, in the working folder.
  std::optional<FileDialogResult> Show(const FileDialogRequest& request) override;

 private:
  QPointer<QWidget> owner_;
  std::map<std::string, QString> lastFolders_;
};

// A path of the file system from a name the user chose.
std::filesystem::path PathFromQString(const QString& name);

}  // namespace tolvan
