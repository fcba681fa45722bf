// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help engine: the program's help pages, opened by topic number.

namespace tolvan {

class HelpEngine {
 public:
  virtual ~HelpEngine() = default;
  virtual void ShowTopic(int topic) = 0;  // context help: one topic by number
  virtual void ShowContents() = 0;
  virtual void ShowHelpOnHelp() = 0;
  virtual void ShowSearch() = 0;
  virtual void Quit() = 0;  // the program no longer needs its help
};

}  // namespace tolvan
