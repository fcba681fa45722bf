// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/window/world_clock.h"

#include "core/engine/time_text.h"
#include "core/platform/message_box.h"
#include "core/platform/timer_service.h"
#include "core/window/clock_rule.h"
#include "qt/platform/program_text.h"

namespace tolvan {

// The refusal message is shown here before false is returned, so a caller that gets false has
// nothing left to tell the user.
bool WorldClock::Start(bool atInitialisation) {
  if (services_.timers.Start(MAIN_WINDOW, CLOCK_TIMER, 1000)) return true;
  services_.messages.Error(
      atInitialisation ? "Unable to start timer\r\nWorld Time clock may not function correctly"
                       : "Unable to start timer\r\nWorld Time clock will not function correctly");
  return false;
}

void WorldClock::Stop() { services_.timers.Stop(MAIN_WINDOW, CLOCK_TIMER); }

std::string WorldClock::CurrentTime() const { return CurrentTimeText(services_.clock); }

void WorldClock::Tick() {
  // Category and left unit are read afresh on each tick, so a change of either takes effect at the
  // next tick without restarting the timer.
  if (!ClockTickApplies(state_.currentCategory, ToStdString(controls_.leftUnits->CurrentText())))
    return;
  controls_.leftValue->WriteText(ToQString(CurrentTime()));
}

}  // namespace tolvan
