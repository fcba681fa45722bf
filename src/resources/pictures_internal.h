#pragma once
// The drawers behind Picture(); one per kind of picture.
#include <QPixmap>

namespace tolvan::pictures {

QPixmap CategoryPixmap(int category, bool down);  // 24 × 22
QPixmap LevelPixmap(int level, bool down);        // 24 × 22
QPixmap CalculatorSwitchPixmap(bool shown);       // 16 × 22
QPixmap TransferPixmap(bool back);                // 16 × 24
QPixmap SpinPixmap(int pressedHalf);              // 16 × 24; 0 none, 1 upper, 2 lower
QPixmap WizardPixmap();                           // 38 × 61
QPixmap IconPixmap();                             // 32 × 32
QPixmap KeyPixmap(int firstPicture, bool down);   // 26 × 22, by the key's up picture

}  // namespace tolvan::pictures
