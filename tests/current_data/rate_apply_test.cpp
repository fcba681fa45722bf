// SPDX-License-Identifier: GPL-3.0-or-later
// Setting published rates in Currency & Commodities, and converting with
// them through the engine.
#include "core/current_data/rate_apply.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/data/table_ops.h"
#include "core/engine/engine.h"
#include "tests/support/test_support.h"

namespace tolvan {
namespace {

// The fixed date reappears in the report text as 15 July 2026.
RateSet Rates(std::vector<CurrencyRate> rates) { return RateSet{{2026, 7, 15}, std::move(rates)}; }

// Each test starts from a small currency table that covers the different cases: linked to the euro
// in either direction, linked only to another unit, fixed by law, and absent.
class ApplyRatesTest : public ::testing::Test {
 protected:
  // The order matters: the tests count on five conversions and seven units, so the first new ones
  // land at index 5 and 7. Pound sterling has a unit and a link to the penny but none to the euro;
  // the yen has neither.
  void SetUp() override {
    auto& t = data[CURRENCY].conversions;
    t.push_back(MakeConversion("Euro cent", "Euro", 0.01L, 0));
    t.push_back(MakeConversion("Euro", "German mark", 1.95583L, 0));
    t.push_back(MakeConversion("Euro", "Bulgarian lev", 1.95583L, 0));
    t.push_back(MakeConversion("US dollar", "Euro", 0.5L, 0));  // stored the other way round
    t.push_back(MakeConversion("Penny (decimal)", "Pound sterling", 0.01L, 0));
    for (const char* u : {"Euro cent", "Euro", "German mark", "Bulgarian lev", "US dollar",
                          "Penny (decimal)", "Pound sterling"}) {
      UnitRecord unit;
      SetName(unit.name, u);
      // Differs from the masks passed to ApplyRates, so a unit that kept its levels can be told
      // from a new one.
      unit.levels = 3;
      data[CURRENCY].units.push_back(unit);
    }
    // The last value marks a rate fixed by law: ApplyRates lists such a code as kept and leaves
    // its record alone.
    table.codes = {{"USD", "US dollar", false},      {"JPY", "Japanese yen", false},
                   {"GBP", "Pound sterling", false}, {"CHF", "Swiss franc", false},
                   {"RUB", "Russian rouble", false}, {"BGN", "Bulgarian lev", true},
                   {"DEM", "German mark", true}};
  }
  // Finds the pair in either direction, so the record returned may run from b to a. The pair must
  // exist, since the result is dereferenced at once, and the reference lasts only until the
  // conversions grow.
  const ConversionRecord& Record(const char* a, const char* b) {
    return data[CURRENCY].conversions[*FindConversion(data, CURRENCY, a, b)];
  }
  Extended Convert(const char* from, const char* to, Extended value) {
    // A new engine state for each call keeps one conversion from influencing the next.
    EngineState engine;
    return tolvan::Convert(data, engine, ConvertContext{CURRENCY}, from, to, value);
  }

