// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a unit list entry says: in the All Categories view an entry is
// "<name> <tag>" ("Metre (Dis)"), in every other view just the unit's name.
#include <string_view>

#include "core/data/categories.h"

namespace tolvan {

// The category an entry belongs to: in the All Categories view the category
// whose tag ends the entry (-1 when none does), otherwise `view` itself.
Category EntryCategory(Category view, std::string_view entry);
// The unit name of an entry: in the All Categories view without its
// " (Tag)" suffix, otherwise the entry itself.
std::string_view EntryUnitName(Category view, std::string_view entry);
// True when the entry is the clock unit: it begins with "<Current Time>".
bool IsCurrentTimeEntry(std::string_view entry);
// True for the entries that only the left list holds: World Time's
// "<Current Time>" (in the All Categories view any World Time entry that
// begins with it). The clock can be converted from, never to.
bool IsClockOnlyEntry(Category view, std::string_view entry);

}  // namespace tolvan
