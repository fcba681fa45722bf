// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The open-file and save-file dialogs: the file types offered (in order, one
// of them selected first), the title, and the checks the dialog makes before
// it lets the user accept a name. The answer is the chosen path and the type
// selected when it was accepted.
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tolvan {

struct FileType {
  std::string description;  // shown as it stands: "Tolvan Imp/Exp (*.tvl)"
  std::string pattern;      // "*.tvl"; "*.*" is every file
  // Save dialogs: the extension (without its ".") put after a typed name
  // that holds no "." while this type is selected, so that the dialog asks
  // before replacing the file that will really be written. Empty: none.
  std::string defaultExtension;
};

enum class FileDialogKind { Open, Save };

struct FileDialogRequest {
  FileDialogKind kind = FileDialogKind::Open;
  std::string title;
  std::vector<FileType> types;
  int selectedType = 1;         // 1 for the first type
  bool pathMustExist = true;    // the folder of the name must exist
  bool fileMustExist = false;   // open: only an existing file is accepted
  bool confirmReplace = false;  // save: an existing file is replaced only when confirmed
};

struct FileDialogResult {
  std::filesystem::path path;
  int selectedType = 1;  // 1 for the first type
};

class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  // Shows the dialog modally; nothing when it was cancelled.
  virtual std::optional<FileDialogResult> Show(const FileDialogRequest& request) = 0;
};

}  // namespace tolvan
