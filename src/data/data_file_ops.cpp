/*
 * Carries out the data file's disk access with POSIX calls and reports failure through return
 * values. Replacing a file takes four steps in this order: Create opens a new file, Write fills
 * it, Finish flushes and closes it, and Rename puts it over the old one. A reader then finds
 * either the old contents or the new, not a mixture. The descriptor belongs to the writer until
 * Finish or its destructor closes it.
 */
#include "data/data_file_ops.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <new>

namespace tolvan {
namespace {

// Retries a system call interrupted by a signal.
template <typename Call>
auto Retry(Call call) {
  // The call must return a signed type with -1 for failure; errno is looked at only then, since a
  // successful call may leave an old value in it.
  decltype(call()) result;
  do {
    result = call();
  } while (result == -1 && errno == EINTR);
  return result;
}

class FdWriter : public DataFileOps::Writer {
 public:
  explicit FdWriter(int fd) : fd_(fd) {}
  ~FdWriter() override {
    if (fd_ >= 0) ::close(fd_);
  }

  bool Write(const void* data, std::size_t size) override {
    const auto* p = static_cast<const std::uint8_t*>(data);
    // The system may accept fewer bytes than asked, so the loop goes on from where it stopped. A
    // size of 0 writes nothing and succeeds.
    while (size > 0) {
      ssize_t n = Retry([&] { return ::write(fd_, p, size); });
      if (n <= 0) return false;
      p += n;
      size -= static_cast<std::size_t>(n);
    }
    return true;
  }

  bool Finish() override {
    bool ok = Retry([&] { return ::fsync(fd_); }) == 0;
    // Closes even when the flush failed, so the descriptor is not leaked. The close is not
    // retried: after an interrupt the number may already be free and reused elsewhere. Setting fd_
    // to -1 then keeps the destructor from closing it again.
    ok = (::close(fd_) == 0) && ok;
    fd_ = -1;
    return ok;
  }

 private:
  int fd_;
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

}  // namespace

DataFileOps::ReadStatus SystemDataFileOps::ReadFile(const std::filesystem::path& file,
                                                    std::size_t limit,
                                                    std::vector<std::uint8_t>& bytes) {
  bytes.clear();
  // Non-blocking, so that a pipe or device under the name cannot hang the
  // program; only a regular file is read.
  int fd = Retry([&] { return ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK); });
  if (fd < 0) return errno == ENOENT ? ReadStatus::Missing : ReadStatus::Failed;
  struct stat info;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return ReadStatus::Failed;
  }
  // Readers may share the file; a writer of ours replaces it by rename, so
  // the open file never changes under us.
  ReadStatus status = ReadStatus::Read;
  try {
    constexpr std::size_t kChunk = 64 * 1024;
    // With a limit of 100000 the first pass asks for 65536 bytes and the next for 34464. A longer
    // file also ends as Read with exactly `limit` bytes, so a caller that must notice this has to
    // ask for one byte more than it accepts.
    while (bytes.size() < limit) {
      const std::size_t used = bytes.size();
      const std::size_t want = std::min(kChunk, limit - used);
      bytes.resize(used + want);
      ssize_t n = Retry([&] { return ::read(fd, bytes.data() + used, want); });
      if (n < 0) {
        status = ReadStatus::Failed;
        bytes.resize(used);
        break;
      }
      // Cuts the buffer back to what arrived, because its size is the start of the next chunk.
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

std::unique_ptr<DataFileOps::Writer> SystemDataFileOps::Create(const std::filesystem::path& file) {
  int fd = Retry([&] {
    // O_TRUNC empties an existing file at once, so a file worth keeping should be written under
    // another name and renamed.
    return ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
  });
  if (fd < 0) return nullptr;
  return std::make_unique<FdWriter>(fd);
}

bool SystemDataFileOps::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) return false;
  SyncFolderOf(to);
  return true;
}

bool SystemDataFileOps::Remove(const std::filesystem::path& file) {
  return ::unlink(file.c_str()) == 0;
}

bool SystemDataFileOps::Exists(const std::filesystem::path& file) {
  struct stat info;
  return ::lstat(file.c_str(), &info) == 0;
}

bool SystemDataFileOps::Writable(const std::filesystem::path& file) {
  if (::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) == 0) return true;
  // Other errors count as writable, above all ENOENT: a file that does not exist yet must not
  // block its first save.
  return errno != EACCES && errno != EPERM;
}

DataFileOps& SystemFileOps() {
  static SystemDataFileOps ops;  // holds no state
  return ops;
}

}  // namespace tolvan
