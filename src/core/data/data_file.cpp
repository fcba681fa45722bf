// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/data_file.h"

#include <cstdio>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "core/data/data_file_format.h"
#include "core/data/data_file_ops.h"
#include "core/data/spelling.h"

namespace tolvan {
namespace {

constexpr int kMaxBadNames = 1000;
// A shared save gives up when another program changes the file this many
// times while it asks the user.
constexpr int kMaxSharedRounds = 10;

// Sets a flag for the time of a scope.
class BusyScope {
 public:
  explicit BusyScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~BusyScope() { flag_ = false; }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  bool& flag_;
};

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
  return Load(data, saveRespelled, nullptr, only);
}

bool DataFile::LoadConversionData(ConversionData& data, bool saveRespelled, LoadReport* report) {
  return Load(data, saveRespelled, report, std::nullopt);
}

bool DataFile::Load(ConversionData& data, bool saveRespelled, LoadReport* report,
                    std::optional<Category> only) {
  if (report) *report = LoadReport{};
  partial_ = only.has_value();
  if (partial_) saveRespelled = false;
  auto tell = [&](LoadReport::Found found, const char* text) {
    if (report) {
      report->found = found;
      report->message = Named(text);
    } else {
      messages_.Error(Named(text));
    }
  };
  // The stamp before and after the read: equal, the bytes read are those
  // of that stamp; otherwise the file changed meanwhile and no stamp is
  // trusted (the next check reads it).
  const std::optional<FileStamp> before = track_ ? ops_.Stamp(path_) : std::nullopt;
  std::vector<std::uint8_t> bytes;
  // One category's tables need only its records: the rest of the file is
  // not read (the image keeps the file's length for the checks of it).
  FileImage part;
  auto partsOf = [&](std::span<const std::uint8_t> head, std::size_t) {
    std::vector<ByteRange> ranges;
    for (const auto& [offset, size] : CategoryRecordRanges(head, *only)) {
      ranges.push_back({offset, size});
    }
    return ranges;
  };
  // One byte more than the largest file can hold, so that a file longer
  // than any counts allow is seen to be longer.
  const DataFileOps::ReadStatus read =
      partial_ ? ops_.ReadFileParts(path_, MAX_DATA_FILE_SIZE + 1, DATA_HEADER_SIZE, partsOf, part)
               : ops_.ReadFile(path_, MAX_DATA_FILE_SIZE + 1, bytes);
  const std::span<const std::uint8_t> image = partial_ ? part.Bytes() : std::span(bytes);
  switch (read) {
    case DataFileOps::ReadStatus::Missing:
      keep_ = Keep::None;
      Settle(DiskVersion{}, TablesHash(data));
      tell(LoadReport::Found::Missing, MSG_CANT_OPEN_DATA_FILE);
      return true;
    case DataFileOps::ReadStatus::Failed:
      // It exists but cannot be read: a save must not silently replace it.
      keep_ = Keep::Rejected;
      Settle(DiskVersion{true, std::nullopt, 0}, TablesHash(data));
      tell(LoadReport::Found::Unreadable, MSG_CANT_OPEN_DATA_FILE);
      return true;
    case DataFileOps::ReadStatus::Read:
      break;
  }
  DiskVersion version;
  // A file read in part is never saved over: its version is not kept.
  if (track_ && !partial_) {
    const std::optional<FileStamp> after = ops_.Stamp(path_);
    version = DiskVersion{true, before == after ? after : std::nullopt, HashBytes(bytes)};
  }

  const ParseStatus status = ParseDataFile(image, data, only);
  if (IsRejected(status)) {
    keep_ = Keep::Rejected;
    Settle(version, TablesHash(data));
    tell(LoadReport::Found::Damaged, MSG_INVALID_DATA_FILE);
    return true;
  }
  keep_ = status == ParseStatus::Incomplete ? Keep::Incomplete
          : status == ParseStatus::TooLong  ? Keep::TooLong
                                            : Keep::None;
  if (status == ParseStatus::NoConversionMemory || status == ParseStatus::NoUnitMemory) {
    messages_.Error(Named(MSG_NO_MEMORY_FOR_CONVERSIONS));
    return false;
  }
  if (status == ParseStatus::Incomplete && report) {
    report->found = LoadReport::Found::CutShort;
    report->message = CutShortMessage(bytes);
  }
  const bool respelled = NormaliseSpelling(data, countryCode_);
  Settle(version, TablesHash(data));
  if (respelled && saveRespelled) SaveConversionData(data);
  return true;
}

bool DataFile::LoadAtStart(ConversionData& data) {
  LoadReport report;
  if (!LoadConversionData(data, true, &report)) return false;
  if (report.message.empty()) return true;
  if (report.found == LoadReport::Found::Damaged && HasDefaultData()) {
    MessageRequest offer{report.message + MSG_OFFER_DEFAULT_DATA, PROGRAM_NAME, MsgIcon::Stop,
                         MsgButtons::YesNo};
    if (messages_.Show(offer) != MsgAnswer::Yes) return true;
    std::vector<std::uint8_t> bytes;
    ConversionData fresh;
    if (ops_.ReadFile(defaultData_, MAX_DATA_FILE_SIZE, bytes) != DataFileOps::ReadStatus::Read ||
        ParseDataFile(bytes, fresh) != ParseStatus::Loaded) {
      messages_.Error(std::string(MSG_INVALID_DATA_FILE) + "\r\n" + defaultData_.string());
      return true;
    }
    NormaliseSpelling(fresh, countryCode_);
    data = std::move(fresh);
    SaveConversionData(data);  // keeps the damaged file aside first, and says where
    return true;
  }
  if (report.found == LoadReport::Found::Damaged) report.message += MSG_DAMAGED_FILE_EMPTY;
  const MsgIcon icon =
      report.found == LoadReport::Found::CutShort ? MsgIcon::Exclamation : MsgIcon::Stop;
  messages_.Show(MessageRequest{report.message, PROGRAM_NAME, icon});
  return true;
}

std::string DataFile::CutShortMessage(const std::vector<std::uint8_t>& bytes) const {
  std::string text = MSG_DATA_FILE_CUT_SHORT + ops_.Target(path_).string();
  text += MSG_DATA_FILE_CUT_SHORT_LOST;
  if (const std::optional<MissingRecords> missing = CountMissingRecords(bytes)) {
    auto part = [](int lacking, int of, const char* one, const char* many) {
      if (lacking == 0) return std::string();
      if (of == 1) return std::string("the one ") + one;
      return (lacking == of ? "all " + std::to_string(of)
                            : std::to_string(lacking) + " of " + std::to_string(of)) +
             " " + many;
    };
    for (Category c = 0; c < CATEGORY_COUNT; ++c) {
      const std::string conversions = part(missing->conversionsMissing[c], missing->conversions[c],
                                           "conversion", "conversions");
      const std::string units = part(missing->unitsMissing[c], missing->units[c], "unit", "units");
      if (conversions.empty() && units.empty()) continue;
      text += "\r\n" + std::string(CategorySectionName(c)) + ": " + conversions +
              (conversions.empty() || units.empty() ? "" : ", ") + units;
    }
  }
  return text + MSG_DATA_FILE_CUT_SHORT_KEPT;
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
      std::fprintf(stderr, "%s: waiting for another program to finish writing %s\n", PROGRAM_NAME,
                   path_.c_str());
    }
  });
}

