// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Loading the default conversion data from its text sources and reading the
// table of units it is checked against (units_map.tsv).
#include <string>
#include <vector>

#include "core/data/conversion_data.h"
#include "tests/support/fakes.h"

namespace tolvan::dataset {

// One unit of the data: reference value = value × a − b.
struct MapRow {
  Category category = 0;
  std::string reference;  // the reference unit of the unit's kind
  std::string unit;
  int lowestLevel = 1;  // the unit is in this level and every higher one
  Extended a = 1;
  Extended b = 0;
  std::string unitsExpr;  // GNU units expression, "" when units has none
  std::string refExpr;    // the same for the reference unit
};

std::vector<MapRow> ReadUnitsMap();

// Imports every conversion file of the data folder and the user levels into
// fresh tables, answering every new-conversion question with Yes To All.
// Every message box shown lands in `messages`.
ConversionData LoadDefaultData(int countryCode, FakeMessageBoxes& messages);

// The name as the tables hold it for the country.
std::string Respelled(const std::string& name, int countryCode);

// |got - want| / |want|; |got| when want is 0.
long double RelativeError(Extended got, Extended want);

}  // namespace tolvan::dataset
