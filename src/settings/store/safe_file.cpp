/*
 * Replaces files through a temporary neighbour and reads whole files back into memory.
 * WriteFileSafely settles the real path, checks the old file, then takes the new one through mode,
 * write, sync, close and rename, where the first failure skips the rest except the close.
 * ReadWholeFile works apart from FileWriteOps and calls the system directly.
 */
#include "settings/store/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <system_error>
#include <vector>

namespace tolvan {

namespace fs = std::filesystem;

bool FileWriteOps::CreateFolder(const fs::path& folder) {
  // A bare file name has an empty parent path, which means the current folder, so there is nothing
  // to create.
  if (folder.empty()) return true;
  std::error_code ec;
  if (fs::is_directory(folder, ec)) return true;
  fs::create_directories(folder, ec);
  // create_directories also returns false when the folder was already there, for instance made by
  // another process meanwhile, so the folder itself is checked instead.
  return !ec && fs::is_directory(folder, ec);
}

int FileWriteOps::CreateTemp(const fs::path& target, fs::path& tempPath) {
  std::string pattern = target.string() + ".tmp-XXXXXX";
  // mkostemp overwrites the six X characters in place, so it needs a writable, zero-terminated
  // buffer, from which the chosen name is then read.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return -1;
  tempPath = fs::path(name.data());
  return fd;
}

bool FileWriteOps::WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A write may take only part of the data: if 4 of 10 bytes went out, the next turn sends the
    // remaining 6.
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
  // Only a refusal of permission counts as no. After another error, such as a missing file, the
  // answer is yes and the later steps decide.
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

bool WriteFileSafely(const fs::path& target, std::string_view contents, FileWriteOps& ops) {
  std::error_code ec;
  fs::path file = target;
  if (fs::is_symlink(file, ec)) {
    fs::path resolved = fs::weakly_canonical(file, ec);
    if (ec) return false;
    file = resolved;
  }
  if (!ops.CreateFolder(file.parent_path())) return false;

  struct stat old {};
  bool hadOld = ::stat(file.c_str(), &old) == 0;
  if (hadOld && !S_ISREG(old.st_mode)) return false;
  // The rename would get round a read-only file: the user set it so.
  if (hadOld && !ops.MayReplace(file)) return false;

  fs::path temp;
  int fd = ops.CreateTemp(file, temp);
  if (fd < 0) return false;
  bool ok = true;
  // The mode is set before the rename, so the file never appears under its final name with the
  // temporary file's permissions.
  if (hadOld) ok = ::fchmod(fd, old.st_mode & 07777) == 0;
  ok = ok && ops.WriteAll(fd, contents);
  // The data must reach the disk before the rename, or a crash could leave the final name on an
  // incomplete file.
  ok = ok && ops.Sync(fd);
  // Close stands first in the expression so that the descriptor is released even after a failed
  // step.
  ok = ops.Close(fd) && ok;
  ok = ok && ops.Rename(temp, file);
  if (!ok) {
    ops.Remove(temp);
    return false;
  }
  ops.SyncFolder(file.parent_path());
  return true;
}

FileReadResult ReadWholeFile(const fs::path& file, std::string& contents) {
  contents.clear();
  // Non-blocking, so a pipe put in the file's place cannot hang the program.
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  // ENOTDIR means that a parent in the path is not a folder, so the file cannot exist and counts
  // as missing.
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
        // Zero bytes mean the file shrank after fstat. The result stays Ok and the resize below
        // cuts the text to what was read.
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
  // A failure part way through must not hand a partial text to the caller.
  if (result != FileReadResult::Ok) contents.clear();
  return result;
}

}  // namespace tolvan
