// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/current_data/rate_file_chooser.h"

#include <QDir>
#include <QFileDialog>
#include <QStringList>

namespace tolvan {

std::optional<std::filesystem::path> QtRateFileChooser::Choose(QWidget& owner) {
  QFileDialog dialog(&owner, QStringLiteral("Import Exchange Rates"));
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setNameFilters({QStringLiteral("Exchange rate files (*.xml *.csv)"),
                         QStringLiteral("XML files (*.xml)"), QStringLiteral("CSV files (*.csv)"),
                         QStringLiteral("All files (*)")});
  // The working folder the first time, as the other File dialogs; then the
  // folder of the file chosen last in this session.
  dialog.setDirectory(lastFolder_.empty() ? QDir::currentPath()
                                          : QString::fromStdString(lastFolder_.string()));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  const std::filesystem::path chosen = dialog.selectedFiles().front().toStdString();
  lastFolder_ = chosen.parent_path();
  return chosen;
}

}  // namespace tolvan
