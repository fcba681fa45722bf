// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 80-bit extended real in which every rate, offset and value is held.
// On x86-64 `long double` is the x87 extended format; the codec in
// extended.cpp is the only code that knows its bytes.
#include <cfloat>
#include <cstdint>

namespace tolvan {

using Extended = long double;

static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384,
              "Tolvan needs long double to be the x87 80-bit extended real");

inline constexpr int EXTENDED_BYTES = 10;

// Writes the 10 bytes of the value, least significant first.
void EncodeExtended(Extended value, std::uint8_t out[EXTENDED_BYTES]);
// Reads 10 bytes, least significant first. Every bit pattern is accepted.
Extended DecodeExtended(const std::uint8_t in[EXTENDED_BYTES]);

}  // namespace tolvan
