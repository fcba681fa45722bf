// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scriptable fakes of the window-side platform services, for tests.
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/platform/clipboard.h"
#include "core/platform/dialog_runner.h"
#include "core/platform/help_engine.h"
#include "core/platform/screen_metrics.h"
#include "core/platform/single_instance.h"
#include "tests/support/scripted_fake.h"

namespace tolvan {

// Runs a script instead of a modal loop. The script for a template name gets
// the dialog (downcast it to drive the controls) and returns the result.
// A dialog without a script is unscripted: it ends at once with 0 (Cancel)
// and ScriptProblems names it. Every run is recorded by template name.
class FakeDialogRunner : public DialogRunner, public ScriptedFake {
 public:
  using Script = std::function<int(ModalDialog&)>;
  std::map<std::string, std::deque<Script>> scripts;
  std::vector<std::string> opened;

  void Expect(const std::string& templateName, Script script) {
    scripts[templateName].push_back(std::move(script));
  }
  // The next dialog of this template ends at once with `result`.
  void Answer(const std::string& templateName, int result) {
    Expect(templateName, [result](ModalDialog&) { return result; });
  }
  int Run(ModalDialog& dialog) override {
    std::string name = dialog.TemplateName();
    opened.push_back(name);
    auto it = scripts.find(name);
    if (it == scripts.end() || it->second.empty()) {
      unscripted_.push_back(name);
      return 0;
    }
    Script s = std::move(it->second.front());
    it->second.pop_front();
    return s(dialog);
  }

  std::vector<std::string> ScriptProblems() const override {
    std::vector<std::string> p;
    for (const auto& n : unscripted_) p.push_back("unscripted dialog \"" + n + "\"");
    for (const auto& [name, left] : scripts) {
      if (!left.empty())
        p.push_back(std::to_string(left.size()) + " script(s) for dialog \"" + name +
                    "\" never used");
    }
    return p;
  }
  void ClearScriptProblems() override {
    unscripted_.clear();
    scripts.clear();
  }

 private:
  std::vector<std::string> unscripted_;
};

class FakeClipboard : public Clipboard {
 public:
  std::optional<std::string> text;  // nothing: no plain text on the clipboard
  bool busy = false;                // the clipboard cannot be opened
  int puts = 0;

  bool HasText() const override { return text.has_value(); }
  std::optional<std::string> GetText() override {
    if (busy) return std::nullopt;
    return text;
  }
  bool PutText(const std::string& t) override {
    if (busy) return false;
    ++puts;
    text = t;
    return true;
  }
};

// Records every request as a short text: "topic 80", "contents", "helponhelp",
// "search", "quit".
class FakeHelpEngine : public HelpEngine {
 public:
  std::vector<std::string> calls;
  void ShowTopic(int topic) override { calls.push_back("topic " + std::to_string(topic)); }
  void ShowContents() override { calls.push_back("contents"); }
  void ShowHelpOnHelp() override { calls.push_back("helponhelp"); }
  void ShowSearch() override { calls.push_back("search"); }
  void Quit() override { calls.push_back("quit"); }
};

class FakeSingleInstance : public SingleInstance {
 public:
  bool first = true;
  std::function<void()> onActivate;
  bool Claim(std::function<void()> activate) override {
    if (first) onActivate = std::move(activate);
    return first;
  }
};

class FakeScreenMetrics : public ScreenMetrics {
 public:
  ScreenSize screen{1024, 768};
  int averageCharWidth = 7;
  bool wayland = false;
  ScreenSize Screen() const override { return screen; }
  int SystemAverageCharWidth() const override { return averageCharWidth; }
  bool Wayland() const override { return wayland; }
};

}  // namespace tolvan
