// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the Qt side of the editing dialogs shares: the services a dialog
// uses, and the boxes that hold unit names.
#include <QComboBox>
#include <QLineEdit>
#include <string>

#include "qt/window/main_features.h"
#include "qt/window/window_state.h"

namespace tolvan {

class HelpEngine;
class TimerService;

// What an open editing dialog reaches beyond its model.
struct DialogServices {
  DialogOwner owner;
  HelpEngine& help;
  TimerService& timers;
};

// Keeps a name box to what a unit name holds (30 bytes): typing that would
// pass it is undone.
void LimitToUnitName(QLineEdit& box);

// Fills a combo box with names, each keeping its own bytes.
void FillNames(QComboBox& box, const std::vector<std::string>& names);
// The text of a combo box's edit field as the program's bytes: those of the
// entry it shows when it shows one exactly, else the typed text.
std::string ComboBytes(const QComboBox& box);

}  // namespace tolvan
