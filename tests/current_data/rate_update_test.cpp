// SPDX-License-Identifier: GPL-3.0-or-later
// What the three rate commands share: the stored date of the rates, the one
// save and the date stored only after it, the settings' defaults and the
// message of a failed download.
#include "core/current_data/rate_update.h"

#include <gtest/gtest.h>

#include "core/data/data_file.h"
#include "core/data/table_ops.h"
#include "core/settings/profile_store.h"
#include "core/settings/setting_keys.h"
#include "tests/support/fakes.h"
#include "tests/support/test_support.h"

namespace tolvan {
namespace {

class RateUpdateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data[CURRENCY].conversions.push_back(MakeConversion("Euro", "US dollar", 1.1L, 0));
    for (const char* u : {"Euro", "US dollar"}) {
      UnitRecord unit;
      SetName(unit.name, u);
      unit.levels = 15;
      data[CURRENCY].units.push_back(unit);
    }
    table.codes = {{"USD", "US dollar", false}, {"BGN", "Bulgarian lev", true}};
  }

  test::TempFolder folder;
  ProfileStore settings{folder / "TOLVAN.INI"};
  FakeMessageBoxes messages;
  DataFile file{folder / "TOLVAN.DAT", messages, 44};
  ConversionData data;
  CurrencyTable table;
};

TEST_F(RateUpdateTest, TheStoredDateAndItsNote) {
  EXPECT_EQ(StoredRatesDate(settings), std::nullopt);
  EXPECT_EQ(RatesDateNote(settings), "");
  ASSERT_TRUE(StoreRatesDate(settings, {2026, 7, 15}));
  EXPECT_NE(test::ReadText(settings.Path()).find("[Tolvan]\nRatesDate=2026-07-15\n"),
            std::string::npos);
  EXPECT_EQ(StoredRatesDate(settings), (CivilDate{2026, 7, 15}));
  EXPECT_EQ(RatesDateNote(settings), "Rates of 15 July 2026.");
  // A hand-written text that is no ISO date counts as none.
  for (const char* bad : {"15 July 2026", "2026-02-30", "2026-07-15x", ""}) {
    settings.WriteText("Tolvan", "RatesDate", bad);
    EXPECT_EQ(StoredRatesDate(settings), std::nullopt) << bad;
  }
}

TEST_F(RateUpdateTest, TheAddressTheAskingAndTheirDefaults) {
  const std::string publisher = "https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml";
  EXPECT_EQ(ReadSetting(settings, TextSetting::RatesUrl), publisher);
  settings.WriteText("Tolvan", "RatesUrl", "");  // left empty: the publisher's
  EXPECT_EQ(ReadSetting(settings, TextSetting::RatesUrl), publisher);
  ASSERT_TRUE(WriteSetting(settings, TextSetting::RatesUrl, "http://127.0.0.1:8000/r.xml"));
  EXPECT_EQ(ReadSetting(settings, TextSetting::RatesUrl), "http://127.0.0.1:8000/r.xml");
  // Not asked yet: missing, which reads as off.
  EXPECT_FALSE(settings.HasKey("Tolvan", "AutoUpdateRates"));
  EXPECT_EQ(ReadSetting(settings, IntSetting::AutoUpdateRates), 0);
  EXPECT_EQ(Info(IntSetting::AutoUpdateRates).firstRun, NO_FIRST_RUN_VALUE);
}

TEST_F(RateUpdateTest, OneSaveThenTheRatesOwnDate) {
  const RateSet rates{{2026, 7, 14}, {{"USD", 1.1702L}, {"BGN", 1.9558L}}};
  RatesApplied applied = ApplyRatesAndSave(data, file, settings, rates, table, 44);
  EXPECT_TRUE(applied.saved);
  EXPECT_EQ(applied.report.set, 1);
  EXPECT_EQ(applied.report.fixedKept, (std::vector<std::string>{"BGN"}));
  EXPECT_EQ(StoredRatesDate(settings), (CivilDate{2026, 7, 14}));
  ConversionData saved;
  ASSERT_TRUE(file.LoadConversionData(saved));
  EXPECT_EQ(saved[CURRENCY].conversions[0].rate, 1.1702L);

  // Nothing set: nothing saved, the date stays.
  const std::string before = test::ReadText(file.Path());
  applied =
      ApplyRatesAndSave(data, file, settings, RateSet{{2026, 7, 15}, {{"BGN", 1.9L}}}, table, 44);
  EXPECT_EQ(applied.report.set, 0);
  EXPECT_EQ(test::ReadText(file.Path()), before);
  EXPECT_EQ(StoredRatesDate(settings), (CivilDate{2026, 7, 14}));

  // A save that fails keeps the old date: the file still holds the old rates.
  std::filesystem::remove(file.Path());
  std::filesystem::create_directory(file.Path());
  applied =
      ApplyRatesAndSave(data, file, settings, RateSet{{2026, 7, 15}, {{"USD", 1.2L}}}, table, 44);
  EXPECT_FALSE(applied.saved);
  EXPECT_FALSE(messages.shown.empty());
  EXPECT_EQ(StoredRatesDate(settings), (CivilDate{2026, 7, 14}));
}

TEST(RateFetchFailure, NamesTheAddressAndTheReason) {
  EXPECT_EQ(
      RateFetchFailureText("https://rates.example/daily.xml", "the server answered 404 Not Found"),
      "The exchange rates could not be fetched from\r\nhttps://rates.example/daily.xml\r\n"
      "The server answered 404 Not Found.\r\nNothing has been changed.");
}

}  // namespace
}  // namespace tolvan
