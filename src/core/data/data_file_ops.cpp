// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/data_file_ops.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <new>
#include <string_view>
#include <system_error>

namespace tolvan {
namespace {

// Retries a system call interrupted by a signal.
template <typename Call>
auto Retry(Call call) {
  decltype(call()) result;
  do {
    result = call();
  } while (result == -1 && errno == EINTR);
  return result;
}

// The settings store's steps, except that a missing folder is not made: the
// data file is only ever written into a folder that exists.
class DataWriteSteps : public FileWriteOps {
 public:
  bool CreateFolder(const std::filesystem::path& folder) override {
    std::error_code ec;
    return folder.empty() || std::filesystem::is_directory(folder, ec);
  }
};

// Makes a rename durable: the folder entry is flushed too. Best effort.
void SyncFolderOf(const std::filesystem::path& file) {
  std::filesystem::path folder = file.parent_path();
  if (folder.empty()) folder = ".";
  int fd = Retry([&] { return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Opens `file` to read it: not through a link another user owns, nor a
// dangling one; non-blocking, so that a pipe or device under the name
// cannot hang the program; only a regular file. -1 when it cannot be
// read, with `status` saying why.
int OpenToRead(const std::filesystem::path& file, struct stat& info,
               DataFileOps::ReadStatus& status) {
  status = DataFileOps::ReadStatus::Failed;
  std::filesystem::path resolved;
  if (FollowLinks(file, resolved) != LinkCheck::Followed) return -1;
  int fd = Retry([&] {
    return ::open(resolved.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY);
  });
  if (fd < 0) {
    if (errno == ENOENT) status = DataFileOps::ReadStatus::Missing;
    return -1;
  }
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return -1;
  }
  status = DataFileOps::ReadStatus::Read;
  return fd;
}

// Reads `size` bytes at `offset`, fewer at the end of the file; false on
// an error.
bool ReadAt(int fd, std::uint8_t* to, std::size_t size, std::size_t offset) {
  while (size > 0) {
    const ssize_t n = Retry([&] { return ::pread(fd, to, size, static_cast<off_t>(offset)); });
    if (n < 0) return false;
    if (n == 0) return true;
    to += n;
    offset += static_cast<std::size_t>(n);
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

bool FileImage::Allocate(std::size_t size) {
  Release();
  if (size == 0) return true;
  // Anonymous pages are zero until written, and not there until touched;
  // the heap's memory would be cleared page by page first.
  void* pages = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (pages == MAP_FAILED) return false;
  bytes_ = static_cast<std::uint8_t*>(pages);
  size_ = size;
  return true;
}

void FileImage::Release() {
  if (bytes_ != nullptr) ::munmap(bytes_, size_);
  bytes_ = nullptr;
  size_ = 0;
}

DataFileOps::ReadStatus DataFileOps::ReadFileParts(const std::filesystem::path& file,
                                                   std::size_t limit, std::size_t, const PartsOf&,
                                                   FileImage& image) {
  std::vector<std::uint8_t> bytes;
  const ReadStatus status = ReadFile(file, limit, bytes);
  if (status != ReadStatus::Read) return status;
  if (!image.Allocate(bytes.size())) return ReadStatus::Failed;
  std::copy(bytes.begin(), bytes.end(), image.Data());
  return status;
}

DataFileOps::ReadStatus SystemDataFileOps::ReadFileParts(const std::filesystem::path& file,
                                                         std::size_t limit, std::size_t head,
                                                         const PartsOf& parts, FileImage& image) {
  struct stat info;
  ReadStatus status;
  const int fd = OpenToRead(file, info, status);
  if (fd < 0) return status;
  // Readers may share the file; a writer of ours replaces it by rename, so
  // the open file never changes under us.
  const std::size_t size =
      std::min(limit, static_cast<std::size_t>(std::max<off_t>(info.st_size, 0)));
  const std::size_t first = std::min(head, size);
  bool read = image.Allocate(size) && ReadAt(fd, image.Data(), first, 0);
  if (read) {
    for (const ByteRange& part : parts(image.Bytes().first(first), size)) {
      if (part.offset >= size) continue;
      if (!ReadAt(fd, image.Data() + part.offset, std::min(part.size, size - part.offset),
                  part.offset)) {
        read = false;
        break;
      }
    }
  }
  ::close(fd);
  return read ? ReadStatus::Read : ReadStatus::Failed;
}

DataFileOps::ReadStatus SystemDataFileOps::ReadFile(const std::filesystem::path& file,
                                                    std::size_t limit,
                                                    std::vector<std::uint8_t>& bytes) {
  bytes.clear();
  struct stat info;
  ReadStatus status;
  const int fd = OpenToRead(file, info, status);
  if (fd < 0) return status;
  // Readers may share the file; a writer of ours replaces it by rename, so
  // the open file never changes under us.
  try {
    constexpr std::size_t kChunk = 64 * 1024;
    // Room for the whole file at once (and one byte more, to see its end):
    // growing chunk by chunk would fill and copy it several times.
    if (info.st_size >= 0) {
      bytes.reserve(std::min(limit, static_cast<std::size_t>(info.st_size) + 1));
    }
    while (bytes.size() < limit) {
      const std::size_t used = bytes.size();
      const std::size_t room = bytes.capacity() > used ? bytes.capacity() - used : kChunk;
      const std::size_t want = std::min(room, limit - used);
      bytes.resize(used + want);
      ssize_t n = Retry([&] { return ::read(fd, bytes.data() + used, want); });
      if (n < 0) {
        status = ReadStatus::Failed;
        bytes.resize(used);
        break;
      }
      bytes.resize(used + static_cast<std::size_t>(n));
      if (n == 0) break;
    }
  } catch (const std::bad_alloc&) {
    status = ReadStatus::Failed;
  }
  ::close(fd);
  if (status != ReadStatus::Read) bytes.clear();
  return status;
}

std::filesystem::path SystemDataFileOps::Target(const std::filesystem::path& file) {
  return WriteTarget(file);
}

SafeWriteStatus SystemDataFileOps::Replace(const std::filesystem::path& file,
                                           std::span<const std::uint8_t> bytes,
                                           const std::filesystem::path& attributesOf) {
  // Readable by everyone the umask allows, as a file made by open(0666).
  return ReplaceFileSafely(
      file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), 0666,
      WriteSteps(), attributesOf);
}

FileWriteOps& SystemDataFileOps::WriteSteps() {
  static DataWriteSteps steps;  // holds no state
  return steps;
}

WriterLock SystemDataFileOps::LockWriters(const std::filesystem::path& file,
                                          const std::function<void()>& onWait) {
  return WriterLock::Take(file, onWait);
}

LockAttempt SystemDataFileOps::TryLockWriters(const std::filesystem::path& file, WriterLock& lock) {
  return WriterLock::TryTake(file, lock);
}

std::optional<FileStamp> SystemDataFileOps::Stamp(const std::filesystem::path& file) {
  struct stat info;
  if (::stat(file.c_str(), &info) != 0) return std::nullopt;
  auto ns = [](const timespec& t) {
    return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
  };
  return FileStamp{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
                   static_cast<std::int64_t>(info.st_size), ns(info.st_mtim), ns(info.st_ctim)};
}

bool SystemDataFileOps::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) return false;
  SyncFolderOf(to);
  return true;
}

bool SystemDataFileOps::Exists(const std::filesystem::path& file) {
  struct stat info;
  return ::lstat(file.c_str(), &info) == 0;
}

bool SystemDataFileOps::Writable(const std::filesystem::path& file) {
  if (::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) == 0) return true;
  return errno != EACCES && errno != EPERM;
}

DataFileOps& SystemFileOps() {
  static SystemDataFileOps ops;  // holds no state
  return ops;
}

}  // namespace tolvan
