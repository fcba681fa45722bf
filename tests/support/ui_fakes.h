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
#include "core/platform/cursor.h"
#include "core/platform/dialog_runner.h"
#include "core/platform/help_engine.h"
#include "core/platform/screen_metrics.h"
#include "core/platform/single_instance.h"

namespace tolvan {

// Runs a script instead of a modal loop. The script for a template name gets
// the dialog (downcast it to drive the controls) and returns the result.
// A dialog without a script is answered with defaultResult. Every run is
// recorded by template name.
class FakeDialogRunner : public DialogRunner {
 public:
  using Script = std::function<int(ModalDialog&)>;
  std::map<std::string, std::deque<Script>> scripts;
  std::vector<std::string> opened;
  int defaultResult = 0;

  void Expect(const std::string& templateName, Script script) {
    scripts[templateName].push_back(std::move(script));
  }
  int Run(ModalDialog& dialog) override {
    std::string name = dialog.TemplateName();
    opened.push_back(name);
    auto it = scripts.find(name);
    if (it == scripts.end() || it->second.empty()) return defaultResult;
    Script s = std::move(it->second.front());
    it->second.pop_front();
    return s(dialog);
  }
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

class FakeCursor : public CursorService {
 public:
  bool wait = false;
  int waits = 0;
  void ShowWait() override {
    wait = true;
    ++waits;
  }
  void ShowArrow() override { wait = false; }
  bool WaitShowing() const override { return wait; }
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
