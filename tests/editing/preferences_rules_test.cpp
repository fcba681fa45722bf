// SPDX-License-Identifier: GPL-3.0-or-later
// The Preferences dialog's rules: the number boxes' filters, what it shows
// when it opens, and what OK writes, in which order, and what it does when
// a file cannot be written.
#include "core/editing/preferences_rules.h"

#include <gtest/gtest.h>

#include "core/data/data_file.h"
#include "core/engine/time_text.h"
#include "core/files/safe_file.h"
#include "core/settings/profile_store.h"
#include "tests/support/fakes.h"
#include "tests/support/faulty_file_ops.h"
#include "tests/support/test_support.h"

namespace tolvan {
namespace {

// Types the keys one by one at the end of the box, as the user does, each
// change passing through the filter.
std::string TypeInto(PreferencesBoxFilter& filter, std::string_view keys) {
  std::string shown = filter.LastGood();
  for (char k : keys) shown = filter.Filter(shown + k);
  return shown;
}

TEST(NumberBoxFilterTest, TypingKeepsTheLastGoodText) {
  const struct {
    NumberBox box;
    const char* keys;
    const char* shown;
  } cases[] = {
      {NumberBox::CurrencyDecimals, "18", "1"},  // 18 is past 17: refused at the 8
      {NumberBox::CurrencyDecimals, "17", "17"},
      {NumberBox::GeneralDecimals, "0", "0"},
      {NumberBox::GeneralDecimals, "05", "05"},
      {NumberBox::GeneralDecimals, "20", "2"},
      {NumberBox::GeneralDecimals, "a1", "1"},
      {NumberBox::GeneralDecimals, "-1", "1"},  // no sign in the decimals boxes
      {NumberBox::GeneralDecimals, " 1", "1"},
      {NumberBox::CurrencyDecimals, "1.", "1"},
      {NumberBox::Minutes, "-300", "-300"},
      {NumberBox::Minutes, "-800", "-80"},  // -800 is past -720: refused at the last digit
      {NumberBox::Minutes, "-", "-"},
      {NumberBox::Minutes, "720", "720"},
      {NumberBox::Minutes, "721", "72"},
      {NumberBox::Minutes, "-720", "-720"},
      {NumberBox::Minutes, "--5", "-5"},
      {NumberBox::Minutes, "1-", "1"},
      {NumberBox::Minutes, "+5", "5"},
      {NumberBox::Minutes, "0060", "0060"},
      {NumberBox::Minutes, "6x0", "60"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    PreferencesBoxFilter filter(c.box);
    EXPECT_EQ(TypeInto(filter, c.keys), c.shown);
    EXPECT_EQ(filter.LastGood(), c.shown);
  }
}

TEST(NumberBoxFilterTest, WholeTextsAsPastedOrReplaced) {
  const struct {
    NumberBox box;
    const char* text;
    bool good;
  } cases[] = {
      {NumberBox::CurrencyDecimals, "", true},
      {NumberBox::CurrencyDecimals, "9", true},
      {NumberBox::CurrencyDecimals, "18", false},
      {NumberBox::CurrencyDecimals, "1x", false},
      {NumberBox::CurrencyDecimals, "x", false},
      {NumberBox::Minutes, "", true},
      {NumberBox::Minutes, "-", true},
      {NumberBox::Minutes, "-0", true},
      {NumberBox::Minutes, "-721", false},
      {NumberBox::Minutes, "7200", false},
      {NumberBox::Minutes, "1 2", false},
      {NumberBox::Minutes, "-1-", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsGoodNumberBoxText(c.box, c.text), c.good) << c.text;
  }
  // A refused text leaves the last good one; emptying the box is good.
  PreferencesBoxFilter filter(NumberBox::GeneralDecimals);
  EXPECT_EQ(filter.Filter("12"), "12");
  EXPECT_EQ(filter.Filter("99"), "12");
  EXPECT_EQ(filter.Filter(""), "");
  filter.Filter("7");
  filter.Reset();
  EXPECT_EQ(filter.LastGood(), "");
  EXPECT_EQ(NumberBoxLimit(NumberBox::CurrencyDecimals), 2);
  EXPECT_EQ(NumberBoxLimit(NumberBox::Minutes), 4);
}

class PreferencesCommitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data[WORLD_TIME].conversions = {MakeConversion("GMT", "Paris", 1, -60),
                                    MakeConversion("<Current Time>", "GMT", 1, 0)};
  }
  PreferencesCommit Commit(const PreferencesValues& v) {
    return CommitPreferences(v, settings, data, file, messages);
  }
  Extended ClockOffset() const { return data[WORLD_TIME].conversions[1].offset; }

