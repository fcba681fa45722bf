// SPDX-License-Identifier: GPL-3.0-or-later
// The conversion reader on any text; see RunReader for how the input is used.
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  tolvan::fuzz::RunReader(bytes, size, false);
  return 0;
}
