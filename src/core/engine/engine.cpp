// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/engine/engine.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tolvan {
namespace {

// Whether a fixed name field holds exactly `name` (which has no zero byte):
// the same bytes, then the end of the field or its terminating zero.
// Cheaper than measuring the field first.
template <int N>
bool NameIs(const char (&field)[N], std::string_view name) {
  if (name.size() > static_cast<std::size_t>(N)) return false;
  if (std::memcmp(field, name.data(), name.size()) != 0) return false;
  return name.size() == static_cast<std::size_t>(N) || field[name.size()] == '\0';
}

// a - b, or exactly 0 when the two cancel down to their rounding error: a
// difference within a few units of the last place of the larger one (2^-60
// of it) carries no digit of the inputs, only the rounding of the product
// and of the stored decimals (32 °F is 0 °C, not 2.8e-17).
Extended Difference(Extended a, Extended b) {
  const Extended d = a - b;
  if (!std::isfinite(d)) return d;
  const Extended scale = std::max(std::fabs(a), std::fabs(b));
  // scale × 2^-60 is exact, as ldexp would be, without the maths library.
  return std::fabs(d) <= scale * 0x1p-60L ? Extended(0) : d;
}

}  // namespace

std::optional<Extended> EvaluateLink(const ConversionData& data, Category category,
                                     std::string_view a, std::string_view b, Extended x) {
  if (category < 0 || category >= CATEGORY_COUNT) return std::nullopt;
  // A name holding a zero byte equals no stored name.
  if (a.find('\0') != a.npos || b.find('\0') != b.npos) return std::nullopt;
  for (const ConversionRecord& r : data[category].conversions) {
    if (NameIs(r.from, a) && NameIs(r.to, b)) {
      if (category == WORLD_TIME) return x - r.offset;
      return Difference(x * r.rate, r.offset);
    }
    if (NameIs(r.from, b) && NameIs(r.to, a)) {
      if (category == WORLD_TIME) return x + r.offset;
      if (r.rate == 0) return std::nullopt;
      return Difference(x, -r.offset) / r.rate;
    }
  }
  return std::nullopt;
}

namespace {

// No conversion: the clock has nothing to show, the window shows "None".
Extended Fail(EngineState& state, const ConvertContext& context) {
  if (context.timers != nullptr) context.timers->Stop(context.window, CLOCK_TIMER);
  state.NoConversionFlag = true;
  return 0;
}

// Hands a pair that differs from the last converted one to the recent list,
// then remembers it.
void NoteConvertedPair(EngineState& state, const ConvertContext& context,
                       const std::string& fromText, const std::string& toText,
                       std::string_view fromName, std::string_view toName) {
  if (fromName != state.lastFrom || toName != state.lastTo) {
    if (state.recentPairListener) {
      state.recentPairListener(fromText, toText, context.currentLevel, context.currentCategory);
    }
  }
  state.lastFrom = fromName;
  state.lastTo = toName;
}

}  // namespace

Extended Convert(const ConversionData& data, EngineState& state, const ConvertContext& context,
                 std::string_view from, std::string_view to, Extended value) {
  state.NoConversionFlag = false;
  const std::string fromText(from);
  const std::string toText(to);
  if (fromText == toText) return value;

  Category category = context.currentCategory;
  std::string_view fromName = fromText;
  std::string_view toName = toText;
  if (category == ALL_CATEGORIES) {
    auto a = SplitTaggedUnit(fromText);
    auto b = SplitTaggedUnit(toText);
    if (!a || !b || a->category != b->category) return Fail(state, context);
    category = a->category;
    fromName = a->name;
    toName = b->name;
  } else if (category < 0 || category >= CATEGORY_COUNT) {
    return Fail(state, context);
  }

  if (auto direct = EvaluateLink(data, category, fromName, toName, value)) {
    NoteConvertedPair(state, context, fromText, toText, fromName, toName);
    return *direct;
  }

  state.ConversionPath.fill(0);
  if (!FindPath(data, category, fromName, toName, "", 0, state.ConversionPath)) {
    return Fail(state, context);
  }
  NoteConvertedPair(state, context, fromText, toText, fromName, toName);

  const auto& records = data[category].conversions;
  std::string_view current = fromName;
  Extended x = value;
  for (int k = 0; k < PATH_ENTRIES && state.ConversionPath[k] != 0; ++k) {
    const ConversionRecord& r = records[state.ConversionPath[k] - 1];
    const std::string_view next = current == NameOf(r.from) ? NameOf(r.to) : NameOf(r.from);
    auto step = EvaluateLink(data, category, current, next, x);
    if (!step) return Fail(state, context);
    x = *step;
    current = next;
  }
  return x;
}

}  // namespace tolvan
