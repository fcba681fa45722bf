// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading one record line of either text format into a record, with the
// checks of each field in the order they are made. The first failing check
// ends the reading; its number and reason text are returned.
#include <string_view>

#include "core/data/categories.h"
#include "core/data/conversion_data.h"

namespace tolvan {

struct LineFault {
  int check = 0;            // 0 when the line was read; else the number of the failed check
  std::string_view reason;  // the reason text of the failed check
  explicit operator bool() const { return check != 0; }
};

struct ParsedConversion {
  LineFault fault;
  // From-name, to-name, rate and offset as the line gives them: offset 0 in
  // Currency & Commodities, rate 1 in World Time. Names are not respelled.
  ConversionRecord record;
};
ParsedConversion ParseConversionLine(std::string_view line, Category category);

struct ParsedUnitLevels {
  LineFault fault;
  UnitRecord record;  // the name and the levels of the entries
};
ParsedUnitLevels ParseUserLevelLine(std::string_view line);

}  // namespace tolvan
