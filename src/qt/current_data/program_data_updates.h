// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Edit > Update World Time, File > Import Exchange Rates, File > Update
// Exchange Rates and World Time at start, on the program's tables, settings
// and data file: the rules of current_data with the tables shipped beside
// the program, the system's time zones, the open dialog, the network and
// the message boxes.
#include <filesystem>
#include <memory>

#include "qt/current_data/rate_updates.h"
#include "qt/window/main_features.h"

namespace tolvan {

class DataFile;
class MessageBoxes;
class ProfileStore;
class RateFileChooser;
class TimeZones;
struct ConversionData;

// Where the shipped tables are; empty: found beside the program or in
// ../share/tolvan.
struct ShippedTablePaths {
  std::filesystem::path zones;
  std::filesystem::path currencies;
};

class ProgramDataUpdates : public DataUpdates {
 public:
  ProgramDataUpdates(ProfileStore& settings, ConversionData& data, DataFile& file,
                     MessageBoxes& messages, const TimeZones& timeZones, RateFileChooser& chooser,
                     int countryCode, ShippedTablePaths tables = {});
  ~ProgramDataUpdates() override;

  bool UpdateWorldTime(DialogOwner owner) override;
  bool ImportExchangeRates(DialogOwner owner) override;
  void UpdateWorldTimeAtStart(DialogOwner owner) override;
  void AtFirstStart(DialogOwner owner, bool newSettings) override;
  void UpdateExchangeRates(DialogOwner owner, UpdatesWindow& window) override;
  void WindowReady(DialogOwner owner, UpdatesWindow& window) override;
  void WindowClosing() override;
  // The network, the timer and the cursor of Update Exchange Rates and the
  // automatic update; without them both do nothing.
  void SetRateFetching(RateFetching fetching);
  RateUpdates* Rates() { return rates_.get(); }
  // The data file was made from the shipped default in this start.
  void SetDataFileMadeNow(bool made) { dataFileMadeNow_ = made; }

 private:
  // The World Time update without its report; false when the zone table
  // could not be used (the user has been told).
  bool Update(bool& changed, std::string& report);

  ProfileStore& settings_;
  ConversionData& data_;
  DataFile& file_;
  MessageBoxes& messages_;
  const TimeZones& timeZones_;
  RateFileChooser& chooser_;
  int countryCode_;
  ShippedTablePaths tables_;
  bool dataFileMadeNow_ = false;
  std::unique_ptr<RateUpdates> rates_;
};

}  // namespace tolvan
