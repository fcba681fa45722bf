// SPDX-License-Identifier: GPL-3.0-or-later
// The pair Convert keeps: a repeated conversion does not read the tables
// again, and every change of the tables makes the next one look again.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/data/data_file_format.h"
#include "core/data/spelling.h"
#include "core/data/table_ops.h"
#include "core/engine/engine.h"
#include "core/engine/time_text.h"
#include "tests/support/fakes.h"

namespace tolvan {
namespace {

constexpr Category DISTANCE = 1;
constexpr Category WEIGHT = 5;

// What a conversion shows: the value, the flag, the chain and the pair the
// recent list last saw.
struct Outcome {
  Extended value = 0;
  bool failed = false;
  PathArray path{};
  std::string lastFrom, lastTo;

  bool operator==(const Outcome& o) const {
    const bool sameValue = value == o.value || (std::isnan(value) && std::isnan(o.value));
    return sameValue && failed == o.failed && path == o.path && lastFrom == o.lastFrom &&
           lastTo == o.lastTo;
  }
};

std::ostream& operator<<(std::ostream& os, const Outcome& o) {
  os << static_cast<double>(o.value) << (o.failed ? " failed" : "") << " path";
  for (auto k : o.path) os << ' ' << k;
  return os << " last " << o.lastFrom << "-" << o.lastTo;
}

class KeptChainTest : public ::testing::Test {
 protected:
  KeptChainTest() {
    state.recentPairListener = [this](const std::string& from, const std::string& to, int,
                                      Category) { handed.emplace_back(from, to); };
  }

  void Add(Category c, const char* from, const char* to, Extended rate, Extended offset = 0) {
    data[c].conversions.push_back(MakeConversion(from, to, rate, offset));
  }
  Outcome Run(EngineState& s, std::string_view from, std::string_view to, Extended value,
              Category view = DISTANCE) {
    const ConvertContext context{view, 0, &timers, MAIN_WINDOW};
    Outcome o;
    o.value = Convert(data, s, context, from, to, value);
    o.failed = s.NoConversionFlag;
    o.path = s.ConversionPath;
    o.lastFrom = s.lastFrom;
    o.lastTo = s.lastTo;
    return o;
  }
  // The same conversion by an engine that has kept nothing, starting from
  // the kept engine's path and last pair (which a conversion may leave).
  Outcome Fresh(std::string_view from, std::string_view to, Extended value,
                Category view = DISTANCE) {
    EngineState fresh;
    fresh.ConversionPath = state.ConversionPath;
    fresh.lastFrom = state.lastFrom;
    fresh.lastTo = state.lastTo;
    return Run(fresh, from, to, value, view);
  }

