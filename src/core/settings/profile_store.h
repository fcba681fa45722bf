// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings file in profile form: [section] lines and key=value lines.
// Sections and keys match without regard to letter case. The file is read
// once into memory and read again only when it has changed on disk (its
// identity, size or change time differ, or it changed so recently that they
// cannot tell), so hand edits made while the program runs are still seen. A
// write replaces or adds lines and keeps every other line of the file: under
// the writer lock that other programs share (TOLVAN.INI.lock), it reads the
// file as it is now, applies its changes and replaces the file through a
// temporary file renamed over the old one; a change that leaves the text as
// it was writes nothing and takes no lock. Writes may wait in memory
// (WriteLater, Batch) to be written together, once.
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
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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

// A settings file larger than this is no settings file: it is not read and
// never rewritten.
inline constexpr std::uintmax_t SETTINGS_FILE_LIMIT = 1u << 20;

// Why the store leaves its file alone.
enum class SettingsRefusal {
  None,
  TooLarge,  // over SETTINGS_FILE_LIMIT: not read, never rewritten
  NotText,   // 16- or 32-bit characters (UTF-16): read as it is, never rewritten
};

// The message for a refused settings file (empty for None).
std::string SettingsRefusalText(SettingsRefusal refusal, const std::filesystem::path& file);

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
  // section or key cannot be stored. Writes waiting in memory go first, in
  // the same replacement.
  bool WriteAll(std::span<const ProfileWrite> writes);

  // Writes that wait in memory: reads see them at once; they reach the file
  // with the next write, or Flush. False (nothing kept) when a section or key
  // cannot be stored. Outside a Batch the pending handler is told.
  bool WriteLater(std::span<const ProfileWrite> writes);
  // Writes what waits, if anything; false when that write failed.
  bool Flush();
  bool HasPendingWrites() const { return !pending_.empty(); }
  // Called when WriteLater leaves writes waiting: the program writes them
  // when it has been idle for a moment. What still waits when the store
  // ends is not written: its owner flushes first.
  void SetPendingHandler(std::function<void()> handler) { onPending_ = std::move(handler); }

  // While a Batch lives every write of the store waits in memory; its end
  // writes them all with one replacement of the file.
  class Batch {
   public:
    explicit Batch(ProfileStore& store) : store_(store) { ++store_.batches_; }
    ~Batch() {
      if (--store_.batches_ == 0) store_.Flush();
    }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    ProfileStore& store_;
  };

  // Called after every write that failed because the file could not be read
  // or replaced, or is refused (not for a section or key that cannot be
  // stored), so that the program can tell the user its settings are not
  // being kept; Refusal() then tells whether the file itself was refused.
  void SetWriteFailureHandler(std::function<void()> handler) {
    onWriteFailure_ = std::move(handler);
  }
  // Why the file is left alone, as found by the last read or write.
  SettingsRefusal Refusal() const { return refusal_; }
  // Called before a write waits for another program's writer lock.
  void SetWaitNotice(std::function<void()> notice) { onWait_ = std::move(notice); }
  // Writes go through `ops` from now on (tests count or fail the steps).
  void UseWriteOps(FileWriteOps& ops) { ops_ = &ops; }

 private:
  struct OwnedWrite {
    std::string section, key, value;
  };
  // What identifies the file's contents on disk.
  struct Stamp {
    bool exists = false;
    std::uint64_t device = 0, inode = 0, size = 0;
    std::int64_t changed = 0, modified = 0;  // nanoseconds
    bool operator==(const Stamp&) const = default;
  };
  enum class Load { Ok, Missing, Unreadable, TooLarge };

  // The text as the reads see it: the file (read again when it changed)
  // with the waiting writes applied.
  const std::string& Text() const;
  // Reads the file now; sets `text` and the refusal.
  Load ReadFile(std::string& text, Stamp& stamp) const;
  // The one write of the file: under the writer lock, the file as it is
  // now with the waiting writes and `writes` applied.
  bool Commit(std::span<const ProfileWrite> writes);
  void Keep(std::span<const ProfileWrite> writes);

  std::filesystem::path file_;
  FileWriteOps* ops_;
  std::function<void()> onWriteFailure_;
  std::function<void()> onPending_;
  std::function<void()> onWait_;
  std::vector<OwnedWrite> pending_;
  int batches_ = 0;
  mutable std::string text_;
  mutable bool loaded_ = false;
  mutable Stamp stamp_;
  mutable bool stampTrusted_ = false;
  mutable SettingsRefusal refusal_ = SettingsRefusal::None;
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
