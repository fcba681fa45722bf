// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Edit > Update World Time, File > Import Exchange Rates and World Time at
// start, on the program's tables, settings and data file: the rules of
// current_data with the tables shipped beside the program, the system's
// time zones, the open dialog and the message boxes.
#include <filesystem>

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

  bool UpdateWorldTime(DialogOwner owner) override;
  bool ImportExchangeRates(DialogOwner owner) override;
  void UpdateWorldTimeAtStart(DialogOwner owner) override;
  void AtFirstStart(DialogOwner owner, bool newSettings) override;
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
};

}  // namespace tolvan
