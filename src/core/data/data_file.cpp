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

bool DataFile::LoadConversionData(ConversionData& data, bool saveRespelled) {
  std::vector<std::uint8_t> bytes;
  // One byte more than the largest file can hold, so that a file longer
  // than any counts allow is seen to be longer.
  switch (ops_.ReadFile(path_, MAX_DATA_FILE_SIZE + 1, bytes)) {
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

  const ParseStatus status = ParseDataFile(bytes, data);
  if (IsRejected(status)) {
    keep_ = Keep::Rejected;
    messages_.Error(MSG_INVALID_DATA_FILE);
    return true;
  }
  keep_ = status == ParseStatus::Incomplete ? Keep::Incomplete
          : status == ParseStatus::TooLong  ? Keep::TooLong
                                            : Keep::None;
  if (status == ParseStatus::NoConversionMemory || status == ParseStatus::NoUnitMemory) {
    messages_.Error(MSG_NO_MEMORY_FOR_CONVERSIONS);
    return false;
  }
  if (NormaliseSpelling(data, countryCode_) && saveRespelled) SaveConversionData(data);
  return true;
}

bool DataFile::KeepDamagedFile(const std::filesystem::path& target, std::filesystem::path& bad,
                               SaveOutcome& outcome) {
  if (!ops_.Exists(target)) return true;  // gone already: nothing to keep
  const char* kept = MSG_REJECTED_FILE_KEPT;
  const char* notKept = MSG_CANT_KEEP_REJECTED_FILE;
  if (keep_ == Keep::Incomplete) {
    kept = MSG_INCOMPLETE_FILE_KEPT;
    notKept = MSG_CANT_KEEP_INCOMPLETE_FILE;
  } else if (keep_ == Keep::TooLong) {
    kept = MSG_LONG_FILE_KEPT;
    notKept = MSG_CANT_KEEP_LONG_FILE;
  }
  bad.clear();
  for (int n = 0; n < kMaxBadNames; ++n) {
    auto candidate = WithSuffix(target, n == 0 ? ".bad" : ".bad." + std::to_string(n));
    if (!ops_.Exists(candidate)) {
      bad = candidate;
      break;
    }
  }
  if (bad.empty() || !ops_.Rename(target, bad)) {
    if (bad.empty()) bad = WithSuffix(target, ".bad");
    outcome.error = notKept + bad.string();
    bad.clear();
    return false;
  }
  outcome.kept = kept + bad.string();
  return true;
}

WriterLock DataFile::TakeWriterLock() {
  const std::filesystem::path target = ops_.Target(path_);
  if (target.empty()) return WriterLock();  // not written through: the save refuses it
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

  // Another program's save in the middle of this one would make the two
  // interleave: saves follow each other under the writer lock. What the
  // user is told comes after the lock is let go, so that no other writer
  // waits for a message box.
  SaveOutcome outcome;
  {
    WriterLock ownLock;
    if (!heldLock_.Held()) ownLock = TakeWriterLock();
    if (ownLock.Failed()) {
      // Saving unlocked could lose another program's save.
      outcome.error = MSG_CANT_LOCK_DATA_FILE + ownLock.LockFile().string() + "\r\n" +
                      "The file on disk has not been changed.";
    } else {
      WriteLocked(bytes, outcome);
    }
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
  if (target.empty()) {  // a link another user owns, a dangling link, a loop
    outcome.error = MSG_CANT_OPEN_DATA_FILE;
    return;
  }

  // A file made read-only could not be truncated; the rename of the new
  // file must not get round that.
  if (!ops_.Writable(target)) {
    outcome.error = MSG_CANT_OPEN_DATA_FILE;
    return;
  }
  // The damaged file moved aside still has the owner, group and mode the
  // new one takes.
  std::filesystem::path bad;
  if (keep_ != Keep::None) {
    if (!KeepDamagedFile(target, bad, outcome)) return;
    keep_ = Keep::None;
  }

  switch (ops_.Replace(target, bytes, bad)) {
    case SafeWriteStatus::Written:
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
