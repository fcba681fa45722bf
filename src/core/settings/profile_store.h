// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings file in profile form: [section] lines and key=value lines.
// Sections and keys match without regard to letter case; every read goes to
// the file, so hand edits made while the program runs are seen; a write
// replaces or adds one line and keeps every other line of the file, and goes
// through a temporary file renamed over the old one.
//
// Reading rules (those of the Windows profile service):
// - A section line is "[name]" (spaces around it and inside the brackets are
//   ignored); a key line is "key=value" inside a section; spaces and tabs
//   around the key and the value are dropped. Lines starting with ";" and all
//   other lines are never matched, but are kept as they are by every write.
// - Only the first section of a name counts, and in it the first line of a key.
// - Lines end with LF or CR LF; a UTF-8 byte order mark at the start is skipped.
// - Quotes around a value are kept (unlike some Windows versions), so any text
//   written is read back the same, apart from spaces at its ends.
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "core/settings/env_lookup.h"

namespace tolvan {

class FileWriteOps;

// One key=value write of a batch (see ProfileStore::WriteAll).
struct ProfileWrite {
  std::string_view section;
  std::string_view key;
  std::string_view value;
};

// WriteIntSetting's text: the value truncated to 16 bits, in signed decimal.
std::string IntSettingText(int value);

class ProfileStore {
 public:
  explicit ProfileStore(std::filesystem::path file);
  // Writes go through `ops` (tests use it to make a write step fail).
  ProfileStore(std::filesystem::path file, FileWriteOps& ops);

  const std::filesystem::path& Path() const { return file_; }

  // Integer reading with the Windows profile rules: a missing key (or file)
  // gives `def`; otherwise leading digits with an optional "-" are read.
  // Leading spaces and a "+" are allowed; a value with no leading digits
  // (empty, "abc") reads as 0; "12abc" reads as 12. A number beyond the int
  // range reads as the nearest int.
  int ReadInt(std::string_view section, std::string_view key, int def) const;
  // Text reading: a missing key gives `def`; the result is cut to
  // capacity - 1 characters (bytes); a capacity below 1 gives "".
  std::string ReadText(std::string_view section, std::string_view key, std::string_view def,
                       int capacity) const;
  // True when the key is present in the section.
  bool HasKey(std::string_view section, std::string_view key) const;
  // Writes key=value in the section (created at the end when missing).
  // False when the file could not be written; the old file is then intact.
  // The value is cut at its first line break or NUL (a value cannot span
  // lines); a section or key that cannot be stored (empty key, a line break,
  // "=" in the key, "]" in the section) is refused with false.
  bool WriteText(std::string_view section, std::string_view key, std::string_view value);
  // WriteIntSetting: the value as a 16-bit signed decimal text (the value is
  // truncated to 16 bits first, as the stored form has always been).
  bool WriteInt(std::string_view section, std::string_view key, int value);
  // Several writes, applied in order, with one replacement of the file: all
  // or none of them reach the disk. Refused (false, nothing written) when any
  // section or key cannot be stored.
  bool WriteAll(std::span<const ProfileWrite> writes);

  // Called after every write that failed because the file could not be read
  // or replaced (not for a section or key that cannot be stored), so that
  // the program can tell the user its settings are not being kept.
  void SetWriteFailureHandler(std::function<void()> handler) {
    onWriteFailure_ = std::move(handler);
  }

 private:
  bool WriteFile(std::span<const ProfileWrite> writes);

  std::filesystem::path file_;
  FileWriteOps* ops_;
  std::function<void()> onWriteFailure_;
};

// $XDG_CONFIG_HOME/tolvan/TOLVAN.INI when XDG_CONFIG_HOME is set to an
// absolute path, else .config/tolvan/TOLVAN.INI in the home folder
// (HomeFolder: $HOME, else the password database's); only when neither
// gives one, under the current folder.
std::filesystem::path DefaultSettingsPath();
std::filesystem::path DefaultSettingsPath(const EnvLookup& env);

// The profile rules over text already in memory (for tests, benchmarks and
// the fuzz target); ProfileStore reads the file and uses these.
namespace profile_text {
// The value of the key, trimmed, pointing into `text`; false when missing.
bool FindValue(std::string_view text, std::string_view section, std::string_view key,
               std::string_view& value);
// `text` with key=value written by the rules of WriteText. The section and key
// must be storable (see WriteText).
std::string WithValue(std::string_view text, std::string_view section, std::string_view key,
                      std::string_view value);
// GetPrivateProfileInt's number reading of a found value.
int ParseInt(std::string_view value);
}  // namespace profile_text

}  // namespace tolvan
