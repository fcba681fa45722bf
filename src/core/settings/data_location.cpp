// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings/data_location.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "core/data/data_file.h"
#include "core/files/safe_file.h"
#include "core/settings/user_folders.h"

// The shipped data's folder relative to the program's (set by the build from
// the install layout).
#ifndef TOLVAN_SHIPPED_DATA_FROM_BIN
#define TOLVAN_SHIPPED_DATA_FROM_BIN "../share/tolvan"
#endif

namespace tolvan {
namespace fs = std::filesystem;

namespace {

// Chooses the data file and, when the user has none yet, makes it from the shipped default.
// FindDataLocation only looks at the disk and fills a DataLocation; DataLocationNotice and
// MakeUserDataFile work from that result. An empty path in it means "there is none", and the later
// steps test for that before they use it.
fs::path UserDataFolder(const EnvLookup& env) {
  std::optional<std::string> xdg = env("XDG_DATA_HOME");
  // A relative value is passed over as if unset; otherwise the file would depend on the folder the
  // program was started in.
  if (xdg && !xdg->empty() && fs::path(*xdg).is_absolute()) return fs::path(*xdg) / "tolvan";
  return HomeFolder(env) / ".local" / "share" / "tolvan";
}

std::string SystemError(const std::string& what, int error) {
  return what + ": " + std::strerror(error);
}

bool WriteAll(int fd, const std::vector<char>& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // write may take fewer bytes than asked, so each round goes on from `done`; an interrupted
    // call is repeated from the same place.
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

fs::path ProgramFolder() {
  std::error_code error;
  // On Linux this link names the running executable, however it was started.
  fs::path exe = fs::read_symlink("/proc/self/exe", error);
  if (error || exe.empty()) return {};
  return exe.parent_path();
}

fs::path ShippedFolder(const fs::path& programFolder) {
  // Works on the text alone: "/usr/bin" with "../share/tolvan" gives "/usr/share/tolvan", whether
  // or not that folder exists.
  return (programFolder / TOLVAN_SHIPPED_DATA_FROM_BIN).lexically_normal();
}

namespace {

// The shipped default, installed or in the build tree (bin/../shipped/).
fs::path DefaultDataFile(const fs::path& programFolder) {
  // With an empty folder the candidates would be relative and be looked for in the current
  // directory.
  if (programFolder.empty()) return {};
  std::error_code error;
  for (const fs::path& candidate :
       {ShippedFolder(programFolder) / DATA_FILE_NAME,
        (programFolder / ".." / "shipped" / DATA_FILE_NAME).lexically_normal()}) {
    if (fs::is_regular_file(candidate, error)) return candidate;
  }
  return {};
}

}  // namespace

DataLocation FindDataLocation(const fs::path& programFolder, const EnvLookup& env) {
  const fs::path beside = programFolder / DATA_FILE_NAME;
  std::error_code error;
  DataLocation location;
  location.defaults = DefaultDataFile(programFolder);
  // exists follows links, so a link to nothing counts as absent here and is picked up below. On
  // this return `shipped` stays empty, which keeps MakeUserDataFile from ever making a file beside
  // the program.
  if (!programFolder.empty() && fs::exists(beside, error)) {
    location.file = beside;
    return location;
  }
  if (!programFolder.empty() && fs::is_symlink(beside, error)) location.danglingBeside = beside;
  if (!programFolder.empty()) location.shipped = ShippedFolder(programFolder) / DATA_FILE_NAME;
  location.file = UserDataFolder(env) / DATA_FILE_NAME;
  return location;
}

std::string DataLocationNotice(const DataLocation& location) {
  if (location.danglingBeside.empty()) return {};
  std::error_code error;
  const fs::path target = fs::read_symlink(location.danglingBeside, error);
  std::string text = MSG_DANGLING_DATA_LINK + location.danglingBeside.string();
  if (!error) text += " -> " + target.string();
  return text + MSG_DANGLING_DATA_LINK_USED + location.file.string();
}

DataLocation FindDataLocation() { return FindDataLocation(ProgramFolder(), SystemEnvironment()); }

MakeDataResult MakeUserDataFile(const DataLocation& location, std::string& error) {
  std::error_code ec;
  // The second test catches a link to nothing, which exists reports as absent; it counts as
  // present and is left alone.
  if (fs::exists(location.file, ec) || fs::is_symlink(location.file, ec)) {
    return MakeDataResult::Present;
  }
  if (location.shipped.empty() || !fs::is_regular_file(location.shipped, ec)) {
    return MakeDataResult::NoDefault;
  }
  // Not made through a link another user owns (the folder may be one).
  fs::path resolved;
  if (FollowLinks(location.file, resolved) != LinkCheck::Followed) {
    error = location.file.string() + " is reached through a symbolic link that is not followed";
    return MakeDataResult::Failed;
  }
  // The default is read whole before any folder or file is made, so an unreadable one leaves
  // nothing behind.
  std::vector<char> bytes;
  const int in = OpenRegularFile(location.shipped);
  bool read = in >= 0;
  char buffer[65536];
  while (read) {
    const ssize_t n = ::read(in, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // Zero is the end of the file and the only successful way out; a negative count clears
      // `read`, and the bytes gathered so far are dropped.
      read = n == 0;
      break;
    }
    bytes.insert(bytes.end(), buffer, buffer + n);
  }
  if (in >= 0) ::close(in);
  if (!read) {
    error = "cannot read " + location.shipped.string();
    return MakeDataResult::Failed;
  }
  const fs::path folder = location.file.parent_path();
  fs::create_directories(folder, ec);
  if (ec) {
    error = "cannot make the folder " + folder.string() + ": " + ec.message();
    return MakeDataResult::Failed;
  }
  // A temporary file of its own beside the target, then a hard link to the
  // target's name: the link fails rather than replace a file made meanwhile.
  // Made as any new file of the user's is (the umask decides its mode), and
  // locked while it is written, as the saves' temporary files are.
  fs::path pattern;
  const int fd = SystemFileWriteOps().CreateTemp(location.file, pattern, 0666);
  if (fd < 0) {
    error = SystemError("cannot write in " + folder.string(), errno);
    return MakeDataResult::Failed;
  }
  (void)::flock(fd, LOCK_EX | LOCK_NB);
  // fsync comes before the link, so the target's name appears only once the contents have been
  // flushed.
  const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  // Kept at once, because later calls may change errno before the message is built.
  const int writeError = errno;
  MakeDataResult result = MakeDataResult::Made;
  if (!written) {
    error = SystemError("cannot write " + location.file.string(), writeError);
    result = MakeDataResult::Failed;
  } else if (::link(pattern.c_str(), location.file.c_str()) != 0) {
    // Another start made the file first: that one stands, and this copy goes with its temporary
    // name.
    if (errno == EEXIST) {
      result = MakeDataResult::Present;
    } else {
      error = SystemError("cannot make " + location.file.string(), errno);
      result = MakeDataResult::Failed;
    }
  }
  ::unlink(pattern.c_str());
  ::close(fd);
  // Every outcome after CreateTemp succeeded passes the unlink above. After a successful link it
  // removes only the second name; the data stays under the target's.
  return result;
}

}  // namespace tolvan
