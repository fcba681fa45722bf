// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scriptable fakes of the platform services, for tests.
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/platform/clock.h"
#include "core/platform/cursor.h"
#include "core/platform/message_box.h"
#include "core/platform/timer_service.h"
#include "tests/support/scripted_fake.h"

namespace tolvan {

// Records every box and answers from the script: a box declared expected
// by its text (Expect) gets its answer, any other box the next of
// `answers`. A box neither answers is unscripted: it gets the first button
// (OK or Yes), and ScriptProblems names it.
class FakeMessageBoxes : public MessageBoxes, public ScriptedFake {
 public:
  std::vector<MessageRequest> shown;
  std::deque<MsgAnswer> answers;  // for the next boxes, in order

  // The next box with this text is expected; it gets `answer`, or without
  // one the first button, as Enter gives it.
  void Expect(std::string_view text, std::optional<MsgAnswer> answer = std::nullopt) {
    expected_.push_back({std::string(text), answer});
  }

  MsgAnswer Show(const MessageRequest& request) override {
    shown.push_back(request);
    for (auto it = expected_.begin(); it != expected_.end(); ++it) {
      if (it->text != request.text) continue;
      const std::optional<MsgAnswer> a = it->answer;
      expected_.erase(it);
      return a ? *a : FirstButton(request.buttons);
    }
    if (!answers.empty()) {
      MsgAnswer a = answers.front();
      answers.pop_front();
      return a;
    }
    unscripted_.push_back(request.text);
    return FirstButton(request.buttons);
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> t;
    for (const auto& r : shown) t.push_back(r.text);
    return t;
  }

  std::vector<std::string> ScriptProblems() const override {
    std::vector<std::string> p;
    for (const auto& t : unscripted_) p.push_back("unscripted message box \"" + t + "\"");
    for (const auto& e : expected_)
      p.push_back("expected message box never shown \"" + e.text + "\"");
    if (!answers.empty())
      p.push_back(std::to_string(answers.size()) + " message box answer(s) never used");
    return p;
  }
  void ClearScriptProblems() override {
    unscripted_.clear();
    expected_.clear();
    answers.clear();
  }

  static MsgAnswer FirstButton(MsgButtons buttons) {
    switch (buttons) {
      case MsgButtons::YesNo:
      case MsgButtons::YesNoCancel:
        return MsgAnswer::Yes;
      default:
        return MsgAnswer::Ok;
    }
  }
  // A wait: when `ready` is false at first the notice is recorded (as
  // shown), then each scripted answer is used in turn: Cancel gives up, any
  // other runs `whileWaiting` (when set) and asks `ready` again. With the
  // script used up it gives up, so that a test never hangs, and the wait
  // counts as unscripted.
  std::function<void()> whileWaiting;
  int waits = 0;
  bool WaitUntil(const MessageRequest& notice, const std::function<bool()>& ready) override {
    if (ready()) return true;
    ++waits;
    shown.push_back(notice);
    while (!answers.empty()) {
      MsgAnswer a = answers.front();
      answers.pop_front();
      if (a == MsgAnswer::Cancel) return false;
      if (whileWaiting) whileWaiting();
      if (ready()) return true;
    }
    unscripted_.push_back(notice.text);
    return false;
  }

 private:
  struct Expected {
    std::string text;
    std::optional<MsgAnswer> answer;
  };
  std::vector<Expected> expected_;
  std::vector<std::string> unscripted_;
};

class FakeTimerService : public TimerService {
 public:
  bool failStart = false;
  std::map<std::pair<WindowId, int>, int> running;  // -> period
  int starts = 0;
  int stops = 0;

  bool Start(WindowId window, int timer, int periodMs) override {
    if (failStart) return false;
    ++starts;
    running[{window, timer}] = periodMs;
    return true;
  }
  void Stop(WindowId window, int timer) override {
    ++stops;
    running.erase({window, timer});
  }
  bool IsRunning(WindowId window, int timer) const override {
    return running.count({window, timer}) != 0;
  }
};

// Records the cursor's changes: "W" for the wait cursor, "A" for the arrow.
class FakeCursor : public CursorService {
 public:
  bool wait = false;
  int waits = 0;
  std::string log;
  void ShowWait() override {
    wait = true;
    ++waits;
    log += 'W';
  }
  void ShowArrow() override {
    wait = false;
    log += 'A';
  }
  bool WaitShowing() const override { return wait; }
};

class FakeClock : public Clock {
 public:
  TimeOfDay now{12, 0, 0};
  TimeOfDay Now() const override { return now; }
};

}  // namespace tolvan
