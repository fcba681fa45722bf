// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/resources/main_template.h"

#include "core/window/commands.h"

namespace tolvan {

namespace {

using C = ControlKind;

// Describes the main window's controls as a constant table in dialog units, read whole through a
// span or by id through a linear search. The keys stand on a grid with columns 18 units apart from
// x = 223 and rows 15 apart from y = 47, so "5", in the second column and row, is at 241, 62. Only
// the keys are tab stops.
constexpr TemplateControl kMain[] = {
    {cmd::LEFT_VALUE, C::ValueEdit, 5, 25, 85, 15, "", false},
    {cmd::RIGHT_VALUE, C::ValueEdit, 115, 25, 85, 15, "", false},
    {cmd::LEFT_LIST, C::UnitList, 5, 46, 95, 72, "", false},
    {cmd::RIGHT_LIST, C::UnitList, 115, 46, 95, 72, "", false},
    {TITLE_STRIP_FRAME, C::WhiteFrame, -1, 0, 303, 18, "", false},
    {STATUS_FRAME, C::Frame, 2, 127, 298, 14, "", false},
    {-1, C::Frame, 219, 25, 77, 15, "", false},
    {-1, C::Frame, 219, 45, 77, 78, "", false},
    {cmd::CALC_DISPLAY, C::DisplayText, 220, 28, 74, 10, "0", false},
    // The calculator keys, row by row.
    {cmd::DIGIT_0 + 7, C::KeyButton, 223, 47, 14, 13, "7", true},
    {cmd::DIGIT_0 + 8, C::KeyButton, 241, 47, 14, 13, "8", true},
    {cmd::DIGIT_0 + 9, C::KeyButton, 259, 47, 14, 13, "9", true},
    {cmd::CALC_DIVIDE, C::KeyButton, 277, 47, 14, 13, "/", true},
    {cmd::DIGIT_0 + 4, C::KeyButton, 223, 62, 14, 13, "4", true},
    {cmd::DIGIT_0 + 5, C::KeyButton, 241, 62, 14, 13, "5", true},
    {cmd::DIGIT_0 + 6, C::KeyButton, 259, 62, 14, 13, "6", true},
    {cmd::CALC_MULTIPLY, C::KeyButton, 277, 62, 14, 13, "*", true},
    {cmd::DIGIT_0 + 1, C::KeyButton, 223, 77, 14, 13, "1", true},
    {cmd::DIGIT_0 + 2, C::KeyButton, 241, 77, 14, 13, "2", true},
    {cmd::DIGIT_0 + 3, C::KeyButton, 259, 77, 14, 13, "3", true},
    {cmd::CALC_SUBTRACT, C::KeyButton, 277, 77, 14, 13, "--", true},
    {cmd::DIGIT_0, C::KeyButton, 223, 92, 14, 13, "0", true},
    {cmd::CALC_POINT, C::KeyButton, 241, 92, 14, 13, ".", true},
    {cmd::CALC_SIGN, C::KeyButton, 259, 92, 14, 13, "-", true},
    {cmd::CALC_ADD, C::KeyButton, 277, 92, 14, 13, "+", true},
    {cmd::CALC_OFF, C::KeyButton, 223, 107, 14, 13, "close", true},
    {cmd::CALC_CLEAR, C::KeyButton, 241, 107, 14, 13, "C", true},
    {cmd::CALC_CLEAR_ENTRY, C::KeyButton, 259, 107, 14, 13, "CE", true},
    {cmd::CALC_EQUALS, C::KeyButton, 277, 107, 14, 13, "=", true},
};

}  // namespace

// The order of the rows is the template's order, so moving a row changes what callers walk.
std::span<const TemplateControl> MainTemplate() { return kMain; }

// The pointer refers into the static table and must not be deleted; an id that no row has gives
// null.
const TemplateControl* FindTemplateControl(int id) {
  // The first match wins: -1 is shared by two frames and finds the one at 219, 25.
  for (const TemplateControl& c : kMain)
    if (c.id == id) return &c;
  return nullptr;
}

}  // namespace tolvan
