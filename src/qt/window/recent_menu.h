// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The recently used conversions at the end of the File menu: filled by the
// engine's recent-pair listener, loaded at start, saved at close, and
// chosen by the commands 1114 … 1118.
#include <string>

#include "core/window/recent_list.h"
#include "qt/window/window_state.h"

class QMenuBar;

namespace tolvan {

class UnitSelection;

class RecentMenu {
 public:
  RecentMenu(MainWindowServices& services, UnitSelection& selection, QMenuBar& menuBar);

  // Reads the five entries from the settings and builds their items.
  void Load();
  // Writes all five entries.
  void Save();
  // A newly converted pair (the engine's recent-pair listener).
  void Add(const std::string& from, const std::string& to, int level, Category view);
  // Command 1114 + index: restores the entry's view, level and units and
  // moves it to the top.
  void Choose(int index);

  const RecentList& List() const { return list_; }

 private:
  void Rebuild();

  MainWindowServices& services_;
  UnitSelection& selection_;
  QMenuBar& menuBar_;
  RecentList list_;
};

}  // namespace tolvan
