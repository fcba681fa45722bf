// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer: the CSV forms of the published rates and the ISO 8601 moments.
// Any input gives rates or a message, never a crash; rates read are
// positive and their codes three capital letters.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/current_data/calendar.h"
#include "core/current_data/rate_set.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace tolvan;
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  const RateRead read = ReadRateCsv(text);
  if (read.rates) {
    if (!read.error.empty()) std::abort();
    for (const CurrencyRate& r : read.rates->rates) {
      if (!IsCurrencyCode(r.code) || (r.rate && !(*r.rate > 0))) std::abort();
    }
  } else if (read.error.empty()) {
    std::abort();
  }
  if (size < 64) {
    if (auto moment = ParseMoment(text)) (void)MomentText(*moment);
    if (auto date = ParseLongDate(text)) {
      if (ParseLongDate(LongDateText(*date)) != date) std::abort();
    }
  }
  return 0;
}
