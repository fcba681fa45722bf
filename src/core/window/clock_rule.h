// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// When a tick of the World Time clock writes the current time.
#include <string_view>

#include "core/data/categories.h"
#include "core/window/list_entry.h"

namespace tolvan {

// True when a clock tick writes the current time into the left side: the
// view is World Time or All Categories and the left entry is the clock unit.
inline bool ClockTickApplies(Category view, std::string_view leftEntry) {
  return (view == WORLD_TIME || view == ALL_CATEGORIES) && IsCurrentTimeEntry(leftEntry);
}

}  // namespace tolvan
