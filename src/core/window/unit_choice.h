// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A conversion to show in the main window, as Find Unit chooses it: the
// window applies it in the order the user would choose it by hand (the
// category, then the user level, then each unit in its list, then the value
// typed on the left).
#include <optional>
#include <string>

#include "core/data/categories.h"

namespace tolvan {

struct UnitChoice {
  Category category = 0;  // 0..8
  int level = 0;          // 0..3
  std::string from;       // the left list's unit; empty: as the category change leaves it
  std::string to;         // the right list's unit; empty: likewise
  std::optional<std::string> leftValue;  // typed on the left once the units stand
  friend bool operator==(const UnitChoice&, const UnitChoice&) = default;
};

}  // namespace tolvan
