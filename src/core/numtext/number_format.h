// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turning values into display text: the display formatter, thousands
// separators and the full form of an exponent text. Pure text work, no state.
#include <cstddef>
#include <string>
#include <string_view>

#include "core/data/extended.h"

namespace tolvan {

// Longest text FormatNumber produces (separators are added afterwards).
inline constexpr int DISPLAY_WIDTH = 18;
// Longest text ExpandFullNumber writes out; a longer full form is not written.
inline constexpr std::size_t FULL_NUMBER_CAPACITY = 2047;

// Texts FormatNumber shows for values without digits. They hold letters, so
// neither number nor time validation accepts them when typed or pasted back,
// they hold no "e" (never taken for an exponent form) and no separators are
// ever inserted into them.
inline constexpr std::string_view INFINITY_TEXT = "Infinity";
inline constexpr std::string_view NEGATIVE_INFINITY_TEXT = "-Infinity";
inline constexpr std::string_view NOT_A_NUMBER_TEXT = "NaN";

// The C library's printf conversion of one long double (for example "%.19Lg",
// "%.19Le", "%.16Lg", "%Lf"), independent of the process locale (the point is
// always "."), with every exponent written as "e", a sign and at least three
// digits (e+020, e-005). `printfFormat` must hold exactly one conversion of a
// long double and nothing that reads further arguments. Infinities and NaN
// come out as the C library writes them ("inf", "-nan"...).
std::string FormatExtended(const char* printfFormat, Extended value);

// Display text of `value`: at most DISPLAY_WIDTH characters, `decimals`
// decimals rounded half-up (callers pass 0..17; more counts as 17), trailing
// zeros removed only when `cutZeros` equals 1, exponent form when the plain
// form would be too long. `commas` is the Commas display setting (any non-zero
// setting is on): it leaves room for the separators a caller will insert with
// InsertThousandsSeparators. A value that rounds to zero shows "0", without
// a sign; a rounded text too long for the width takes the exponent form.
// Infinities and NaN give the texts above.
std::string FormatNumber(Extended value, int decimals, int cutZeros, bool commas);

// Helpers of FormatNumber, exposed for tests and for callers that size texts.
// How many decimals `text` will show with these settings.
int CountShownDecimals(std::string_view text, int decimals, int cutZeros);
// The plain form of an exponent text when it is short enough, else the text.
std::string ExpandExponent(std::string_view text, int decimals, int cutZeros);

// Commas between groups of three integer digits ("-1234.5" -> "-1,234.5");
// decimals and exponent part untouched. A text whose integer part holds
// anything but digits (after a leading minus) is returned unchanged.
std::string InsertThousandsSeparators(std::string_view text);
// Every comma removed; a text of fewer than two characters is returned as is.
std::string StripThousandsSeparators(std::string_view text);
// An exponent text written out in full ("1.5e-005" -> "0.000015",
// "1e+020" -> 1 and twenty zeros); a text without "e" is returned unchanged,
// and so is one whose full form would exceed FULL_NUMBER_CAPACITY characters.
std::string ExpandFullNumber(std::string_view text);

// The value of a number text the way the C library's text-to-extended
// conversion reads it (leading blanks, sign, digits, point, exponent; the
// longest such prefix, 0 when there is none), always with "." as the point.
// Unlike strtold it never reads "inf", "nan" or hexadecimal forms.
Extended ReadNumberText(std::string_view text);

}  // namespace tolvan
