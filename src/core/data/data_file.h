// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TOLVAN.DAT: the binary file of all nine categories' tables.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/conversion_data.h"
#include "core/data/disk_version.h"
#include "core/files/safe_file.h"
#include "core/platform/message_box.h"

namespace tolvan {

class DataFileOps;

inline constexpr const char* DATA_FILE_NAME = "TOLVAN.DAT";

// The messages of loading and saving. "converion" is misspelt on purpose:
// these are the program's own texts, which users and their scripts know as
// they are; do not correct them.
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
// The same two for a file longer than its counts say.
inline constexpr const char* MSG_LONG_FILE_KEPT =
    "The conversion data file was longer than its counts say, so it may be damaged: it was "
    "read as its counts say. The file as it was has been kept as\r\n";
inline constexpr const char* MSG_CANT_KEEP_LONG_FILE =
    "The conversion data were not saved, because the data file that was longer than its "
    "counts say could not be kept as\r\n";
// Followed by the lock file's path; nothing is saved then.
inline constexpr const char* MSG_CANT_LOCK_DATA_FILE =
    "Can't write the conversion data file, because its lock file cannot be used:\r\n";

// Followed by the lock file's path: shown while a save waits for another
// program's, with Cancel.
inline constexpr const char* MSG_WAITING_FOR_DATA_FILE =
    "Another program is writing the conversion data file. Tolvan saves as soon as it has "
    "finished; Cancel stops waiting, and nothing is saved now.\r\nThe lock file it holds:\r\n";
// Around the data file's path: another program changed the file while the
// tables were changed here too. Yes keeps the other program's version.
inline constexpr const char* MSG_CHANGED_BY_ANOTHER_PROGRAM =
    "Another program has changed the conversion data file since Tolvan read it, and the "
    "conversions have been changed in Tolvan too:\r\n";
inline constexpr const char* MSG_KEEP_OTHER_VERSION =
    "\r\n\r\nDo you want to keep the other program's version?\r\n"
    "Yes: Tolvan reads it again; the changes made in Tolvan since then are lost.\r\n"
    "No: Tolvan replaces it with its own conversions; the other program's changes are lost.";
// At start, after the message of a file that was rejected.
inline constexpr const char* MSG_DAMAGED_FILE_EMPTY =
    "\r\n\r\nEvery category is empty. The damaged file is kept beside it, \".bad\" added to its "
    "name, when the conversions are next saved.";
inline constexpr const char* MSG_OFFER_DEFAULT_DATA =
    "\r\n\r\nEvery category is empty. Do you want to start from the default conversion data? "
    "The damaged file is then kept beside it, \".bad\" added to its name.";
// Around the path of a file that ends inside its records, then what it lacks.
inline constexpr const char* MSG_DATA_FILE_CUT_SHORT =
    "The conversion data file is incomplete:\r\n";
inline constexpr const char* MSG_DATA_FILE_CUT_SHORT_LOST =
    "\r\nIt ends inside its records; these are missing and left empty:";
inline constexpr const char* MSG_DATA_FILE_CUT_SHORT_KEPT =
    "\r\nThe incomplete file is kept beside it, \".bad\" added to its name, when the "
    "conversions are next saved.";

// What a load found, for a caller that tells the user itself.
struct LoadReport {
  enum class Found { File, Missing, Unreadable, Damaged, CutShort };
  Found found = Found::File;
  std::string message;  // what to tell the user; empty when there is nothing to say
};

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
  // records empty; one that goes on after its last record loads as its
  // counts say. Both are kept aside by the next save too, which tells the
  // user once. A link another user owns, or one that points to nothing,
  // is not read ("Can't open converion data file"). When the spelling pass
  // changes a name the file is saved, unless `saveRespelled` is false. With
  // `only`, the tables of that category alone are read, the others left
  // empty, for a command that only reads: this object then saves nothing
  // until a whole load.
  bool LoadConversionData(ConversionData& data, bool saveRespelled = true,
                          std::optional<Category> only = std::nullopt);
  // The same, putting what the user is to be told (apart from a lack of
  // memory) into `report` instead of showing it; a file that ends inside
  // its records gets a message there too, saying what it lacks.
  bool LoadConversionData(ConversionData& data, bool saveRespelled, LoadReport* report);
  // The window's load at start: tells the user what the load found, naming
  // the file; for a damaged file, offers to start from the shipped default
  // data (SetDefaultData) instead, saved at once with the damaged file kept
  // aside. False only when the tables could not be given memory.
  bool LoadAtStart(ConversionData& data);
  // Rewrites the whole file through a temporary file of its own beside it,
  // flushed and renamed over the old one; a symbolic link is written
  // through to its target (not one another user owns, nor a dangling one).
  // Holds the writer lock while it saves, and saves nothing when the lock
  // file cannot be used. False (after telling the user) when it could not
  // be written; the old file is then intact. The new file keeps the owner,
  // group and mode of the one it replaces, a damaged one kept aside too. A
  // file made read-only is never replaced ("Can't open converion data
  // file", as for one that cannot be created). `failureNote` follows the
  // message of a save that fails.
  bool SaveConversionData(const ConversionData& data, std::string_view failureNote = {}) {
    return Save(data, false, failureNote);
  }
  // The same, except that tables whose bytes are those this object last read
  // or wrote (nothing changed since) are not written again while that file
  // is still there: its bytes and modification time stay as they are. Only
  // an object that remembers the disk version (RememberDiskVersion, or
  // sharing the file) knows what it read; any other always writes.
  bool SaveConversionDataIfChanged(const ConversionData& data) { return Save(data, true, {}); }

