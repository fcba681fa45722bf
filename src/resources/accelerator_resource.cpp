/*
 * Ties key presses to the command numbers that the menu and the calculator buttons also use. The
 * table is constant and is handed out whole as a span. A row stands for one key with one set of
 * modifiers, so a command reachable in two ways, such as a digit on the top row and on the keypad,
 * has two rows.
 */
#include "resources/accelerator_resource.h"

namespace tolvan {

namespace {

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kPad = Qt::KeypadModifier;
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers kAlt = Qt::AltModifier;

// Digits 0..9: the top row and the keypad give commands 1010..1019.
#define TOLVAN_DIGIT(d) \
  {Qt::Key_0 + (d), kNone, 1010 + (d)}, { Qt::Key_0 + (d), kPad, 1010 + (d) }

// TOLVAN_DIGIT(7) gives two rows for Qt::Key_7, plain and keypad, both with 1017; this works
// because Qt numbers the digit keys consecutively. With Ctrl, 1 to 9 give 1031 to 1039 and 0 comes
// last as 1040. The key hints in the menu texts are only text, so a key changed here must be
// changed there too.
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
    {Qt::Key_Slash, kPad, 1020},
    {Qt::Key_Asterisk, kPad, 1021},
    {Qt::Key_Minus, kPad, 1022},
    {Qt::Key_Plus, kPad, 1023},
    {Qt::Key_Period, kPad, 1024},
    {Qt::Key_Comma, kPad, 1024},  // the keypad's decimal key on layouts with a decimal comma
    {Qt::Key_Return, kNone, 1028},
    {Qt::Key_Enter, kPad, 1028},
    {Qt::Key_Enter, kNone, 1028},
    {Qt::Key_1, kCtrl, 1031},
    {Qt::Key_2, kCtrl, 1032},
    {Qt::Key_3, kCtrl, 1033},
    {Qt::Key_4, kCtrl, 1034},
    {Qt::Key_5, kCtrl, 1035},
    {Qt::Key_6, kCtrl, 1036},
    {Qt::Key_7, kCtrl, 1037},
    {Qt::Key_8, kCtrl, 1038},
    {Qt::Key_9, kCtrl, 1039},
    {Qt::Key_0, kCtrl, 1040},
    {Qt::Key_1, kAlt, 1041},
    {Qt::Key_2, kAlt, 1042},
    {Qt::Key_3, kAlt, 1043},
    {Qt::Key_4, kAlt, 1044},
    {Qt::Key_C, kShift, 40030},
    {Qt::Key_C, kCtrl, 40031},
    {Qt::Key_V, kShift, 40032},
    {Qt::Key_V, kCtrl, 40033},
    {Qt::Key_E, kCtrl, 40036},
    {Qt::Key_F, kShift, 40046},
    {Qt::Key_F, kCtrl, 40047},
    {Qt::Key_F1, kNone, 1112},
    {Qt::Key_Tab, kNone, 40044},
    {Qt::Key_Tab, kShift, 40045},
    {Qt::Key_X, kAlt, 1121},
};

#undef TOLVAN_DIGIT

}  // namespace

std::span<const AcceleratorKey> TolvanAccelerators() { return kTolvanAcc; }

}  // namespace tolvan
