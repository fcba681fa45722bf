// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scriptable fakes of the platform services, for tests.
#include <deque>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "core/platform/clock.h"
#include "core/platform/message_box.h"
#include "core/platform/timer_service.h"

namespace tolvan {

// Records every box; answers from a script, then with the first button of
// the box (OK or Yes) once the script is used up.
class FakeMessageBoxes : public MessageBoxes {
 public:
  std::vector<MessageRequest> shown;
  std::deque<MsgAnswer> answers;

  MsgAnswer Show(const MessageRequest& request) override {
    shown.push_back(request);
    if (!answers.empty()) {
      MsgAnswer a = answers.front();
      answers.pop_front();
      return a;
    }
    switch (request.buttons) {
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
  // script used up it gives up, so that a test never hangs.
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
    return false;
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> t;
    for (const auto& r : shown) t.push_back(r.text);
    return t;
  }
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

class FakeClock : public Clock {
 public:
  TimeOfDay now{12, 0, 0};
  TimeOfDay Now() const override { return now; }
};

}  // namespace tolvan
