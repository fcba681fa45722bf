// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Spelling of unit names by country: "meter"/"liter" for country 1 (United
// States), "metre"/"litre" for every other country.
#include "core/data/conversion_data.h"

namespace tolvan {

ConversionRecord NormaliseConversionSpelling(const ConversionRecord& record, int countryCode);
UnitRecord NormaliseUnitSpelling(const UnitRecord& record, int countryCode);
// Rewrites every name of categories 0..8 in place; true when any changed
// (the caller then saves the data file).
bool NormaliseSpelling(ConversionData& data, int countryCode);

}  // namespace tolvan
