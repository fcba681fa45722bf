// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The conversion engine: direct links, chains of records and their
// evaluation in Extended.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/data/categories.h"
#include "core/data/conversion_data.h"
#include "core/data/extended.h"
#include "core/engine/path_search.h"
#include "core/platform/timer_service.h"

namespace tolvan {

// Receives each newly converted pair: the two names as shown in the lists
// (with their tags in the All Categories view), the user level 0..3 and the
// view 0..8 or ALL_CATEGORIES.
using RecentPairListener =
    std::function<void(const std::string& from, const std::string& to, int level, Category view)>;

// One step of a chain as Convert applies it: the first record in table
// order linking the two units, read forwards (from -> to) or backwards.
struct ChainStep {
  int record = 0;  // table position
  bool forward = true;
};

// What Convert found out about the last pair it looked up in the tables:
// kept, and used instead of a new search, while the pair, the view and the
// category's tables stay the same.
struct KeptChain {
  enum class Outcome { Nothing, Direct, NoChain, Chain };
  Outcome outcome = Outcome::Nothing;  // Nothing: no pair kept
  TablesStamp tables;                  // of `category`
  Category view = 0;
  std::string from, to;          // the list entries
  Category category = 0;         // their category (from the tags in All Categories)
  std::string fromName, toName;  // tags removed
  PathArray path{};              // Chain: ConversionPath as the search left it
  int steps = 0;                 // Direct: 1; Chain: one per record of the path
  std::array<ChainStep, MAX_PATH_DEPTH> step{};
};

// What the engine keeps between calls. One per program (the main window's),
// tests make their own.
struct EngineState {
  PathArray ConversionPath{};     // the chain of the last search
  bool NoConversionFlag = false;  // set when the last Convert failed
  std::string lastFrom;           // last converted pair, tags removed
  std::string lastTo;
  RecentPairListener recentPairListener;  // empty: no recent list
  KeptChain kept;                         // the last pair looked up
  long long lookups = 0;                  // how often Convert had to read the tables
};

// What Convert reads from the main window.
struct ConvertContext {
  Category currentCategory = 0;    // 0..8 or ALL_CATEGORIES
  int currentLevel = 0;            // 0..3
  TimerService* timers = nullptr;  // timer CLOCK_TIMER of `window` is stopped on failure
  WindowId window = MAIN_WINDOW;
};

// Converts `value` from the unit named `from` to the unit named `to` (the
// texts of the unit lists). On failure returns 0, sets NoConversionFlag and
// stops the clock timer. Equal names return `value` and touch nothing. The
// link or chain found is kept in state.kept: the next call for the same pair
// in the same view applies it without reading the tables again, as long as
// the category's tables have not changed (ConversionData::Stamp).
Extended Convert(const ConversionData& data, EngineState& state, const ConvertContext& context,
                 std::string_view from, std::string_view to, Extended value);

// Applies the first record in table order that links a and b (either
// direction). Nullopt when there is none or when it would divide by a rate
// of 0. World Time uses the offset only.
std::optional<Extended> EvaluateLink(const ConversionData& data, Category category,
                                     std::string_view a, std::string_view b, Extended x);

}  // namespace tolvan
