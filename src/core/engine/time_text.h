// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Times of day for World Time (minutes since midnight) and the clock offset.
#include <functional>
#include <string>
#include <string_view>

#include "core/data/conversion_data.h"
#include "core/data/data_file.h"
#include "core/data/extended.h"
#include "core/platform/clock.h"
#include "core/platform/message_box.h"

namespace tolvan {

inline constexpr const char* CURRENT_TIME_UNIT = "<Current Time>";
inline constexpr const char* GMT_UNIT = "GMT";
inline constexpr const char* CLOCK_RECORD_MISSING =
    "The '<Current Time>' to 'GMT' conversion could no be found and could not be updated";

// "h:mm" or "h.mm" typed text to minutes: hours * 60 + minutes, each part
// read like atoi; a one-digit minute part counts as tens (1:5 is 1:50).
int ParseTimeText(std::string_view text);

// Minutes to shown text "h:mm", with " +" for the next day and " -" for the
// previous one (one day folded at most).
std::string FormatTimeText(Extended minutes);

// The clock's local time as "hh:mm".
std::string CurrentTimeText(const Clock& clock);

// Stores the clock's difference from GMT in the first World Time record
// linking "<Current Time>" and "GMT", then calls `save`. `offsetText` holds
// the minutes the clock is ahead of GMT (local time − GMT; 0 when the offset
// is not in use). A record from "<Current Time>" to "GMT" takes them as its
// offset (GMT = local − minutes); one from "GMT" to "<Current Time>" takes
// their negative (local = GMT + minutes), so both directions show the same
// time. When there is no such record, tells the user and changes nothing.
// Returns false when the record is missing or `save` fails.
bool UpdateClockOffset(ConversionData& data, MessageBoxes& messages, bool offsetInUse,
                       std::string_view offsetText, const std::function<bool()>& save);

// The same, saving through the data file.
inline bool UpdateClockOffset(ConversionData& data, DataFile& file, MessageBoxes& messages,
                              bool offsetInUse, std::string_view offsetText) {
  return UpdateClockOffset(data, messages, offsetInUse, offsetText,
                           [&] { return file.SaveConversionData(data); });
}

}  // namespace tolvan