void DataFile::HoldWriterLock() {
  if (!heldLock_.Held()) heldLock_ = TakeWriterLock();
}

void DataFile::ReleaseWriterLock() { heldLock_ = WriterLock(); }

std::string DataFile::Named(const std::string& text) const {
  if (!nameFile_) return text;
  return text + "\r\n" + ops_.Target(path_).string();
}

bool DataFile::Save(const ConversionData& data, bool onlyIfChanged, std::string_view failureNote) {
  saveCancelled_ = false;
  // Tables read in part would lose the rest of the file.
  if (partial_) {
    messages_.Error(MSG_CANT_WRITE_DATA_FILE);
    return false;
  }
  std::vector<std::uint8_t> bytes;
  SaveOutcome failed;
  switch (SerializeDataFile(data, bytes)) {
    case SerializeStatus::Written:
      break;
    case SerializeStatus::TooManyRecords:
      failed.error = MSG_TOO_MANY_RECORDS_TO_SAVE;
      return Tell(failed, failureNote);
    case SerializeStatus::OutOfMemory:
      failed.error = MSG_CANT_WRITE_DATA_FILE;
      return Tell(failed, failureNote);
  }
  // The bytes are those of the file as last read or written: it stays as
  // it is, its bytes and its modification time (another program's newer
  // file too). The version kept for the shared-file rule tells.
  if (onlyIfChanged && track_ && keep_ == Keep::None && rule_.SettledFileHas(HashBytes(bytes)) &&
      ops_.Exists(ops_.Target(path_))) {
    return true;
  }
  if (shared_) return SaveShared(bytes, failureNote);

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
      if (outcome.error.empty() && track_) {
        const std::uint64_t hash = HashBytes(bytes);
        Settle(DiskVersion{true, ops_.Stamp(ops_.Target(path_)), hash}, hash);
      }
    }
  }
  return Tell(outcome, failureNote);
}