  test::TempFolder temp;
  std::filesystem::path iniPath = temp / "TOLVAN.INI";
  std::filesystem::path datPath = temp / "TOLVAN.DAT";
  FakeMessageBoxes messages;
  ProfileStore settings{iniPath};
  test::FaultyFileOps dataOps;
  DataFile file{datPath, messages, 0, dataOps};
  ConversionData data;
};

TEST_F(PreferencesCommitTest, OpeningShowsTheSettingsWithinTheirRanges) {
  // Nothing stored: every default.
  PreferencesValues v = ReadPreferences(settings);
  EXPECT_EQ(v.currencyDecimals, "2");
  EXPECT_EQ(v.generalDecimals, "10");
  EXPECT_EQ(v.minutes, "4");
  EXPECT_FALSE(v.currencyZeroCut);
  EXPECT_TRUE(v.generalZeroCut);
  EXPECT_TRUE(v.commas);
  EXPECT_TRUE(v.changeSelectedUnit);
  EXPECT_FALSE(v.copyFullNumber);
  EXPECT_FALSE(v.autoNewConversions);
  EXPECT_EQ(v.newUnitLevels, (std::array<bool, 4>{true, true, true, true}));
  EXPECT_FALSE(v.timeOffsetOn);

  test::WriteText(iniPath,
                  "[Tolvan]\nCurrencyDec=25\nGeneralDec=-3\nOffsetToGMT=900\nCommas=5\n"
                  "CurrencyZero=-1\nTimeOffsetOn=2\n[Import/Export]\nLevel3=0\nLevel4=7\n");
  v = ReadPreferences(settings);
  EXPECT_EQ(v.currencyDecimals, "17");
  EXPECT_EQ(v.generalDecimals, "0");
  EXPECT_EQ(v.minutes, "720");
  EXPECT_TRUE(v.commas);  // any value but 0 is ticked
  EXPECT_TRUE(v.currencyZeroCut);
  EXPECT_TRUE(v.timeOffsetOn);
  EXPECT_EQ(v.newUnitLevels, (std::array<bool, 4>{true, true, false, true}));
  test::WriteText(iniPath, "[Tolvan]\nOffsetToGMT=-900\n");
  EXPECT_EQ(ReadPreferences(settings).minutes, "-720");
}

TEST_F(PreferencesCommitTest, OkWritesEverySettingInItsOrderThenTheClock) {
  test::WriteText(iniPath, "[Tolvan]\nCalculator=0\n");
  PreferencesValues v;
  v.generalDecimals = "";  // an empty box is written as 0
  v.currencyDecimals = "17";
  v.currencyZeroCut = true;
  v.generalZeroCut = false;
  v.commas = false;
  v.copyFullNumber = true;
  v.autoNewConversions = true;
  v.newUnitLevels = {true, false, true, false};
  v.timeOffsetOn = true;
  v.minutes = "-90";
  const PreferencesCommit result = Commit(v);
  EXPECT_TRUE(result.settingsWritten);
  EXPECT_TRUE(result.clockUpdated);
  EXPECT_EQ(test::ReadText(iniPath),
            "[Tolvan]\nCalculator=0\n"
            "GeneralDec=0\nGeneralZero=0\nCurrencyDec=17\nCurrencyZero=1\n"
            "Commas=0\nChangeSelectedUnit=1\nCopyFullNumber=1\nTimeOffsetOn=1\nOffsetToGMT=-90\n"
            "\n[Import/Export]\n"
            "AutoNewConversions=1\nLevel1=1\nLevel2=0\nLevel3=1\nLevel4=0\n");
  EXPECT_EQ(ClockOffset(), -90);
  ConversionData saved;
  ASSERT_TRUE(file.LoadConversionData(saved));
  EXPECT_EQ(saved[WORLD_TIME].conversions[1].offset, -90);
  EXPECT_TRUE(messages.shown.empty());

  const std::vector<SettingWrite> order = PreferencesWrites(v);
  ASSERT_EQ(order.size(), 14u);
  EXPECT_EQ(order.front(), (SettingWrite{IntSetting::GeneralDec, 0}));
  EXPECT_EQ(order[5], (SettingWrite{IntSetting::ImportLevel1, 1}));
  EXPECT_EQ(order.back(), (SettingWrite{IntSetting::OffsetToGMT, -90}));
}

TEST_F(PreferencesCommitTest, UntickedDifferenceStoresNoOffsetButKeepsTheMinutes) {
  PreferencesValues v;
  v.currencyDecimals = "2";
  v.generalDecimals = "10";
  v.minutes = "60";
  v.timeOffsetOn = false;
  data[WORLD_TIME].conversions[1].offset = 45;
  EXPECT_TRUE(Commit(v).clockUpdated);
  EXPECT_EQ(ClockOffset(), 0);
  EXPECT_EQ(settings.ReadInt("Tolvan", "OffsetToGMT", 4), 60);
  EXPECT_EQ(settings.ReadInt("Tolvan", "TimeOffsetOn", 4), 0);
  // A lone "-" is 0 minutes, in the settings and in the clock record.
  v.minutes = "-";
  v.timeOffsetOn = true;
  EXPECT_TRUE(Commit(v).clockUpdated);
  EXPECT_EQ(settings.ReadInt("Tolvan", "OffsetToGMT", 4), 0);
  EXPECT_EQ(ClockOffset(), 0);
}

// A settings file that cannot be written: the data file keeps the clock it
// had, so the two still agree, and the message says what was not kept.
TEST_F(PreferencesCommitTest, SettingsThatCannotBeWrittenLeaveTheDataFileAlone) {
  std::filesystem::create_directory(iniPath);  // a folder where the file should be
  data[WORLD_TIME].conversions[1].offset = 45;
  PreferencesValues v = ReadPreferences(settings);
  v.timeOffsetOn = true;
  v.minutes = "120";
  const PreferencesCommit result = Commit(v);
  EXPECT_FALSE(result.settingsWritten);
  EXPECT_FALSE(result.clockUpdated);
  EXPECT_EQ(ClockOffset(), 45);
  EXPECT_FALSE(std::filesystem::exists(datPath));  // not saved
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text,
            MSG_PREFERENCES_NOT_WRITTEN + iniPath.string() + MSG_PREFERENCES_NOT_WRITTEN_END);
  EXPECT_EQ(messages.shown[0].icon, MsgIcon::Stop);
}

