// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/conversion_data.h"

#include <cstring>
#include <utility>

#include "core/platform/text_encoding.h"

namespace tolvan {

// Fills conversion records, keeps the change counts right when whole databases are copied, moved
// or assigned, and finds units and conversions by name. A constructed object gets a new identity
// with counts from zero, while an assigned one keeps its identity and raises its counts, so in
// both cases older stamps stop matching. The searches take const data and therefore count no
// change.
void SetName(char* field, int size, std::string_view text) {
  // The field is cleared before the copy, so the text must not point into the same field.
  std::memset(field, 0, size);
  // One byte is held back for the closing zero: 40 characters into a field of 31 leave 30.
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

ConversionData::ConversionData()
    : categories(categories_), identity_(std::make_shared<const int>(0)) {}

// A copy is another object: its own identity, its own count.
ConversionData::ConversionData(const ConversionData& other)
    : categories(categories_),
      categories_(other.categories_),
      identity_(std::make_shared<const int>(0)) {}

ConversionData::ConversionData(ConversionData&& other)
    : categories(categories_),
      categories_(std::move(other.categories_)),
      identity_(std::make_shared<const int>(0)) {
  // The tables have been taken out of the other object, so results kept from it must not be
  // reused.
  other.CountChangeOfAll();
}

ConversionData& ConversionData::operator=(const ConversionData& other) {
  categories_ = other.categories_;
  // The identity stays the same here, so only the higher counts show that the contents were
  // replaced.
  CountChangeOfAll();
  return *this;
}

ConversionData& ConversionData::operator=(ConversionData&& other) {
  categories_ = std::move(other.categories_);
  CountChangeOfAll();
  other.CountChangeOfAll();
  return *this;
}

void ConversionData::CountChangeOfAll() {
  for (std::uint64_t& v : versions_) ++v;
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
    // Either direction matches, so a caller that needs the sign of the offset must look at which
    // name comes first.
    if ((SameShownText(from, a) && SameShownText(to, b)) ||
        (SameShownText(from, b) && SameShownText(to, a)))
      return i;
  }
  return std::nullopt;
}

}  // namespace tolvan
