// SPDX-License-Identifier: GPL-3.0-or-later
// The default conversion data: it imports without a single message, every
// unit agrees with GNU units or with its written definition, and every unit
// of a kind converts into every other unit of that kind (and of no other).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "core/engine/engine.h"
#include "core/numtext/number_format.h"
#include "core/numtext/number_input.h"
#include "dataset_support.h"
#include "tests/support/temperature_points.h"

namespace tolvan::dataset {
namespace {

// A relative bound. Queries to GNU units pass through 17-digit text of a double, which alone costs
// about 1e-16, so the bound must stay well above that.
constexpr long double TOLERANCE = 1e-12L;
constexpr Category DISTANCE = 1, TIME = 2, SCIENCE = 4, WEIGHT = 5, AREA_VOLUME = 6, SPEED = 7;

// Pairs one set of tables with the state that its runs share. The tables are held by reference, so
// they must outlive the Engine.
struct Engine {
  const ConversionData& data;
  EngineState state;

  // The converted value, or nullopt when the engine finds no chain.
  std::optional<Extended> Run(Category category, const std::string& from, const std::string& to,
                              Extended x) {
    ConvertContext context{category, 0, nullptr, MAIN_WINDOW};
    // A missing chain is reported through the state, not the returned number, so the flag is read
    // after the call and before y is used.
    const Extended y = Convert(data, state, context, from, to, x);
    if (state.NoConversionFlag) return std::nullopt;
    return y;
  }
};

// The category is part of the key, so equal reference names in two categories stay two kinds.
// Members keep the order of the map file, and the kinds come out sorted by category, then by
// reference name.
std::map<std::pair<Category, std::string>, std::vector<MapRow>> Kinds(
    const std::vector<MapRow>& rows) {
  std::map<std::pair<Category, std::string>, std::vector<MapRow>> kinds;
  for (const auto& row : rows) kinds[{row.category, row.reference}].push_back(row);
  return kinds;
}

TEST(DefaultData, ImportsWithoutMessagesAndHoldsEveryUnitWithItsLevels) {
  const auto rows = ReadUnitsMap();
  // An unreadable map gives no rows, and the loops below would then pass without checking a single
  // unit.
  ASSERT_GE(rows.size(), 600u);
  const auto kinds = Kinds(rows);
  for (int country : {44, 1}) {
    SCOPED_TRACE(country);
    FakeMessageBoxes messages;
    const ConversionData data = LoadDefaultData(country, messages);
    for (const auto& text : messages.Texts()) ADD_FAILURE() << "message: " << text;

    for (Category c = 0; c < CATEGORY_COUNT; ++c) {
      // stars counts the kinds. Ten units in three kinds must give 10 - 3 = 7 records; a category
      // without rows in the map must hold no units and no records.
      size_t units = 0, stars = 0;
      for (const auto& [key, members] : kinds)
        if (key.first == c) units += members.size(), ++stars;
      // One record links each unit that is not a reference unit to its parent.
      EXPECT_EQ(data[c].conversions.size(), units - stars) << c;
      EXPECT_EQ(data[c].units.size(), units) << c;
    }
    for (const auto& row : rows) {
      const std::string name = Respelled(row.unit, country);
      const auto at = FindUnit(data, row.category, name);
      ASSERT_TRUE(at) << name;
      // Bit n - 1 stands for level n, and the bits below the lowest level are cleared. For
      // lowestLevel 3, (1 << 2) - 1 is 3 and 15 & ~3 is 12: levels 3 and 4. For 1 nothing is
      // cleared and the mask is 15.
      const LevelMask want = static_cast<LevelMask>(15 & ~((1 << (row.lowestLevel - 1)) - 1));
      EXPECT_EQ(data[row.category].units[*at].levels, want) << name;
    }
    // A level shows a kind with at least two of its units, or not at all.
    for (const auto& [key, members] : kinds) {
      for (LevelMask bit : {1, 2, 4, 8}) {
        // Zero passes, as do two or more. A count of one would be a unit listed with nothing of
        // its kind to convert into.
        int shown = 0;
        for (const auto& row : members) {
          const auto at = FindUnit(data, key.first, Respelled(row.unit, country));
          if (at && (data[key.first].units[*at].levels & bit)) ++shown;
        }
        EXPECT_NE(shown, 1) << key.second << " alone at level bit " << bit;
      }
    }
  }
}

// One question to GNU units: convert `have` into `want`.
struct UnitsQuery {
  std::string have, want;
  Extended ours;
  std::string what;
};

// Asks GNU units every query through one process; the answers in order.
std::vector<std::string> AskGnuUnits(const std::vector<UnitsQuery>& queries) {
  const auto path = std::filesystem::path(testing::TempDir()) / "tolvan-dataset-units.txt";
  {
    // The inner block ends the stream's life, so the text is flushed and the file closed before
    // units reads it.
    std::ofstream out(path);
    for (const auto& q : queries) out << q.have << "\n" << q.want << "\n";
  }
  const std::string file = path.string();
  // The path goes into the shell command between single quotes; a quote inside it would end the
  // quoting early.
  EXPECT_EQ(file.find('\''), std::string::npos);
  // Terse output gives the bare number, and 17 significant digits carry a double unchanged.
  // Sending stderr into the same pipe turns a complaint about an expression into an answer that
  // the caller can show.
  const std::string command = "units -t -o %.17g < '" + file + "' 2>&1";
  std::vector<std::string> answers;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[512];
    std::string line;
    while (fgets(buffer, sizeof buffer, pipe)) {
      // fgets hands over at most 511 characters at a time, so pieces are joined until a newline
      // completes the answer. If popen fails, the list stays empty and the caller's count check
      // reports it.
      line += buffer;
      if (!line.empty() && line.back() == '\n') {
        line.pop_back();
        answers.push_back(line);
        line.clear();
      }
    }
    pclose(pipe);
  }
  std::filesystem::remove(path);
  return answers;
}

std::string Number(Extended x) {
  std::ostringstream s;
  // Seventeen significant digits are enough for a double to be read back as the same value.
  s.precision(17);
  s << static_cast<double>(x);
  return s.str();
}

// "x unit" for GNU units, or "tempF(x)" for its functions.
std::string Have(const std::string& expr, Extended x) {
  // For "tempF()" and 1 the two brackets are cut off and the argument put in, giving "tempF(1)"; a
  // plain expression such as "yard" becomes "1 yard".
  if (expr.size() > 2 && expr.ends_with("()"))
    return expr.substr(0, expr.size() - 2) + "(" + Number(x) + ")";
  return Number(x) + " " + expr;
}
std::string Want(const std::string& expr) {
  // On the wanted side units takes a function by its bare name and applies its inverse, so
  // "tempF()" is sent as "tempF".
  return expr.ends_with("()") ? expr.substr(0, expr.size() - 2) : expr;
}

TEST(DefaultData, AgreesWithGnuUnitsOrTheWrittenDefinition) {
  FakeMessageBoxes messages;
  const ConversionData data = LoadDefaultData(44, messages);
  Engine engine{data, {}};
  std::vector<UnitsQuery> queries;
  int exact = 0;
  for (const auto& row : ReadUnitsMap()) {
    if (row.unit == row.reference) continue;
    // Two inputs are needed to tell a factor from an offset: at 1 alone, a wrong pair with the
    // same a - b would pass.
    for (Extended x : {1.0L, 1234.5L}) {
      const auto there = engine.Run(row.category, row.unit, row.reference, x);
      const auto back = engine.Run(row.category, row.reference, row.unit, x);
      ASSERT_TRUE(there && back) << row.unit;
      // A query names both sides to units, so one missing expression is enough to send the row to
      // the written definition below.
      if (!row.unitsExpr.empty() && !row.refExpr.empty()) {
        queries.push_back(
            {Have(row.unitsExpr, x), Want(row.refExpr), *there, row.unit + " to " + row.reference});
        queries.push_back(
            {Have(row.refExpr, x), Want(row.unitsExpr), *back, row.reference + " to " + row.unit});
        continue;
      }
      ++exact;
      // The second check undoes the first. With a = 2 and b = 3, 5 units are 5 × 2 - 3 = 7 of the
      // reference, and (7 + 3) / 2 is 5 again.
      EXPECT_LE(RelativeError(*there, x * row.a - row.b), TOLERANCE)
          << x << " " << row.unit << " gives " << Number(*there) << " " << row.reference;
      EXPECT_LE(RelativeError(*back, (x + row.b) / row.a), TOLERANCE)
          << x << " " << row.reference << " gives " << Number(*back) << " " << row.unit;
    }
  }
  // Both ways of checking must have been used; otherwise a map with one column gone wrong could
  // quietly switch half of the test off.
  EXPECT_GT(exact, 0);
  ASSERT_FALSE(queries.empty());

  const auto answers = AskGnuUnits(queries);
  // Answers are matched to queries by position, so one line too many or too few would shift the
  // pairs after it.
  ASSERT_EQ(answers.size(), queries.size())
      << "GNU units (Debian package units) must be installed and know every expression";
  for (size_t i = 0; i < queries.size(); ++i) {
    const auto& q = queries[i];
    char* end = nullptr;
    const Extended theirs = std::strtold(answers[i].c_str(), &end);
    // The whole line has to be a number. If strtold stops at the start or leaves text behind, the
    // line is a message from units and is shown as such.
    ASSERT_TRUE(end != answers[i].c_str() && *end == '\0')
        << q.have << " -> " << q.want << ": units says " << answers[i];
    EXPECT_LE(RelativeError(q.ours, theirs), TOLERANCE)
        << q.what << ": " << q.have << " is " << Number(q.ours) << ", units says " << answers[i];
  }
}

// Definitions written out by hand, apart from the generator and its map, held
// to the precision of Extended: a factor that went through a binary double on
// its way into the text (0.864 s as 0.86399999999999999) passes 1e-12 but not
// this.
TEST(DefaultData, DefiningValuesHoldToFullPrecision) {
  FakeMessageBoxes messages;
  const ConversionData data = LoadDefaultData(44, messages);
  Engine engine{data, {}};
  // Fractions carry the L suffix, since a plain 0.9144 would be rounded to a double before it
  // reached want. Some inputs are scaled so that the expected value is short: one knot is
  // 1852/3600 metres per second, so 3600 knots make exactly 1852.
  const struct {
    Category category;
    const char* from;
    const char* to;
    Extended x, want;
  } cases[] = {
      {DISTANCE, "Yard", "Metre", 1, 0.9144L},
      {DISTANCE, "Mile", "Metre", 1, 1609.344L},
      {DISTANCE, "US survey foot", "Metre", 1, 1200.0L / 3937.0L},
      {DISTANCE, "Nautical mile", "Metre", 1, 1852},
      {DISTANCE, "Astronomical unit", "Metre", 1, 149597870700.0L},
      {DISTANCE, "Light year", "Metre", 1, 299792458.0L * 365.25L * 86400.0L},
      {WEIGHT, "Pound", "Kilogram", 1, 0.45359237L},
      {WEIGHT, "Troy ounce", "Kilogram", 1, 0.0311034768L},
      {WEIGHT, "Grain", "Kilogram", 7000, 0.45359237L},
      {AREA_VOLUME, "Barrel (oil)", "Cubic metre", 1, 0.158987294928L},
      {AREA_VOLUME, "Gallon (imperial)", "Cubic metre", 1, 0.00454609L},
      {AREA_VOLUME, "Gallon (US)", "Cubic metre", 1, 0.003785411784L},
      {SCIENCE, "Calorie (th)", "Joule", 1, 4.184L},
      {SCIENCE, "Calorie (IT)", "Joule", 1, 4.1868L},
      {SCIENCE, "Atmosphere (standard)", "Pascal", 1, 101325},
      {SCIENCE, "Torr", "Pascal", 760, 101325},
      {SCIENCE, "Fahrenheit", "Celsius", 212, 100},
      {SCIENCE, "Kelvin", "Fahrenheit", 0, -459.67L},
      {TIME, "Year (Julian)", "Second", 1, 31557600},
      {TIME, "Decimal hour (French)", "Second", 1, 8640},
      {TIME, "Decimal minute (French)", "Second", 1, 86.4L},
      {TIME, "Decimal second (French)", "Second", 1, 0.864L},
      {TIME, "Ke (Chinese, 1/100 day)", "Second", 1, 864},
      {SPEED, "Knot", "Metre per second", 3600, 1852},
      {CURRENCY, "Euro", "German mark", 1, 1.95583L},
      {CURRENCY, "Italian lira", "Euro", 1936.27L, 1},
      {CURRENCY, "Euro", "CFP franc", 8.38L, 1000},
  };
  for (const auto& c : cases) {
    const auto got = engine.Run(c.category, c.from, c.to, c.x);
    ASSERT_TRUE(got) << c.from << " to " << c.to;
    // Where long double has a 64-bit mantissa its step near 1 is about 1.1e-19, so this leaves
    // room for a few roundings but not for a value that was once a double.
    EXPECT_LE(RelativeError(*got, c.want), 1e-18L)
        << c.x << " " << c.from << " gives " << static_cast<double>(*got) << " " << c.to;
  }
}

// Every scale is one record from Celsius, so any two are at most two records
// apart; at absolute zero, -40, freezing and boiling every pair shows the
// exact value (0 as "0", never rounding noise or "-0").
TEST(DefaultData, TemperatureScalesAtTheFixedPoints) {
  FakeMessageBoxes messages;
  const ConversionData data = LoadDefaultData(44, messages);
  Engine engine{data, {}};
  const auto& scales = test::TEMPERATURE_SCALES;
  for (const auto& from : scales) {
    for (const auto& to : scales) {
      if (&from == &to) continue;
      // at[point] is the same temperature written in each scale, so one scale's text is the input
      // and the other's the expected output.
      for (int point = 0; point < 4; ++point) {
        const auto got = engine.Run(SCIENCE, from.name, to.name, ReadNumberText(from.at[point]));
        ASSERT_TRUE(got) << from.name << " to " << to.name;
        // Comparing the formatted text catches a "-0" or a stray last digit, which a numeric
        // tolerance would let through.
        EXPECT_EQ(FormatNumber(*got, 10, 1, false), to.at[point])
            << from.at[point] << " " << from.name << " to " << to.name;
        // A zero in the third place of the path shows that the chain ended within two records.
        EXPECT_EQ(engine.state.ConversionPath[2], 0) << from.name << " to " << to.name;
      }
    }
  }
}

// Within a kind every ordered pair converts, through whatever chain the
// engine finds, to the value the two definitions give; units of different
// kinds of a category never convert. Both spellings of metre and litre.
class DefaultDataPairs : public testing::TestWithParam<int> {};

TEST_P(DefaultDataPairs, EveryPairOfAKindConvertsAndKindsStayApart) {
  const int country = GetParam();
  FakeMessageBoxes messages;
  const ConversionData data = LoadDefaultData(country, messages);
  Engine engine{data, {}};
  const auto kinds = Kinds(ReadUnitsMap());
  // One unit stands for each kind, taken from the first row of its group and spelled for the
  // country.
  std::map<Category, std::vector<std::string>> firstOfKinds;
  for (const auto& [key, members] : kinds) {
    const Category c = key.first;
    firstOfKinds[c].push_back(Respelled(members.front().unit, country));
    for (const auto& u : members) {
      for (const auto& v : members) {
        const std::string from = Respelled(u.unit, country), to = Respelled(v.unit, country);
        const auto got = engine.Run(c, from, to, 1.0L);
        ASSERT_TRUE(got) << from << " to " << to;
        // The value goes through the reference unit: in with u's definition, out with v's. For u =
        // (2, 3) and v = (4, 5), 1 u is 2 - 3 = -1 of the reference and (-1 + 5) / 4 = 1 v. A unit
        // paired with itself must give 1 back.
        const Extended want = ((1.0L * u.a - u.b) + v.b) / v.a;
        EXPECT_LE(RelativeError(*got, want), TOLERANCE) << from << " to " << to;
      }
    }
  }
  // Each kind is tried against the next one of its category in map order; a category with a single
  // kind has nothing to try.
  for (const auto& [c, firsts] : firstOfKinds)
    for (size_t i = 0; i + 1 < firsts.size(); ++i)
      EXPECT_FALSE(engine.Run(c, firsts[i], firsts[i + 1], 1.0L))
          << firsts[i] << " and " << firsts[i + 1] << " are different kinds";
}

INSTANTIATE_TEST_SUITE_P(Countries, DefaultDataPairs, testing::Values(44, 1));

TEST(DefaultData, WorldTimeHasTheClockRecordAndStandardOffsets) {
  FakeMessageBoxes messages;
  const ConversionData data = LoadDefaultData(44, messages);
  const auto& records = data[WORLD_TIME].conversions;
  ASSERT_FALSE(records.empty());
  // The clock record is expected at the front with an offset of 0, before a user's own time
  // difference is put into it.
  EXPECT_EQ(NameOf(records[0].from), "<Current Time>");
  EXPECT_EQ(NameOf(records[0].to), "GMT");
  EXPECT_EQ(records[0].offset, 0);

  // A place's record: GMT = local time - offset.
  const struct {
    // Minutes ahead of GMT, negative when behind: 345 is 5 hours 45 minutes ahead, -210 is 3 hours
    // 30 minutes behind.
    const char* place;
    int minutes;
  } known[] = {{"London", 0},
               {"Paris", 60},
               {"Cairo", 120},
               {"Moscow", 180},
               {"Tehran", 210},
               {"New Delhi", 330},
               {"Kathmandu", 345},
               {"Tokyo", 540},
               {"Adelaide", 570},
               {"Chatham Islands", 765},
               {"Kiritimati", 840},
               {"New York", -300},
               {"St. John's (Newfoundland)", -210},
               {"Honolulu", -600},
               {"Baker Island", -720},
               // Offsets changed in the last decade.
               {"Caracas", -240},
               {"Pyongyang", 540},
               {"Istanbul", 180},
               {"Apia", 780},
               {"Mexico City", -360},
               {"Sao Paulo", -180},
               {"Magadan", 660},
               {"Novosibirsk", 420},
               // Half and quarter hours.
               {"Yangon", 390},
               {"Kabul", 270},
               {"Lord Howe Island", 630},
               {"Marquesas Islands", -570}};
  for (const auto& k : known) {
    const auto at = FindConversion(data, WORLD_TIME, k.place, "GMT");
    ASSERT_TRUE(at) << k.place;
    // The direction matters for the sign: a record stored from GMT to the place would carry the
    // opposite offset.
    EXPECT_EQ(NameOf(records[*at].to), "GMT") << k.place;
    EXPECT_EQ(records[*at].offset, k.minutes) << k.place;
  }
  std::set<std::string> places;
  for (const auto& r : records) {
    EXPECT_EQ(NameOf(r.to), "GMT");
    // insert reports false for a name already present, so each From name may occur once. The
    // clock's own name is among those counted below.
    EXPECT_TRUE(places.insert(std::string(NameOf(r.from))).second);
    EXPECT_EQ(std::fmod(r.offset, 15.0L), 0) << NameOf(r.from);
    // The bounds are 12 hours behind and 14 hours ahead, which Baker Island and Kiritimati reach
    // in the list above.
    EXPECT_TRUE(r.offset >= -720 && r.offset <= 840) << NameOf(r.from);
  }
  EXPECT_GE(places.size(), 80u);
}

}  // namespace
}  // namespace tolvan::dataset
