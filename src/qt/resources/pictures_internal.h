// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawers behind Picture(); one per kind of picture.
#include <QPixmap>

namespace tolvan::pictures {

// Each at resolution k: k × its logical size, device pixel ratio k.
QPixmap CategoryPixmap(int category, bool down, int k);  // 24 × 22
QPixmap LevelPixmap(int level, bool down, int k);        // 24 × 22
QPixmap CalculatorSwitchPixmap(bool shown, int k);       // 16 × 22
QPixmap TransferPixmap(bool back, int k);                // 16 × 24
QPixmap SpinPixmap(int pressedHalf, int k);              // 16 × 24; 0 none, 1 upper, 2 lower
QPixmap WizardPixmap(int k);                             // 38 × 61
QPixmap IconPixmap(int k);                               // 32 × 32
QPixmap KeyPixmap(int firstPicture, bool down, int k);   // 26 × 22, by the key's up picture

}  // namespace tolvan::pictures
