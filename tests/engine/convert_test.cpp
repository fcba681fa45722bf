// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "core/engine/engine.h"
#include "literal_path_search.h"
#include "tests/support/fakes.h"

namespace tolvan {
namespace {

// These values index the tables in data. The All Categories test also relies on 1 and 5 being the
// categories tagged (Dis) and (Wei).
constexpr Category DISTANCE = 1;
constexpr Category WEIGHT = 5;
constexpr Category TIME = 2;

// One call of the recent list's listener. The defaulted comparison lets a test compare the whole
// vector, which checks order and number of calls as well as contents.
struct Handed {
  std::string from, to;
  int level;
  Category view;
  bool operator==(const Handed&) const = default;
};

// One engine with a running clock timer and a recent list that records what
// it is handed.
class ConvertTest : public ::testing::Test {
 protected:
  ConvertTest() {
    state.recentPairListener = [this](const std::string& from, const std::string& to, int level,
                                      Category view) {
      handed.push_back({from, to, level, view});
    };
    // The clock has to be running beforehand, or a failure that stops it could not be told from
    // one that does nothing.
    timers.Start(MAIN_WINDOW, CLOCK_TIMER, 1000);
    timers.starts = 0;
  }

  // Records are appended, so the order of the calls decides which record is first for a pair and
  // which number it gets in ConversionPath.
  void Add(Category c, const char* from, const char* to, Extended rate, Extended offset) {
    data[c].conversions.push_back(MakeConversion(from, to, rate, offset));
  }
  // The state is shared by all runs of one test, so the last pair carries over from one call to
  // the next, and the view stays set in context.
  Extended Run(std::string_view from, std::string_view to, Extended value,
               Category view = DISTANCE) {
    context.currentCategory = view;
    return Convert(data, state, context, from, to, value);
  }
  // A result of 0 can also be a proper value, so the flag is what marks the failure.
  void ExpectFailed(Extended result) {
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(state.NoConversionFlag);
    EXPECT_FALSE(timers.IsRunning(MAIN_WINDOW, CLOCK_TIMER));
  }
  // A failure stops the clock, so tests call this before their first failing conversion.
  void ExpectConverted() {
    EXPECT_FALSE(state.NoConversionFlag);
    EXPECT_TRUE(timers.IsRunning(MAIN_WINDOW, CLOCK_TIMER));
  }

