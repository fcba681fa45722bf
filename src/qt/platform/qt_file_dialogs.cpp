// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/platform/qt_file_dialogs.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QMessageBox>
#include <QSplitter>
#include <QTreeView>

#include "qt/platform/program_text.h"

namespace tolvan {
namespace {

// What Qt is given for a type: the description, then the patterns it
// matches in brackets, which the dialog hides so that the description is
// shown exactly as it stands. "*.*" stands for every file, also those
// without a "." in their names.
QString FilterFor(const FileType& type) {
  const QString pattern = type.pattern == "*.*" ? QStringLiteral("*") : ToQString(type.pattern);
  return ToQString(type.description) + QStringLiteral(" (") + pattern + QLatin1Char(')');
}

}  // namespace

std::filesystem::path PathFromQString(const QString& name) {
  return std::filesystem::path(QFile::encodeName(name).toStdString());
}

ProgramFileDialog::ProgramFileDialog(const FileDialogRequest& request, QWidget* owner)
    : QFileDialog(owner), request_(request) {
  setOption(QFileDialog::DontUseNativeDialog);
  setOption(QFileDialog::HideNameFilterDetails);
  setWindowTitle(ToQString(request.title));
  resize(800, 440);
  // Room for the whole type and date of each file in the detail view.
  if (auto* details = findChild<QTreeView*>(QStringLiteral("treeView"))) {
    details->header()->resizeSection(2, 140);
    details->header()->resizeSection(3, 170);
  }
  if (auto* splitter = findChild<QSplitter*>(QStringLiteral("splitter")))
    splitter->setSizes({110, 690});
  const bool save = request.kind == FileDialogKind::Save;
  setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  setFileMode(!save && request.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  setOption(QFileDialog::DontConfirmOverwrite, !(save && request.confirmReplace));
  for (const tolvan::FileType& type : request.types) filters_.append(FilterFor(type));
  setNameFilters(filters_);
  const int first = request.selectedType;
  if (first >= 1 && first <= filters_.size()) selectNameFilter(filters_[first - 1]);
  UseTypeExtension(SelectedType());
  connect(this, &QFileDialog::filterSelected, this, [this](const QString&) {
    UseTypeExtension(SelectedType());
    // A file the dialog picked out in its list for the name typed before
    // (report.tvl for "report") must not stand for that name under the new
    // type: the name is read again with the new type's extension.
    if (auto* list = findChild<QAbstractItemView*>(QStringLiteral("listView")))
      list->clearSelection();
  });
}

int ProgramFileDialog::SelectedType() const {
  const QString selected = selectedNameFilter();
  for (int i = 0; i < filters_.size(); ++i) {
    if (selected == filters_[i] || selected == ToQString(request_.types[size_t(i)].description))
      return i + 1;
  }
  return 1;
}

std::filesystem::path ProgramFileDialog::SelectedPath() const {
  const QStringList files = selectedFiles();
  return files.isEmpty() ? std::filesystem::path() : PathFromQString(files.first());
}

QStringList ProgramFileDialog::TypeTexts() const {
  QStringList texts;
  for (const tolvan::FileType& type : request_.types) texts.append(ToQString(type.description));
  return texts;
}

void ProgramFileDialog::UseTypeExtension(int type) {
  if (request_.kind != FileDialogKind::Save || type < 1 || type > int(request_.types.size())) {
    setDefaultSuffix(QString());
    return;
  }
  setDefaultSuffix(ToQString(request_.types[size_t(type - 1)].defaultExtension));
}

void ProgramFileDialog::accept() {
  const QStringList files = selectedFiles();
  if (request_.pathMustExist && !files.isEmpty()) {
    const QFileInfo info(files.first());
    if (!info.exists() && !info.absoluteDir().exists()) {
      // The folder's name is as typed: shown as it is, never as rich text.
      QMessageBox box(QMessageBox::Warning, windowTitle(),
                      tr("%1\nThis folder does not exist.\nCheck the name and try again.")
                          .arg(QDir::toNativeSeparators(info.absolutePath())),
                      QMessageBox::Ok, this);
      box.setTextFormat(Qt::PlainText);
      box.exec();
      return;
    }
  }
  QFileDialog::accept();
}

std::optional<FileDialogResult> QtFileDialogs::Show(const FileDialogRequest& request) {
  QWidget* owner = owner_ ? owner_.data() : QApplication::activeWindow();
  ProgramFileDialog dialog(request, owner);
  const auto last = lastFolders_.find(request.title);
  dialog.setDirectory(last != lastFolders_.end() && QDir(last->second).exists()
                          ? last->second
                          : QDir::currentPath());
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  std::filesystem::path path = dialog.SelectedPath();
  if (path.empty()) return std::nullopt;
  lastFolders_[request.title] = QFileInfo(dialog.selectedFiles().first()).absolutePath();
  return FileDialogResult{path, dialog.SelectedType()};
}

}  // namespace tolvan
