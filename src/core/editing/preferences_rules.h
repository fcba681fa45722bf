// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of the Preferences dialog without its window: what its three
// number boxes accept while the user types, what it shows when it opens, and
// what OK writes, in which order.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/conversion_data.h"
#include "core/settings/setting_keys.h"

namespace tolvan {

class DataFile;
class MessageBoxes;
class ProfileStore;

// The three number boxes: the decimal places of currency and of every other
// category (0..17, at most 2 characters) and the clock's minutes ahead of
// GMT (-720..720, at most 4 characters).
enum class NumberBox { CurrencyDecimals, GeneralDecimals, Minutes };

// The most characters the user may type into the box.
int NumberBoxLimit(NumberBox box);

// Whether the box may hold the text. Decimals: empty, or a digit, an
// optional second digit, with a value of 0..17. Minutes: empty, or a digit
// or "-" followed by digits up to the fourth character, with a value of
// -720..720 (a lone "-" is 0).
bool IsGoodNumberBoxText(NumberBox box, std::string_view text);

// The value a box's text stands for, read the way atoi reads it (an empty
// box or a lone "-" is 0).
int NumberBoxValue(std::string_view text);

// A number box's memory of its last good text: every change of the text is
// passed through it, and a text it refuses is replaced by the last good one.
class PreferencesBoxFilter {
 public:
  explicit PreferencesBoxFilter(NumberBox box) : box_(box) {}

  // The text the box must show now that it holds `text`: `text` itself when
  // it is good (it becomes the last good text), else the last good text.
  const std::string& Filter(std::string_view text);
  const std::string& LastGood() const { return lastGood_; }
  void Reset() { lastGood_.clear(); }  // the dialog opens with none

 private:
  NumberBox box_;
  std::string lastGood_;
};

// Everything the dialog shows: the three box texts and the check boxes.
struct PreferencesValues {
  std::string currencyDecimals;  // box texts as shown
  std::string generalDecimals;
  std::string minutes;
  bool currencyZeroCut = false;
  bool generalZeroCut = true;
  bool commas = true;
  bool changeSelectedUnit = true;
  bool copyFullNumber = false;
  bool autoNewConversions = false;
  std::array<bool, 4> newUnitLevels{true, true, true, true};  // Import/Export Level1..4
  bool timeOffsetOn = false;                                  // "Difference from GMT"
};

// What the dialog shows when it opens: the decimal counts limited to 0..17
// and the minutes to -720..720, written with "%d"; a check box is ticked
// for any value but 0.
PreferencesValues ReadPreferences(const ProfileStore& settings);

struct SettingWrite {
  IntSetting setting;
  int value;
  friend bool operator==(const SettingWrite&, const SettingWrite&) = default;
};

// The settings OK writes, in the order it writes them: GeneralDec,
// GeneralZero, CurrencyDec, CurrencyZero, AutoNewConversions, Level1..4 of
// Import/Export, Commas, ChangeSelectedUnit, CopyFullNumber, TimeOffsetOn,
// OffsetToGMT. A check box is 1 when ticked, else 0; an empty box is 0.
std::vector<SettingWrite> PreferencesWrites(const PreferencesValues& values);

// OK when the settings file could not be written: the file, then what that
// means for the preferences and the data file.
inline constexpr const char* MSG_PREFERENCES_NOT_WRITTEN = "Can't write the settings file\r\n";
inline constexpr const char* MSG_PREFERENCES_NOT_WRITTEN_END =
    "\r\nThe preferences were not kept, and the conversion data file (the clock's "
    "difference from GMT) was not changed either.";

struct PreferencesCommit {
  bool settingsWritten = false;  // false: the settings file was not changed, nor the data file
  bool clockUpdated = false;     // false: no clock record, or the data file not written
};

// OK: the writes above in one replacement of the settings file (all of them
// or, when the file cannot be written, none), then the clock difference into
// the clock record of World Time and the data file. Each failure has been
// reported to the user by the store's write-failure handler, the data file
// or the "could no be found" message; the tables keep the new offset even
// when the data file could not be written.
PreferencesCommit CommitPreferences(const PreferencesValues& values, ProfileStore& settings,
                                    ConversionData& data, DataFile& file, MessageBoxes& messages);

}  // namespace tolvan