  // Every message about the file names it (the file really used, after a
  // symbolic link), after the message's own text.
  void NameFileInMessages() { nameFile_ = true; }
  // The shipped default data that LoadAtStart offers for a damaged file.
  void SetDefaultData(std::filesystem::path file) { defaultData_ = std::move(file); }
  bool HasDefaultData() const { return !defaultData_.empty(); }

  // For a program that keeps the tables while others may write the file
  // too (the window, and tolvan-tool between its saves): from the next load
  // on, every save first takes the writer lock without ever blocking (a
  // lock held by another program is waited for through the messages'
  // WaitUntil, with Cancel) and compares the file on disk with the version
  // the tables were last read from or written to. When another program has
  // changed it and the tables have not changed, the tables are read again
  // from it instead of saved (`beforeReload` and `reloaded` around that);
  // when both changed, the user is asked which to keep. Never saves over
  // another program's version without asking.
  struct SharingHandlers {
    std::function<void()> beforeReload;
    std::function<void()> reloaded;
  };
  void ShareWithOtherWriters(ConversionData& tables, SharingHandlers handlers);
  void StopSharing();
  // A change of the file was noticed (a file watcher): the same check as
  // before a save, now. Does nothing while a save or check is running.
  void CheckForOtherWriters();
  // True when the last save did nothing because the user cancelled the
  // wait for another program's lock (no message was shown).
  bool SaveCancelled() const { return saveCancelled_; }

  // The version on disk: remembered at every load and save from now on;
  // true when the file now differs from the version last read or written.
  void RememberDiskVersion() { track_ = true; }
  bool ChangedOnDisk();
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
  // True while a file longer than its counts say waits to be kept aside.
  bool LongFilePending() const { return keep_ == Keep::TooLong; }

 private:
  enum class Keep { None, Rejected, Incomplete, TooLong };

  // What a save has to tell the user once it has let go of the lock.
  struct SaveOutcome {
    std::string kept;   // where a damaged file was kept
    std::string error;  // why nothing was saved; empty when saved
  };
  bool Save(const ConversionData& data, bool onlyIfChanged, std::string_view failureNote);
  bool Load(ConversionData& data, bool saveRespelled, LoadReport* report,
            std::optional<Category> only);
  void WriteLocked(const std::vector<std::uint8_t>& bytes, SaveOutcome& outcome);
  bool KeepDamagedFile(const std::filesystem::path& target, std::filesystem::path& bad,
                       SaveOutcome& outcome);
  WriterLock TakeWriterLock();
  // A message about the file: `text`, then the file's name when asked for.
  std::string Named(const std::string& text) const;
  bool Tell(const SaveOutcome& outcome, std::string_view failureNote);
  bool SaveShared(const std::vector<std::uint8_t>& bytes, std::string_view failureNote);
  // Takes the lock for a shared save; false when the user cancelled.
  bool TakeLockWithoutBlocking(const std::filesystem::path& target, WriterLock& lock);
  // The file as it is now into `now` (and its bytes). True when its stamp
  // shows it unchanged, without reading it.
  bool ReadDiskVersion(DiskVersion& now, std::vector<std::uint8_t>& bytes);
  void Settle(const DiskVersion& version, std::uint64_t tablesHash);
  std::uint64_t TablesHash(const ConversionData& data) const;
  // Reads the other program's version into the shared tables; false (the
  // tables unchanged) when it is damaged: the next save keeps it aside.
  bool TakeVersionOnDisk(const DiskVersion& now, const std::vector<std::uint8_t>& bytes);
  bool AskKeepOtherVersion();
  std::string CutShortMessage(const std::vector<std::uint8_t>& bytes) const;

  std::filesystem::path path_;
  MessageBoxes& messages_;
  int countryCode_;
  DataFileOps& ops_;
  Keep keep_ = Keep::None;  // the file on disk is damaged and not yet kept aside
  bool partial_ = false;    // the last load read one category only
  WriterLock heldLock_;
  std::function<void(const std::filesystem::path&)> waitNotice_;
  bool nameFile_ = false;
  std::filesystem::path defaultData_;
  bool track_ = false;  // the disk version is remembered
  SharedFileRule rule_;
  ConversionData* shared_ = nullptr;  // the tables a shared save is of
  SharingHandlers handlers_;
  bool busy_ = false;  // a shared save or check is running
  bool saveCancelled_ = false;
};

}  // namespace tolvan
