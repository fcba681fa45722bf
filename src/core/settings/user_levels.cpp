// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings/user_levels.h"

#include "core/settings/setting_keys.h"

namespace tolvan {

// Both functions read four per-level keys through ReadSetting and count a level only when its key
// reads exactly 1, one to pick a level, the other to build a mask.
int ChooseVisibleLevel(const ProfileStore& store, int requested, int fallback) {
  bool available[4];
  for (int level = 0; level < 4; ++level) {
    available[level] = ReadSetting(store, UserLevelsSetting(level)) == 1;
  }
  if (requested < 0 || requested > 3 || available[requested]) return requested;
  for (int level = 0; level < 4; ++level) {
    if (available[level]) return level;
  }
  return fallback;
}

LevelMask NewUnitMask(const ProfileStore& store) {
  LevelMask mask = 0;
  for (int level = 0; level < 4; ++level) {
    // Level index k sets bit k: Level1 and Level3 alone give 1 + 4 = 5.
    if (ReadSetting(store, ImportLevelSetting(level)) == 1) mask |= LevelMask(1 << level);
  }
  return mask;
}

}  // namespace tolvan