bool DataFile::Tell(const SaveOutcome& outcome, std::string_view failureNote) {
  if (!outcome.kept.empty()) {
    messages_.Show(MessageRequest{outcome.kept, PROGRAM_NAME, MsgIcon::Information});
  }
  if (outcome.error.empty()) return true;
  std::string text = Named(outcome.error);
  if (!failureNote.empty()) text += "\r\n" + std::string(failureNote);
  messages_.Error(text);
  return false;
}

void DataFile::ShareWithOtherWriters(ConversionData& tables, SharingHandlers handlers) {
  track_ = true;
  shared_ = &tables;
  handlers_ = std::move(handlers);
}

void DataFile::StopSharing() {
  shared_ = nullptr;
  handlers_ = SharingHandlers{};
}

std::uint64_t DataFile::TablesHash(const ConversionData& data) const {
  if (!track_) return 0;
  std::vector<std::uint8_t> bytes;
  if (SerializeDataFile(data, bytes) != SerializeStatus::Written) return 0;
  return HashBytes(bytes);
}

void DataFile::Settle(const DiskVersion& version, std::uint64_t tablesHash) {
  if (track_) rule_.Settle(version, tablesHash);
}

bool DataFile::ReadDiskVersion(DiskVersion& now, std::vector<std::uint8_t>& bytes) {
  const std::filesystem::path target = ops_.Target(path_);
  const std::optional<FileStamp> before = ops_.Stamp(target);
  if (before && rule_.SameStamp(before)) return true;
  now = DiskVersion{};
  // A file that cannot be read is no version to take: the save goes on (and
  // says so when it cannot write either).
  if (ops_.ReadFile(target, MAX_DATA_FILE_SIZE, bytes) != DataFileOps::ReadStatus::Read) {
    bytes.clear();
    return false;
  }
  const std::optional<FileStamp> after = ops_.Stamp(target);
  now = DiskVersion{true, before == after ? after : std::nullopt, HashBytes(bytes)};
  return false;
}

bool DataFile::ChangedOnDisk() {
  if (!track_) return false;
  DiskVersion now;
  std::vector<std::uint8_t> bytes;
  if (ReadDiskVersion(now, bytes)) return false;
  // Only the file is compared here, whatever the tables are.
  if (rule_.Decide(now, 0) != DiskVerdict::Unchanged) return true;
  rule_.Restamp(now);
  return false;
}

bool DataFile::TakeLockWithoutBlocking(const std::filesystem::path& target, WriterLock& lock) {
  // Where there is no lock to be had (a read-only folder) the save goes the
  // way of any other save, which never waits then.
  auto attempt = [&] {
    switch (ops_.TryLockWriters(target, lock)) {
      case LockAttempt::Taken:
        return true;
      case LockAttempt::Busy:
        return false;
      case LockAttempt::Unavailable:
        lock = TakeWriterLock();
        return true;
    }
    return true;
  };
  if (attempt()) return true;
  std::filesystem::path lockFile = target;
  lockFile += ".lock";
  MessageRequest notice{MSG_WAITING_FOR_DATA_FILE + lockFile.string(), PROGRAM_NAME,
                        MsgIcon::Information};
  return messages_.WaitUntil(notice, attempt);
}

