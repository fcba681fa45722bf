// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz bytes as a settings file: every reader must cope, and a write must
// change only the key written. The first two bytes choose the section and key
// written; the third the value and whether the real file is used; the rest
// is the file.
#include <strings.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/files/safe_file.h"
#include "core/settings/first_run.h"
#include "core/settings/profile_store.h"
#include "core/settings/setting_keys.h"
#include "core/settings/user_levels.h"

namespace {

using namespace tolvan;

const char* const SECTIONS[] = {"Tolvan",   "Import/Export", "UserLevels", "MostRecentlyUsed",
                                "Distance", "Area & Volume", "tolvan",     "New Section"};
const char* const KEYS[] = {"Calculator", "Category",  "Level1",     "From",
                            "From1",      "UserLevel", "calculator", "NewKey"};
const char* const VALUES[] = {"0", "-1", "Metre", "  spaced  ", "a\nb", "", "[Tolvan]", "x=y"};

void Check(bool ok, const char* what) {
  if (!ok) {
    fprintf(stderr, "check failed: %s\n", what);
    abort();
  }
}

std::string_view Trimmed(std::string_view s) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// The file lives in a folder of its own, removed when the fuzzer exits.
class FuzzFolder {
 public:
  FuzzFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tolvan-fuzz-XXXXXX").string();
    folder_ = ::mkdtemp(pattern.data());
  }
  ~FuzzFolder() {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  std::filesystem::path File() const { return folder_ / "TOLVAN.INI"; }

 private:
  std::filesystem::path folder_;
};

std::filesystem::path FuzzFile() {
  static const FuzzFolder folder;
  return folder.File();
}

// Real writes without waiting for the disk.
class NoSyncOps : public FileWriteOps {
 public:
  bool Sync(int) override { return true; }
  void SyncFolder(const std::filesystem::path&) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  const char* section = SECTIONS[data[0] % 8];
  const char* key = KEYS[data[1] % 8];
  const char* value = VALUES[data[2] % 8];
  const std::string text(reinterpret_cast<const char*>(data + 3), size - 3);

  // In memory: the written key reads back; every other probed key is unchanged.
  const std::string after = profile_text::WithValue(text, section, key, value);
  std::string_view got;
  Check(profile_text::FindValue(after, section, key, got), "written key found");
  std::string_view expected = value;
  expected = Trimmed(expected.substr(0, expected.find_first_of(std::string_view("\r\n\0", 3))));
  Check(got == expected, "written value reads back");
  for (const char* s : SECTIONS) {
    for (const char* k : KEYS) {
      if (strcasecmp(s, section) == 0 && strcasecmp(k, key) == 0) continue;
      std::string_view before, now;
      const bool had = profile_text::FindValue(text, s, k, before);
      const bool has = profile_text::FindValue(after, s, k, now);
      Check(had == has && (!had || before == now), "other keys unchanged");
    }
  }

  // Through a real file (for one input in eight, as it is slow): every
  // reader, then a few writes.
  if ((data[2] & 0x38) != 0) return 0;
  const std::filesystem::path file = FuzzFile();
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
  }
  static NoSyncOps ops;
  ProfileStore store(file, ops);
  for (const IntSettingInfo& info : IntSettings()) (void)ReadSetting(store, info.id);
  (void)ReadStartCategory(store);
  (void)ReadStartUserLevel(store);
  (void)ReadCurrencyDecimals(store);
  (void)ReadOffsetToGMT(store);
  (void)ChooseVisibleLevel(store, data[0] % 6 - 1, data[1] % 4);
  for (Category view = 0; view <= ALL_CATEGORIES; ++view) {
    Check(ReadViewFrom(store, view).size() <= 29, "view text capacity");
    const int level = ReadViewUserLevel(store, view, 2);
    Check(level >= 0 && level <= 3, "view level range");
  }
  for (const StoredRecentEntry& e : ReadRecentEntries(store)) {
    Check(e.from.size() <= 34 && e.view >= 0 && e.view <= 9 && e.level >= 0 && e.level <= 3,
          "recent entry ranges");
  }
  if (!store.WriteText(section, key, value)) {
    // Only a file of 16-bit characters (or one too large) is refused.
    Check(store.Refusal() != SettingsRefusal::None, "write succeeds");
    return 0;
  }
  Check(store.ReadText(section, key, "?", 1000) == expected, "file value reads back");
  if (IsNewSettingsFile(store)) Check(WriteFirstRunSettings(store), "first run");
  Check(!IsNewSettingsFile(store), "no longer new");
  return 0;
}
