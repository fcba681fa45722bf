// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every window of the program shares: fonts, the look, the layout scale,
// dialog units and placing a dialog over its owner.
#include <QApplication>
#include <QFont>
#include <QRect>
#include <QWidget>

#include "core/platform/geometry.h"

namespace tolvan {

inline constexpr int EDIT_FONT_HEIGHT = 17;  // value edits, calculator display, editing dialogs
inline constexpr int LIST_FONT_HEIGHT = 12;  // unit lists, status line, user-level lists
inline constexpr int SYSTEM_FONT_HEIGHT = 12;

// Call before the QApplication exists: pins the high-DPI rounding so pixels
// stay whole.
void PrepareProgramEnvironment();

// The program's look on an existing application: the "Windows" style, the
// light grey faces (192, 192, 192) and the application (system) font.
void InstallProgramLook(QApplication& app);

// "MS Sans Serif" at a pixel height, normal weight (Qt substitutes a
// sans-serif face when it is missing). bold gives weight 700.
QFont ProgramFont(int pixelHeight, bool bold = false);

// layoutScale of the application font: average char width × 100 ÷ 7.
int CurrentLayoutScale();

// The resolution at which to draw pictures for a widget: device pixels per
// logical pixel of the screen it is on, rounded up to a whole number, at
// least 1. Ask at each paint: a window moved to another screen repaints.
int PictureResolution(double devicePixelRatio);
inline int PictureResolution(const QWidget& widget) {
  return PictureResolution(widget.devicePixelRatioF());
}

inline QRect ToQRect(const Rect& r) { return QRect(r.x, r.y, r.width, r.height); }
inline Rect FromQRect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

// Dialog units to a pixel rectangle.
inline QRect DialogUnitRect(int x, int y, int w, int h, int layoutScale) {
  return ToQRect(DialogRect(x, y, w, h, layoutScale));
}

// Moves a top-level dialog (frame included) to its place over the owner's
// frame: see CentreOverOwnerPosition. Without an owner, the dialog's parent
// window is used; with neither, the screen is the owner. A dialog not yet
// framed by the window manager is taken to get a frame like the owner's.
void CentreOverOwner(QWidget& dialog, const QWidget* owner = nullptr);

// Shows a minimised or hidden window normally, raises it and gives it focus.
void BringToFront(QWidget& window);

}  // namespace tolvan