bool DataFile::AskKeepOtherVersion() {
  MessageRequest question{
      MSG_CHANGED_BY_ANOTHER_PROGRAM + ops_.Target(path_).string() + MSG_KEEP_OTHER_VERSION,
      PROGRAM_NAME, MsgIcon::Exclamation, MsgButtons::YesNo};
  return messages_.Show(question) == MsgAnswer::Yes;
}

bool DataFile::TakeVersionOnDisk(const DiskVersion& now, const std::vector<std::uint8_t>& bytes) {
  ConversionData fresh;
  const ParseStatus status = ParseDataFile(bytes, fresh);
  if (status != ParseStatus::Loaded && status != ParseStatus::Incomplete) {
    // Damaged (or no memory for it): the tables stay, and the next save
    // keeps the other program's file aside before it writes them.
    keep_ = Keep::Rejected;
    rule_.AllowReplacing(now);
    return false;
  }
  if (handlers_.beforeReload) handlers_.beforeReload();
  NormaliseSpelling(fresh, countryCode_);
  *shared_ = std::move(fresh);
  keep_ = status == ParseStatus::Incomplete ? Keep::Incomplete : Keep::None;
  Settle(now, TablesHash(*shared_));
  if (handlers_.reloaded) handlers_.reloaded();
  return true;
}

bool DataFile::SaveShared(const std::vector<std::uint8_t>& bytes, std::string_view failureNote) {
  const std::uint64_t tablesHash = HashBytes(bytes);
  const std::filesystem::path target = ops_.Target(path_);
  BusyScope busy(busy_);
  for (int round = 0; round < kMaxSharedRounds; ++round) {
    WriterLock lock;
    if (!heldLock_.Held() && !TakeLockWithoutBlocking(target, lock)) {
      saveCancelled_ = true;
      return false;
    }
    DiskVersion now;
    std::vector<std::uint8_t> onDisk;
    const bool same = ReadDiskVersion(now, onDisk);
    const DiskVerdict verdict = same ? DiskVerdict::Unchanged : rule_.Decide(now, tablesHash);
    if (verdict == DiskVerdict::Unchanged) {
      SaveOutcome outcome;
      WriteLocked(bytes, outcome);
      if (outcome.error.empty()) {
        // Under the lock still: the file is the one just written.
        Settle(DiskVersion{true, ops_.Stamp(target), tablesHash}, tablesHash);
      }
      lock = WriterLock();
      return Tell(outcome, failureNote);
    }
    // Nobody waits for the lock while the user reads or answers.
    lock = WriterLock();
    if (verdict == DiskVerdict::TakeTheirs || AskKeepOtherVersion()) {
      if (TakeVersionOnDisk(now, onDisk)) return true;
      continue;  // damaged: saved over, kept aside first
    }
    rule_.AllowReplacing(now);
  }
  SaveOutcome gaveUp;
  gaveUp.error = MSG_CANT_WRITE_DATA_FILE;
  return Tell(gaveUp, failureNote);
}

void DataFile::CheckForOtherWriters() {
  if (!shared_ || busy_) return;
  bool replace = false;
  {
    BusyScope busy(busy_);
    DiskVersion now;
    std::vector<std::uint8_t> onDisk;
    if (ReadDiskVersion(now, onDisk)) return;
    switch (rule_.Decide(now, TablesHash(*shared_))) {
      case DiskVerdict::Unchanged:
        rule_.Restamp(now);
        return;
      case DiskVerdict::TakeTheirs:
        TakeVersionOnDisk(now, onDisk);
        return;
      case DiskVerdict::Ask:
        if (AskKeepOtherVersion()) {
          TakeVersionOnDisk(now, onDisk);
          return;
        }
        rule_.AllowReplacing(now);
        replace = true;
        break;
    }
  }
  // The user chose the tables: written now, as the answer said.
  if (replace) SaveConversionData(*shared_);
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
