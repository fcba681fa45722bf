// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/conversion_data.h"

#include <cstring>

#include "core/platform/text_encoding.h"

namespace tolvan {

void SetName(char* field, int size, std::string_view text) {
  std::memset(field, 0, size);
  std::size_t n = std::min<std::size_t>(text.size(), size - 1);
  std::memcpy(field, text.data(), n);
}

ConversionRecord MakeConversion(std::string_view from, std::string_view to, Extended rate,
                                Extended offset) {
  ConversionRecord r;
  SetName(r.from, from);
  SetName(r.to, to);
  r.rate = rate;
  r.offset = offset;
  return r;
}

std::optional<int> FindUnit(const ConversionData& data, Category category, std::string_view name) {
  const auto& units = data[category].units;
  for (int i = 0; i < static_cast<int>(units.size()); ++i) {
    if (SameShownText(NameOf(units[i].name), name)) return i;
  }
  return std::nullopt;
}

std::optional<int> FindConversion(const ConversionData& data, Category category, std::string_view a,
                                  std::string_view b) {
  const auto& conversions = data[category].conversions;
  for (int i = 0; i < static_cast<int>(conversions.size()); ++i) {
    auto from = NameOf(conversions[i].from);
    auto to = NameOf(conversions[i].to);
    if ((SameShownText(from, a) && SameShownText(to, b)) ||
        (SameShownText(from, b) && SameShownText(to, a)))
      return i;
  }
  return std::nullopt;
}

}  // namespace tolvan
