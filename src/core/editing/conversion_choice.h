// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lists of the editing dialogs: the conversions of a category with the
// entry the remembered pair preselects, the units a new conversion can
// convert to, and the deletion's confirmation line.
#include <string>
#include <string_view>
#include <vector>

#include "core/data/conversion_data.h"

namespace tolvan {

class ProfileStore;

// One entry per conversion of the category, in table order: "from - to".
// An entry's index is the record's position.
std::vector<std::string> ConversionEntries(const ConversionData& data, Category category);

// The remembered pair of a category's settings section ("From", "To"; at
// most 29 characters each, empty when missing).
struct RememberedPair {
  std::string from;
  std::string to;
};
RememberedPair ReadRememberedPair(const ProfileStore& settings, Category category);

// The entry to select: the first that begins with "F - T", else with
// "T - F" (ignoring case); else the first that holds F (lastListChanged 1,
// the left list was used last) or T (0) exactly, case and all, where an
// empty name is held by every entry; else the first entry. -1 for no
// entries.
int PreselectConversion(const std::vector<std::string>& entries, const RememberedPair& pair,
                        int lastListChanged);

// The names the category's conversions use, each once (from before to, in
// table order), sorted without regard to case with equal texts in that
// order: the list of the existing-unit box.
std::vector<std::string> ExistingUnitNames(const ConversionData& data, Category category);
// The entry the existing-unit box selects for the name the wizard holds:
// the first that begins with it ignoring case, else the first entry (-1
// for no entries).
int PreselectExistingUnit(const std::vector<std::string>& names, std::string_view to);

// The deletion page's line, e.g. "1 Mile = 1760 x Yard + 0"; in World Time
// "GMT = Tokyo + -540 Minutes", in Currency & Commodities without offset.
std::string DeleteConfirmationText(const ConversionRecord& record, Category category);

}  // namespace tolvan
