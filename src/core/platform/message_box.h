// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Message boxes: the program tells the user of every failure through this.
#include <functional>
#include <string>

namespace tolvan {

inline constexpr const char* PROGRAM_NAME = "Tolvan";  // caption of every message box

enum class MsgIcon { None, Stop, Information, Question, Exclamation };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgAnswer { Ok, Cancel, Yes, No };

struct MessageRequest {
  std::string text;
  std::string caption = PROGRAM_NAME;
  MsgIcon icon = MsgIcon::Stop;
  MsgButtons buttons = MsgButtons::Ok;
};

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  virtual MsgAnswer Show(const MessageRequest& request) = 0;

  // The common case: caption "Tolvan", stop icon, OK.
  void Error(const std::string& text) { Show(MessageRequest{text}); }

  // Waits for something another program holds without blocking the user:
  // asks `ready` again every little while until it returns true (then true)
  // or the user cancels (false). The notice shows, with a Cancel button,
  // only when `ready` is still false after a short moment, and goes by
  // itself once it is true. Boxes that cannot close by themselves (this
  // default) show the notice with OK (try again) and Cancel instead.
  virtual bool WaitUntil(const MessageRequest& notice, const std::function<bool()>& ready) {
    MessageRequest box = notice;
    box.buttons = MsgButtons::OkCancel;
    while (!ready()) {
      if (Show(box) == MsgAnswer::Cancel) return false;
    }
    return true;
  }
};

}  // namespace tolvan
