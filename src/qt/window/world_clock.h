// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The World Time clock: timer 1 of the main window, and what each tick does.
#include <string>

#include "qt/window/main_controls.h"
#include "qt/window/window_state.h"

namespace tolvan {

class WorldClock {
 public:
  WorldClock(MainWindowState& state, MainControls& controls, MainWindowServices& services)
      : state_(state), controls_(controls), services_(services) {}

  // Starts (or restarts) the timer; tells the user when the platform refuses.
  // At initialisation the message says the clock "may not" work.
  bool Start(bool atInitialisation = false);
  void Stop();
  // One tick: in World Time or All Categories with the clock unit on the
  // left, the current time is written into the left edit as if typed.
  void Tick();
  std::string CurrentTime() const;

 private:
  MainWindowState& state_;
  MainControls& controls_;
  MainWindowServices& services_;
};

}  // namespace tolvan