TEST_F(PreferencesCommitTest, NoClockRecordWritesTheSettingsAndTellsOnce) {
  data[WORLD_TIME].conversions = {MakeConversion("GMT", "Paris", 1, -60),
                                  MakeConversion("GMT", "Tokyo", 1, -540),
                                  MakeConversion("London", "GMT", 1, 0)};
  PreferencesValues v = ReadPreferences(settings);
  v.timeOffsetOn = true;
  v.minutes = "120";
  const PreferencesCommit result = Commit(v);
  EXPECT_TRUE(result.settingsWritten);
  EXPECT_FALSE(result.clockUpdated);
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{CLOCK_RECORD_MISSING});
  EXPECT_EQ(settings.ReadInt("Tolvan", "OffsetToGMT", 0), 120);
  EXPECT_FALSE(std::filesystem::exists(datPath));
  EXPECT_EQ(data[WORLD_TIME].conversions[0].offset, -60);
}

// The settings file cannot be replaced: nothing of it changes, the store's
// handler tells the user, and the clock record is left as it was, so that
// the settings and the data file still agree.
class FailingRename : public FileWriteOps {
 public:
  bool Rename(const std::filesystem::path&, const std::filesystem::path&) override { return false; }
};

TEST_F(PreferencesCommitTest, FailedWritesAreReportedAndTheTablesKeepTheCommit) {
  test::WriteText(iniPath, "[Tolvan]\nCalculator=0\nCommas=1\n");
  FailingRename failing;
  ProfileStore stuck(iniPath, failing);
  int told = 0;
  stuck.SetWriteFailureHandler([&told] { ++told; });
  PreferencesValues v = ReadPreferences(stuck);
  v.commas = false;
  v.timeOffsetOn = true;
  v.minutes = "30";
  PreferencesCommit result = CommitPreferences(v, stuck, data, file, messages);
  EXPECT_FALSE(result.settingsWritten);
  EXPECT_EQ(told, 1);
  EXPECT_EQ(test::ReadText(iniPath), "[Tolvan]\nCalculator=0\nCommas=1\n");
  EXPECT_FALSE(result.clockUpdated);
  EXPECT_EQ(ClockOffset(), 0);
  EXPECT_EQ(messages.Texts(),
            std::vector<std::string>{MSG_PREFERENCES_NOT_WRITTEN + iniPath.string() +
                                     MSG_PREFERENCES_NOT_WRITTEN_END});
  messages.shown.clear();
  v.minutes = "30";
  ASSERT_TRUE(Commit(v).clockUpdated);
  ASSERT_EQ(ClockOffset(), 30);

  // The data file cannot be written: its own message, and the table keeps
  // the new offset for the next save.
  dataOps.failCreate = true;
  v.minutes = "-45";
  result = Commit(v);
  EXPECT_TRUE(result.settingsWritten);
  EXPECT_FALSE(result.clockUpdated);
  EXPECT_EQ(ClockOffset(), -45);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_NE(messages.shown[0].text, CLOCK_RECORD_MISSING);
  dataOps.failCreate = false;
  ConversionData saved;
  ASSERT_TRUE(file.LoadConversionData(saved));
  EXPECT_EQ(saved[WORLD_TIME].conversions[1].offset, 30);  // the last good file
}

}  // namespace
}  // namespace tolvan
