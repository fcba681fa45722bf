// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/engine/path_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "literal_path_search.h"

namespace tolvan {
namespace {

// Tests FindPath, which looks for a chain of conversion records from one unit to another, on
// hand-made tables and, on random ones, against LiteralPathSearch. TableOf turns lists of Link
// into ConversionData, and a found chain comes back in a PathArray as record positions plus one.
// For the random part a generator hands out Search values, Compare runs both searches on each, and
// CompareOnRandomTables counts the outcomes.
constexpr Category DISTANCE = 1;

struct Link {
  std::string from, to;
};

// Keeps the order of the links, because the expected entries count from it: links[0] is entry 1.
// No test here looks at the rate or offset.
ConversionData TableOf(const std::vector<Link>& links) {
  ConversionData data;
  for (const Link& l : links) {
    data[DISTANCE].conversions.push_back(MakeConversion(l.from, l.to, 2, 0));
  }
  return data;
}

// A chain U0-U1-...-Un of n records.
std::vector<Link> Chain(int n) {
  std::vector<Link> links;
  for (int i = 0; i < n; ++i)
    links.push_back({"U" + std::to_string(i), "U" + std::to_string(i + 1)});
  return links;
}

// Zero can end the chain because entries are positions plus one: {3, 1, 0, ...} gives {3, 1}.
std::vector<int> ChainOf(const PathArray& path) {
  std::vector<int> chain;
  for (auto entry : path) {
    if (entry == 0) break;
    chain.push_back(entry);
  }
  return chain;
}

struct PathCase {
  const char* name;
  std::vector<Link> links;
  std::string current, target, previous;
  int depth;
  bool found;
  std::vector<int> chain;  // entries from `depth` on, positions plus one
};

// A direct link is looked for among all records before any step is taken; only then are the
// records tried in order, each followed to its end. So A-B, B-C, C-D wins with {1, 2, 3} over the
// shorter {4, 5}, yet a direct A-B in third place beats A-C, C-B. Nineteen links from depth 2
// would need entries 2 to 20, and depth 20 is already refused.
TEST(FindPathTest, FollowsTheDepthFirstRule) {
  const std::vector<PathCase> cases = {
      {"direct link either way", {{"X", "Y"}, {"B", "A"}}, "A", "B", "", 0, true, {2}},
      {"direct link beats an earlier chain",
       {{"A", "C"}, {"C", "B"}, {"A", "B"}},
       "A",
       "B",
       "",
       0,
       true,
       {3}},
      {"first in depth-first order, not the shortest",
       {{"A", "B"}, {"B", "C"}, {"C", "D"}, {"A", "X"}, {"X", "D"}},
       "A",
       "D",
       "",
       0,
       true,
       {1, 2, 3}},
      {"records stored against the walk",
       {{"B", "A"}, {"C", "B"}, {"D", "C"}},
       "A",
       "D",
       "",
       0,
       true,
       {1, 2, 3}},
      {"a self-loop record links a unit with itself",
       {{"A", "B"}, {"A", "A"}},
       "A",
       "A",
       "",
       0,
       true,
       {2}},
      {"the last link back ignores the previous unit", {{"A", "B"}}, "A", "A", "", 0, true, {1, 1}},
      {"no step straight back in the middle of a chain",
       {{"A", "B"}, {"B", "C"}},
       "B",
       "D",
       "",
       0,
       false,
       {}},
      {"previous unit is never entered", {{"A", "P"}, {"P", "T"}}, "A", "T", "P", 0, false, {}},
      {"previous does not block a direct link", {{"A", "P"}}, "A", "P", "P", 0, true, {1}},
      {"a record to a unit named like the empty previous is skipped",
       {{"A", ""}, {"", "T"}},
       "A",
       "T",
       "",
       0,
       false,
       {}},
      {"other component", {{"A", "B"}, {"C", "D"}}, "A", "D", "", 0, false, {}},
      {"unknown unit", {{"A", "B"}}, "Q", "B", "", 0, false, {}},
      {"names are case-sensitive", {{"a", "B"}}, "A", "B", "", 0, false, {}},
      {"empty table", {}, "A", "B", "", 0, false, {}},
      {"started deeper, written from there",
       {{"A", "B"}, {"B", "C"}},
       "A",
       "C",
       "",
       5,
       true,
       {1, 2}},
      {"20 links fit", Chain(20), "U0", "U20", "", 0, true, {}},
      {"21 links do not", Chain(21), "U0", "U21", "", 0, false, {}},
      {"the depth already spent counts", Chain(19), "U0", "U19", "", 2, false, {}},
      {"depth 20 finds nothing", {{"A", "B"}}, "A", "B", "", 20, false, {}},
      {"negative depth finds nothing", {{"A", "B"}}, "A", "B", "", -1, false, {}},
  };
  for (const PathCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ConversionData data = TableOf(c.links);
    PathArray path;
    // Needed before the call: FindPath writes no closing zero, so ChainOf would run on into
    // leftover values.
    path.fill(0);
    bool found = FindPath(data, DISTANCE, c.current, c.target, c.previous, c.depth, path);
    EXPECT_EQ(found, c.found);
    if (!found) {
      EXPECT_EQ(ChainOf(path), std::vector<int>{});
      continue;
    }
    for (int k = 0; k < c.depth; ++k) EXPECT_EQ(path[k], 0) << "entry " << k;
    // Moves the entries to the front for ChainOf: from depth 5, path[5] and path[6] become tail[0]
    // and tail[1].
    PathArray tail{};
    std::copy(path.begin() + c.depth, path.end(), tail.begin());
    if (!c.chain.empty()) {
      EXPECT_EQ(ChainOf(tail), c.chain);
    }
    EXPECT_EQ(path[PATH_ENTRIES - 1], 0);
  }
}

// Walked from the far end, the first step uses record 20 (U19-U20) and the last one record 1.
TEST(FindPathTest, LongestChainFillsTwentyEntriesInOrder) {
  const ConversionData data = TableOf(Chain(20));
  PathArray path{};
  ASSERT_TRUE(FindPath(data, DISTANCE, "U20", "U0", "", 0, path));
  for (int k = 0; k < 20; ++k) EXPECT_EQ(path[k], 20 - k);
  EXPECT_EQ(path[20], 0);
}

// The 77 marks untouched entries. E hangs only on D, so the search from A fails within the A-B-C
// triangle and must leave no trace of the steps it tried. A to C is the direct record 3, written
// at entry 3 alone, with no zero after it.
TEST(FindPathTest, WritesOnlyTheEntriesOfItsChain) {
  const ConversionData data = TableOf({{"A", "B"}, {"B", "C"}, {"C", "A"}, {"D", "E"}});
  PathArray path;
  path.fill(77);
  EXPECT_FALSE(FindPath(data, DISTANCE, "A", "E", "", 0, path));
  for (auto entry : path) EXPECT_EQ(entry, 77);
  EXPECT_TRUE(FindPath(data, DISTANCE, "A", "C", "", 3, path));
  EXPECT_EQ(path[3], 3);
  EXPECT_EQ(path[4], 77);
  EXPECT_EQ(path[2], 77);
}

TEST(FindPathTest, PathExistsAsksTheSameQuestion) {
  const ConversionData data = TableOf({{"A", "B"}, {"B", "C"}});
  EXPECT_TRUE(PathExists(data, DISTANCE, "A", "C"));
  EXPECT_TRUE(PathExists(data, DISTANCE, "C", "A"));
  EXPECT_TRUE(PathExists(data, DISTANCE, "A", "A"));  // there and back over one record
  EXPECT_FALSE(PathExists(data, DISTANCE, "A", "Z"));
  EXPECT_FALSE(PathExists(data, 2, "A", "C"));  // another category's table
  EXPECT_FALSE(PathExists(data, ALL_CATEGORIES, "A", "C"));
}

std::string Describe(const std::vector<Link>& links, const std::string& current,
                     const std::string& target, const std::string& previous, int depth) {
  std::ostringstream out;
  out << "from '" << current << "' to '" << target << "' previous '" << previous << "' depth "
      << depth << " records:";
  for (const Link& l : links) out << " " << l.from << "-" << l.to;
  return out.str();
}

struct Search {
  std::vector<Link> links;
  std::string current, target, previous;
  int depth = 0;
};

// Runs both searches on one table; nullopt when the plain rule ran out of
// calls, otherwise whether it found a chain. Fails the test at the first
// difference in the result or in any entry of the path.
std::optional<bool> Compare(const Search& s, long long budget) {
  const ConversionData data = TableOf(s.links);
  PathArray expected, actual;
  // No real entry is negative, so a stray or missing write by either search shows in the
  // comparison of the whole arrays, even when no chain was found.
  expected.fill(-7);
  actual.fill(-7);
  testing::LiteralPathSearch literal(data[DISTANCE].conversions, s.target, expected, budget);
  const std::optional<bool> want = literal.Run(s.current, s.previous, s.depth);
  if (!want) return std::nullopt;
  const bool got = FindPath(data, DISTANCE, s.current, s.target, s.previous, s.depth, actual);
  EXPECT_EQ(got, *want) << Describe(s.links, s.current, s.target, s.previous, s.depth);
  EXPECT_EQ(actual, expected) << Describe(s.links, s.current, s.target, s.previous, s.depth);
  return want;
}

// Compares both searches on `tables` tables made by `make`; most must really
// be compared, found and not found alike.
template <typename Make>
void CompareOnRandomTables(int tables, long long budget, double share, Make make) {
  int compared = 0;
  int found = 0;
  // Stops after the first failing table; the counts below may then fail too, merely because few
  // tables were run.
  for (int t = 0; t < tables && !::testing::Test::HasFailure(); ++t) {
    const std::optional<bool> result = Compare(make(), budget);
    if (!result) continue;
    ++compared;
    found += *result;
  }
  // With 6000 tables and a share of 0.75, more than 4500 must be compared; if all are, more than
  // 600 must have a chain and more than 600 none.
  EXPECT_GT(compared, tables * share);
  EXPECT_GT(found, compared / 10);
  EXPECT_GT(compared - found, compared / 10);
}

// Any pairs of a few units: cycles, self-loops, duplicates in both
// directions, a unit named "", any previous unit and starting depth.
auto AnyPairs(unsigned seed, int maxUnits, int maxRecords) {
  // The random state lives in the lambda, hence mutable: each call goes on with the sequence. The
  // fixed seed gives the same tables on every run.
  return [rng = std::mt19937(seed), maxUnits, maxRecords]() mutable {
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    const int units = 2 + pick(maxUnits - 1);
    auto name = [&] {
      if (pick(25) == 0) return std::string();
      return std::string(1, static_cast<char>('A' + pick(units)));
    };
    Search s;
    s.links.resize(1 + pick(maxRecords));
    for (Link& l : s.links) l = {name(), name()};
    s.current = name();
    s.target = name();
    s.previous = pick(2) == 0 ? std::string() : name();
    // One in four starts at depth 0 to PATH_ENTRIES, which takes in depths where no entry is left
    // and both searches must find nothing.
    s.depth = pick(4) == 0 ? pick(PATH_ENTRIES + 1) : 0;
    return s;
  };
}

// Records between near units only (a band full of cycles) from one end to
// the other: long chains, deep failures before the first success.
auto NarrowBand(unsigned seed, int units, int records) {
  return [rng = std::mt19937(seed), units, records]() mutable {
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    auto name = [](int i) { return std::string(1, static_cast<char>('A' + i)); };
    Search s;
    s.links.resize(records / 2 + pick(records / 2));
    for (Link& l : s.links) {
      int a = pick(units);
      // A step of 0 makes a self-loop, as does any step from the last unit. Linked units are at
      // most two letters apart, so with ten units a chain from A to J needs at least five links.
      int b = std::min(units - 1, a + pick(3));
      if (pick(2) == 0) std::swap(a, b);
      l = {name(a), name(b)};
    }
    s.current = name(pick(3));
    s.target = name(units - 1 - pick(3));
    s.previous = pick(3) == 0 ? name(pick(units)) : std::string();
    s.depth = pick(3) == 0 ? pick(12) : 0;
    return s;
  };
}

TEST(FindPathTest, AgreesWithThePlainRuleOnSmallRandomTables) {
  CompareOnRandomTables(6000, 200'000, 0.75, AnyPairs(20261222, 6, 10));
}

TEST(FindPathTest, AgreesWithThePlainRuleOnLargerRandomTables) {
  CompareOnRandomTables(1500, 400'000, 0.75, AnyPairs(7, 10, 16));
}

// The small budget may leave more tables uncompared, hence the lower share: over 600 of 1000 must
// still be.
TEST(FindPathTest, AgreesWithThePlainRuleOnLongChains) {
  CompareOnRandomTables(1000, 50'000, 0.6, NarrowBand(99, 10, 20));
}

}  // namespace
}  // namespace tolvan
