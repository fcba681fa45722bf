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

// The first record in table order that links a and b (either direction),
// and how it reads from a to b.
std::optional<ChainStep> FindLink(const std::vector<ConversionRecord>& records, std::string_view a,
                                  std::string_view b) {
  // A name holding a zero byte equals no stored name.
  if (a.find('\0') != a.npos || b.find('\0') != b.npos) return std::nullopt;
  for (size_t i = 0; i < records.size(); ++i) {
    const ConversionRecord& r = records[i];
    if (NameIs(r.from, a) && NameIs(r.to, b)) return ChainStep{static_cast<int>(i), true};
    if (NameIs(r.from, b) && NameIs(r.to, a)) return ChainStep{static_cast<int>(i), false};
  }
  return std::nullopt;
}

// One record applied to x; nullopt when it would divide by a rate of 0.
// World Time uses the offset only.
std::optional<Extended> Apply(const ConversionRecord& r, bool forward, bool worldTime, Extended x) {
  if (forward) {
    if (worldTime) return x - r.offset;
    return Difference(x * r.rate, r.offset);
  }
  if (worldTime) return x + r.offset;
  if (r.rate == 0) return std::nullopt;
  return Difference(x, -r.offset) / r.rate;
}

}  // namespace

std::optional<Extended> EvaluateLink(const ConversionData& data, Category category,
                                     std::string_view a, std::string_view b, Extended x) {
  if (category < 0 || category >= CATEGORY_COUNT) return std::nullopt;
  const auto& records = data[category].conversions;
  const std::optional<ChainStep> link = FindLink(records, a, b);
  if (!link) return std::nullopt;
  return Apply(records[size_t(link->record)], link->forward, category == WORLD_TIME, x);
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

// The kept steps applied to `value` in order; nullopt when one would divide
// by a rate of 0.
std::optional<Extended> ApplySteps(const ConversionData& data, const KeptChain& kept,
                                   Extended value) {
  const auto& records = data[kept.category].conversions;
  const bool worldTime = kept.category == WORLD_TIME;
  std::optional<Extended> x = value;
  for (int k = 0; k < kept.steps && x; ++k) {
    const ChainStep& step = kept.step[size_t(k)];
    x = Apply(records[size_t(step.record)], step.forward, worldTime, *x);
  }
  return x;
}

// The end of a conversion that found its link or chain: the recent list is
// told of the pair, then the result (or the failure of a step) comes back.
Extended Finish(EngineState& state, const ConvertContext& context, const std::string& fromText,
                const std::string& toText, std::string_view fromName, std::string_view toName,
                std::optional<Extended> result) {
  NoteConvertedPair(state, context, fromText, toText, fromName, toName);
  return result ? *result : Fail(state, context);
}

// Convert with the pair kept from an earlier call on the same tables: the
// same effects as looking it up again, without reading the tables.
Extended ConvertKept(const ConversionData& data, EngineState& state, const ConvertContext& context,
                     Extended value) {
  const KeptChain& kept = state.kept;
  switch (kept.outcome) {
    case KeptChain::Outcome::NoChain:
      state.ConversionPath.fill(0);
      return Fail(state, context);
    case KeptChain::Outcome::Chain:
      state.ConversionPath = kept.path;
      break;
    default:
      break;
  }
  const std::optional<Extended> result = ApplySteps(data, kept, value);
  if (kept.fromName == state.lastFrom && kept.toName == state.lastTo) {
    return result ? *result : Fail(state, context);  // nothing new for the recent list
  }
  // The listener may convert again and so replace what is kept: it gets copies.
  const std::string from = kept.from, to = kept.to;
  const std::string fromName = kept.fromName, toName = kept.toName;
  return Finish(state, context, from, to, fromName, toName, result);
}

}  // namespace

Extended Convert(const ConversionData& data, EngineState& state, const ConvertContext& context,
                 std::string_view from, std::string_view to, Extended value) {
  state.NoConversionFlag = false;
  if (from == to) return value;
  KeptChain& kept = state.kept;
  if (kept.outcome != KeptChain::Outcome::Nothing && kept.view == context.currentCategory &&
      kept.from == from && kept.to == to && data.Unchanged(kept.tables, kept.category)) {
    return ConvertKept(data, state, context, value);
  }

  const std::string fromText(from);
  const std::string toText(to);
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

  // What the tables say about the pair, kept for the next call.
  ++state.lookups;
  kept.outcome = KeptChain::Outcome::Nothing;
  kept.tables = data.Stamp(category);
  kept.view = context.currentCategory;
  kept.from = fromText;
  kept.to = toText;
  kept.category = category;
  kept.fromName = fromName;
  kept.toName = toName;
  kept.steps = 0;

  const auto& records = data[category].conversions;
  const bool worldTime = category == WORLD_TIME;
  if (const std::optional<ChainStep> link = FindLink(records, fromName, toName)) {
    if (auto direct = Apply(records[size_t(link->record)], link->forward, worldTime, value)) {
      kept.outcome = KeptChain::Outcome::Direct;
      kept.steps = 1;
      kept.step[0] = *link;
      return Finish(state, context, fromText, toText, fromName, toName, direct);
    }
  }

  state.ConversionPath.fill(0);
  if (!FindPath(data, category, fromName, toName, "", 0, state.ConversionPath)) {
    kept.outcome = KeptChain::Outcome::NoChain;
    return Fail(state, context);
  }
  // Each record of the chain is applied as EvaluateLink applies the pair it
  // links: through the first record linking the two units.
  std::string_view current = fromName;
  for (int k = 0; k < PATH_ENTRIES && state.ConversionPath[size_t(k)] != 0; ++k) {
    const ConversionRecord& r = records[size_t(state.ConversionPath[size_t(k)] - 1)];
    const std::string_view next = current == NameOf(r.from) ? NameOf(r.to) : NameOf(r.from);
    const std::optional<ChainStep> link = FindLink(records, current, next);
    if (!link) break;  // cannot happen: record k itself links them
    kept.step[size_t(kept.steps++)] = *link;
    current = next;
  }
  kept.path = state.ConversionPath;
  kept.outcome = KeptChain::Outcome::Chain;
  return Finish(state, context, fromText, toText, fromName, toName, ApplySteps(data, kept, value));
}

}  // namespace tolvan
