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

// What following the symbolic links of a path came to.
enum class LinkCheck {
  Followed,   // `resolved` names the file (which may not exist yet)
  Untrusted,  // a link on the way belongs to neither this user nor root
  Dangling,   // a link points to nothing
  Loop,       // more links than the system itself follows
};
// Follows every symbolic link of `path`, in the folders on the way too, as
// the system would, but refuses a link that another user (neither the
// caller nor root) owns: a program run by root must not be sent by
// someone else's link to a file of root's. `resolved` holds no link then.
LinkCheck FollowLinks(const std::filesystem::path& path, std::filesystem::path& resolved);

// The file that writing `target` replaces: the file a symbolic link at
// `target` points to (FollowLinks), else `target` itself. Empty when the
// links may not be followed, or lead to no file (a dangling link is an
// error, not a new file).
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
// link. The new file keeps the owner, group and permission bits of the old
// one (the owner only where this process may give files away, as root
// may); a file made new gets `newFileMode` less the umask, or, when
// `attributesOf` names a regular file (the old file just moved aside),
// that file's owner, group and mode. A file this user may not write (a
// read-only one) is refused, as writing it in place would be. The
// temporary file is locked (flock) while it is written; once the new file
// is in place, temporary files of the same name pattern that no writer
// holds are removed (RemoveStaleTemporaryFiles).
SafeWriteStatus ReplaceFileSafely(const std::filesystem::path& target, std::string_view contents,
                                  unsigned newFileMode, FileWriteOps& ops = SystemFileWriteOps(),
                                  const std::filesystem::path& attributesOf = {});

// Removes what a writer of `file` killed while it wrote left behind: the
// files `file` + ".tmp-" and six letters or digits beside it that no living
// writer holds locked. An empty one is removed only when older than a
// minute (a writer that has only just made it has not locked it yet).
void RemoveStaleTemporaryFiles(const std::filesystem::path& file);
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
  // any) is called once before waiting. When the lock file cannot be used
  // (a link, folder or other non-file in its place, a folder or lock file
  // this user may not write, a file system without locks) the result holds
  // nothing and is Failed(): the caller must not write unlocked.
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
  // True when Take could not use the lock file; LockFile() names it.
  bool Failed() const { return failed_; }
  const std::filesystem::path& LockFile() const { return path_; }

 private:
  WriterLock(int fd, std::filesystem::path path) : fd_(fd), path_(std::move(path)) {}
  static WriterLock Failure(std::filesystem::path path);
  void Release();

  int fd_ = -1;
  bool failed_ = false;
  std::filesystem::path path_;
};

enum class FileReadResult { Ok, Missing, Error };

// Reads a whole file into `contents` (cleared first). Missing: no file there.
// Error: the file exists but cannot be read (or is not a regular file), or
// its links may not be followed (FollowLinks; a dangling link too).
FileReadResult ReadWholeFile(const std::filesystem::path& file, std::string& contents);

// Opens an existing file for reading without waiting, so that a pipe or a
// device put under the name cannot hang the program: only a regular file
// is opened. -1 with errno set otherwise (EINVAL for something that is not
// a regular file, EISDIR for a folder).
int OpenRegularFile(const std::filesystem::path& file);

}  // namespace tolvan
