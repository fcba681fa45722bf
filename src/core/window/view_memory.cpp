// SPDX-License-Identifier: GPL-3.0-or-later
// The selection each view remembers in its settings section.
#include "core/window/view_memory.h"

#include <string>

#include "core/engine/path_search.h"
#include "core/settings/profile_store.h"
#include "core/settings/setting_keys.h"
#include "core/window/list_entry.h"

namespace tolvan {

ViewMemory ReadViewMemory(const ProfileStore& settings, Category view, int currentLevel) {
  return ViewMemory{ReadViewFrom(settings, view), ReadViewTo(settings, view),
                    ReadViewUserLevel(settings, view, currentLevel)};
}

void WriteViewMemory(ProfileStore& settings, Category view, const ViewMemory& memory) {
  WriteViewSelectionLater(settings, view, memory.from, memory.to, memory.userLevel);
}

// The path search comes last because it needs one real category and two bare unit names, which the
// checks before it settle.
std::optional<ViewMemory> SelectionToSave(const ConversionData& data, Category view, int level,
                                          std::string_view leftEntry, std::string_view rightEntry) {
  if (leftEntry.empty() || rightEntry.empty()) return std::nullopt;
  Category working = view;
  // A single category's view is itself the category to search. In All Categories it comes from the
  // entries, so "Metre (Dis)" beside a "(Tim)" entry ends here with nullopt.
  if (view == ALL_CATEGORIES) {
    working = EntryCategory(view, leftEntry);
    // The test for a negative category is needed beside the comparison: two entries giving the
    // same negative value would otherwise pass as a match.
    if (working < 0 || working != EntryCategory(view, rightEntry)) return std::nullopt;
  }
  if (!PathExists(data, working, EntryUnitName(view, leftEntry), EntryUnitName(view, rightEntry))) {
    return std::nullopt;
  }
  return ViewMemory{std::string(leftEntry), std::string(rightEntry), level};
}

}  // namespace tolvan
