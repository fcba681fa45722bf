// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The controls of the main window that its collaborators read and write.
#include <QLabel>
#include <QWidget>
#include <functional>

#include "qt/platform/list_box.h"
#include "qt/platform/notify_edit.h"

namespace tolvan {

enum class Side { Left, Right };
inline Side Other(Side s) { return s == Side::Left ? Side::Right : Side::Left; }

struct MainControls {
  NotifyEdit* leftValue = nullptr;      // 1003
  NotifyEdit* rightValue = nullptr;     // 1004
  ListBox* leftUnits = nullptr;         // 1001
  ListBox* rightUnits = nullptr;        // 1002
  QLabel* calculatorDisplay = nullptr;  // 1030
  QWidget* client = nullptr;
  // Menu items by command: check and enable.
  std::function<void(int command, bool checked)> checkCommand;
  std::function<void(int command, bool enabled)> enableCommand;
  // Redraws the pictures of the title strip.
  std::function<void()> repaintPictures;

  NotifyEdit* Value(Side s) const { return s == Side::Left ? leftValue : rightValue; }
  ListBox* Units(Side s) const { return s == Side::Left ? leftUnits : rightUnits; }
};

}  // namespace tolvan
