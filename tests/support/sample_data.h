// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small data set for the window tests and the screenshots.
#include <string>

#include "core/data/conversion_data.h"

namespace tolvan {

inline void AddSampleUnit(ConversionData& d, Category c, const char* name, LevelMask levels) {
  UnitRecord u;
  SetName(u.name, name);
  u.levels = levels;
  d[c].units.push_back(u);
}

inline ConversionData SampleConversionData() {
  ConversionData d;
  auto add = [&](Category c, const char* from, const char* to, Extended rate, Extended offset) {
    d[c].conversions.push_back(MakeConversion(from, to, rate, offset));
  };
  add(0, "Pound Sterling", "Shilling", 20, 0);
  add(0, "Shilling", "Penny (old)", 12, 0);
  add(0, "Euro", "Deutsche Mark", 1.95583L, 0);
  add(0, "Euro", "French Franc", 6.55957L, 0);
  add(1, "Kilometre", "Metre", 1000, 0);
  add(1, "Metre", "Centimetre", 100, 0);
  add(1, "Inch", "Centimetre", 2.54L, 0);
  add(1, "Foot", "Inch", 12, 0);
  add(1, "Mile", "Foot", 5280, 0);
  add(1, "Light Year", "Parsec", 0.306601L, 0);  // not linked to the metre
  add(2, "Hour", "Minute", 60, 0);
  add(2, "Minute", "Second", 60, 0);
  add(2, "Day", "Hour", 24, 0);
  add(WORLD_TIME, "<Current Time>", "GMT", 1, 0);
  add(WORLD_TIME, "GMT", "Tokyo", 1, -540);
  add(WORLD_TIME, "GMT", "New York", 1, 300);
  add(WORLD_TIME, "Paris", "Berlin", 1, 0);  // a pair without a chain to GMT
  add(4, "Celsius", "Fahrenheit", 1.8L, -32);
  add(4, "Kelvin", "Celsius", 1, 273.15L);
  add(5, "Kilogram", "Gram", 1000, 0);
  add(5, "Pound", "Kilogram", 0.45359237L, 0);
  add(6, "Litre", "Millilitre", 1000, 0);
  add(6, "Hectare", "Square Metre", 10000, 0);
  add(7, "Kilometres per Hour", "Metres per Second", 1 / 3.6L, 0);
  add(7, "Knot", "Kilometres per Hour", 1.852L, 0);
  add(8, "Dozen", "Unit", 12, 0);
  add(8, "Gross", "Dozen", 12, 0);
  AddSampleUnit(d, 1, "Mile", 2);        // Level 2 only
  AddSampleUnit(d, 1, "Light Year", 8);  // Level 4 only
  return d;
}

// Every category full: 799 records, each linking a new unit to a hub, so the
// lists hold 800 names per category and any pair is two links apart.
inline ConversionData FullConversionData() {
  ConversionData d;
  for (Category c = 0; c < CATEGORY_COUNT; ++c) {
    for (int i = 0; i < MAX_CONVERSIONS; ++i) {
      d[c].conversions.push_back(
          MakeConversion("Unit number " + std::to_string(i), "Hub", 1.5L + i, 0));
    }
  }
  return d;
}

}  // namespace tolvan
