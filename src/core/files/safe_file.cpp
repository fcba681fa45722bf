// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/safe_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <random>
#include <system_error>
#include <utility>
#include <vector>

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

LinkCheck FollowLinks(const fs::path& path, fs::path& resolved) {
  resolved.clear();
  if (path.empty()) return LinkCheck::Followed;
  // The names still to look up, the next one last; those that come from a
  // link's text must exist, or the link points to nothing.
  struct Name {
    std::string text;
    bool fromLink;
  };
  std::vector<Name> pending;
  auto push = [&pending](const fs::path& p, bool fromLink) {
    std::vector<Name> names;
    for (const fs::path& part : p.relative_path()) names.push_back({part.string(), fromLink});
    pending.insert(pending.end(), names.rbegin(), names.rend());
  };
  fs::path current = path.is_absolute() ? path.root_path() : fs::path();
  push(path, false);
  const uid_t self = ::geteuid();
  int links = 0;
  while (!pending.empty()) {
    const Name name = std::move(pending.back());
    pending.pop_back();
    if (name.text.empty() || name.text == ".") continue;
    if (name.text == "..") {
      // `current` holds no link, so its parent is the folder above.
      if (current.empty() || current.filename() == "..") {
        current /= "..";
      } else if (current != current.root_path()) {
        current = current.parent_path();
      }
      continue;
    }
    fs::path next = current / name.text;
    struct stat info {};
    if (::lstat(next.c_str(), &info) != 0) {
      if (errno == ENOENT && name.fromLink) return LinkCheck::Dangling;
      // Not there (a file to be made) or not to be looked into: the rest as
      // named, and whoever uses the path meets the error.
      current = std::move(next);
      while (!pending.empty()) {
        if (!pending.back().text.empty()) current /= pending.back().text;
        pending.pop_back();
      }
      break;
    }
    if (!S_ISLNK(info.st_mode)) {
      current = std::move(next);
      continue;
    }
    if (info.st_uid != self && info.st_uid != 0) return LinkCheck::Untrusted;
    if (++links > 40) return LinkCheck::Loop;
    std::error_code ec;
    const fs::path text = fs::read_symlink(next, ec);
    if (ec || text.empty()) return LinkCheck::Dangling;
    if (text.is_absolute()) current = text.root_path();
    push(text, true);
  }
  resolved = current.empty() ? fs::path(".") : current;
  return LinkCheck::Followed;
}

fs::path WriteTarget(const fs::path& target) {
  fs::path file;
  return FollowLinks(target, file) == LinkCheck::Followed ? file : fs::path();
}

namespace {

// The owner, group and mode the new file takes from `model`.
bool TakeAttributes(int fd, const struct stat& model) {
  struct stat now {};
  if (::fstat(fd, &now) != 0) return false;
  if (now.st_uid != model.st_uid || now.st_gid != model.st_gid) {
    if (::fchown(fd, model.st_uid, model.st_gid) != 0) {
      // Only root may give a file away: anyone else keeps at least the
      // group where it is one of theirs. Root that cannot must not take the
      // user's file from them.
      if (::geteuid() == 0) return false;
      if (::fchown(fd, static_cast<uid_t>(-1), model.st_gid) != 0) {
        // not one of its groups: the file keeps the group it was made with
      }
    }
  }
  // After the owner: a change of owner clears the set-id bits.
  return ::fchmod(fd, model.st_mode & 07777) == 0;
}

bool IsTemporaryNameOf(const std::string& name, const std::string& base) {
  constexpr std::string_view kTmp = ".tmp-";
  if (name.size() != base.size() + kTmp.size() + 6 || name.compare(0, base.size(), base) != 0 ||
      name.compare(base.size(), kTmp.size(), kTmp) != 0) {
    return false;
  }
  for (std::size_t i = base.size() + kTmp.size(); i < name.size(); ++i) {
    const char c = name[i];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

}  // namespace

void RemoveStaleTemporaryFiles(const fs::path& file) {
  const std::string base = file.filename().string();
  const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) return;
  std::vector<fs::path> candidates;
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    if (IsTemporaryNameOf(it->path().filename().string(), base)) candidates.push_back(it->path());
  }
  const std::time_t minuteAgo = std::time(nullptr) - 60;
  for (const fs::path& temp : candidates) {
    const int fd = ::open(temp.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) continue;
    struct stat held {};
    struct stat named {};
    // A writer holds its temporary file locked from just after making it
    // until it is renamed into place.
    if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) &&
        (held.st_size > 0 || held.st_mtime < minuteAgo) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::lstat(temp.c_str(), &named) == 0 && named.st_dev == held.st_dev &&
        named.st_ino == held.st_ino) {
      ::unlink(temp.c_str());
    }
    ::close(fd);
  }
}

