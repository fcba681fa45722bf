/*
 * Detects a settings file without its marker key and fills in the starting values as one batch, so
 * a failed write leaves no partial set.
 */
#include "settings/store/first_run.h"

#include <string>
#include <vector>

#include "settings/store/profile_store.h"
#include "settings/store/setting_keys.h"

namespace tolvan {

bool IsNewSettingsFile(const ProfileStore& store) {
  return store.ReadInt(SECTION_TOLVAN, KEY_CALCULATOR, -1) == -1;
}

bool WriteFirstRunSettings(ProfileStore& store) {
  std::vector<std::string> values;
  std::vector<ProfileWrite> writes;
  // The writes hold views into these strings; reserving keeps them from moving as more are added.
  values.reserve(IntSettings().size());
  for (const IntSettingInfo& info : IntSettings()) {
    if (info.firstRun == NO_FIRST_RUN_VALUE) continue;
    values.push_back(IntSettingText(info.firstRun));
    writes.push_back({info.section, info.key, values.back()});
  }
  return store.WriteAll(writes);
}

}  // namespace tolvan
