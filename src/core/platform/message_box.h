// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Message boxes: the program tells the user of every failure through this.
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
};

}  // namespace tolvan
