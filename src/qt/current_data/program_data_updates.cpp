// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/current_data/program_data_updates.h"

#include <utility>

#include "core/current_data/rate_apply.h"
#include "core/current_data/rate_update.h"
#include "core/current_data/shipped_tables.h"
#include "core/current_data/world_time_update.h"
#include "core/data/data_file.h"
#include "core/data/table_ops.h"
#include "core/engine/time_text.h"
#include "core/platform/help_topics.h"
#include "core/platform/message_box.h"
#include "core/settings/profile_store.h"
#include "qt/current_data/rate_file.h"
#include "qt/current_data/rate_file_chooser.h"
#include "qt/window/window_state.h"

namespace tolvan {
namespace {

// A path given by the caller is used as it stands; only an empty one starts the search by file
// name.
std::filesystem::path Table(const std::filesystem::path& given, const char* name) {
  return given.empty() ? FindInstalledFile(name) : given;
}

void Inform(MessageBoxes& messages, const std::string& text) {
  messages.Show(MessageRequest{text, PROGRAM_NAME, MsgIcon::Information, MsgButtons::Ok});
}

}  // namespace

ProgramDataUpdates::ProgramDataUpdates(ProfileStore& settings, ConversionData& data, DataFile& file,
                                       MessageBoxes& messages, const TimeZones& timeZones,
                                       RateFileChooser& chooser, int countryCode,
                                       ShippedTablePaths tables)
    : settings_(settings),
      data_(data),
      file_(file),
      messages_(messages),
      timeZones_(timeZones),
      chooser_(chooser),
      countryCode_(countryCode),
      tables_(std::move(tables)) {}

ProgramDataUpdates::~ProgramDataUpdates() = default;

// Until this has run, rates_ is null and the three forwarding methods below do nothing. A second
// call replaces the object, so a pointer taken earlier from Rates() must not be kept.
void ProgramDataUpdates::SetRateFetching(RateFetching fetching) {
  rates_ =
      std::make_unique<RateUpdates>(settings_, data_, file_, messages_, timeZones_, fetching,
                                    countryCode_, Table(tables_.currencies, CURRENCY_TABLE_FILE));
}

void ProgramDataUpdates::UpdateExchangeRates(DialogOwner owner, UpdatesWindow& window) {
  if (rates_) rates_->Command(owner, window);
}

void ProgramDataUpdates::WindowReady(DialogOwner, UpdatesWindow& window) {
  if (rates_) rates_->WindowReady(window);
}

void ProgramDataUpdates::WindowClosing() {
  if (rates_) rates_->WindowClosing();
}

// Changes data_ in memory only; saving is left to the caller. On false, changed and report are not
// written, so callers must initialise both.
bool ProgramDataUpdates::Update(bool& changed, std::string& report) {
  const auto zones = LoadZoneTable(Table(tables_.zones, ZONE_TABLE_FILE));
  if (!zones.table) {
    messages_.Error(
        "World Time cannot be brought up to date: the table of its time zones "
        "cannot be used.\r\n" +
        zones.error);
    return false;
  }
  // The tolvan:: prefix is needed: inside the class the plain name finds the member
  // UpdateWorldTime, which hides the free function.
  const WorldTimeReport r =
      tolvan::UpdateWorldTime(data_, *zones.table, timeZones_, timeZones_.Now());
  KeepClockOffsetInSettings(settings_, r);
  changed = r.Changed();
  report = WorldTimeReportText(r, false);
  return true;
}

// False means either that the zone table could not be used or that nothing had to change. In the
// second case the report is still shown.
bool ProgramDataUpdates::UpdateWorldTime(DialogOwner owner) {
  owner.state.helpContext = topic::UPDATE_WORLD_TIME;
  bool changed = false;
  std::string report;
  if (!Update(changed, report)) return false;
  if (changed) file_.SaveConversionData(data_);
  Inform(messages_, report);
  return changed;
}

// The report is dropped and the changes are not saved here, but an unusable zone table still
// brings up the error box from Update.
void ProgramDataUpdates::UpdateWorldTimeAtStart(DialogOwner) {
  bool changed = false;
  std::string report;
  Update(changed, report);
}

void ProgramDataUpdates::AtFirstStart(DialogOwner, bool newSettings) {
  // Reading the flag also clears it, so a later call in the same run cannot take the branch for a
  // new data file again.
  const bool madeNow = std::exchange(dataFileMadeNow_, false);
  if (madeNow) {
    // The shipped places keep standard time: the same update as Update
    // World Time, the clock included, told only of a failure.
    bool changed = false;
    std::string report;
    if (Update(changed, report) && changed) file_.SaveConversionData(data_);
    return;
  }
  if (!newSettings) return;
  // The user's own data file: the clock alone.
  WorldTimeReport clock;
  // Without the conversion between current time and GMT in the user's data there is no clock
  // offset to set, so settings and data stay as they are.
  clock.clockFound = FindConversion(data_, WORLD_TIME, CURRENT_TIME_UNIT, GMT_UNIT).has_value();
  if (!clock.clockFound) return;
  // The offset is for the present moment, in minutes: a system five hours behind UTC gives -300,
  // passed on below as the text "-300".
  clock.clockOffset = timeZones_.SystemOffset(timeZones_.Now());
  KeepClockOffsetInSettings(settings_, clock);
  UpdateClockOffset(data_, file_, messages_, true, std::to_string(clock.clockOffset));
}

bool ProgramDataUpdates::ImportExchangeRates(DialogOwner owner) {
  owner.state.helpContext = topic::EXCHANGE_RATES;
  // The codes are loaded before the chooser opens, so the user is not asked for a file that could
  // not be imported anyway.
  const auto codes = LoadCurrencyTable(Table(tables_.currencies, CURRENCY_TABLE_FILE));
  if (!codes.table) {
    messages_.Error(
        "Exchange rates cannot be imported: the table of currency codes cannot be "
        "used.\r\n" +
        codes.error);
    return false;
  }
  const std::optional<std::filesystem::path> chosen = chooser_.Choose(owner.window);
  // Cancelling the chooser ends the import without a message.
  if (!chosen) return false;
  const RateRead read = ReadRateFile(*chosen);
  if (!read.rates) {
    messages_.Error(RateFailureText(*chosen, read.error));
    return false;
  }
  // Saved once, and the rates' own date kept as RatesDate.
  const RatesApplied applied =
      ApplyRatesAndSave(data_, file_, settings_, *read.rates, *codes.table, countryCode_);
  // Importing from a file works without rate fetching, so rates_ may be null here.
  if (rates_) rates_->ShowDate();
  Inform(messages_, RateReportText(applied.report));
  // True only when at least one rate was set; a file that set none still gets its report above but
  // returns false.
  return applied.report.set > 0;
}

}  // namespace tolvan
