// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file operations the data file makes, behind an interface so tests can
// make any single step fail (and the fuzz target can run without a disk).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "core/data/disk_version.h"
#include "core/files/safe_file.h"

namespace tolvan {

// Byte ranges of a file: where each starts and how many bytes it has.
struct ByteRange {
  std::size_t offset = 0;
  std::size_t size = 0;
};

// A file's bytes read in part: as long as the file, holding its bytes where
// they were read and zeros elsewhere. The memory of the parts not read is
// never touched (fresh pages of the system's), so it costs a process nothing.
class FileImage {
 public:
  FileImage() = default;
  FileImage(const FileImage&) = delete;
  FileImage& operator=(const FileImage&) = delete;
  ~FileImage() { Release(); }
  // Zeros, `size` of them; false when there is no memory for them.
  bool Allocate(std::size_t size);
  std::uint8_t* Data() { return bytes_; }
  std::span<const std::uint8_t> Bytes() const { return {bytes_, size_}; }

 private:
  void Release();
  std::uint8_t* bytes_ = nullptr;
  std::size_t size_ = 0;
};

class DataFileOps {
 public:
  enum class ReadStatus { Read, Missing, Failed };

  virtual ~DataFileOps() = default;
  // Reads the file from its start, at most `limit` bytes. Missing when there
  // is no such file; Failed when it exists but cannot be read.
  virtual ReadStatus ReadFile(const std::filesystem::path& file, std::size_t limit,
                              std::vector<std::uint8_t>& bytes) = 0;
  // Reads the first `head` bytes of the file (of at most `limit`), then
  // only the ranges `parts` names, given those bytes and the file's size.
  // By default the whole file is read and copied into `image`.
  using PartsOf =
      std::function<std::vector<ByteRange>(std::span<const std::uint8_t> head, std::size_t size)>;
  virtual ReadStatus ReadFileParts(const std::filesystem::path& file, std::size_t limit,
                                   std::size_t head, const PartsOf& parts, FileImage& image);
  // The file a save of `file` replaces: the target of a symbolic link.
  // Empty when it may not be written through (a link another user owns, a
  // dangling link, a loop).
  virtual std::filesystem::path Target(const std::filesystem::path& file) { return file; }
  // Replaces `file` (a Target) by `bytes` through a temporary file of its
  // own beside it, flushed and renamed over the old one. The new file keeps
  // the owner, group and mode of the old one; when there is none, those of
  // `attributesOf` if given (the damaged file just moved aside).
  virtual SafeWriteStatus Replace(const std::filesystem::path& file,
                                  std::span<const std::uint8_t> bytes,
                                  const std::filesystem::path& attributesOf) = 0;
  // Renames `from` to `to`, replacing `to` if it exists.
  virtual bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  // True when anything (file, folder, link) has this name.
  virtual bool Exists(const std::filesystem::path& file) = 0;
  // False when the file exists but this user may not write it (it was made
  // read-only): a save then leaves it as it is.
  virtual bool Writable(const std::filesystem::path&) { return true; }
  // The lock that writers of `file` hold while they save (WriterLock);
  // `onWait` is called before waiting for another writer. Holds nothing by
  // default.
  virtual WriterLock LockWriters(const std::filesystem::path&, const std::function<void()>&) {
    return WriterLock();
  }
  // The same without waiting: Busy, holding nothing, while another writer
  // has the lock. Unavailable (take it with LockWriters) by default.
  virtual LockAttempt TryLockWriters(const std::filesystem::path&, WriterLock& lock) {
    lock = WriterLock();
    return LockAttempt::Unavailable;
  }
  // What stat says of `file` (links followed); nothing when there is no
  // such file, or when these operations cannot tell (the file is then read
  // and hashed to see whether it changed).
  virtual std::optional<FileStamp> Stamp(const std::filesystem::path&) { return std::nullopt; }
};

// The operations on the real file system: POSIX calls, the safe replacement
// of core/files (a uniquely named temporary file, flushed with fsync before
// it is renamed into place; links followed to their target) and its writer
// lock.
class SystemDataFileOps : public DataFileOps {
 public:
  ReadStatus ReadFile(const std::filesystem::path& file, std::size_t limit,
                      std::vector<std::uint8_t>& bytes) override;
  ReadStatus ReadFileParts(const std::filesystem::path& file, std::size_t limit, std::size_t head,
                           const PartsOf& parts, FileImage& image) override;
  std::filesystem::path Target(const std::filesystem::path& file) override;
  SafeWriteStatus Replace(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                          const std::filesystem::path& attributesOf) override;
  bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
  bool Exists(const std::filesystem::path& file) override;
  bool Writable(const std::filesystem::path& file) override;
  WriterLock LockWriters(const std::filesystem::path& file,
                         const std::function<void()>& onWait) override;
  LockAttempt TryLockWriters(const std::filesystem::path& file, WriterLock& lock) override;
  std::optional<FileStamp> Stamp(const std::filesystem::path& file) override;

 protected:
  // The steps of Replace; tests make one of them fail.
  virtual FileWriteOps& WriteSteps();
};

// The one stateless instance used when no other is given.
DataFileOps& SystemFileOps();

}  // namespace tolvan
