// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which user level may be chosen (section UserLevels), and which levels a
// new unit gets (section Import/Export).
#include "core/data/conversion_data.h"

namespace tolvan {

class ProfileStore;

// The requested level index when it is outside 0..3 or available, else the
// first available level (Level 1 first), else `fallback`. A level is
// available only when its UserLevels key reads exactly 1 (missing reads 1).
// The keys are read from the file at every call.
int ChooseVisibleLevel(const ProfileStore& store, int requested, int fallback);

// The LevelMask of a unit created now: bits of Level1..Level4 of section
// "Import/Export" whose value is exactly 1 (default 1 each).
LevelMask NewUnitMask(const ProfileStore& store);

}  // namespace tolvan
