// SPDX-License-Identifier: GPL-3.0-or-later
// The six display settings of the main window.
#include "core/window/display_settings.h"

#include "core/settings/setting_keys.h"

namespace tolvan {

// Takes a fresh snapshot of the settings on each call, so a changed setting shows only after
// another read; the decimal counts go through their own readers, the other four through
// ReadSetting.
DisplaySettings ReadDisplaySettings(const ProfileStore& settings) {
  DisplaySettings d;
  d.currencyDecimals = ReadCurrencyDecimals(settings);
  d.currencyZeroCut = ReadSetting(settings, IntSetting::CurrencyZero);
  d.generalDecimals = ReadGeneralDecimals(settings);
  d.generalZeroCut = ReadSetting(settings, IntSetting::GeneralZero);
  d.commas = ReadSetting(settings, IntSetting::Commas);
  d.changeSelectedUnit = ReadSetting(settings, IntSetting::ChangeSelectedUnit);
  return d;
}

}  // namespace tolvan
