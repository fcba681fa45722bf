// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/safe_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <random>
#include <system_error>
#include <utility>

namespace tolvan {

namespace fs = std::filesystem;

bool FileWriteOps::CreateFolder(const fs::path& folder) {
  if (folder.empty()) return true;
  std::error_code ec;
  if (fs::is_directory(folder, ec)) return true;
  fs::create_directories(folder, ec);
  return !ec && fs::is_directory(folder, ec);
}

int FileWriteOps::CreateTemp(const fs::path& target, fs::path& tempPath, unsigned mode) {
  static constexpr char kLetters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device random;
  std::uniform_int_distribution<int> pick(0, sizeof kLetters - 2);
  // O_EXCL makes the name this writer's own: another writer's temporary
  // file, or anything else of that name, is never opened or removed.
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = target.string() + ".tmp-";
    for (int i = 0; i < 6; ++i) name += kLetters[pick(random)];
    int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                    static_cast<mode_t>(mode));
    if (fd >= 0) {
      tempPath = name;
      return fd;
    }
    if (errno != EEXIST && errno != EINTR) return -1;
  }
  return -1;
}

bool FileWriteOps::WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

bool FileWriteOps::Sync(int fd) { return ::fsync(fd) == 0; }

bool FileWriteOps::Close(int fd) { return ::close(fd) == 0; }

bool FileWriteOps::Rename(const fs::path& from, const fs::path& to) {
  return ::rename(from.c_str(), to.c_str()) == 0;
}

bool FileWriteOps::MayReplace(const fs::path& file) {
  if (::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) == 0) return true;
  return errno != EACCES && errno != EPERM;
}

void FileWriteOps::SyncFolder(const fs::path& folder) {
  int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

void FileWriteOps::Remove(const fs::path& file) { ::unlink(file.c_str()); }

FileWriteOps& SystemFileWriteOps() {
  static FileWriteOps ops;  // stateless
  return ops;
}

fs::path WriteTarget(const fs::path& target) {
  // Followed link by link, so that a link to a file not made yet names that
  // file; as many links as the system itself follows.
  fs::path file = target;
  for (int links = 0; links < 40; ++links) {
    std::error_code ec;
    if (!fs::is_symlink(file, ec)) return file;
    fs::path next = fs::read_symlink(file, ec);
    if (ec) return fs::path();
    file = next.is_absolute() ? next : file.parent_path() / next;
  }
  return fs::path();
}

SafeWriteStatus ReplaceFileSafely(const fs::path& target, std::string_view contents,
                                  unsigned newFileMode, FileWriteOps& ops) {
  const fs::path file = WriteTarget(target);
  if (file.empty()) return SafeWriteStatus::CannotCreate;
  if (!ops.CreateFolder(file.parent_path())) return SafeWriteStatus::CannotCreate;

  struct stat old {};
  bool hadOld = ::stat(file.c_str(), &old) == 0;
  if (hadOld && !S_ISREG(old.st_mode)) return SafeWriteStatus::CannotCreate;
  // The rename would get round a read-only file: the user set it so.
  if (hadOld && !ops.MayReplace(file)) return SafeWriteStatus::CannotCreate;

  fs::path temp;
  int fd = ops.CreateTemp(file, temp, newFileMode);
  if (fd < 0) return SafeWriteStatus::CannotCreate;
  bool ok = true;
  if (hadOld) ok = ::fchmod(fd, old.st_mode & 07777) == 0;
  ok = ok && ops.WriteAll(fd, contents);
  ok = ok && ops.Sync(fd);
  ok = ops.Close(fd) && ok;
  ok = ok && ops.Rename(temp, file);
  if (!ok) {
    ops.Remove(temp);
    return SafeWriteStatus::CannotWrite;
  }
  ops.SyncFolder(file.parent_path());
  return SafeWriteStatus::Written;
}

bool WriteFileSafely(const fs::path& target, std::string_view contents, FileWriteOps& ops) {
  return ReplaceFileSafely(target, contents, 0600, ops) == SafeWriteStatus::Written;
}

WriterLock WriterLock::Take(const fs::path& file, const std::function<void()>& onWait) {
  fs::path lockPath = file;
  lockPath += ".lock";
  bool told = false;
  // The holder removes the lock file before it lets go, so a writer that
  // waited may wake up holding a file no longer there: it then tries again
  // with the file now in its place. Only the lock on the file that has the
  // name counts.
  for (int attempt = 0; attempt < 1000; ++attempt) {
    // Never through a link put in the lock file's place.
    int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0) return WriterLock();
    int rc = ::flock(fd, LOCK_EX | LOCK_NB);
    if (rc != 0 && errno == EWOULDBLOCK) {
      if (!told && onWait) onWait();
      told = true;
      do {
        rc = ::flock(fd, LOCK_EX);
      } while (rc != 0 && errno == EINTR);
    }
    if (rc != 0) {  // a file system without locks
      ::close(fd);
      return WriterLock();
    }
    struct stat held {};
    struct stat named {};
    if (::fstat(fd, &held) == 0 && ::lstat(lockPath.c_str(), &named) == 0 &&
        held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
      return WriterLock(fd, lockPath);
    }
    ::close(fd);
  }
  return WriterLock();
}

