// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The eight temperature scales of the default data at four fixed points:
// absolute zero, -40 °C, the freezing and the boiling point of water, each
// as the exact text the window shows.
namespace tolvan::test {

struct TemperatureScale {
  const char* name;
  const char* at[4];  // absolute zero, -40 °C, freezing, boiling
};

inline constexpr TemperatureScale TEMPERATURE_SCALES[] = {
    {"Celsius", {"-273.15", "-40", "0", "100"}},
    {"Kelvin", {"0", "233.15", "273.15", "373.15"}},
    {"Fahrenheit", {"-459.67", "-40", "32", "212"}},
    {"Rankine", {"0", "419.67", "491.67", "671.67"}},
    {"Reaumur", {"-218.52", "-32", "0", "80"}},
    {"Romer", {"-135.90375", "-13.5", "7.5", "60"}},
    {"Delisle", {"559.725", "210", "150", "0"}},
    {"Degree Newton", {"-90.1395", "-13.2", "0", "33"}},
};

}  // namespace tolvan::test
