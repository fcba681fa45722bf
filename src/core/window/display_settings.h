// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The six display settings the main window holds (section "Tolvan") and
// reads again after Preferences.
namespace tolvan {

class ProfileStore;

struct DisplaySettings {
  int currencyDecimals = 2;  // 0..17
  int currencyZeroCut = 0;
  int generalDecimals = 10;  // 0..17
  int generalZeroCut = 1;
  int commas = 1;
  int changeSelectedUnit = 1;
};
// Reads them with their defaults; the decimal counts are limited to 0..17.
DisplaySettings ReadDisplaySettings(const ProfileStore& settings);

}  // namespace tolvan