LockAttempt WriterLock::TryTake(const fs::path& file, WriterLock& lock) {
  lock = WriterLock();
  fs::path lockPath = file;
  lockPath += ".lock";
  // As Take, except that a lock held by another writer is not waited for.
  for (int attempt = 0; attempt < 1000; ++attempt) {
    int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0) return LockAttempt::Unavailable;
    int rc = 0;
    do {
      rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
      const bool busy = errno == EWOULDBLOCK;
      ::close(fd);
      return busy ? LockAttempt::Busy : LockAttempt::Unavailable;
    }
    struct stat held {};
    struct stat named {};
    if (::fstat(fd, &held) == 0 && ::lstat(lockPath.c_str(), &named) == 0 &&
        held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
      lock = WriterLock(fd, lockPath);
      return LockAttempt::Taken;
    }
    ::close(fd);  // the holder removed it as it let go: the next one counts
  }
  return LockAttempt::Busy;
}

void WriterLock::Release() {
  if (fd_ < 0) return;
  ::unlink(path_.c_str());  // while still held: see Take
  ::close(fd_);             // closing the descriptor lets go of the lock
  fd_ = -1;
  path_.clear();
}

WriterLock::~WriterLock() { Release(); }

WriterLock::WriterLock(WriterLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)) {}

WriterLock& WriterLock::operator=(WriterLock&& other) noexcept {
  if (this != &other) {
    Release();
    fd_ = std::exchange(other.fd_, -1);
    path_ = std::move(other.path_);
  }
  return *this;
}

FileReadResult ReadWholeFile(const fs::path& file, std::string& contents) {
  contents.clear();
  // Non-blocking, so a pipe put in the file's place cannot hang the program.
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0)
    return errno == ENOENT || errno == ENOTDIR ? FileReadResult::Missing : FileReadResult::Error;
  FileReadResult result = FileReadResult::Ok;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return FileReadResult::Error;
  }
  try {
    contents.resize(static_cast<size_t>(st.st_size));
    size_t got = 0;
    while (got < contents.size()) {
      ssize_t n = ::read(fd, contents.data() + got, contents.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        result = n < 0 ? FileReadResult::Error : result;
        break;
      }
      got += static_cast<size_t>(n);
    }
    contents.resize(got);
    // The file may have grown since fstat.
    char more[4096];
    while (result == FileReadResult::Ok) {
      ssize_t n = ::read(fd, more, sizeof more);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) result = FileReadResult::Error;
      if (n <= 0) break;
      contents.append(more, static_cast<size_t>(n));
    }
  } catch (const std::exception&) {  // no memory for a huge file
    result = FileReadResult::Error;
  }
  ::close(fd);
  if (result != FileReadResult::Ok) contents.clear();
  return result;
}

}  // namespace tolvan
