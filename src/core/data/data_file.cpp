// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/data_file.h"

#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "core/data/data_file_format.h"
#include "core/data/data_file_ops.h"
#include "core/data/spelling.h"

namespace tolvan {
namespace {

constexpr int kMaxBadNames = 1000;

std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
  std::filesystem::path result = file;
  result += suffix;
  return result;
}

}  // namespace

DataFile::DataFile(std::filesystem::path path, MessageBoxes& messages, int countryCode)
    : DataFile(std::move(path), messages, countryCode, SystemFileOps()) {}

DataFile::DataFile(std::filesystem::path path, MessageBoxes& messages, int countryCode,
                   DataFileOps& ops)
    : path_(std::move(path)), messages_(messages), countryCode_(countryCode), ops_(ops) {}

bool DataFile::LoadConversionData(ConversionData& data, bool saveRespelled,
                                  std::optional<Category> only) {
  std::vector<std::uint8_t> bytes;
  onDiskKnown_ = false;
  partial_ = only.has_value();
  if (partial_) saveRespelled = false;
  switch (ops_.ReadFile(path_, MAX_DATA_FILE_SIZE, bytes)) {
    case DataFileOps::ReadStatus::Missing:
      keep_ = Keep::None;
      messages_.Error(MSG_CANT_OPEN_DATA_FILE);
      return true;
    case DataFileOps::ReadStatus::Failed:
      // It exists but cannot be read: a save must not silently replace it.
      keep_ = Keep::Rejected;
      messages_.Error(MSG_CANT_OPEN_DATA_FILE);
      return true;
    case DataFileOps::ReadStatus::Read:
      break;
  }

  const ParseStatus status = ParseDataFile(bytes, data, only);
  if (IsRejected(status)) {
    keep_ = Keep::Rejected;
    messages_.Error(MSG_INVALID_DATA_FILE);
    return true;
  }
  keep_ = status == ParseStatus::Incomplete ? Keep::Incomplete : Keep::None;
  if (status == ParseStatus::NoConversionMemory || status == ParseStatus::NoUnitMemory) {
    messages_.Error(MSG_NO_MEMORY_FOR_CONVERSIONS);
    return false;
  }
  if (keep_ == Keep::None && !partial_) {
    onDisk_ = std::move(bytes);
    onDiskKnown_ = true;
  }
  if (NormaliseSpelling(data, countryCode_) && saveRespelled) SaveConversionData(data);
  return true;
}

bool DataFile::KeepDamagedFile(const std::filesystem::path& target, SaveOutcome& outcome) {
  if (!ops_.Exists(target)) return true;  // gone already: nothing to keep
  const bool incomplete = keep_ == Keep::Incomplete;
  std::filesystem::path bad;
  for (int n = 0; n < kMaxBadNames; ++n) {
    auto candidate = WithSuffix(target, n == 0 ? ".bad" : ".bad." + std::to_string(n));
    if (!ops_.Exists(candidate)) {
      bad = candidate;
      break;
    }
  }
  if (bad.empty() || !ops_.Rename(target, bad)) {
    if (bad.empty()) bad = WithSuffix(target, ".bad");
    outcome.error =
        (incomplete ? MSG_CANT_KEEP_INCOMPLETE_FILE : MSG_CANT_KEEP_REJECTED_FILE) + bad.string();
    return false;
  }
  outcome.kept = (incomplete ? MSG_INCOMPLETE_FILE_KEPT : MSG_REJECTED_FILE_KEPT) + bad.string();
  return true;
}

WriterLock DataFile::TakeWriterLock() {
  const std::filesystem::path target = ops_.Target(path_);
  return ops_.LockWriters(target, [&] {
    if (waitNotice_) {
      waitNotice_(path_);
    } else {
      std::cerr << PROGRAM_NAME << ": waiting for another program to finish writing "
                << path_.string() << std::endl;
    }
  });
}

void DataFile::HoldWriterLock() {
  if (!heldLock_.Held()) heldLock_ = TakeWriterLock();
}

void DataFile::ReleaseWriterLock() { heldLock_ = WriterLock(); }

bool DataFile::Save(const ConversionData& data, bool onlyIfChanged) {
  // Tables read in part would lose the rest of the file.
  if (partial_) {
    messages_.Error(MSG_CANT_WRITE_DATA_FILE);
    return false;
  }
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

  // Nothing changed since the file was read or written: it stays as it is,
  // its bytes and its modification time.
  if (onlyIfChanged && onDiskKnown_ && keep_ == Keep::None && bytes == onDisk_ &&
      ops_.Exists(ops_.Target(path_))) {
    return true;
  }

  // Another program's save in the middle of this one would make the two
  // interleave: saves follow each other under the writer lock. What the
  // user is told comes after the lock is let go, so that no other writer
  // waits for a message box.
  SaveOutcome outcome;
  {
    WriterLock ownLock;
    if (!heldLock_.Held()) ownLock = TakeWriterLock();
    WriteLocked(bytes, outcome);
  }
  if (!outcome.kept.empty()) {
    messages_.Show(MessageRequest{outcome.kept, PROGRAM_NAME, MsgIcon::Information});
  }
  if (!outcome.error.empty()) messages_.Error(outcome.error);
  return outcome.error.empty();
}

void DataFile::WriteLocked(const std::vector<std::uint8_t>& bytes, SaveOutcome& outcome) {
  // A link is written through: the file it points to is the data file.
  const std::filesystem::path target = ops_.Target(path_);

  // A file made read-only could not be truncated; the rename of the new
  // file must not get round that.
  if (!ops_.Writable(target)) {
    outcome.error = MSG_CANT_OPEN_DATA_FILE;
    return;
  }
  if (keep_ != Keep::None) {
    if (!KeepDamagedFile(target, outcome)) return;
    keep_ = Keep::None;
  }

  onDiskKnown_ = false;
  switch (ops_.Replace(target, bytes)) {
    case SafeWriteStatus::Written:
      onDisk_ = bytes;
      onDiskKnown_ = true;
      break;
    case SafeWriteStatus::CannotCreate:
      outcome.error = MSG_CANT_OPEN_DATA_FILE;
      break;
    case SafeWriteStatus::CannotWrite:
      outcome.error = MSG_CANT_WRITE_DATA_FILE;
      break;
  }
}

}  // namespace tolvan
