// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which version of the data file the tables in memory belong to, so that a
// program that keeps them open (the window) never saves over what another
// program (tolvan-tool, a second copy) wrote meanwhile. A version is the
// file's identity on disk (device, inode, size, change times) and a hash of
// its bytes; the rule decides from it and from whether the tables changed.
#include <cstdint>
#include <optional>
#include <span>

namespace tolvan {

// What stat says of a file. Equal stamps mean the same unchanged file; a
// save by rename always gives a new inode.
struct FileStamp {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t size = 0;
  std::int64_t modifiedNs = 0;  // st_mtim
  std::int64_t changedNs = 0;   // st_ctim: an in-place write that resets st_mtim still moves it
  bool operator==(const FileStamp&) const = default;
};

// A hash of file bytes (64-bit: tells versions apart, not a secret).
std::uint64_t HashBytes(std::span<const std::uint8_t> bytes);

struct DiskVersion {
  bool exists = false;
  std::optional<FileStamp> stamp;  // nothing when it could not be read consistently
  std::uint64_t hash = 0;          // of the bytes; 0 when there is no file
};

enum class DiskVerdict {
  Unchanged,   // the file is the version the tables came from (or none): save as usual
  TakeTheirs,  // another program changed it, the tables did not change: read it again
  Ask,         // both changed: the user chooses which to keep
};

class SharedFileRule {
 public:
  // The tables were just read from, or written to, `version`; `tablesHash`
  // is the hash of the tables' own file image.
  void Settle(const DiskVersion& version, std::uint64_t tablesHash);
  // True when the stamp alone shows the file to be the settled version, so
  // that it need not be read.
  bool SameStamp(const std::optional<FileStamp>& now) const;
  // The same bytes under a new stamp (a copy, a save of equal tables): the
  // stamp is remembered so that the file is not read again for it.
  void Restamp(const DiskVersion& now);
  // From the file as it is now (read and hashed) and the tables' hash now.
  // A missing file is no other program's version: the save makes it again.
  DiskVerdict Decide(const DiskVersion& now, std::uint64_t tablesHashNow) const;
  // The user chose to replace `now` with the tables: until the next Settle
  // that version counts as Unchanged.
  void AllowReplacing(const DiskVersion& now);
  bool TablesChanged(std::uint64_t tablesHashNow) const { return tablesHashNow != tablesHash_; }
  // True when the settled version is a file whose bytes have this hash.
  bool SettledFileHas(std::uint64_t hash) const { return settled_.exists && settled_.hash == hash; }

 private:
  DiskVersion settled_;
  std::uint64_t tablesHash_ = 0;
  std::optional<std::uint64_t> replaceable_;  // the hash the user allowed to replace
};

}  // namespace tolvan
