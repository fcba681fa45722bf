// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings/setting_keys.h"

#include <algorithm>
#include <vector>

#include "core/settings/profile_store.h"
#include "core/settings/user_levels.h"

namespace tolvan {

namespace {

// Maps settings to their section, key and defaults, and turns stored numbers into bounded values
// for the rest of the program. An enum value is the index of its table row, so reading and writing
// a setting share one description of it. Levels and views are stored counting from 1 but handed
// out counting from 0, and the conversion happens here in both directions. A view's selection and
// the recent list are gathered into several writes that view local strings, then passed to the
// store in one call while those strings still live.
constexpr int NONE = NO_FIRST_RUN_VALUE;

// The last two columns are the value read when the key is missing and the value written on first
// run. They may differ: CurrentCategory is 0 when missing and 1 on first run, and ViewIndex turns
// both into view 0. A row with NONE is skipped by WriteFirstRunSettings, which otherwise writes in
// row order.
constexpr std::array<IntSettingInfo, 29> TABLE = {{
    {IntSetting::CurrentCategory, SECTION_TOLVAN, KEY_CATEGORY, 0, 1},
    {IntSetting::UserLevel, SECTION_TOLVAN, KEY_USER_LEVEL, 0, 1},
    {IntSetting::Calculator, SECTION_TOLVAN, KEY_CALCULATOR, 0, 0},
    {IntSetting::AlwaysOnTop, SECTION_TOLVAN, KEY_ALWAYS_ON_TOP, 0, 0},
    {IntSetting::Commas, SECTION_TOLVAN, KEY_COMMAS, 1, 1},
    {IntSetting::ChangeSelectedUnit, SECTION_TOLVAN, KEY_CHANGE_SELECTED_UNIT, 1, 1},
    {IntSetting::CopyFullNumber, SECTION_TOLVAN, KEY_COPY_FULL_NUMBER, 0, 0},
    {IntSetting::CurrencyDec, SECTION_TOLVAN, KEY_CURRENCY_DEC, 2, 2},
    {IntSetting::CurrencyZero, SECTION_TOLVAN, KEY_CURRENCY_ZERO, 0, 0},
    {IntSetting::GeneralDec, SECTION_TOLVAN, KEY_GENERAL_DEC, 10, 10},
    {IntSetting::GeneralZero, SECTION_TOLVAN, KEY_GENERAL_ZERO, 1, 1},
    {IntSetting::Edit, SECTION_TOLVAN, KEY_EDIT, 1, 1},
    {IntSetting::AutoNewConversions, SECTION_IMPORT_EXPORT, KEY_AUTO_NEW_CONVERSIONS, 0, 0},
    {IntSetting::ImportLevel1, SECTION_IMPORT_EXPORT, "Level1", 1, 1},
    {IntSetting::ImportLevel2, SECTION_IMPORT_EXPORT, "Level2", 1, 1},
    {IntSetting::ImportLevel3, SECTION_IMPORT_EXPORT, "Level3", 1, 1},
    {IntSetting::ImportLevel4, SECTION_IMPORT_EXPORT, "Level4", 1, 1},
    {IntSetting::UserLevel1, SECTION_USER_LEVELS, "Level1", 1, 1},
    {IntSetting::UserLevel2, SECTION_USER_LEVELS, "Level2", 1, 1},
    {IntSetting::UserLevel3, SECTION_USER_LEVELS, "Level3", 1, 1},
    {IntSetting::UserLevel4, SECTION_USER_LEVELS, "Level4", 1, 1},
    {IntSetting::X, SECTION_TOLVAN, KEY_X, -1, NONE},
    {IntSetting::Y, SECTION_TOLVAN, KEY_Y, -1, NONE},
    {IntSetting::H, SECTION_TOLVAN, KEY_H, -1, NONE},
    {IntSetting::SetTimeZone, SECTION_TOLVAN, KEY_SET_TIME_ZONE, 999, NONE},
    {IntSetting::TimeOffsetOn, SECTION_TOLVAN, KEY_TIME_OFFSET_ON, 0, NONE},
    {IntSetting::OffsetToGMT, SECTION_TOLVAN, KEY_OFFSET_TO_GMT, 4, NONE},
    {IntSetting::FollowDaylightSaving, SECTION_TOLVAN, KEY_FOLLOW_DAYLIGHT_SAVING, 0, NONE},
    {IntSetting::AutoUpdateRates, SECTION_TOLVAN, KEY_AUTO_UPDATE_RATES, 0, NONE},
}};

// The euro foreign exchange reference rates of the publisher's last working
// day, the daily XML form.
constexpr std::array<TextSettingInfo, 2> TEXT_TABLE = {{
    {TextSetting::RatesUrl, SECTION_TOLVAN, KEY_RATES_URL,
     "https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml", 1024},
    {TextSetting::RatesDate, SECTION_TOLVAN, KEY_RATES_DATE, "", 32},
}};

// The enum's order is the table's order.
constexpr bool TableInEnumOrder() {
  for (size_t i = 0; i < TABLE.size(); ++i) {
    if (static_cast<size_t>(TABLE[i].id) != i) return false;
  }
  return true;
}
// Info indexes the table without a search, so a misplaced row would quietly read and write another
// setting's key; this stops the build instead.
static_assert(TableInEnumOrder());
constexpr bool TextTableInEnumOrder() {
  for (size_t i = 0; i < TEXT_TABLE.size(); ++i) {
    if (static_cast<size_t>(TEXT_TABLE[i].id) != i) return false;
  }
  return true;
}
static_assert(TextTableInEnumOrder());

std::string Numbered(std::string_view pattern, int number) {
  return std::string(pattern) + std::to_string(number);
}

// Stored 1 to 4 become 0 to 3. Anything else, such as 0, 7 or text that parses as 0, becomes 0, so
// the result can index four levels.
int LevelIndex(int stored) { return stored >= 1 && stored <= 4 ? stored - 1 : 0; }
// The same for ten views: 10 becomes 9, while 11 falls back to 0.
Category ViewIndex(int stored) { return stored >= 1 && stored <= 10 ? stored - 1 : 0; }

}  // namespace

std::string_view ViewSectionName(Category view) { return CategorySectionName(view); }

// Takes a level counting from 0, so level 0 gives "Level1". The recent keys below use their number
// unchanged, so callers count from 1.
std::string LevelKey(int level) { return Numbered("Level", level + 1); }
std::string RecentFromKey(int number) { return Numbered("From", number); }
std::string RecentToKey(int number) { return Numbered("To", number); }
std::string RecentCatKey(int number) { return Numbered("Cat", number); }
std::string RecentUseKey(int number) { return Numbered("Use", number); }

const std::array<IntSettingInfo, 29>& IntSettings() { return TABLE; }

// There is no range check: the value must be an enumerator that has a row.
const IntSettingInfo& Info(IntSetting setting) { return TABLE[static_cast<size_t>(setting)]; }

// The table's default covers a missing key only. "Commas=abc" reads as 0, not as the default 1,
// because the key is there and its text has no digits.
int ReadSetting(const ProfileStore& store, IntSetting setting) {
  const IntSettingInfo& info = Info(setting);
  return store.ReadInt(info.section, info.key, info.missing);
}

// The store truncates the value to 16 bits, so 40000 would be kept as -25536.
bool WriteSetting(ProfileStore& store, IntSetting setting, int value) {
  const IntSettingInfo& info = Info(setting);
  return store.WriteInt(info.section, info.key, value);
}

const std::array<TextSettingInfo, 2>& TextSettings() { return TEXT_TABLE; }

const TextSettingInfo& Info(TextSetting setting) {
  return TEXT_TABLE[static_cast<size_t>(setting)];
}

std::string ReadSetting(const ProfileStore& store, TextSetting setting) {
  const TextSettingInfo& info = Info(setting);
  // The capacity counts one byte more than is returned: 1024 gives at most 1023 bytes.
  std::string value = store.ReadText(info.section, info.key, info.missing, info.capacity);
  // ReadText falls back for an absent key only, so a key left with an empty value gets its default
  // here.
  return value.empty() ? std::string(info.missing) : value;
}

bool WriteSetting(ProfileStore& store, TextSetting setting, std::string_view value) {
  const TextSettingInfo& info = Info(setting);
  return store.WriteText(info.section, info.key, value);
}

bool ReadFlag(const ProfileStore& store, IntSetting setting) {
  return ReadSetting(store, setting) != 0;
}

// Relies on the four import levels being consecutive enumerators. The clamp keeps the result among
// them: without it, level 4 would give UserLevel1.
IntSetting ImportLevelSetting(int level) {
  return static_cast<IntSetting>(static_cast<int>(IntSetting::ImportLevel1) +
                                 std::clamp(level, 0, 3));
}

IntSetting UserLevelsSetting(int level) {
  return static_cast<IntSetting>(static_cast<int>(IntSetting::UserLevel1) +
                                 std::clamp(level, 0, 3));
}

Category ReadStartCategory(const ProfileStore& store) {
  return ViewIndex(ReadSetting(store, IntSetting::CurrentCategory));
}

int ReadSavedUserLevel(const ProfileStore& store) {
  return LevelIndex(ReadSetting(store, IntSetting::UserLevel));
}

int ReadStartUserLevel(const ProfileStore& store) {
  return ChooseVisibleLevel(store, ReadSavedUserLevel(store), 0);
}

// The file can be edited by hand, so the number is bounded on each read: 40 gives 17 and -3 gives
// 0.
int ReadCurrencyDecimals(const ProfileStore& store) {
  return std::clamp(ReadSetting(store, IntSetting::CurrencyDec), 0, 17);
}

int ReadGeneralDecimals(const ProfileStore& store) {
  return std::clamp(ReadSetting(store, IntSetting::GeneralDec), 0, 17);
}

int ReadOffsetToGMT(const ProfileStore& store) {
  return std::clamp(ReadSetting(store, IntSetting::OffsetToGMT), -720, 720);
}

std::string ReadViewFrom(const ProfileStore& store, Category view) {
  return store.ReadText(ViewSectionName(view), KEY_FROM, "", VIEW_UNIT_CAPACITY);
}

std::string ReadViewTo(const ProfileStore& store, Category view) {
  return store.ReadText(ViewSectionName(view), KEY_TO, "", VIEW_UNIT_CAPACITY);
}

// With current level 2 a missing key reads as 3 and comes back as 2. A key that is present but out
// of range, such as 9, gives level 0 instead.
int ReadViewUserLevel(const ProfileStore& store, Category view, int currentLevel) {
  // The missing default is the current level + 1, so a missing key keeps it.
  return LevelIndex(store.ReadInt(ViewSectionName(view), KEY_USER_LEVEL, currentLevel + 1));
}

namespace {

// Builds the three writes once for both the immediate and the delayed form. They view the caller's
// texts and a local string, so `write` must apply or copy them before it returns, as WriteAll and
// WriteLater do.
template <typename Write>
bool ViewSelectionWrites(Category view, std::string_view from, std::string_view to, int level,
                         Write write) {
  const std::string_view section = ViewSectionName(view);
  // Held in a named variable because the array below only views it; a temporary there would be
  // gone before `write` runs.
  const std::string levelText = IntSettingText(level + 1);
  const ProfileWrite writes[] = {
      {section, KEY_FROM, from}, {section, KEY_TO, to}, {section, KEY_USER_LEVEL, levelText}};
  return write(std::span<const ProfileWrite>(writes));
}

}  // namespace

bool WriteViewSelection(ProfileStore& store, Category view, std::string_view from,
                        std::string_view to, int level) {
  return ViewSelectionWrites(view, from, to, level,
                             [&](std::span<const ProfileWrite> w) { return store.WriteAll(w); });
}

// True means the writes are held in memory, not that they are on disk. Selecting again in the same
// view replaces its waiting values, so they do not pile up.
bool WriteViewSelectionLater(ProfileStore& store, Category view, std::string_view from,
                             std::string_view to, int level) {
  return ViewSelectionWrites(view, from, to, level,
                             [&](std::span<const ProfileWrite> w) { return store.WriteLater(w); });
}

std::array<StoredRecentEntry, RECENT_COUNT> ReadRecentEntries(const ProfileStore& store) {
  std::array<StoredRecentEntry, RECENT_COUNT> entries;
  // Keys count from 1 and the array from 0: entries[0] comes from From1, To1, Cat1 and Use1. A
  // slot with no keys still yields an entry, with empty units, view 0 and level 0.
  for (int n = 1; n <= RECENT_COUNT; ++n) {
    StoredRecentEntry& e = entries[n - 1];
    e.from = store.ReadText(SECTION_RECENT, RecentFromKey(n), "", RECENT_UNIT_CAPACITY);
    e.to = store.ReadText(SECTION_RECENT, RecentToKey(n), "", RECENT_UNIT_CAPACITY);
    e.view = ViewIndex(store.ReadInt(SECTION_RECENT, RecentCatKey(n), 1));
    e.level = LevelIndex(store.ReadInt(SECTION_RECENT, RecentUseKey(n), 1));
  }
  return entries;
}

bool WriteRecentEntries(ProfileStore& store,
                        const std::array<StoredRecentEntry, RECENT_COUNT>& entries) {
  std::vector<std::string> texts;  // keys and numbers the writes point into
  // Six strings per entry: four keys and two numbers. `writes` points into them, so the vector
  // must not reallocate; adding a string per entry means raising this factor.
  texts.reserve(RECENT_COUNT * 6);
  std::vector<ProfileWrite> writes;
  for (int n = 1; n <= RECENT_COUNT; ++n) {
    const StoredRecentEntry& e = entries[n - 1];
    texts.push_back(RecentFromKey(n));
    writes.push_back({SECTION_RECENT, texts.back(), e.from});
    texts.push_back(RecentToKey(n));
    writes.push_back({SECTION_RECENT, texts.back(), e.to});
    texts.push_back(RecentCatKey(n));
    texts.push_back(IntSettingText(e.view + 1));
    // The key was pushed just before its number, so it is second from the end.
    writes.push_back({SECTION_RECENT, texts[texts.size() - 2], texts.back()});
    texts.push_back(RecentUseKey(n));
    texts.push_back(IntSettingText(e.level + 1));
    writes.push_back({SECTION_RECENT, texts[texts.size() - 2], texts.back()});
  }
  // One call, so a failure cannot leave the file with half of the list renumbered.
  return store.WriteAll(writes);
}

}  // namespace tolvan
