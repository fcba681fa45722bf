/*
 * Lays out the main window as a constant table with one row per control: id, kind, position, size,
 * text and a flag that is set just for the calculator keys. Callers either walk the whole table
 * through the span or look up one row by its id.
 */
#include "resources/main_template.h"

namespace tolvan {

namespace {

using C = ControlKind;

// The calculator keys stand on a grid 18 apart across and 15 down: "7" is at 223, 47 and "1", two
// rows below, at 223, 77. Their ids are command numbers shared with the accelerator table, so 1017
// is both this "7" button and the 7 key.
constexpr TemplateControl kMain[] = {
    {1003, C::ValueEdit, 5, 25, 85, 15, "", false},
    {1004, C::ValueEdit, 115, 25, 85, 15, "", false},
    {1001, C::UnitList, 5, 46, 95, 72, "", false},
    {1002, C::UnitList, 115, 46, 95, 72, "", false},
    {1141, C::WhiteFrame, -1, 0, 303, 18, "", false},
    {1046, C::Frame, 2, 127, 298, 14, "", false},
    {-1, C::Frame, 219, 25, 77, 15, "", false},
    {-1, C::Frame, 219, 45, 77, 78, "", false},
    {1030, C::DisplayText, 220, 28, 74, 10, "0", false},
    // The calculator keys, row by row.
    {1017, C::KeyButton, 223, 47, 14, 13, "7", true},
    {1018, C::KeyButton, 241, 47, 14, 13, "8", true},
    {1019, C::KeyButton, 259, 47, 14, 13, "9", true},
    {1020, C::KeyButton, 277, 47, 14, 13, "/", true},
    {1014, C::KeyButton, 223, 62, 14, 13, "4", true},
    {1015, C::KeyButton, 241, 62, 14, 13, "5", true},
    {1016, C::KeyButton, 259, 62, 14, 13, "6", true},
    {1021, C::KeyButton, 277, 62, 14, 13, "*", true},
    {1011, C::KeyButton, 223, 77, 14, 13, "1", true},
    {1012, C::KeyButton, 241, 77, 14, 13, "2", true},
    {1013, C::KeyButton, 259, 77, 14, 13, "3", true},
    {1022, C::KeyButton, 277, 77, 14, 13, "--", true},
    {1010, C::KeyButton, 223, 92, 14, 13, "0", true},
    {1024, C::KeyButton, 241, 92, 14, 13, ".", true},
    {1025, C::KeyButton, 259, 92, 14, 13, "-", true},
    {1023, C::KeyButton, 277, 92, 14, 13, "+", true},
    {1029, C::KeyButton, 223, 107, 14, 13, "close", true},
    {1026, C::KeyButton, 241, 107, 14, 13, "C", true},
    {1027, C::KeyButton, 259, 107, 14, 13, "CE", true},
    {1028, C::KeyButton, 277, 107, 14, 13, "=", true},
};

}  // namespace

std::span<const TemplateControl> MainTemplate() { return kMain; }

// The result points into the constant table and stays valid for the whole run. Two frames share
// the id -1, so searching for -1 finds just the first.
const TemplateControl* FindTemplateControl(int id) {
  for (const TemplateControl& c : kMain)
    if (c.id == id) return &c;
  return nullptr;
}

}  // namespace tolvan