  ConversionData data;
  EngineState state;
  FakeTimerService timers;
  std::vector<std::pair<std::string, std::string>> handed;
};

TEST_F(KeptChainTest, ARepeatedPairIsNotLookedUpAgain) {
  Add(DISTANCE, "A", "B", 2);
  Add(DISTANCE, "C", "B", 4);
  Add(DISTANCE, "C", "D", 3);
  Add(DISTANCE, "X", "Y", 5);
  Add(WEIGHT, "A", "D", 7);

  const Outcome first = Run(state, "A", "D", 10);
  EXPECT_EQ(first.value, 10 * 2 / 4.0L * 3);
  EXPECT_EQ(state.lookups, 1);
  for (Extended v : {10.0L, 1.5L, -3.0L}) {
    const Outcome again = Run(state, "A", "D", v);
    EXPECT_EQ(again, Fresh("A", "D", v));
  }
  EXPECT_EQ(state.lookups, 1);
  EXPECT_EQ(handed.size(), 1u);  // the recent list hears of the pair once

  // A direct link, a failure and a pair in the All Categories view are kept too.
  struct Case {
    const char* from;
    const char* to;
    Category view;
  };
  for (const Case& c : {Case{"X", "Y", DISTANCE}, Case{"A", "Y", DISTANCE},
                        Case{"A (Wei)", "D (Wei)", ALL_CATEGORIES}}) {
    SCOPED_TRACE(std::string(c.from) + " to " + c.to);
    const long long before = state.lookups;
    const int stops = timers.stops;
    const Outcome once = Run(state, c.from, c.to, 6, c.view);
    EXPECT_EQ(state.lookups, before + 1);
    EXPECT_EQ(Run(state, c.from, c.to, 6, c.view), once);
    EXPECT_EQ(state.lookups, before + 1);
    if (once.failed) {
      EXPECT_EQ(timers.stops, stops + 2);  // each failure stops the clock
    }
  }

  // Another pair, the other direction or another view looks again.
  const long long before = state.lookups;
  Run(state, "D", "A", 1);
  Run(state, "A", "D", 1);
  Run(state, "A", "D", 1, WEIGHT);
  EXPECT_EQ(state.lookups, before + 3);
  // Equal names need no lookup at all.
  Run(state, "A", "A", 1);
  EXPECT_EQ(state.lookups, before + 3);
}

TEST_F(KeptChainTest, TheRecentListHearsOfAKeptPairThatIsNewToIt) {
  Add(DISTANCE, "A", "B", 2);
  Add(DISTANCE, "B", "C", 3);
  Run(state, "A", "C", 1);
  state.lastFrom.clear();
  EXPECT_EQ(Run(state, "A", "C", 1).value, 6);
  EXPECT_EQ(handed, (std::vector<std::pair<std::string, std::string>>{{"A", "C"}, {"A", "C"}}));
  EXPECT_EQ(state.lookups, 1);
}

TEST_F(KeptChainTest, AFailingStepOfAKeptChainFailsEveryTime) {
  Add(DISTANCE, "A", "B", 2);
  Add(DISTANCE, "C", "B", 0);  // B to C divides by 0
  for (int i = 0; i < 3; ++i) {
    const Outcome o = Run(state, "A", "C", 1);
    EXPECT_TRUE(o.failed);
    EXPECT_EQ(o.path[0], 1);
    EXPECT_EQ(o.path[1], 2);
  }
  EXPECT_EQ(state.lookups, 1);
  EXPECT_EQ(timers.stops, 3);
}

// Every way the tables change: after it, the kept pair is looked up again
// and the conversion shows what an engine that kept nothing shows.
TEST_F(KeptChainTest, FollowsEveryChangeOfTheTables) {
  auto other = [] {
    ConversionData d;
    d[DISTANCE].conversions.push_back(MakeConversion("A", "C", 9, 0));
    return d;
  };
  struct Change {
    const char* what;
    std::function<void(ConversionData&)> change;
  };
  const std::vector<Change> changes = {
      {"a direct link added",
       [](ConversionData& d) {
         AddConversion(d, DISTANCE, MakeConversion("A", "C", 10, 0), 0, ALL_LEVELS);
       }},
      {"a record replaced",
       [](ConversionData& d) {
         ReplaceConversion(d, DISTANCE, 1, MakeConversion("B", "metre", 5, 0));
       }},
      {"numbers set", [](ConversionData& d) { SetConversionNumbers(d, DISTANCE, 0, 4, 1); }},
      {"a record removed", [](ConversionData& d) { RemoveConversion(d, DISTANCE, 0); }},
      {"the category emptied", [](ConversionData& d) { RemoveAllConversions(d, DISTANCE); }},
      {"every table cleared", [](ConversionData& d) { ClearAllTables(d); }},
      {"a unit added", [](ConversionData& d) { EnsureUnit(d, DISTANCE, "Z", ALL_LEVELS); }},
      {"a record put in front",
       [](ConversionData& d) {
         auto& t = d[DISTANCE].conversions;
         t.insert(t.begin(), MakeConversion("X", "Y", 100, 0));
       }},
      {"a record written in place",
       [](ConversionData& d) { d[DISTANCE].conversions[0] = MakeConversion("A", "metre", 7, 0); }},
      {"the names respelled", [](ConversionData& d) { NormaliseSpelling(d, 1); }},
      {"the whole data copied over", [&](ConversionData& d) { d = other(); }},
      {"the whole data moved over",
       [&](ConversionData& d) {
         ConversionData o = other();
         d = std::move(o);
       }},
      {"the data file read again",
       [&](ConversionData& d) {
         std::vector<std::uint8_t> bytes;
         ASSERT_EQ(SerializeDataFile(other(), bytes), SerializeStatus::Written);
         ASSERT_EQ(ParseDataFile(bytes, d), ParseStatus::Loaded);
       }},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    data = ConversionData{};
    Add(DISTANCE, "A", "B", 2);
    Add(DISTANCE, "B", "metre", 3);
    Add(DISTANCE, "metre", "C", 5);
    state = EngineState{};
    ASSERT_EQ(Run(state, "A", "C", 1).value, 30);
    c.change(data);
    const long long before = state.lookups;
    const Outcome fresh = Fresh("A", "C", 1);
    EXPECT_EQ(Run(state, "A", "C", 1), fresh);
    EXPECT_EQ(state.lookups, before + 1);
    EXPECT_EQ(Run(state, "A", "C", 1), fresh);  // and kept again
    EXPECT_EQ(state.lookups, before + 1);
  }
}

TEST_F(KeptChainTest, FollowsTheClockOffset) {
  constexpr Category WORLD = WORLD_TIME;
  Add(WORLD, "<Current Time>", "GMT", 1, 60);
  Add(WORLD, "Paris", "GMT", 1, 60);
  EXPECT_EQ(Run(state, "<Current Time>", "Paris", 600, WORLD).value, 600);
  FakeMessageBoxes messages;
  ASSERT_TRUE(UpdateClockOffset(data, messages, true, "-120", [] { return true; }));
  EXPECT_EQ(Run(state, "<Current Time>", "Paris", 600, WORLD).value, 780);
  EXPECT_EQ(state.lookups, 2);
}

TEST_F(KeptChainTest, ACopyOfTheTablesIsOtherTables) {
  Add(DISTANCE, "A", "B", 2);
  Run(state, "A", "B", 1);
  ConversionData copy = data;
  copy[DISTANCE].conversions.clear();
  // The copy was changed, not `data`: still kept.
  EXPECT_EQ(Run(state, "A", "B", 1).value, 2);
  EXPECT_EQ(state.lookups, 1);
  // The copy has tables of its own, even when it holds the same records.
  const ConversionData same = data;
  EXPECT_EQ(Convert(same, state, ConvertContext{DISTANCE, 0, &timers, MAIN_WINDOW}, "A", "B", 1),
            2);
  EXPECT_EQ(state.lookups, 2);
  // Tables made later at the same place are other tables too, even when
  // changed as often.
  for (int i = 0; i < 3; ++i) {
    ConversionData d;
    auto& table = d[DISTANCE].conversions;
    for (int k = 0; k < i; ++k) table.push_back(MakeConversion("X", "Y", 100, 0));
    table.push_back(MakeConversion("A", "B", 3 + i, 0));
    EXPECT_EQ(Convert(d, state, ConvertContext{DISTANCE, 0, &timers, MAIN_WINDOW}, "A", "B", 1),
              3 + i);
  }
}

// Random tables, conversions and changes in turn: the kept engine always
// shows what an engine that kept nothing shows.
TEST_F(KeptChainTest, AgreesWithLookingUpEveryTimeOnRandomTables) {
  std::mt19937 rng(2207);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  const Extended rates[] = {0, 2, 3, 0.5L, -1.25L};
  auto name = [&] { return std::string(1, static_cast<char>('A' + pick(6))); };
  auto record = [&] {
    return MakeConversion(name(), name(), rates[pick(5)], static_cast<Extended>(pick(3)));
  };
  int kept = 0;
  for (int t = 0; t < 300; ++t) {
    const Category category = pick(3) == 0 ? WORLD_TIME : DISTANCE;
    data = ConversionData{};
    state = EngineState{};
    for (int i = 0, n = 1 + pick(8); i < n; ++i) data[category].conversions.push_back(record());
    for (int step = 0; step < 30; ++step) {
      const int size = static_cast<int>(std::as_const(data)[category].conversions.size());
      switch (pick(8)) {
        case 0:
          data[category].conversions.push_back(record());
          break;
        case 1:
          if (size > 0)
            data[category].conversions.erase(data[category].conversions.begin() + pick(size));
          break;
        case 2:
          if (size > 0) data[category].conversions[size_t(pick(size))] = record();
          break;
        case 3:
          data[category].conversions.insert(data[category].conversions.begin(), record());
          break;
        default: {
          // Mostly the same few pairs, so that many are kept.
          const std::string from(1, static_cast<char>('A' + pick(3)));
          const std::string to(1, static_cast<char>('A' + pick(3)));
          const Outcome fresh = Fresh(from, to, 5, category);
          const long long before = state.lookups;
          SCOPED_TRACE("table " + std::to_string(t) + " step " + std::to_string(step) + ": " +
                       from + " to " + to);
          ASSERT_EQ(Run(state, from, to, 5, category), fresh);
          if (state.lookups == before) ++kept;
        }
      }
    }
  }
  EXPECT_GT(kept, 500);
}

}  // namespace
}  // namespace tolvan
