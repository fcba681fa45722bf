// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/editing/preferences_rules.h"

#include "core/data/data_file.h"
#include "core/engine/time_text.h"
#include "core/settings/profile_store.h"

namespace tolvan {
namespace {

// Checks the texts of the Preferences boxes, loads the dialog's values from the settings and
// commits them on OK. Box contents stay text until PreferencesWrites parses them with
// NumberBoxValue, which the range checks use too, so an accepted text is written with the value it
// was checked for. CommitPreferences writes the settings first and touches the clock only if that
// succeeded.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

int NumberBoxLimit(NumberBox box) { return box == NumberBox::Minutes ? 4 : 2; }

int NumberBoxValue(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  bool negative = false;
  // At most one sign is taken, and i moves past it only when there is one.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long value = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    // Digits beyond this bound are read but dropped, so the value can't pass 999,999,999 and fits
    // a 32-bit int. "12345678901" gives 123456789, still far outside the ranges checked below.
    if (value < 100'000'000) value = value * 10 + (text[i] - '0');
  }
  return static_cast<int>(negative ? -value : value);
}

bool IsGoodNumberBoxText(NumberBox box, std::string_view text) {
  // The user must be able to clear the box before typing a new number.
  if (text.empty()) return true;
  if (box == NumberBox::Minutes) {
    // Stricter than NumberBoxValue, which would also skip leading spaces and take a plus sign.
    if (!IsDigit(text[0]) && text[0] != '-') return false;
    for (std::size_t i = 1; i < text.size() && i < 4; ++i) {
      if (!IsDigit(text[i])) return false;
    }
    const int value = NumberBoxValue(text);
    // A lone "-" has the value 0 and passes, which lets the user begin a negative number. "-720"
    // is accepted and "-721" refused.
    return value >= -720 && value <= 720;
  }
  if (!IsDigit(text[0])) return false;
  if (text.size() > 1 && !IsDigit(text[1])) return false;
  const int value = NumberBoxValue(text);
  // The first character is a digit, so no sign gets this far and the upper bound decides: "17" and
  // "07" pass, "18" doesn't.
  return value >= 0 && value <= 17;
}

const std::string& PreferencesBoxFilter::Filter(std::string_view text) {
  // The new string is built before the assignment, so text may even be a view of lastGood_ itself.
  // The returned reference is to that member, and a later call can change what it holds.
  if (IsGoodNumberBoxText(box_, text)) lastGood_ = std::string(text);
  return lastGood_;
}

PreferencesValues ReadPreferences(const ProfileStore& settings) {
  PreferencesValues v;
  v.currencyDecimals = std::to_string(ReadCurrencyDecimals(settings));
  v.currencyZeroCut = ReadFlag(settings, IntSetting::CurrencyZero);
  v.generalDecimals = std::to_string(ReadGeneralDecimals(settings));
  v.generalZeroCut = ReadFlag(settings, IntSetting::GeneralZero);
  v.commas = ReadFlag(settings, IntSetting::Commas);
  v.changeSelectedUnit = ReadFlag(settings, IntSetting::ChangeSelectedUnit);
  v.copyFullNumber = ReadFlag(settings, IntSetting::CopyFullNumber);
  v.autoNewConversions = ReadFlag(settings, IntSetting::AutoNewConversions);
  // PreferencesWrites maps the same k through ImportLevelSetting, so each check box is saved to
  // the setting it was read from.
  for (int k = 0; k < 4; ++k) v.newUnitLevels[k] = ReadFlag(settings, ImportLevelSetting(k));
  v.minutes = std::to_string(ReadOffsetToGMT(settings));
  v.timeOffsetOn = ReadFlag(settings, IntSetting::TimeOffsetOn);
  return v;
}

std::vector<SettingWrite> PreferencesWrites(const PreferencesValues& v) {
  auto flag = [](bool on) { return on ? 1 : 0; };
  std::vector<SettingWrite> writes{
      {IntSetting::GeneralDec, NumberBoxValue(v.generalDecimals)},
      {IntSetting::GeneralZero, flag(v.generalZeroCut)},
      {IntSetting::CurrencyDec, NumberBoxValue(v.currencyDecimals)},
      {IntSetting::CurrencyZero, flag(v.currencyZeroCut)},
      {IntSetting::AutoNewConversions, flag(v.autoNewConversions)},
  };
  // These four follow the five above and precede the five below, 14 writes in all.
  for (int k = 0; k < 4; ++k) writes.push_back({ImportLevelSetting(k), flag(v.newUnitLevels[k])});
  writes.push_back({IntSetting::Commas, flag(v.commas)});
  writes.push_back({IntSetting::ChangeSelectedUnit, flag(v.changeSelectedUnit)});
  writes.push_back({IntSetting::CopyFullNumber, flag(v.copyFullNumber)});
  writes.push_back({IntSetting::TimeOffsetOn, flag(v.timeOffsetOn)});
  writes.push_back({IntSetting::OffsetToGMT, NumberBoxValue(v.minutes)});
  return writes;
}

PreferencesCommit CommitPreferences(const PreferencesValues& values, ProfileStore& settings,
                                    ConversionData& data, DataFile& file, MessageBoxes& messages) {
  const std::vector<SettingWrite> writes = PreferencesWrites(values);
  // The texts first, so that the views into them stay valid.
  std::vector<std::string> texts;
  texts.reserve(writes.size());
  for (const SettingWrite& w : writes) texts.push_back(IntSettingText(w.value));
  std::vector<ProfileWrite> batch;
  batch.reserve(writes.size());
  for (std::size_t i = 0; i < writes.size(); ++i) {
    const IntSettingInfo& info = Info(writes[i].setting);
    // The entry views the text in texts[i], so texts must not change or go away until WriteAll has
    // returned.
    batch.push_back({info.section, info.key, texts[i]});
  }
  PreferencesCommit result;
  result.settingsWritten = settings.WriteAll(batch);
  if (!result.settingsWritten) {
    // The clock record would no longer agree with the settings, and a
    // later OK would reset it: nothing is changed.
    messages.Error(MSG_PREFERENCES_NOT_WRITTEN + settings.Path().string() +
                   MSG_PREFERENCES_NOT_WRITTEN_END);
    // clockUpdated keeps its default of false, which matches the untouched clock record.
    return result;
  }
  // The minutes go on as the box's text, not as the number written above. A failure here doesn't
  // take back the settings already written.
  result.clockUpdated =
      UpdateClockOffset(data, file, messages, values.timeOffsetOn, values.minutes);
  return result;
}

}  // namespace tolvan
