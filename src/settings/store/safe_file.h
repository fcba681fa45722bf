#pragma once
// Replacing a file without ever leaving a half-written one: the new contents
// go to a temporary file in the same folder, are flushed to the disk, and the
// temporary file is then renamed over the old one. The system calls go through
// FileWriteOps so tests can make any step fail.
#include <filesystem>
#include <string>
#include <string_view>

namespace tolvan {

class FileWriteOps {
 public:
  virtual ~FileWriteOps() = default;
  // Creates the folder (and its parents) when missing.
  virtual bool CreateFolder(const std::filesystem::path& folder);
  // Creates a new, unique temporary file beside `target`; sets `tempPath`
  // and returns an open descriptor, or -1.
  virtual int CreateTemp(const std::filesystem::path& target, std::filesystem::path& tempPath);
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

// Writes `contents` as the new `target`. On failure returns false, removes the
// temporary file and leaves any old `target` untouched. A symbolic link at
// `target` is followed, so the file it points to is replaced, not the link.
// The new file keeps the permission bits of the old one. A file this user
// may not write (a read-only one) is refused, as writing it in place would be.
bool WriteFileSafely(const std::filesystem::path& target, std::string_view contents,
                     FileWriteOps& ops = SystemFileWriteOps());

enum class FileReadResult { Ok, Missing, Error };

// Reads a whole file into `contents` (cleared first). Missing: no file there.
// Error: the file exists but cannot be read (or is not a regular file).
FileReadResult ReadWholeFile(const std::filesystem::path& file, std::string& contents);

}  // namespace tolvan
