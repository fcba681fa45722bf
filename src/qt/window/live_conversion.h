// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Live conversion between the two value edits: the check of each keystroke,
// the conversion after each change, and the conversion after a unit change.
#include <array>
#include <optional>
#include <string>

#include "core/window/live_rules.h"
#include "qt/window/main_controls.h"
#include "qt/window/window_state.h"

namespace tolvan {

class WorldClock;

class LiveConversion {
 public:
  LiveConversion(MainWindowState& state, MainControls& controls, MainWindowServices& services,
                 WorldClock& clock);

  // Connected to the edits' notifications (ignored while updatingSides).
  void EditUpdate(Side side);
  void EditChange(Side side);
  // After a unit change: keeps `source`'s value and recomputes the other side.
  void UnitChangeConversion(Side source, bool leftListChanged);

  // Writes as if the user typed it: the notifications run.
  void WriteTyped(Side side, const std::string& text);
  // Writes with updatingSides on: nothing runs. The side's last accepted text
  // follows, so a later refused keystroke restores what the side showed.
  void WriteQuiet(Side side, const std::string& text);

  bool UpdatingSides() const { return updatingSides_; }
  const bool* UpdatingSidesFlag() const { return &updatingSides_; }
  // Enables or disables both edits and the two Show Full commands.
  void EnableSides(bool enabled);

  std::string Text(Side side) const;
  std::string Entry(Side side) const;

 private:
  std::string& LastValid(Side s) { return lastValid_[s == Side::Left ? 0 : 1]; }
  EngineConverter& Converter();

  MainWindowState& state_;
  MainControls& controls_;
  MainWindowServices& services_;
  WorldClock& clock_;
  bool updatingSides_ = false;
  std::array<std::string, 2> lastValid_;
  std::optional<EngineConverter> converter_;
};

}  // namespace tolvan
