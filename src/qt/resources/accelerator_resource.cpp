// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/resources/accelerator_resource.h"

#include "core/window/commands.h"

namespace tolvan {

namespace {

// Pairs keys and modifiers with command numbers in one constant table, which leaves here as a
// span. It is data only and matches no key itself. Qt marks the keypad's keys with KeypadModifier,
// so they have rows of their own beside those of the main keys.
constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kPad = Qt::KeypadModifier;
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers kAlt = Qt::AltModifier;

// Digits 0..9: the top row and the keypad give commands 1010..1019.
#define TOLVAN_DIGIT(d) \
  {Qt::Key_0 + (d), kNone, cmd::DIGIT_0 + (d)}, { Qt::Key_0 + (d), kPad, cmd::DIGIT_0 + (d) }

// TOLVAN_DIGIT(7) gives two rows, Key_7 plain and Key_7 from the keypad, both for DIGIT_0 + 7,
// which is 1017; this needs Qt's digit keys to be numbered in sequence. The operators have keypad
// rows only. Command indexes start at 0 while the keys start at 1: Ctrl+3 gives CategoryCommand(2)
// and Alt+1 gives LevelCommand(0).
const AcceleratorKey kTolvanAcc[] = {
    TOLVAN_DIGIT(0),
    TOLVAN_DIGIT(1),
    TOLVAN_DIGIT(2),
    TOLVAN_DIGIT(3),
    TOLVAN_DIGIT(4),
    TOLVAN_DIGIT(5),
    TOLVAN_DIGIT(6),
    TOLVAN_DIGIT(7),
    TOLVAN_DIGIT(8),
    TOLVAN_DIGIT(9),
    {Qt::Key_Slash, kPad, cmd::CALC_DIVIDE},
    {Qt::Key_Asterisk, kPad, cmd::CALC_MULTIPLY},
    {Qt::Key_Minus, kPad, cmd::CALC_SUBTRACT},
    {Qt::Key_Plus, kPad, cmd::CALC_ADD},
    {Qt::Key_Period, kPad, cmd::CALC_POINT},
    {Qt::Key_Comma, kPad,
     cmd::CALC_POINT},  // the keypad's decimal key on layouts with a decimal comma
    {Qt::Key_Return, kNone, cmd::CALC_EQUALS},
    {Qt::Key_Enter, kPad, cmd::CALC_EQUALS},
    {Qt::Key_Enter, kNone, cmd::CALC_EQUALS},
    {Qt::Key_1, kCtrl, cmd::CategoryCommand(0)},
    {Qt::Key_2, kCtrl, cmd::CategoryCommand(1)},
    {Qt::Key_3, kCtrl, cmd::CategoryCommand(2)},
    {Qt::Key_4, kCtrl, cmd::CategoryCommand(3)},
    {Qt::Key_5, kCtrl, cmd::CategoryCommand(4)},
    {Qt::Key_6, kCtrl, cmd::CategoryCommand(5)},
    {Qt::Key_7, kCtrl, cmd::CategoryCommand(6)},
    {Qt::Key_8, kCtrl, cmd::CategoryCommand(7)},
    {Qt::Key_9, kCtrl, cmd::CategoryCommand(8)},
    {Qt::Key_0, kCtrl, cmd::CATEGORY_ALL},
    {Qt::Key_1, kAlt, cmd::LevelCommand(0)},
    {Qt::Key_2, kAlt, cmd::LevelCommand(1)},
    {Qt::Key_3, kAlt, cmd::LevelCommand(2)},
    {Qt::Key_4, kAlt, cmd::LevelCommand(3)},
    {Qt::Key_C, kShift, cmd::COPY_LEFT},
    {Qt::Key_C, kCtrl, cmd::COPY_RIGHT},
    {Qt::Key_V, kShift, cmd::PASTE_LEFT},
    {Qt::Key_V, kCtrl, cmd::PASTE_RIGHT},
    {Qt::Key_E, kCtrl, cmd::QUICK_EDIT},
    {Qt::Key_K, kCtrl, cmd::FIND_UNIT},
    {Qt::Key_F, kShift, cmd::SHOW_FULL_LEFT},
    {Qt::Key_F, kCtrl, cmd::SHOW_FULL_RIGHT},
    {Qt::Key_F1, kNone, cmd::CONTEXT_HELP},
    {Qt::Key_Tab, kNone, cmd::FOCUS_NEXT},
    {Qt::Key_Tab, kShift, cmd::FOCUS_PREVIOUS},
    {Qt::Key_X, kAlt, cmd::CLOSE},
};

#undef TOLVAN_DIGIT

}  // namespace

// The span refers to a static array, so callers may keep it for the whole run.
std::span<const AcceleratorKey> TolvanAccelerators() { return kTolvanAcc; }

}  // namespace tolvan
