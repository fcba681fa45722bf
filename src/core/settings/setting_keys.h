// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every section and key of the settings file, the integer keys' defaults in
// one table, and typed readers that apply each key's range rule. Callers
// read through these instead of spelling keys and defaults themselves.
#include <array>
#include <string>
#include <string_view>

#include "core/data/categories.h"

namespace tolvan {

class ProfileStore;

// Sections.
inline constexpr std::string_view SECTION_TOLVAN = "Tolvan";
inline constexpr std::string_view SECTION_IMPORT_EXPORT = "Import/Export";
inline constexpr std::string_view SECTION_USER_LEVELS = "UserLevels";
inline constexpr std::string_view SECTION_RECENT = "MostRecentlyUsed";
// The section of a view 0..9 ("Area & Volume", "All Categories").
std::string_view ViewSectionName(Category view);

// Keys of section Tolvan.
inline constexpr std::string_view KEY_CATEGORY = "Category";
inline constexpr std::string_view KEY_USER_LEVEL = "UserLevel";  // also in every view section
inline constexpr std::string_view KEY_CALCULATOR = "Calculator";
inline constexpr std::string_view KEY_ALWAYS_ON_TOP = "AlwaysOnTop";
inline constexpr std::string_view KEY_COMMAS = "Commas";
inline constexpr std::string_view KEY_CHANGE_SELECTED_UNIT = "ChangeSelectedUnit";
inline constexpr std::string_view KEY_COPY_FULL_NUMBER = "CopyFullNumber";
inline constexpr std::string_view KEY_CURRENCY_DEC = "CurrencyDec";
inline constexpr std::string_view KEY_CURRENCY_ZERO = "CurrencyZero";
inline constexpr std::string_view KEY_GENERAL_DEC = "GeneralDec";
inline constexpr std::string_view KEY_GENERAL_ZERO = "GeneralZero";
inline constexpr std::string_view KEY_EDIT = "Edit";
inline constexpr std::string_view KEY_X = "X";
inline constexpr std::string_view KEY_Y = "Y";
inline constexpr std::string_view KEY_H = "H";
inline constexpr std::string_view KEY_SET_TIME_ZONE = "SetTimeZone";
inline constexpr std::string_view KEY_TIME_OFFSET_ON = "TimeOffsetOn";
inline constexpr std::string_view KEY_OFFSET_TO_GMT = "OffsetToGMT";
// 1: World Time follows summer time, brought up to date at every start.
inline constexpr std::string_view KEY_FOLLOW_DAYLIGHT_SAVING = "FollowDaylightSaving";
// Exchange rates from the publisher: where Update Exchange Rates fetches
// them, the date of the rates set last (YYYY-MM-DD), and 1 when they are
// kept current by themselves (0, or missing before the user was asked).
inline constexpr std::string_view KEY_RATES_URL = "RatesUrl";
inline constexpr std::string_view KEY_RATES_DATE = "RatesDate";
inline constexpr std::string_view KEY_AUTO_UPDATE_RATES = "AutoUpdateRates";
// Key of section Import/Export (besides Level1..Level4).
inline constexpr std::string_view KEY_AUTO_NEW_CONVERSIONS = "AutoNewConversions";
// Keys of every view section (besides UserLevel).
inline constexpr std::string_view KEY_FROM = "From";
inline constexpr std::string_view KEY_TO = "To";

// "Level1" … "Level4" for level index 0..3 (sections Import/Export, UserLevels).
std::string LevelKey(int level);
// "From%d", "To%d", "Cat%d", "Use%d" for recently used entry number 1..5.
std::string RecentFromKey(int number);
std::string RecentToKey(int number);
std::string RecentCatKey(int number);
std::string RecentUseKey(int number);

// Text capacities (including the terminating zero of the stored form).
inline constexpr int VIEW_UNIT_CAPACITY = 30;
inline constexpr int RECENT_UNIT_CAPACITY = 35;
inline constexpr int RECENT_COUNT = 5;

// The integer keys with fixed names.
enum class IntSetting {
  CurrentCategory,  // key "Category": the view shown at start
  UserLevel,
  Calculator,
  AlwaysOnTop,
  Commas,
  ChangeSelectedUnit,
  CopyFullNumber,
  CurrencyDec,
  CurrencyZero,
  GeneralDec,
  GeneralZero,
  Edit,
  AutoNewConversions,
  ImportLevel1,
  ImportLevel2,
  ImportLevel3,
  ImportLevel4,
  UserLevel1,
  UserLevel2,
  UserLevel3,
  UserLevel4,
  X,
  Y,
  H,
  SetTimeZone,
  TimeOffsetOn,
  OffsetToGMT,
  FollowDaylightSaving,
  AutoUpdateRates,
};

inline constexpr int NO_FIRST_RUN_VALUE = -32768;

struct IntSettingInfo {
  IntSetting id;
  std::string_view section;
  std::string_view key;
  int missing;   // the value a missing key reads as
  int firstRun;  // written by WriteFirstRunSettings, or NO_FIRST_RUN_VALUE
};

// The table, in the order of the first-run writes.
const std::array<IntSettingInfo, 29>& IntSettings();
const IntSettingInfo& Info(IntSetting setting);

// The stored value, or the key's missing default. No range rule applied.
int ReadSetting(const ProfileStore& store, IntSetting setting);
// WriteIntSetting of the key.
bool WriteSetting(ProfileStore& store, IntSetting setting, int value);
// Non-zero reads as on.
bool ReadFlag(const ProfileStore& store, IntSetting setting);
// Import/Export Level1..4 for level index 0..3 (and UserLevels the same).
IntSetting ImportLevelSetting(int level);
IntSetting UserLevelsSetting(int level);

// The text keys with fixed names, their defaults and capacities.
enum class TextSetting {
  RatesUrl,   // the publisher's daily file unless the user wrote another address
  RatesDate,  // empty: no rates set yet by a command that knows their date
};

struct TextSettingInfo {
  TextSetting id;
  std::string_view section;
  std::string_view key;
  std::string_view missing;  // a missing key, or one left empty, reads as this
  int capacity;              // of the stored text, terminating zero included
};

const std::array<TextSettingInfo, 2>& TextSettings();
const TextSettingInfo& Info(TextSetting setting);
std::string ReadSetting(const ProfileStore& store, TextSetting setting);
bool WriteSetting(ProfileStore& store, TextSetting setting, std::string_view value);

// Readers with the range rules.
Category ReadStartCategory(const ProfileStore& store);  // Category − 1, outside 0..9 → 0
int ReadSavedUserLevel(const ProfileStore& store);      // UserLevel − 1, outside 0..3 → 0
// The start-up level: the saved level through ChooseVisibleLevel, fallback Level 1.
int ReadStartUserLevel(const ProfileStore& store);
int ReadCurrencyDecimals(const ProfileStore& store);  // clamped to 0..17
int ReadGeneralDecimals(const ProfileStore& store);   // clamped to 0..17
int ReadOffsetToGMT(const ProfileStore& store);       // clamped to −720..720

// The remembered selection of a view.
std::string ReadViewFrom(const ProfileStore& store, Category view);  // at most 29 characters
std::string ReadViewTo(const ProfileStore& store, Category view);
// The view's UserLevel − 1; a stored value outside 1..4 gives 0; a missing
// key gives `currentLevel` (the current level stays).
int ReadViewUserLevel(const ProfileStore& store, Category view, int currentLevel);
// Writes From, To and UserLevel = level + 1, in that order. False when any failed.
bool WriteViewSelection(ProfileStore& store, Category view, std::string_view from,
                        std::string_view to, int level);
// The same three keys as writes that wait for the next write of the store
// (ProfileStore::WriteLater).
bool WriteViewSelectionLater(ProfileStore& store, Category view, std::string_view from,
                             std::string_view to, int level);

// One recently used entry as stored; view and level already range-checked.
struct StoredRecentEntry {
  std::string from;  // at most 34 characters
  std::string to;
  Category view = 0;  // Cat%d − 1, outside 0..9 → 0
  int level = 0;      // Use%d − 1, outside 0..3 → 0
};
std::array<StoredRecentEntry, RECENT_COUNT> ReadRecentEntries(const ProfileStore& store);
// Writes all five entries: From%d, To%d, Cat%d, Use%d for each n = 1..5.
bool WriteRecentEntries(ProfileStore& store,
                        const std::array<StoredRecentEntry, RECENT_COUNT>& entries);

}  // namespace tolvan
