#pragma once
// TOLVAN.DAT: the binary file of all nine categories' tables.
#include <filesystem>

#include "data/conversion_data.h"
#include "platform/api/message_box.h"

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

class DataFile {
 public:
  // `countryCode` selects the spelling pass that runs after every load.
  DataFile(std::filesystem::path path, MessageBoxes& messages, int countryCode);
  // The same, with every file operation going through `ops`.
  DataFile(std::filesystem::path path, MessageBoxes& messages, int countryCode, DataFileOps& ops);

  const std::filesystem::path& Path() const { return path_; }

  // Reads the whole file into `data`. False only when the tables could not
  // be given memory; a missing or rejected file is reported and counts as
  // success. A rejected file (foreign signature, impossible counts, far too
  // short) or one that exists but cannot be read is kept aside as
  // TOLVAN.DAT.bad (.bad.1, .bad.2 ... when taken) by the next save, before
  // that save replaces it, and the user is told where it went.
  bool LoadConversionData(ConversionData& data);
  // Rewrites the whole file through a temporary file beside it, flushed and
  // renamed over the old one. False (after telling the user) when it could
  // not be written; the old file is then intact. A file made read-only is
  // never replaced ("Can't open converion data file", as for one that
  // cannot be created).
  bool SaveConversionData(const ConversionData& data);

  // True while a rejected file waits to be kept aside by the next save.
  bool RejectedFilePending() const { return keepRejectedFile_; }

 private:
  bool KeepRejectedFile();

  std::filesystem::path path_;
  MessageBoxes& messages_;
  int countryCode_;
  DataFileOps& ops_;
  bool keepRejectedFile_ = false;  // the file on disk was rejected and not yet kept aside
};

}  // namespace tolvan
