// SPDX-License-Identifier: GPL-3.0-or-later
// Typed questions: what is answered, how the answer reads, and what is
// refused and why.
#include "core/find/question.h"

#include <gtest/gtest.h>

#include "find_fixture.h"
#include "tests/support/sample_data.h"

namespace tolvan {
namespace {

using test::AddConversion;

// The category numbers are written out by hand and must match those of the default data: the tests
// compare them with the category of the units that come back, as they do with a plain 5 for
// Kilogram.
constexpr Category DISTANCE = 1;
constexpr Category AREA_VOLUME = 6;

// Builds the context a question is asked in: the category the window shows, all levels, and a
// fixed clock. The fixed 08:15 keeps the "now" questions repeatable, so Tokyo reads 17:15 whenever
// the test runs. The display settings keep their defaults, and a test that needs others changes
// them on the returned context.
AskContext In(Category view, std::string_view clock = "08:15") {
  AskContext c;
  c.find = FindSettings{view, 0, ALL_LEVELS};
  c.currentTime = clock;
  return c;
}

// Data and index come as a pair here, since Ask takes both. Tests that change the data call Ask
// directly with an index built from the changed copy.
AskResult AskDefault(std::string_view question, const AskContext& context = In(DISTANCE)) {
  return Ask(question, test::DefaultData(), test::DefaultIndex(), context);
}

// The left side keeps the number as typed apart from separators: 1000 becomes 1,000 while 1e3
// stays 1e3. Money shows two decimals, so a dollar is 100.00 cents, where other categories cut
// their zeros. A time that passes midnight is marked: 20:00 in New York plus five hours gives
// "1:00 +". With "now" a typed time gives way to the clock, so 12:00 still answers for 08:15.
TEST(Ask, AnswersAsTheWindowShowsIt) {
  const struct {
    const char* question;
    Category view;
    const char* answer;
  } cases[] = {
      {"5 mi to km", DISTANCE, "5 Mile = 8.04672 Kilometre"},
      {"5 mi in km", DISTANCE, "5 Mile = 8.04672 Kilometre"},
      {"5 mi = km", DISTANCE, "5 Mile = 8.04672 Kilometre"},
      {"5 mi->km", DISTANCE, "5 Mile = 8.04672 Kilometre"},
      {"5mi km", DISTANCE, "5 Mile = 8.04672 Kilometre"},
      {"  5 MILES TO KILOMETRES? ", DISTANCE, "5 Mile = 8.04672 Kilometre"},
      {"-40 \xC2\xB0"
       "F in \xC2\xB0"
       "C",
       DISTANCE, "-40 Fahrenheit = -40 Celsius"},
      {"100 \xC2\xB0"
       "F = \xC2\xB0"
       "C",
       DISTANCE, "100 Fahrenheit = 37.7777777778 Celsius"},
      {"100 degF to degC", DISTANCE, "100 Fahrenheit = 37.7777777778 Celsius"},
      {"1 acre = m\xC2\xB2", DISTANCE, "1 Acre = 4,046.8564224 Square metre"},
      {"5 ft in in", DISTANCE, "5 Foot = 60 Inch"},
      {"1000 m to km", DISTANCE, "1,000 Metre = 1 Kilometre"},
      {"1,000 m to km", DISTANCE, "1,000 Metre = 1 Kilometre"},
      {"1e3 m to km", DISTANCE, "1e3 Metre = 1 Kilometre"},
      {"1 US dollar to US cents", DISTANCE, "1 US dollar = 100.00 Cent (US)"},
      {"\xE2\x82\xAC"
       "100 to DEM",
       DISTANCE, "100 Euro = 195.58 German mark"},
      {"5 GB to MB", DISTANCE, "5 Gigabyte = 5,000 Megabyte"},
      {"100 ps to kW", DISTANCE, "100 Horsepower (metric) = 73.549875 Kilowatt"},
      // A commodity repeats a unit of Weight: Weight answers, unless the
      // window shows Currency & Commodities.
      {"5 kg to lb", DISTANCE, "5 Kilogram = 11.0231131092 Pound"},
      {"5 kg to lb", CURRENCY, "5 Kilogram = 11.02 Pound (avoirdupois)"},
      {"1 gallon (US) to l", DISTANCE, "1 Gallon (US) = 3.785411784 Litre"},
      {"12:30 London to Tokyo", DISTANCE, "12:30 London = 21:30 Tokyo"},
      {"20:00 New York to London", DISTANCE, "20:00 New York = 1:00 + London"},
      // The clock's own time, as the window's left side shows it.
      {"now in Tokyo", DISTANCE, "08:15 <Current Time> = 17:15 Tokyo"},
      {"12:00 now to Tokyo", DISTANCE, "08:15 <Current Time> = 17:15 Tokyo"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.question);
    const AskResult r = AskDefault(c.question, In(c.view));
    // Must stop the test rather than only record a failure, because the lines below read through
    // the answer, which a refusal leaves empty.
    ASSERT_TRUE(r.answer) << r.reason;
    EXPECT_EQ(r.refusal, AskRefusal::None);
    EXPECT_EQ(r.answer->text, c.answer);
  }
}

// 2500 metres are 8202.0997 feet. Three decimals make that 8202.100, and cutting the zeros leaves
// 8202.1. With commas off, neither the typed value nor the result gets a separator.
TEST(Ask, AnswerCarriesItsPartsAndFollowsTheDisplaySettings) {
  AskContext plain = In(DISTANCE);
  plain.display.commas = 0;
  plain.display.generalDecimals = 3;
  const AskResult r = AskDefault("2500 m to ft", plain);
  ASSERT_TRUE(r.answer) << r.reason;
  EXPECT_EQ(r.answer->category, DISTANCE);
  EXPECT_EQ(r.answer->from.name, "Metre");
  EXPECT_EQ(r.answer->to.name, "Foot");
  EXPECT_EQ(r.answer->valueText, "2500");
  EXPECT_EQ(r.answer->resultText, "8202.1");
  EXPECT_EQ(r.answer->text, "2500 Metre = 8202.1 Foot");
  EXPECT_TRUE(r.answer->from.shown);
}

// The same question is asked before and after the yen joins the data. The first refusal quotes the
// word as it was typed, not a folded or completed form.
TEST(Ask, CurrencyThatExistsOnlyOnceRatesArrive) {
  const AskResult before = AskDefault("100 eur jpy");
  EXPECT_EQ(before.refusal, AskRefusal::UnknownUnit);
  EXPECT_EQ(before.reason, "No unit is called 'jpy'.");
  ConversionData d = test::DefaultData();
  AddConversion(d, CURRENCY, "Euro", "Japanese yen", 160);
  // Built only after the conversion is added, so that the new unit can be found. The aliases are
  // needed too, because the name "Japanese yen" does not contain "jpy". At a rate of 160, 100
  // euros then give 16,000.00.
  const FindIndex index(d, test::ShippedAliases());
  const AskResult after = Ask("100 eur jpy", d, index, In(DISTANCE));
  ASSERT_TRUE(after.answer) << after.reason;
  EXPECT_EQ(after.answer->text, "100 Euro = 16,000.00 Japanese yen");
}

// The refusal names both units with their categories and hands back candidates from both sides of
// the question. "pound" beside "euro" is refused in the same way and is not turned into a currency
// to make the question work.
TEST(Ask, NeverConvertsAcrossCategories) {
  const AskResult r = AskDefault("1 mile to kg");
  EXPECT_FALSE(r.answer);
  EXPECT_EQ(r.refusal, AskRefusal::TwoCategories);
  EXPECT_EQ(r.reason,
            "'Mile' is a unit of Distance and 'Kilogram' of Weight: only units of one category "
            "convert into each other.");
  // Searches the whole list, so the test does not depend on the order of the candidates. Name and
  // category must both match, since a unit name alone does not tell which category it was found
  // in.
  auto has = [&](const char* name, Category c) {
    return std::any_of(r.candidates.begin(), r.candidates.end(),
                       [&](const FoundUnit& u) { return u.name == name && u.category == c; });
  };
  EXPECT_TRUE(has("Mile", DISTANCE));
  EXPECT_TRUE(has("Kilogram", 5));
  EXPECT_EQ(AskDefault("10 pound to euro").refusal, AskRefusal::TwoCategories);
}

// Only a question with one clear reading gets an answer; otherwise the caller receives the units
// to choose from. The category in view narrows that choice: "gallon" has three candidates from
// Distance but two from Currency & Commodities.
TEST(Ask, AnAmbiguousUnitListsItsCandidates) {
  const AskResult r = AskDefault("1 gallon to l");
  EXPECT_FALSE(r.answer);
  EXPECT_EQ(r.refusal, AskRefusal::Ambiguous);
  std::vector<std::string> names;
  for (const FoundUnit& u : r.candidates) {
    EXPECT_EQ(u.category, AREA_VOLUME);
    names.push_back(u.name);
  }
  // Compares the order as well as the names, because the reason below lists the units in this same
  // order.
  EXPECT_EQ(names,
            (std::vector<std::string>{"Gallon (imperial)", "Gallon (US)", "Gallon (US dry)"}));
  EXPECT_EQ(r.reason,
            "'gallon' could be any of 3 units: Gallon (imperial) (Area & Volume), Gallon (US) "
            "(Area & Volume), Gallon (US dry) (Area & Volume).");
  // In Currency & Commodities the commodity gallons are meant.
  const AskResult cur = AskDefault("1 gallon to l", In(CURRENCY));
  EXPECT_EQ(cur.refusal, AskRefusal::Ambiguous);
  EXPECT_EQ(cur.candidates.size(), 2u);
  // An abbreviation several units share is in none of their aliases.
  EXPECT_EQ(AskDefault("1 tbsp to ml").candidates.size(), 3u);
  EXPECT_EQ(AskDefault("3 cups to ml").refusal, AskRefusal::Ambiguous);
  // Letter case alone tells "mb" nothing.
  EXPECT_EQ(AskDefault("5 gb to mb").refusal, AskRefusal::Ambiguous);
  // A sign found only inside aliases is offered, never taken.
  const AskResult dollar = AskDefault("100 $ to eur");
  EXPECT_EQ(dollar.refusal, AskRefusal::Ambiguous);
  // Stops here if the list is empty, as the next line reads its first entry.
  ASSERT_EQ(dollar.candidates.size(), 1u);
  EXPECT_EQ(dollar.candidates[0].name, "US dollar");
}

// The units decide which rule applies, not the window: these questions are asked with Distance in
// view, yet EUR brings the money rule and London the time rule. A minus in the exponent counts
// too, so 1e-5 is refused although its value is positive. The long number has 19 digits, one above
// the limit.
TEST(Ask, RefusesAValueTheCategoryRefuses) {
  const struct {
    const char* question;
    const char* reason;
  } cases[] = {
      {"-5 EUR to DEM",
       "Currency & Commodities takes no minus sign: money amounts and their rates are never "
       "negative."},
      {"1e-5 EUR to DEM",
       "Currency & Commodities takes no minus sign: money amounts and their rates are never "
       "negative."},
      {"1.2.3 m to km", "'1.2.3' is not a number."},
      {"12:30 m to km", "'12:30' is not a number."},
      {"1234567890123456789 m to km",
       "'1234567890123456789' is longer than the 18 characters a value may have."},
      {"25:00 London to Tokyo",
       "'25:00' is not a time of day: hours 0 to 23, then ':' or '.' and two digits for the "
       "minutes."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.question);
    const AskResult r = AskDefault(c.question);
    EXPECT_FALSE(r.answer);
    EXPECT_EQ(r.refusal, AskRefusal::NumberRefused);
    EXPECT_EQ(r.reason, c.reason);
  }
  EXPECT_TRUE(AskDefault("-5 m to km").answer);  // a minus is fine elsewhere
}

// A question needs a value and two units; with one of them absent it is NoQuestion, while a word
// that matches nothing is UnknownUnit on either side. The clock can be converted from but not to,
// so "Tokyo to now" is NoConversion.
TEST(Ask, RefusesWhatIsNoQuestion) {
  const struct {
    const char* question;
    AskRefusal refusal;
  } cases[] = {
      {"", AskRefusal::NoQuestion},
      {"5", AskRefusal::NoQuestion},
      {"5 mi", AskRefusal::NoQuestion},
      {"mi to km", AskRefusal::NoQuestion},
      {"1 2 3 4 5 6 7 8 9 10 11 12 13 14", AskRefusal::NoQuestion},
      {"5 zzz to km", AskRefusal::UnknownUnit},
      {"5 km to zzz", AskRefusal::UnknownUnit},
      {"12:30 Tokyo to now", AskRefusal::NoConversion},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.question);
    const AskResult r = AskDefault(c.question);
    EXPECT_FALSE(r.answer);
    EXPECT_EQ(r.refusal, c.refusal);
    // The wording is left open here, but a refusal must always have something to show the user.
    EXPECT_FALSE(r.reason.empty());
  }
}

// Two units of one category may still have no chain of conversions between them. That is
// NoConversion, not TwoCategories. The alias table is empty, so the questions have to use the
// units' own names.
TEST(Ask, UnitsWithoutAChainGiveNone) {
  const ConversionData d = SampleConversionData();
  const FindIndex index(d, AliasTable{});
  const AskResult r = Ask("1 light year to mile", d, index, In(DISTANCE));
  EXPECT_EQ(r.refusal, AskRefusal::NoConversion);
  EXPECT_EQ(r.reason, "No conversion links 'Light Year' and 'Mile': the window shows None.");
  // Uses the same data and index, which shows that the refusal above comes from the absent link
  // and not from the set-up: 2 times 5,280 is 10,560.
  const AskResult linked = Ask("2 mile to foot", d, index, In(DISTANCE));
  ASSERT_TRUE(linked.answer) << linked.reason;
  EXPECT_EQ(linked.answer->text, "2 Mile = 10,560 Foot");
}

}  // namespace
}  // namespace tolvan
