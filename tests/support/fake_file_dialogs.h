// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A scripted stand-in for the open and save dialogs.
#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "core/platform/file_dialogs.h"

namespace tolvan {

// Records every request and answers from the script; a dialog without an
// answer left is cancelled.
class FakeFileDialogs : public FileDialogs {
 public:
  std::vector<FileDialogRequest> shown;
  std::deque<std::optional<FileDialogResult>> answers;

  void Answer(std::filesystem::path path, int selectedType = 1) {
    answers.push_back(FileDialogResult{std::move(path), selectedType});
  }
  void Cancel() { answers.push_back(std::nullopt); }

  std::optional<FileDialogResult> Show(const FileDialogRequest& request) override {
    shown.push_back(request);
    if (answers.empty()) return std::nullopt;
    auto a = answers.front();
    answers.pop_front();
    return a;
  }
};

}  // namespace tolvan
