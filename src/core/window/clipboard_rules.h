// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What copying a side puts on the clipboard, what pasting a clipboard text
// into a side does, and the text of Show Full Number.
#include <string>
#include <string_view>

#include "core/data/categories.h"

namespace tolvan {

inline constexpr std::string_view MSG_CLIPBOARD_BUSY = "The clipboard could not be opened";
inline constexpr std::string_view MSG_PASTE_NOT_A_NUMBER =
    "The current clipboard data is not a valid number";
inline constexpr std::string_view MSG_PASTE_NOT_A_TIME =
    "The current clipboard data is not a valid time";

// The clipboard text of a side showing `sideText`, with the settings
// "Commas" and "CopyFullNumber" as read at the moment of copying: the full
// form of an exponent number when copyFullNumber, separators when commas.
std::string CopyText(std::string_view sideText, bool commas, bool copyFullNumber);

// The text Show Full Number shows for a side: the full form, with
// separators only when the setting "Commas" is exactly 1.
std::string FullNumberText(std::string_view sideText, int commasSetting);

struct PasteResult {
  enum Kind {
    Nothing,     // no text to paste: the side stays as it is
    Write,       // write `text` into the side as if typed
    NotANumber,  // MSG_PASTE_NOT_A_NUMBER, the side stays as it is
    NotATime,    // MSG_PASTE_NOT_A_TIME, the side stays as it is
  } kind = Nothing;
  std::string text;
};

// Pasting `clipboardText` into a side whose working category is `working`
// (in the All Categories view: the left unit's category). White space around
// the text is dropped; a first character that is neither a digit, nor a
// minus sign, nor a decimal point (a currency sign) is dropped; separators
// are removed. A minus sign stays for the number check to judge, and a
// number longer than an edit takes is refused rather than cut, so a pasted
// value is never silently changed.
PasteResult PasteText(std::string_view clipboardText, Category working);

}  // namespace tolvan