  ConversionData data;
  CurrencyTable table;
};

TEST_F(ApplyRatesTest, LinkedRatesAreReplacedAndMissingUnitsMade) {
  const RateReport r = ApplyRates(data,
                                  Rates({{"USD", 1.25L},
                                         {"JPY", 172.49L},
                                         {"GBP", 0.8644L},
                                         {"XAU", 0.0003L},
                                         {"BGN", 1.9558L},
                                         {"RUB", std::nullopt},
                                         {"CYP", std::nullopt}}),
                                  table, 44, /*newUnitMask=*/13);
  // USD replaces a linked rate, JPY and GBP each add a record: three set. Only the yen also needs
  // a unit, so it alone counts as created. CYP has no rate and is not in the table, so no list
  // names it.
  EXPECT_EQ(r.set, 3);
  EXPECT_EQ(r.created, std::vector<std::string>{"Japanese yen"});
  EXPECT_EQ(r.unknown, std::vector<std::string>{"XAU"});
  EXPECT_EQ(r.fixedKept, std::vector<std::string>{"BGN"});
  EXPECT_EQ(r.noRate, std::vector<std::string>{"RUB"});
  EXPECT_TRUE(r.noRoom.empty());

  // The reversed record keeps its direction: 1 US dollar = 0.8 Euro.
  EXPECT_EQ(NameOf(Record("Euro", "US dollar").from), "US dollar");
  // The file gives dollars per euro but the record runs from dollar to euro, so it must hold the
  // reciprocal. Comparing exactly works because both sides are the same long double division.
  EXPECT_EQ(Record("Euro", "US dollar").rate, 1 / 1.25L);
  // New records go from Euro; the yen is new with the settings' levels, the
  // pound sterling was there and keeps its own.
  const auto& t = data[CURRENCY].conversions;
  // Five records from SetUp plus two new ones, added in the order of the rates: JPY, then GBP.
  ASSERT_EQ(t.size(), 7u);
  EXPECT_EQ(NameOf(t[5].from), "Euro");
  EXPECT_EQ(NameOf(t[5].to), "Japanese yen");
  EXPECT_EQ(t[5].rate, 172.49L);
  EXPECT_EQ(NameOf(t[6].to), "Pound sterling");
  const auto& units = data[CURRENCY].units;
  ASSERT_EQ(units.size(), 8u);
  EXPECT_EQ(NameOf(units[7].name), "Japanese yen");
  // 13 is the newUnitMask passed above: 8 + 4 + 1, which leaves out level index 1.
  EXPECT_EQ(units[7].levels, 13);
  EXPECT_EQ(units[6].levels, 3);
  // Fixed by law: untouched.
  EXPECT_EQ(Record("Euro", "Bulgarian lev").rate, 1.95583L);

  EXPECT_EQ(RateReportText(r),
            "Exchange rates of 15 July 2026: 3 rates set in Currency & Commodities, each to 1 "
            "Euro.\r\nNew units: Japanese yen.\r\nSkipped, codes Tolvan does not know: XAU.\r\n"
            "Kept, rates fixed by law: BGN.\r\nNo rate on that date: RUB.");

  // A second file replaces the rates it links, adding nothing.
  const RateReport again = ApplyRates(data, Rates({{"JPY", 160.0L}, {"USD", 1.1L}}), table, 44, 15);
  // The yen was linked by the first call, so now both codes only overwrite a rate. The reference t
  // still sees the table, which must stay at seven records.
  EXPECT_EQ(again.set, 2);
  EXPECT_TRUE(again.created.empty());
  EXPECT_EQ(t.size(), 7u);
  EXPECT_EQ(Record("Euro", "Japanese yen").rate, 160.0L);
}

TEST_F(ApplyRatesTest, EuroToYenAndDollarToYenThroughTheEngine) {
  ApplyRates(data, Rates({{"USD", 1.1702L}, {"JPY", 172.49L}}), table, 44, 15);
  // 100 × 172.49 must come out exactly; the way back is allowed a tiny rounding error.
  EXPECT_EQ(Convert("Euro", "Japanese yen", 100), 17249.0L);
  EXPECT_NEAR(static_cast<double>(Convert("Japanese yen", "Euro", 17249)), 100.0, 1e-12);
  // Through the euro: 1 US dollar = 172.49 / 1.1702 yen; and the euro cent.
  const Extended yenPerDollar = Convert("US dollar", "Japanese yen", 1);
  // No record joins dollar and yen, so the engine has to go by way of the euro. Dividing by the
  // expected value, about 147.4, makes the limit a relative error.
  EXPECT_LT(std::fabs(yenPerDollar / (172.49L / 1.1702L) - 1), 1e-15L);
  EXPECT_NEAR(static_cast<double>(Convert("Euro cent", "Japanese yen", 1)), 1.7249, 1e-12);
}

TEST_F(ApplyRatesTest, FullTablesTakeWhatFitsAndNameTheRest) {
  // Conversions at their capacity: the linked rate is still set, the new
  // currency is refused and named, nothing grows.
  auto& t = data[CURRENCY].conversions;
  // Only conversions are added here; the unit table keeps its seven entries and still has room.
  while (t.size() < MAX_CONVERSIONS)
    t.push_back(MakeConversion("Euro", "Unit " + std::to_string(t.size()), 2, 0));
  RateReport r = ApplyRates(data, Rates({{"USD", 1.2L}, {"JPY", 172.49L}}), table, 44, 15);
  EXPECT_EQ(r.set, 1);
  EXPECT_EQ(r.noRoom, std::vector<std::string>{"Japanese yen"});
  EXPECT_EQ(t.size(), static_cast<std::size_t>(MAX_CONVERSIONS));
  // The refusal must come before the unit is made, or a yen without any conversion would be left
  // behind.
  EXPECT_FALSE(FindUnit(data, CURRENCY, "Japanese yen"));
  EXPECT_EQ(Record("Euro", "US dollar").rate, 1 / 1.2L);
  // With only seven units present, the 1,927 in the text is the table's limit, not its current
  // count.
  EXPECT_NE(RateReportText(r).find("\r\nNot added, Currency & Commodities is full (799 "
                                   "conversions, 1,927 units): Japanese yen."),
            std::string::npos);

  // Units at their capacity: a record that needs no new unit still fits.
  t.resize(5);
  // The conversions are back to the five from SetUp, so from here on only the units are full.
  auto& units = data[CURRENCY].units;
  while (units.size() < MAX_UNITS) {
    UnitRecord u;
    SetName(u.name, "Spare " + std::to_string(units.size()));
    units.push_back(u);
  }
  // Both codes need a new record, but the pound already has its unit and fits, while the yen would
  // need one more.
  r = ApplyRates(data, Rates({{"JPY", 172.49L}, {"GBP", 0.86L}}), table, 44, 15);
  EXPECT_EQ(r.set, 1);
  EXPECT_EQ(r.noRoom, std::vector<std::string>{"Japanese yen"});
  EXPECT_EQ(units.size(), static_cast<std::size_t>(MAX_UNITS));
  EXPECT_EQ(Record("Euro", "Pound sterling").rate, 0.86L);
}

TEST(RateFailure, NamesTheFileAndSaysNothingChanged) {
  // The reason is passed in lower case and without a full stop; the message capitalises it and
  // ends the sentence.
  EXPECT_EQ(RateFailureText("/tmp/r.csv", "line 3, JPY: \"x\" is not a positive number"),
            "The exchange rates could not be read from\r\n/tmp/r.csv\r\nLine 3, JPY: \"x\" is "
            "not a positive number.\r\nNothing has been changed.");
}

}  // namespace
}  // namespace tolvan
