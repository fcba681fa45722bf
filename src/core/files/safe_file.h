// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Replacing a file without ever leaving a half-written one: the new contents
// go to a temporary file in the same folder, are flushed to the disk, and the
// temporary file is then renamed over the old one. The system calls go through
// FileWriteOps so tests can make any step fail.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace tolvan {

class FileWriteOps {
 public:
  virtual ~FileWriteOps() = default;
  // Creates the folder (and its parents) when missing.
  virtual bool CreateFolder(const std::filesystem::path& folder);
  // Creates a new temporary file beside `target` under a name no other file
  // has (`target` + ".tmp-" and six random letters or digits), with the
  // permission bits `mode` less the process's umask; sets `tempPath` and
  // returns an open descriptor, or -1.
  virtual int CreateTemp(const std::filesystem::path& target, std::filesystem::path& tempPath,
                         unsigned mode);
  // Writes all of `bytes` to the descriptor.
  virtual bool WriteAll(int fd, std::string_view bytes);
  // Flushes the descriptor's data to the disk.
  virtual bool Sync(int fd);
  virtual bool Close(int fd);
  virtual bool Rename(const std::filesystem::path& from, const std::filesystem::path& to);
  // False when the existing file may not be written by this user (it was
  // made read-only): it is then never replaced.
  virtual bool MayReplace(const std::filesystem::path& file);
  // Makes a rename in the folder durable (best effort).
  virtual void SyncFolder(const std::filesystem::path& folder);
  virtual void Remove(const std::filesystem::path& file);
};

// The operations of the running system (no state; shared freely).
FileWriteOps& SystemFileWriteOps();

// The file that writing `target` replaces: the file a symbolic link at
// `target` points to (links followed to the end), else `target` itself.
// Empty when a link cannot be followed (a loop).
std::filesystem::path WriteTarget(const std::filesystem::path& target);

enum class SafeWriteStatus {
  Written,
  // Nothing was written: the folder is missing and could not be made, the
  // old file may not be replaced (read-only, or no regular file) or no
  // temporary file could be created.
  CannotCreate,
  // Writing, flushing or renaming the temporary file failed.
  CannotWrite,
};

// Writes `contents` as the new `target`. On failure removes the temporary
// file and leaves any old `target` untouched. A symbolic link at `target` is
// followed (WriteTarget), so the file it points to is replaced, not the
// link. The new file keeps the permission bits of the old one; a file made
// new gets `newFileMode` less the umask. A file this user may not write (a
// read-only one) is refused, as writing it in place would be.
SafeWriteStatus ReplaceFileSafely(const std::filesystem::path& target, std::string_view contents,
                                  unsigned newFileMode, FileWriteOps& ops = SystemFileWriteOps());
// The same for a file only its owner reads (a new file gets mode 0600).
bool WriteFileSafely(const std::filesystem::path& target, std::string_view contents,
                     FileWriteOps& ops = SystemFileWriteOps());

// What trying to take the writer lock without waiting gave.
enum class LockAttempt {
  Taken,        // the lock is held now
  Busy,         // another writer holds it; nothing was waited for
  Unavailable,  // the lock file cannot be made or locked (see WriterLock::Take)
};

// An advisory lock (flock) on the lock file `file` + ".lock" beside `file`:
// writers that each hold it while they replace `file` follow each other
// instead of interleaving. The lock file exists only while someone holds or
// waits for the lock. The lock belongs to the open file, so a second
// WriterLock on the same file waits even in the same process.
class WriterLock {
 public:
  WriterLock() = default;
  // Takes the lock, waiting while another writer holds it; `onWait` (if
  // any) is called once before waiting. When the lock file cannot be made
  // (a read-only folder) or locked (a file system without locks) the result
  // holds nothing and the caller goes on unlocked.
  static WriterLock Take(const std::filesystem::path& file,
                         const std::function<void()>& onWait = {});
  // The same without waiting: `lock` holds the lock when Taken, and nothing
  // otherwise, so that a caller with a window can show the wait instead.
  static LockAttempt TryTake(const std::filesystem::path& file, WriterLock& lock);
  ~WriterLock();
  WriterLock(WriterLock&& other) noexcept;
  WriterLock& operator=(WriterLock&& other) noexcept;
  WriterLock(const WriterLock&) = delete;
  WriterLock& operator=(const WriterLock&) = delete;

  bool Held() const { return fd_ >= 0; }

 private:
  WriterLock(int fd, std::filesystem::path path) : fd_(fd), path_(std::move(path)) {}
  void Release();

  int fd_ = -1;
  std::filesystem::path path_;
};

enum class FileReadResult { Ok, Missing, Error };

// Reads a whole file into `contents` (cleared first). Missing: no file there.
// Error: the file exists but cannot be read (or is not a regular file).
FileReadResult ReadWholeFile(const std::filesystem::path& file, std::string& contents);

}  // namespace tolvan