SafeWriteStatus ReplaceFileSafely(const fs::path& target, std::string_view contents,
                                  unsigned newFileMode, FileWriteOps& ops,
                                  const fs::path& attributesOf) {
  const fs::path file = WriteTarget(target);
  if (file.empty()) return SafeWriteStatus::CannotCreate;
  if (!ops.CreateFolder(file.parent_path())) return SafeWriteStatus::CannotCreate;

  struct stat old {};
  bool hadOld = ::lstat(file.c_str(), &old) == 0;
  if (hadOld && !S_ISREG(old.st_mode)) return SafeWriteStatus::CannotCreate;
  // The rename would get round a read-only file: the user set it so.
  if (hadOld && !ops.MayReplace(file)) return SafeWriteStatus::CannotCreate;
  // A file just moved aside stands in for the old one.
  bool hasModel = hadOld;
  if (!hadOld && !attributesOf.empty()) {
    hasModel = ::lstat(attributesOf.c_str(), &old) == 0 && S_ISREG(old.st_mode);
  }

  fs::path temp;
  int fd = ops.CreateTemp(file, temp, newFileMode);
  if (fd < 0) return SafeWriteStatus::CannotCreate;
  // Locked until it has its final name (the second descriptor keeps the
  // lock after the first is closed), so that no other writer takes it for
  // one left by a writer that was killed.
  (void)::flock(fd, LOCK_EX | LOCK_NB);
  const int hold = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
  bool ok = true;
  if (hasModel) ok = TakeAttributes(fd, old);
  ok = ok && ops.WriteAll(fd, contents);
  ok = ok && ops.Sync(fd);
  ok = ops.Close(fd) && ok;
  ok = ok && ops.Rename(temp, file);
  if (!ok) ops.Remove(temp);
  if (hold >= 0) ::close(hold);
  if (!ok) return SafeWriteStatus::CannotWrite;
  ops.SyncFolder(file.parent_path());
  RemoveStaleTemporaryFiles(file);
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
    // Never through a link put in the lock file's place, and never waiting
    // in open for a pipe or device.
    int fd = ::open(lockPath.c_str(),
                    O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0666);
    if (fd < 0) return Failure(lockPath);
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
      ::close(fd);
      return Failure(lockPath);
    }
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
      return Failure(lockPath);
    }
    struct stat held {};
    struct stat named {};
    if (::fstat(fd, &held) == 0 && ::lstat(lockPath.c_str(), &named) == 0 &&
        held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
      return WriterLock(fd, lockPath);
    }
    ::close(fd);
  }
  return Failure(lockPath);
}

WriterLock WriterLock::Failure(fs::path path) {
  WriterLock lock;
  lock.failed_ = true;
  lock.path_ = std::move(path);
  return lock;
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
  failed_ = false;
  if (fd_ < 0) {
    path_.clear();
    return;
  }
  ::unlink(path_.c_str());  // while still held: see Take
  ::close(fd_);             // closing the descriptor lets go of the lock
  fd_ = -1;
  path_.clear();
}

WriterLock::~WriterLock() { Release(); }

WriterLock::WriterLock(WriterLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      failed_(std::exchange(other.failed_, false)),
      path_(std::move(other.path_)) {}

WriterLock& WriterLock::operator=(WriterLock&& other) noexcept {
  if (this != &other) {
    Release();
    fd_ = std::exchange(other.fd_, -1);
    failed_ = std::exchange(other.failed_, false);
    path_ = std::move(other.path_);
  }
  return *this;
}

FileReadResult ReadWholeFile(const fs::path& file, std::string& contents) {
  contents.clear();
  fs::path resolved;
  if (FollowLinks(file, resolved) != LinkCheck::Followed) return FileReadResult::Error;
  // Non-blocking, so a pipe put in the file's place cannot hang the program.
  int fd = ::open(resolved.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY);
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

int OpenRegularFile(const fs::path& file) {
  int fd;
  do {
    fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return -1;
  struct stat info {};
  const bool known = ::fstat(fd, &info) == 0;
  if (!known || !S_ISREG(info.st_mode)) {
    const int error = known && S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
    ::close(fd);
    errno = error;
    return -1;
  }
  // Reads of a regular file never wait; blocking again for the caller's
  // streams.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  return fd;
}

}  // namespace tolvan
