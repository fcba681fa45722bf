// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Copying either side to the clipboard, pasting into either side, Show Full
// Number, and the Edit menu's copy and paste items.
#include "qt/window/main_controls.h"
#include "qt/window/window_state.h"

namespace tolvan {

class LiveConversion;

class ClipboardCommands {
 public:
  ClipboardCommands(MainWindowState& state, MainControls& controls, MainWindowServices& services,
                    LiveConversion& live);

  // Copy Left / Right (40030, 40031): "Commas" and "CopyFullNumber" are read
  // from the settings at the moment of copying.
  void Copy(Side side);
  // Paste Left / Right (40032, 40033).
  void Paste(Side side);
  // Show Full Left / Right (40046, 40047): the dialog "Full" over `owner`.
  void ShowFullNumber(Side side, QWidget& owner);
  // The Edit menu is about to open: copy items need text in their side,
  // paste items text on the clipboard.
  void UpdateEditMenu();
  // Whether a copy or paste command can run now, by the rule above. The keys
  // ask this when pressed rather than trusting the greying of the menu's
  // last opening, which the clipboard and the edits have outdated since.
  bool Allowed(int command) const;

 private:
  MainWindowState& state_;
  MainControls& controls_;
  MainWindowServices& services_;
  LiveConversion& live_;
};

}  // namespace tolvan
