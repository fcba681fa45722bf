// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checking what the user types into number and time fields, and stepping the
// number of a field by its spin arrows. Pure text work, no state: the dialogs
// glue these to their boxes and timers.
#include <optional>
#include <string>
#include <string_view>

#include "core/data/categories.h"

namespace tolvan {

// Characters of a field's text that StepNumberText reads.
inline constexpr int STEP_TEXT_CHARS = 24;

// Whether `text` is an acceptable number or the beginning of one: digits, one
// point, an exponent "e" with an optional sign and up to three digits, and a
// minus sign first or after "e" in every category but CURRENCY (the All
// Categories view allows it). The empty text is valid. No length limit.
bool ValidateNumberText(std::string_view text, Category category);

// Whether `text` is an acceptable time of day or the beginning of one:
// hours 0..23 in one or two digits, ":" or ".", two minute digits; at most 5
// characters. The empty text is valid.
bool ValidateTimeText(std::string_view text);

enum class StepDirection { Up, Down };

// The text a rate or offset field shows after one spin step: the value moves
// by `multiplier` units of the text's last decimal place and lands on a
// multiple of that step. Returns nullopt when the field is to stay as it is
// (the stepped value would need exponent form, or is out of range).
// `commas` is the Commas display setting, passed on to FormatNumber.
std::optional<std::string> StepNumberText(std::string_view fieldText, int multiplier,
                                          StepDirection direction, bool commas);

// Multiplier of a held spin arrow at repeat tick `tickCount` (0 for the first
// tick after the press): 1 for ticks 0..19, then 5, 10, 25, 50 and 100 for
// twenty ticks each, 250 from tick 120 on.
int RepeatMultiplier(int tickCount);

}  // namespace tolvan
