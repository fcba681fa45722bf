#pragma once
// Which user level may be chosen, from section UserLevels.
namespace tolvan {

class ProfileStore;

// The requested level index when it is outside 0..3 or available, else the
// first available level (Level 1 first), else `fallback`. A level is
// available only when its UserLevels key reads exactly 1 (missing reads 1).
// The keys are read from the file at every call.
int ChooseVisibleLevel(const ProfileStore& store, int requested, int fallback);

}  // namespace tolvan
