// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dialog template "Main" (in dialog units) and the pixel places of the
// pictures the main window paints. Convert units with DialogUnitRect
// (qt/platform/window_support.h); n·s measures with Scaled().
#include <span>

#include "core/window/window_places.h"  // the pictures' pixel places

namespace tolvan {

enum class ControlKind { ValueEdit, UnitList, Frame, WhiteFrame, DisplayText, KeyButton };

struct TemplateControl {
  int id;  // -1 for the unnamed frames
  ControlKind kind;
  int x, y, w, h;    // dialog units
  const char* text;  // the template's own text (the key buttons' texts are never shown)
  bool tabStop;
};

inline constexpr int TITLE_STRIP_FRAME = 1141;  // the white frame of the title strip
inline constexpr int STATUS_FRAME = 1046;       // the frame of the status line

inline constexpr int MAIN_TEMPLATE_WIDTH = 302;  // dialog units
inline constexpr int MAIN_TEMPLATE_HEIGHT = 142;

// Every control of "Main" in template order: edits, lists, frames, the
// calculator display and its twenty keys (the keys 14 × 13 units, later
// sized to KEY_WIDTH × KEY_HEIGHT pixels without moving them).
std::span<const TemplateControl> MainTemplate();
const TemplateControl* FindTemplateControl(int id);

inline constexpr int KEY_WIDTH = 26;  // pixels
inline constexpr int KEY_HEIGHT = 22;

// stripTop: half the client height of control 1141, minus 11.
inline constexpr int StripTop(int stripClientHeight) { return stripClientHeight / 2 - 11; }

// Fixed window widths (pixels, ·s measures added to 5) and the least height.
inline constexpr int NARROW_WIDTH_UNITS = 379;  // width = Scaled(379, s) + 5
inline constexpr int WIDE_WIDTH_UNITS = 529;    // width = Scaled(529, s) + 5
inline constexpr int MIN_HEIGHT_UNITS = 273;    // height = Scaled(273, s)

}  // namespace tolvan
