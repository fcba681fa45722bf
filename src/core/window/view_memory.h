// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The selection each view remembers in its settings section ("From", "To",
// "UserLevel").
#include <optional>
#include <string>
#include <string_view>

#include "core/data/categories.h"
#include "core/data/conversion_data.h"

namespace tolvan {

class ProfileStore;

struct ViewMemory {
  std::string from;   // full left entry (with its tag in All Categories)
  std::string to;     // full right entry
  int userLevel = 0;  // the level index 0..3
};
// Reads the view's section: texts cut to 29 characters; a stored level
// outside 1..4 gives 0 (Level 1); a missing level gives `currentLevel`.
ViewMemory ReadViewMemory(const ProfileStore& settings, Category view, int currentLevel);
// The selection is kept in memory and reaches the file with the store's next
// write (the program writes it once it has been idle for a moment): a click
// never waits for the disk.
void WriteViewMemory(ProfileStore& settings, Category view, const ViewMemory& memory);

// What saving the selection writes for `view`: the two full entries and the
// level, or nullopt when nothing is to be saved (a list without selection,
// entries of different categories in All Categories, or no chain).
std::optional<ViewMemory> SelectionToSave(const ConversionData& data, Category view, int level,
                                          std::string_view leftEntry, std::string_view rightEntry);

}  // namespace tolvan
