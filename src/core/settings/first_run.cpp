// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings/first_run.h"

#include <string>
#include <vector>

#include "core/settings/profile_store.h"
#include "core/settings/setting_keys.h"

namespace tolvan {

// Treats a settings file without a Calculator value as new, and fills it from the first-run column
// of the integer table in one batch.
bool IsNewSettingsFile(const ProfileStore& store) {
  return store.ReadInt(SECTION_TOLVAN, KEY_CALCULATOR, -1) == -1;
}

bool WriteFirstRunSettings(ProfileStore& store) {
  std::vector<std::string> values;
  std::vector<ProfileWrite> writes;
  // Each write views a string in `values`; without this, growth would reallocate and leave those
  // views dangling.
  values.reserve(IntSettings().size());
  for (const IntSettingInfo& info : IntSettings()) {
    if (info.firstRun == NO_FIRST_RUN_VALUE) continue;
    values.push_back(IntSettingText(info.firstRun));
    writes.push_back({info.section, info.key, values.back()});
  }
  return store.WriteAll(writes);
}

}  // namespace tolvan
