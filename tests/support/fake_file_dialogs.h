// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A scripted stand-in for the open and save dialogs.
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/platform/file_dialogs.h"
#include "tests/support/scripted_fake.h"

namespace tolvan {

// Records every request and answers from the script. A dialog without an
// answer left is unscripted: it is cancelled, and ScriptProblems names it.
class FakeFileDialogs : public FileDialogs, public ScriptedFake {
 public:
  std::vector<FileDialogRequest> shown;
  std::deque<std::optional<FileDialogResult>> answers;

  void Answer(std::filesystem::path path, int selectedType = 1) {
    answers.push_back(FileDialogResult{std::move(path), selectedType});
  }
  void Cancel() { answers.push_back(std::nullopt); }

  std::optional<FileDialogResult> Show(const FileDialogRequest& request) override {
    shown.push_back(request);
    if (answers.empty()) {
      unscripted_.push_back(request.title);
      return std::nullopt;
    }
    auto a = answers.front();
    answers.pop_front();
    return a;
  }

  std::vector<std::string> ScriptProblems() const override {
    std::vector<std::string> p;
    for (const auto& t : unscripted_) p.push_back("unscripted file dialog \"" + t + "\"");
    if (!answers.empty())
      p.push_back(std::to_string(answers.size()) + " file dialog answer(s) never used");
    return p;
  }
  void ClearScriptProblems() override {
    unscripted_.clear();
    answers.clear();
  }

 private:
  std::vector<std::string> unscripted_;
};

}  // namespace tolvan
