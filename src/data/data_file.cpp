/*
 * Loads the conversion tables from disk and writes them back, reporting each failure to the user
 * through message boxes. Loading and saving share one flag: a load that finds a file it cannot use
 * sets it, and the next save then moves that file aside before writing its own. A save builds the
 * whole image in memory first, writes it to a temporary file and renames that into place, so a
 * failed write leaves the target alone.
 */
#include "data/data_file.h"

#include <string>
#include <system_error>
#include <vector>

#include "data/data_file_format.h"
#include "data/data_file_ops.h"
#include "data/spelling.h"

namespace tolvan {
namespace {

// Bounds the search for a free name: ".bad", then ".bad.1" up to ".bad.999".
constexpr int kMaxBadNames = 1000;

// Appends to the full name and keeps the extension: "TOLVAN.DAT" becomes "TOLVAN.DAT.bad".
std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
  std::filesystem::path result = file;
  result += suffix;
  return result;
}

}  // namespace

DataFile::DataFile(std::filesystem::path path, MessageBoxes& messages, int countryCode)
    : DataFile(std::move(path), messages, countryCode, SystemFileOps()) {}

// The message boxes and file operations are held by reference, so both must outlive this object.
DataFile::DataFile(std::filesystem::path path, MessageBoxes& messages, int countryCode,
                   DataFileOps& ops)
    : path_(std::move(path)), messages_(messages), countryCode_(countryCode), ops_(ops) {}

bool DataFile::LoadConversionData(ConversionData& data) {
  std::vector<std::uint8_t> bytes;
  switch (ops_.ReadFile(path_, MAX_DATA_FILE_SIZE, bytes)) {
    case DataFileOps::ReadStatus::Missing:
      keepRejectedFile_ = false;
      messages_.Error(MSG_CANT_OPEN_DATA_FILE);
      return true;
    case DataFileOps::ReadStatus::Failed:
      // It exists but cannot be read: a save must not silently replace it.
      keepRejectedFile_ = true;
      messages_.Error(MSG_CANT_OPEN_DATA_FILE);
      return true;
    case DataFileOps::ReadStatus::Read:
      break;
  }

  const ParseStatus status = ParseDataFile(bytes, data);
  if (IsRejected(status)) {
    keepRejectedFile_ = true;
    messages_.Error(MSG_INVALID_DATA_FILE);
    return true;
  }
  keepRejectedFile_ = false;
  if (status == ParseStatus::NoConversionMemory || status == ParseStatus::NoUnitMemory) {
    messages_.Error(MSG_NO_MEMORY_FOR_CONVERSIONS);
    return false;
  }
  // Saves only when the pass reports a change. The flag has to be cleared before this, or a flag
  // left by an earlier load would move the good file aside. A failed save does not fail the load.
  if (NormaliseSpelling(data, countryCode_)) SaveConversionData(data);
  return true;
}

bool DataFile::KeepRejectedFile() {
  if (!ops_.Exists(path_)) return true;  // gone already: nothing to keep
  std::filesystem::path bad;
  for (int n = 0; n < kMaxBadNames; ++n) {
    auto candidate = WithSuffix(path_, n == 0 ? ".bad" : ".bad." + std::to_string(n));
    if (!ops_.Exists(candidate)) {
      bad = candidate;
      break;
    }
  }
  if (bad.empty() || !ops_.Rename(path_, bad)) {
    // No free name was found; this one only gives the message a path to show.
    if (bad.empty()) bad = WithSuffix(path_, ".bad");
    messages_.Error(MSG_CANT_KEEP_REJECTED_FILE + bad.string());
    return false;
  }
  messages_.Show(
      MessageRequest{MSG_REJECTED_FILE_KEPT + bad.string(), PROGRAM_NAME, MsgIcon::Information});
  return true;
}

bool DataFile::SaveConversionData(const ConversionData& data) {
  std::vector<std::uint8_t> bytes;
  switch (SerializeDataFile(data, bytes)) {
    case SerializeStatus::Written:
      break;
    case SerializeStatus::TooManyRecords:
      messages_.Error(MSG_TOO_MANY_RECORDS_TO_SAVE);
      return false;
    case SerializeStatus::OutOfMemory:
      messages_.Error(MSG_CANT_WRITE_DATA_FILE);
      return false;
  }

  // A file made read-only could not be truncated; the rename of the new
  // file must not get round that.
  if (!ops_.Writable(path_)) {
    messages_.Error(MSG_CANT_OPEN_DATA_FILE);
    return false;
  }
  if (keepRejectedFile_) {
    if (!KeepRejectedFile()) return false;
    // Cleared as soon as the move succeeds, so a retry after a later failure does not move a file
    // aside again.
    keepRejectedFile_ = false;
  }

  const std::filesystem::path temporary = WithSuffix(path_, ".tmp");
  // A leftover of an interrupted save, or a link put in its place, goes
  // first: the new file must not be written through it.
  ops_.Remove(temporary);
  auto writer = ops_.Create(temporary);
  if (!writer) {
    messages_.Error(MSG_CANT_OPEN_DATA_FILE);
    return false;
  }
  bool written = writer->Write(bytes.data(), bytes.size());
  // Finish stands first so that it runs even after a failed Write.
  written = writer->Finish() && written;
  // The writer is destroyed before the rename, since Windows can refuse to rename a file that is
  // still open.
  writer.reset();
  if (!written || !ops_.Rename(temporary, path_)) {
    ops_.Remove(temporary);
    messages_.Error(MSG_CANT_WRITE_DATA_FILE);
    return false;
  }
  return true;
}

}  // namespace tolvan
