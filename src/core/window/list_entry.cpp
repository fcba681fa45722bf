// SPDX-License-Identifier: GPL-3.0-or-later
// The split of a unit list entry into unit name and category.
#include "core/window/list_entry.h"

#include "core/engine/time_text.h"

namespace tolvan {

// Interprets list entries by view: only in All Categories is the trailing tag split off, and an
// entry without a recognised tag keeps its full text as name but has category -1.
Category EntryCategory(Category view, std::string_view entry) {
  if (view != ALL_CATEGORIES) return view;
  auto tagged = SplitTaggedUnit(entry);
  return tagged ? tagged->category : -1;
}

std::string_view EntryUnitName(Category view, std::string_view entry) {
  if (view != ALL_CATEGORIES) return entry;
  auto tagged = SplitTaggedUnit(entry);
  return tagged ? tagged->name : entry;
}

bool IsCurrentTimeEntry(std::string_view entry) { return entry.starts_with(CURRENT_TIME_UNIT); }

bool IsClockOnlyEntry(Category view, std::string_view entry) {
  if (view == WORLD_TIME) return entry == CURRENT_TIME_UNIT;
  if (view != ALL_CATEGORIES || !IsCurrentTimeEntry(entry)) return false;
  // The prefix alone is not enough, as a unit of another category could begin the same way; the
  // tag settles it.
  auto tagged = SplitTaggedUnit(entry);
  return tagged && tagged->category == WORLD_TIME;
}

}  // namespace tolvan