  ConversionData data;
  EngineState state;
  FakeTimerService timers;
  // The 2 is the current level, which comes back as the level in each pair handed over unless a
  // test changes it.
  ConvertContext context{DISTANCE, 2, &timers, MAIN_WINDOW};
  std::vector<Handed> handed;
};

// Forward is x * rate - offset, so offset -32 adds 32: 100 * 1.8 + 32 = 212, and back (212 - 32) /
// 1.8 = 100. Rate 0 is fine forward: 7 * 0 - 5 = -5. World Time only shifts by the offset, and 100
// - 300 stays -200 rather than wrapping into a day.
TEST_F(ConvertTest, DirectRecordsBothWays) {
  Add(TIME, "C", "F", 1.8L, -32);
  Add(TIME, "A", "B", 0, 5);
  Add(WORLD_TIME, "L", "N", 99, 300);  // the rate is not used in World Time
  const struct {
    Category category;
    const char* from;
    const char* to;
    Extended value, expected;
  } cases[] = {
      {TIME, "C", "F", 100, 212},       {TIME, "F", "C", 212, 100},
      {TIME, "A", "B", 7, -5},          {WORLD_TIME, "L", "N", 720, 420},
      {WORLD_TIME, "N", "L", 420, 720}, {WORLD_TIME, "L", "N", 100, -200},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " to " + c.to);
    EXPECT_NEAR(static_cast<double>(Run(c.from, c.to, c.value, c.category)),
                static_cast<double>(c.expected), 1e-12);
    ExpectConverted();
  }
}

TEST_F(ConvertTest, CancellationLeavesZeroNotRoundingNoise) {
  // R = C * 1.8 + 491.67: at absolute zero the product rounds one unit in the
  // last place away from 491.67; the difference is noise, not a value.
  Add(DISTANCE, "C", "R", 1.8L, -491.67L);
  Add(DISTANCE, "S", "T", 1, 1e17L);
  const Extended zero = *EvaluateLink(data, DISTANCE, "C", "R", -273.15L);
  EXPECT_EQ(zero, 0);
  // A negative zero compares equal to 0, so the sign needs its own check.
  EXPECT_FALSE(std::signbit(zero));
  EXPECT_EQ(*EvaluateLink(data, DISTANCE, "R", "C", 491.67L), 0);
  // Differences the inputs do hold stay: 1e17 + 16 is 16 more than 1e17.
  EXPECT_EQ(*EvaluateLink(data, DISTANCE, "S", "T", 1e17L + 16), 16);
  EXPECT_EQ(*EvaluateLink(data, DISTANCE, "T", "S", 16 - 1e17L), 16);
  // Close to the cancelling point a real difference must survive: -273.14 * 1.8 = -491.652, and
  // adding 491.67 leaves 0.018.
  EXPECT_NEAR(static_cast<double>(*EvaluateLink(data, DISTANCE, "C", "R", -273.14L)), 0.018, 1e-12);
  const Extended inf = std::numeric_limits<Extended>::infinity();
  EXPECT_EQ(*EvaluateLink(data, DISTANCE, "S", "T", inf), inf);
}

TEST_F(ConvertTest, ReverseOverRateZeroFails) {
  // B to A would be (1 + 5) / 0.
  Add(DISTANCE, "A", "B", 0, 5);
  ExpectFailed(Run("B", "A", 1));
  EXPECT_EQ(timers.stops, 1);
  // The first record linking the pair decides, even if a later one could work.
  Add(DISTANCE, "A", "B", 2, 0);
  // The second record alone would give (1 + 0) / 2 = 0.5, but it is not tried.
  EXPECT_EQ(EvaluateLink(data, DISTANCE, "B", "A", 1), std::nullopt);
  ExpectFailed(Run("B", "A", 1));
}

TEST_F(ConvertTest, EvaluateLinkUsesTheFirstRecordEitherWay) {
  Add(DISTANCE, "X", "Y", 10, 0);
  Add(DISTANCE, "B", "A", 4, 2);  // A to B is its reverse: (x + 2) / 4
  Add(DISTANCE, "A", "B", 3, 0);
  // The second record wins although it is stored the other way: (10 + 2) / 4 = 3, where the third
  // would give 30. In the other direction it gives 10 * 4 - 2 = 38.
  EXPECT_EQ(EvaluateLink(data, DISTANCE, "A", "B", 10), 3);
  EXPECT_EQ(EvaluateLink(data, DISTANCE, "B", "A", 10), 38);
  EXPECT_EQ(EvaluateLink(data, DISTANCE, "A", "C", 10), std::nullopt);
  EXPECT_EQ(EvaluateLink(data, WEIGHT, "A", "B", 10), std::nullopt);
  // ALL_CATEGORIES has no table of its own, so it yields no link.
  EXPECT_EQ(EvaluateLink(data, ALL_CATEGORIES, "A", "B", 10), std::nullopt);
}

TEST_F(ConvertTest, ChainIsEvaluatedInOrderWhateverTheStoredDirection) {
  // A -> B: x * 2 - 1, B -> C: reverse of C->B (x + 3) / 5, C -> D: x * 10 - 4.
  Add(DISTANCE, "A", "B", 2, 1);
  Add(DISTANCE, "C", "B", 5, -3);
  Add(DISTANCE, "C", "D", 10, 4);
  // The steps give 6, 11, 1.6 and 12. The 5.0L matters in the expected value: with whole numbers 8
  // / 5 would be 1.
  EXPECT_EQ(Run("A", "D", 6), ((6 * 2 - 1) + -3) / 5.0L * 10 - 4);
  ExpectConverted();
  // The path holds record numbers counted from 1, in the order of the steps, and a 0 ends it.
  EXPECT_EQ(state.ConversionPath[0], 1);
  EXPECT_EQ(state.ConversionPath[2], 3);
  EXPECT_EQ(state.ConversionPath[3], 0);
  // And back.
  EXPECT_EQ(Run("D", "A", 12), (((12 + 4) / 10.0L) * 5 - -3 + 1) / 2);
}

TEST_F(ConvertTest, WorldTimeChainAddsAndSubtractsOffsets) {
  Add(WORLD_TIME, "<Current Time>", "GMT", 1, 60);
  Add(WORLD_TIME, "New York", "GMT", 1, -300);
  EXPECT_EQ(Run("<Current Time>", "GMT", 840, WORLD_TIME), 780);
  // The first step gives 840 - 60 = 780. The second runs the New York record backwards and adds
  // its offset: 780 + -300 = 480.
  EXPECT_EQ(Run("<Current Time>", "New York", 840, WORLD_TIME), 480);
}

TEST_F(ConvertTest, ClockRecordStoredEitherWay) {
  Add(WORLD_TIME, "<Current Time>", "GMT", 1, 60);
  EXPECT_EQ(Run("<Current Time>", "GMT", 14 * 60, WORLD_TIME), 13 * 60);
  // The offset's sign follows the stored direction, not the clock's name: going from GMT now
  // subtracts 60 as well.
  data[WORLD_TIME].conversions[0] = MakeConversion("GMT", "<Current Time>", 1, 60);
  EXPECT_EQ(Run("GMT", "<Current Time>", 13 * 60, WORLD_TIME), 12 * 60);
}

// The 21 records form one line from U0 to U21. Twenty steps of rate 2 give 2 to the power 20, and
// twenty-one steps fail. U1 to U21 uses the last record, so the limit counts steps and not record
// numbers.
TEST_F(ConvertTest, ChainLengthLimit) {
  for (int i = 0; i < 21; ++i) {
    Add(DISTANCE, ("U" + std::to_string(i)).c_str(), ("U" + std::to_string(i + 1)).c_str(), 2, 0);
  }
  EXPECT_EQ(Run("U0", "U20", 1), 1 << 20);
  ExpectConverted();
  EXPECT_EQ(Run("U1", "U21", 1), 1 << 20);
  ExpectFailed(Run("U0", "U21", 1));
}

TEST_F(ConvertTest, ChainStepOverRateZeroFailsAfterHandingThePairOver) {
  Add(DISTANCE, "A", "B", 2, 0);
  // B to C runs this record backwards and divides by 0, so a chain is found but its second step
  // fails.
  Add(DISTANCE, "C", "B", 0, 0);
  ExpectFailed(Run("A", "C", 1));
  // The recent list is told before the chain is evaluated.
  EXPECT_EQ(handed, (std::vector<Handed>{{"A", "C", 2, DISTANCE}}));
}

TEST_F(ConvertTest, EqualNamesComeBackUnchangedAndTouchNothing) {
  // The flag and the path start with values that give them away: the flag must be cleared, while
  // the 9s must still be there at the end.
  state.NoConversionFlag = true;
  state.ConversionPath.fill(9);
  for (Category view : {DISTANCE, ALL_CATEGORIES, 42}) {
    EXPECT_EQ(Run("Nowhere", "Nowhere", 12.5L, view), 12.5L);
    EXPECT_FALSE(state.NoConversionFlag);
  }
  EXPECT_TRUE(handed.empty());
  EXPECT_EQ(state.lastFrom, "");
  EXPECT_EQ(timers.stops, 0);
  EXPECT_EQ(state.ConversionPath[0], 9);
}

TEST_F(ConvertTest, AllCategoriesViewTakesTheCategoryFromTheTags) {
  // The last six characters, as in " (Dis)", are cut off to get the name: 2 * 3.25 = 6.5. Ounce to
  // gram runs backwards: 2 / 0.5 = 4.
  Add(DISTANCE, "metre", "foot", 3.25L, 0);
  Add(WEIGHT, "gram", "ounce", 0.5L, 0);
  EXPECT_EQ(Run("metre (Dis)", "foot (Dis)", 2, ALL_CATEGORIES), 6.5L);
  ExpectConverted();
  EXPECT_EQ(Run("ounce (Wei)", "gram (Wei)", 2, ALL_CATEGORIES), 4);
  ExpectConverted();
  // The six characters before the end go whatever they are.
  EXPECT_EQ(Run("metrex(Dis)", "foot_(Dis)", 2, ALL_CATEGORIES), 6.5L);
  ExpectConverted();

  const std::vector<std::pair<const char*, const char*>> failing = {
      {"metre (Dis)", "gram (Wei)"},    // different categories
      {"metre (Wei)", "foot (Wei)"},    // right tag, wrong table
      {"metre (Xyz)", "foot (Xyz)"},    // no such tag
      {"metre (dis)", "foot (dis)"},    // tags are exact
      {"metre", "foot (Dis)"},          // no tag at all
      {"(Dis)", "foot (Dis)"},          // too short to hold a name
      {"metre (Dis) ", "foot (Dis) "},  // the tag must end the text
  };
  for (const auto& [from, to] : failing) {
    SCOPED_TRACE(std::string(from) + " to " + to);
    // Each failure stops the clock, so it is started again to let every row prove its own stop.
    timers.Start(MAIN_WINDOW, CLOCK_TIMER, 1000);
    ExpectFailed(Run(from, to, 2, ALL_CATEGORIES));
  }
}

TEST_F(ConvertTest, FailureOutsideAnyTableOrWithoutATimerService) {
  Add(DISTANCE, "A", "B", 2, 0);
  ExpectFailed(Run("A", "B", 1, 12));
  ExpectFailed(Run("A", "B", 1, -1));
  // With no timer service there is nothing to stop, yet the flag and the 0 are still set. The
  // clock already stands still from the failures above, so ExpectConverted cannot be used here.
  context.timers = nullptr;
  EXPECT_EQ(Run("A", "C", 1), 0);
  EXPECT_TRUE(state.NoConversionFlag);
  EXPECT_EQ(Run("A", "B", 1), 2);
  EXPECT_FALSE(state.NoConversionFlag);
}

// Only the last pair is compared, and direction counts, so B to A is new after A to B. The Weight
// pair is handed over with its tags but remembered without them, which is why the final plain A to
// B is not new.
TEST_F(ConvertTest, RecentListIsToldOfEachNewPairOnce) {
  Add(DISTANCE, "A", "B", 2, 0);
  Add(DISTANCE, "B", "C", 2, 0);
  Add(WEIGHT, "A", "B", 2, 0);
  context.currentLevel = 3;
  Run("A", "B", 1);
  Run("A", "B", 5);
  Run("B", "A", 1);
  Run("A", "C", 1);  // through a chain
  Run("A", "Z", 1);  // failures change nothing
  Run("A", "C", 1);
  Run("A (Dis)", "C (Dis)", 1, ALL_CATEGORIES);  // same names once the tags are gone
  Run("A (Wei)", "B (Wei)", 1, ALL_CATEGORIES);
  Run("A", "B", 1, WEIGHT);
  EXPECT_EQ(handed, (std::vector<Handed>{{"A", "B", 3, DISTANCE},
                                         {"B", "A", 3, DISTANCE},
                                         {"A", "C", 3, DISTANCE},
                                         {"A (Wei)", "B (Wei)", 3, ALL_CATEGORIES}}));
  EXPECT_EQ(std::tie(state.lastFrom, state.lastTo), std::make_tuple("A", "B"));
}

TEST_F(ConvertTest, WithoutAListenerOnlyTheLastPairIsKept) {
  Add(DISTANCE, "A", "B", 2, 0);
  auto listener = std::move(state.recentPairListener);
  // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
  state.recentPairListener = nullptr;
  Run("A", "B", 1);
  EXPECT_EQ(state.lastFrom, "A");
  EXPECT_EQ(state.lastTo, "B");
  state.recentPairListener = listener;
  // The pair was remembered while nobody listened, so the restored listener does not hear of it.
  Run("A", "B", 1);
  EXPECT_TRUE(handed.empty());
}

// Convert's steps written out plainly on one category: the first record
// linking the pair, else the plain chain search walked step by step.
std::optional<Extended> PlainEvaluate(const std::vector<ConversionRecord>& table, bool worldTime,
                                      std::string_view a, std::string_view b, Extended x) {
  for (const ConversionRecord& r : table) {
    if (NameOf(r.from) == a && NameOf(r.to) == b) {
      return worldTime ? x - r.offset : x * r.rate - r.offset;
    }
    if (NameOf(r.from) == b && NameOf(r.to) == a) {
      if (worldTime) return x + r.offset;
      // This ends the search instead of going on to a later record for the same pair.
      if (r.rate == 0) return std::nullopt;
      return (x + r.offset) / r.rate;
    }
  }
  return std::nullopt;
}

// Nullopt when the plain search ran out of calls; otherwise the value, or
// nullopt inside when the pair does not convert.
std::optional<std::optional<Extended>> PlainConvert(const std::vector<ConversionRecord>& table,
                                                    bool worldTime, const std::string& from,
                                                    const std::string& to, Extended x) {
  if (from == to) return std::optional<Extended>(x);
  // A pair linked only backwards over rate 0 also gives nothing here and goes on to the search.
  if (auto direct = PlainEvaluate(table, worldTime, from, to, x)) return direct;
  PathArray path{};
  testing::LiteralPathSearch search(table, to, path, 100'000);
  auto found = search.Run(from, "", 0);
  // This empties the outer optional, meaning no verdict. The next line returns a filled outer one
  // with an empty inside, meaning the pair does not convert.
  if (!found) return std::nullopt;
  if (!*found) return std::optional<Extended>();
  std::string current = from;
  for (int k = 0; path[k] != 0; ++k) {
    const ConversionRecord& r = table[path[k] - 1];
    std::string next(current == NameOf(r.from) ? NameOf(r.to) : NameOf(r.from));
    // The step is evaluated by its two names, so with several records for them the first one
    // counts, even if the path holds another.
    auto step = PlainEvaluate(table, worldTime, current, next, x);
    if (!step) return std::optional<Extended>();
    x = *step;
    current = next;
  }
  return std::optional<Extended>(x);
}

TEST_F(ConvertTest, AgreesWithThePlainStepsOnRandomTables) {
  // The fixed seed replays the same run, so the table number in the trace is enough to find a
  // failing case again.
  std::mt19937 rng(1234);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  const Extended rates[] = {0, 2, 3, 0.5L, -1.25L};
  const Extended offsets[] = {0, 1, -7, 0.25L};
  int compared = 0;
  for (int t = 0; t < 3000; ++t) {
    const Category category = pick(3) == 0 ? WORLD_TIME : DISTANCE;
    // Only the tables are replaced. The state lives on, so a chain wrongly kept from the previous
    // table would show up as a mismatch.
    data = ConversionData{};
    const int units = 2 + pick(6);
    auto name = [&] { return std::string(1, static_cast<char>('A' + pick(units))); };
    const int count = 1 + pick(9);
    for (int i = 0; i < count; ++i) {
      // Names are drawn independently from 2 to 7 letters, so duplicates, reversed pairs and
      // records from a unit to itself all occur.
      Add(category, name().c_str(), name().c_str(), rates[pick(5)], offsets[pick(4)]);
    }
    const std::string from = name();
    const std::string to = name();
    const auto want = PlainConvert(data[category].conversions, category == WORLD_TIME, from, to, 5);
    if (!want) continue;
    ++compared;
    const Extended got = Run(from, to, 5, category);
    SCOPED_TRACE("table " + std::to_string(t) + ": " + from + " to " + to);
    ASSERT_EQ(state.NoConversionFlag, !want->has_value());
    if (want->has_value()) {
      // NaN never equals itself, so two NaN results are accepted as agreement.
      ASSERT_TRUE(got == **want || (std::isnan(got) && std::isnan(**want)));
    } else {
      ASSERT_EQ(got, 0);
    }
  }
  // Tables on which the plain search gave up are skipped, so this makes sure that more than 2500
  // of the 3000 were really compared.
  EXPECT_GT(compared, 2500);
}

}  // namespace
}  // namespace tolvan
