// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings/user_folders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace tolvan {
namespace fs = std::filesystem;

namespace {

std::optional<fs::path> AbsoluteVariable(const EnvLookup& env, const char* name) {
  std::optional<std::string> value = env(name);
  if (!value || value->empty() || !fs::path(*value).is_absolute()) return std::nullopt;
  return fs::path(*value);
}

// The folder is a real folder of this user's that nobody else may write.
bool IsPrivate(const fs::path& folder) {
  struct stat info {};
  return ::lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
         info.st_uid == ::geteuid() && (info.st_mode & 022) == 0;
}

}  // namespace

fs::path HomeFolder(const EnvLookup& env) {
  if (std::optional<fs::path> home = AbsoluteVariable(env, "HOME")) return *home;
  // Without HOME (a service, `env -i`): the password database's entry, not
  // the current folder.
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
  struct passwd entry {};
  struct passwd* found = nullptr;
  int rc;
  while ((rc = ::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found)) == ERANGE &&
         buffer.size() < (1u << 20)) {
    buffer.resize(buffer.size() * 2);
  }
  if (rc != 0 || found == nullptr || found->pw_dir == nullptr) return {};
  const fs::path home = found->pw_dir;
  return home.is_absolute() ? home : fs::path();
}

fs::path PrivateFolder(const EnvLookup& env) {
  if (std::optional<fs::path> runtime = AbsoluteVariable(env, "XDG_RUNTIME_DIR")) {
    if (IsPrivate(*runtime)) return *runtime;
  }
  fs::path cache;
  if (std::optional<fs::path> xdg = AbsoluteVariable(env, "XDG_CACHE_HOME")) {
    cache = *xdg;
  } else {
    const fs::path home = HomeFolder(env);
    if (home.empty()) return {};
    cache = home / ".cache";
  }
  std::error_code ec;
  fs::create_directories(cache, ec);
  const fs::path folder = cache / "tolvan";
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return {};
  struct stat info {};
  if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()) {
    return {};
  }
  // Ours, but made open to others (by hand, or by another program with a
  // looser umask): closed again.
  if ((info.st_mode & 077) != 0 && ::chmod(folder.c_str(), 0700) != 0) return {};
  return IsPrivate(folder) ? folder : fs::path();
}

}  // namespace tolvan
