// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer: the XML form of the published rates (and the choice of form).
// Any input gives rates or a message, never a crash.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "qt/current_data/rate_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace tolvan;
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  const RateRead read = ReadRateText(text);
  if (read.rates.has_value() == !read.error.empty()) std::abort();
  if (read.rates) {
    for (const CurrencyRate& r : read.rates->rates) {
      if (!IsCurrencyCode(r.code) || (r.rate && !(*r.rate > 0))) std::abort();
    }
  }
  return 0;
}
