// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pop-out calculator of the main window: its keys, its display, showing
// and hiding it, and carrying values between the sides and the calculator
// through the calculator and transfer pictures.
#include "core/window/calculator.h"
#include "qt/window/main_controls.h"
#include "qt/window/window_state.h"

namespace tolvan {

class LiveConversion;

// What the calculator asks of the window it belongs to.
class CalculatorHost {
 public:
  // Shows or hides the calculator: the window's two widths, the check of
  // View "&Calculator", the pictures, and the keys and display.
  virtual void SetCalculatorShown(bool shown) = 0;

 protected:
  ~CalculatorHost() = default;
};

enum class CalculatorPicture { Calculator, TransferLeft, TransferRight };

// The name a screen reader announces for a key 1010..1029 ("7", "Divide",
// "Change sign" ...).
const char* CalculatorKeyName(int command);

class CalculatorPanel {
 public:
  CalculatorPanel(MainWindowState& state, MainControls& controls, MainWindowServices& services,
                  LiveConversion& live, CalculatorHost& host);

  // A key command 1010..1029 from a key, the keyboard or the window. A digit
  // goes into the value edit that has the keyboard focus instead.
  void Key(int command);
  // View "&Calculator" (40040).
  void ToggleFromMenu();
  // A click on the calculator picture or one of the transfer pictures.
  void PictureClicked(CalculatorPicture picture);
  // Clears everything and shows "0".
  void ClearAll();

  const Calculator& State() const { return calc_; }

 private:
  void Show();

  MainWindowState& state_;
  MainControls& controls_;
  MainWindowServices& services_;
  LiveConversion& live_;
  CalculatorHost& host_;
  Calculator calc_;
};

}  // namespace tolvan
