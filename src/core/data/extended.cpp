// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/extended.h"

#include <cstring>

namespace tolvan {

// The first ten bytes of an x86-64 long double are the x87 extended real,
// least significant byte first; the remaining bytes are padding.
static_assert(sizeof(Extended) >= EXTENDED_BYTES);

void EncodeExtended(Extended value, std::uint8_t out[EXTENDED_BYTES]) {
  std::memcpy(out, &value, EXTENDED_BYTES);
}

Extended DecodeExtended(const std::uint8_t in[EXTENDED_BYTES]) {
  Extended value;
  std::memset(&value, 0, sizeof value);  // the padding bytes too
  std::memcpy(&value, in, EXTENDED_BYTES);
  return value;
}

}  // namespace tolvan
