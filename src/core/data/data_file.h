// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TOLVAN.DAT: the binary file of all nine categories' tables.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/data/conversion_data.h"
#include "core/files/safe_file.h"
#include "core/platform/message_box.h"

namespace tolvan {

class DataFileOps;

inline constexpr const char* DATA_FILE_NAME = "TOLVAN.DAT";

// The messages of loading and saving.
inline constexpr const char* MSG_CANT_OPEN_DATA_FILE = "Can't open converion data file";
inline constexpr const char* MSG_INVALID_DATA_FILE = "Invalid converion data file";
inline constexpr const char* MSG_NO_MEMORY_FOR_CONVERSIONS =
    "Can't allocate memory for conversions";
inline constexpr const char* MSG_CANT_WRITE_DATA_FILE =
    "Can't write the conversion data file.\r\nThe file on disk has not been changed.";
inline constexpr const char* MSG_TOO_MANY_RECORDS_TO_SAVE =
    "Can't write the conversion data file: a category holds more than 799 conversions or "
    "1,927 units.\r\nThe file on disk has not been changed.";
// Followed by the path the unreadable file was moved to.
inline constexpr const char* MSG_REJECTED_FILE_KEPT =
    "The conversion data file that could not be read has been kept as\r\n";
// Followed by the path that could not be used; nothing is saved then.
inline constexpr const char* MSG_CANT_KEEP_REJECTED_FILE =
    "The conversion data were not saved, because the data file that could not be read "
    "could not be kept as\r\n";
// The same two for a file that ended inside its records.
inline constexpr const char* MSG_INCOMPLETE_FILE_KEPT =
    "The conversion data file was incomplete: the conversions and units it lacked were "
    "left empty. The incomplete file has been kept as\r\n";
inline constexpr const char* MSG_CANT_KEEP_INCOMPLETE_FILE =
    "The conversion data were not saved, because the incomplete data file could not be "
    "kept as\r\n";

class DataFile {
 public:
  // `countryCode` selects the spelling pass that runs after every load.
  DataFile(std::filesystem::path path, MessageBoxes& messages, int countryCode);
  // The same, with every file operation going through `ops`.
  DataFile(std::filesystem::path path, MessageBoxes& messages, int countryCode, DataFileOps& ops);

  const std::filesystem::path& Path() const { return path_; }

  // Reads the whole file into `data`. False only when the tables could not
  // be given memory; a missing or rejected file is reported and counts as
  // success. A rejected file (foreign signature, impossible counts, too
  // short for its counts) or one that exists but cannot be read is kept
  // aside as TOLVAN.DAT.bad (.bad.1, .bad.2 ... when taken) by the next save,
  // before that save replaces it, and the user is told where it went. A file
  // that ends inside its records loads without a message, the missing
  // records empty; it too is kept aside by the next save, which tells the
  // user once. When the spelling pass changes a name the file is saved,
  // unless `saveRespelled` is false. With `only`, the tables of that category
  // alone are read, the others left empty, for a command that only reads:
  // this object then saves nothing until a whole load.
  bool LoadConversionData(ConversionData& data, bool saveRespelled = true,
                          std::optional<Category> only = std::nullopt);
  // Rewrites the whole file through a temporary file of its own beside it,
  // flushed and renamed over the old one; a symbolic link is written
  // through to its target. Holds the writer lock while it saves. False
  // (after telling the user) when it could not be written; the old file is
  // then intact. A file made read-only is never replaced ("Can't open
  // converion data file", as for one that cannot be created).
  bool SaveConversionData(const ConversionData& data) { return Save(data, false); }
  // The same, except that tables whose bytes are those this object last read
  // or wrote (nothing changed since) are not written again while that file
  // is still there: its bytes and modification time stay as they are.
  bool SaveConversionDataIfChanged(const ConversionData& data) { return Save(data, true); }

  // Holds the lock that the writers of the data file share (a lock file
  // beside it) until ReleaseWriterLock or the end of this object, so that a
  // load, change and save made meanwhile cannot interleave with another
  // program's save. A save takes the lock for itself when none is held.
  void HoldWriterLock();
  void ReleaseWriterLock();
  // Called with the data file's path when taking the lock must wait for
  // another writer to finish; without one, a line on standard error says so.
  void SetWaitNotice(std::function<void(const std::filesystem::path&)> notice) {
    waitNotice_ = std::move(notice);
  }

  // True while a rejected file waits to be kept aside by the next save.
  bool RejectedFilePending() const { return keep_ == Keep::Rejected; }
  // True while a file that ended inside its records waits to be kept aside.
  bool IncompleteFilePending() const { return keep_ == Keep::Incomplete; }

 private:
  enum class Keep { None, Rejected, Incomplete };

  // What a save has to tell the user once it has let go of the lock.
  struct SaveOutcome {
    std::string kept;   // where a damaged file was kept
    std::string error;  // why nothing was saved; empty when saved
  };
  bool Save(const ConversionData& data, bool onlyIfChanged);
  void WriteLocked(const std::vector<std::uint8_t>& bytes, SaveOutcome& outcome);
  bool KeepDamagedFile(const std::filesystem::path& target, SaveOutcome& outcome);
  WriterLock TakeWriterLock();

  std::filesystem::path path_;
  MessageBoxes& messages_;
  int countryCode_;
  DataFileOps& ops_;
  Keep keep_ = Keep::None;  // the file on disk is damaged and not yet kept aside
  // The bytes of the file as last read whole or written (when known).
  std::vector<std::uint8_t> onDisk_;
  bool onDiskKnown_ = false;
  bool partial_ = false;  // the last load read one category only
  WriterLock heldLock_;
  std::function<void(const std::filesystem::path&)> waitNotice_;
};

}  // namespace tolvan
