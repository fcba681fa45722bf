// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The open dialog of File > Import Exchange Rates. A small interface of its
// own so that tests choose the file without a dialog.
#include <filesystem>
#include <optional>

class QWidget;

namespace tolvan {

class RateFileChooser {
 public:
  virtual ~RateFileChooser() = default;
  // The file the user chose, or nothing when the dialog was cancelled.
  virtual std::optional<std::filesystem::path> Choose(QWidget& owner) = 0;
};

// Qt's own (non-native) open dialog, must-exist, with the published forms'
// file types first; it opens where the last chosen file was.
class QtRateFileChooser : public RateFileChooser {
 public:
  std::optional<std::filesystem::path> Choose(QWidget& owner) override;

 private:
  std::filesystem::path lastFolder_;
};

}  // namespace tolvan
