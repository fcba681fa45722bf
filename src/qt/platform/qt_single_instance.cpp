// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/platform/qt_single_instance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QSysInfo>
#include <QThread>
#include <cstring>
#include <filesystem>

#include "core/settings/env_lookup.h"
#include "core/settings/user_folders.h"

namespace tolvan {

namespace {

constexpr int kConnectTimeoutMs = 500;
constexpr int kConnectAttempts = 10;
constexpr int kRetryPauseMs = 100;
constexpr char kActivate[] = "activate\n";

QString SocketPath(const QString& name) {
  if (QDir::isAbsolutePath(name)) return name;
  // Never a shared folder such as /tmp, where another user could put a
  // lock or a socket of this name first.
  const std::filesystem::path folder = PrivateFolder(SystemEnvironment());
  if (folder.empty()) return {};
  return QDir(QString::fromStdString(folder.string())).filePath(name);
}

bool Address(const QByteArray& name, sockaddr_un& address) {
  address = {};
  address.sun_family = AF_UNIX;
  if (size_t(name.size()) >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
  return true;
}

// Asks the copy listening at `name` to come forward: true when it took the
// request.
bool AskToComeForward(const QByteArray& name) {
  sockaddr_un address;
  if (!Address(name, address)) return false;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return false;
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);  // nobody listens, or its queue is full: the caller tries again
    return false;
  }
  // The request is sent whole or the copy stopped reading; either way the
  // copy answered, as with a connection that was taken.
  const char* next = kActivate;
  size_t left = sizeof kActivate - 1;
  while (left > 0) {
    const ssize_t sent = ::send(fd, next, left, MSG_NOSIGNAL);
    if (sent > 0) {
      next += sent;
      left -= size_t(sent);
      continue;
    }
    if (sent < 0 && errno == EINTR) continue;
    pollfd ready{fd, POLLOUT, 0};
    if (sent < 0 && errno == EAGAIN && ::poll(&ready, 1, kConnectTimeoutMs) > 0) continue;
    break;
  }
  ::close(fd);
  return true;
}

QString LockPath(const QString& socketPath) {
  return socketPath.isEmpty() ? QString() : socketPath + QStringLiteral(".lock");
}

}  // namespace

QtSingleInstance::QtSingleInstance(QString serverName, QObject* parent)
    : QObject(parent), path_(SocketPath(serverName)) {}

QtSingleInstance::~QtSingleInstance() {
  while (!clients_.empty()) Drop(clients_.begin()->first);
  if (listenFd_ >= 0) {
    delete listening_;
    ::close(listenFd_);
    ::unlink(QFile::encodeName(path_).constData());  // the socket goes with the copy
  }
  if (lockFd_ >= 0) {
    // Removed while still held: a start that opened it meanwhile sees that
    // the name is gone and makes a new one.
    ::unlink(QFile::encodeName(LockPath(path_)).constData());
    ::close(lockFd_);
  }
}

void QtSingleInstance::Accept() {
  for (;;) {
    const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      return;  // none left (EAGAIN), or none to be had now
    }
    auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    clients_[fd] = notifier;
    connect(notifier, &QSocketNotifier::activated, this, [this, fd] { Read(fd); });
  }
}

void QtSingleInstance::Read(int fd) {
  char buffer[256];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got > 0) {
      // Any request means "come forward"; nothing read changes anything else.
      if (std::memchr(buffer, '\n', size_t(got)) != nullptr && onActivate_) onActivate_();
      continue;
    }
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 && errno == EAGAIN) return;  // more may come
    Drop(fd);                                // the other start closed it, or it failed
    return;
  }
}

void QtSingleInstance::Drop(int fd) {
  const auto it = clients_.find(fd);
  if (it == clients_.end()) return;
  it->second->setEnabled(false);
  it->second->deleteLater();  // it may be the notifier that is telling now
  clients_.erase(it);
  ::close(fd);
}

QtSingleInstance::Lock QtSingleInstance::TakeLock() {
  const QByteArray name = QFile::encodeName(LockPath(path_));
  for (int attempt = 0; attempt < 3; ++attempt) {
    // Never through a link put in its place, nor waiting in open for a pipe.
    const int fd = ::open(name.constData(),
                          O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) return Lock::Impossible;
    struct stat opened = {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
      ::close(fd);
      return Lock::Impossible;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const bool held = errno == EWOULDBLOCK;
      ::close(fd);
      return held ? Lock::Held : Lock::Impossible;
    }
    // The lock counts only on the file that still has the name: a copy that
    // ends removes it, and the next start makes a new one.
    struct stat named = {};
    if (::lstat(name.constData(), &named) == 0 && opened.st_dev == named.st_dev &&
        opened.st_ino == named.st_ino) {
      // Who holds it, for a person reading the file (the lines of a
      // QLockFile). The flock alone decides: a file that could not say it is
      // held all the same, and nothing waits for the disk.
      const QByteArray holder = QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                                QCoreApplication::applicationName().toUtf8() + '\n' +
                                QSysInfo::machineHostName().toUtf8() + '\n';
      const bool said = (opened.st_size == 0 || ::ftruncate(fd, 0) == 0) &&
                        ::pwrite(fd, holder.constData(), size_t(holder.size()), 0) == holder.size();
      static_cast<void>(said);
      lockFd_ = fd;
      return Lock::Taken;
    }
    ::close(fd);
  }
  return Lock::Impossible;
}

bool QtSingleInstance::Listen() {
  const QByteArray name = QFile::encodeName(path_);
  // A socket left behind by a copy that died is stale.
  ::unlink(name.constData());
  sockaddr_un address;
  if (!Address(name, address)) return false;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return false;
  // Only the user may connect, from the moment the socket has a name: Linux
  // gives the file the mode the socket has before bind().
  const bool modeSet = ::fchmod(fd, S_IRWXU) == 0;
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    return false;
  }
  if ((!modeSet && ::chmod(name.constData(), S_IRWXU) != 0) || ::listen(fd, 50) != 0) {
    ::close(fd);
    ::unlink(name.constData());
    return false;
  }
  listenFd_ = fd;
  listening_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
  connect(listening_, &QSocketNotifier::activated, this, &QtSingleInstance::Accept);
  return true;
}

bool QtSingleInstance::Claim(std::function<void()> onActivate) {
  if (path_.isEmpty()) return true;  // no private folder: alone, unchecked
  auto runHere = [&] {
    onActivate_ = std::move(onActivate);
    Listen();  // without it the program still runs, just alone
    return true;
  };
  const Lock lock = TakeLock();
  if (lock == Lock::Taken) return runHere();
  // A lock that cannot be made at all (a folder this user may not write, a
  // full disk) is held by no copy either: this one runs, alone.
  if (lock == Lock::Impossible) return true;
  // Another copy runs; it may be starting and not listening yet.
  for (int attempt = 0; attempt < kConnectAttempts; ++attempt) {
    if (AskToComeForward(QFile::encodeName(path_))) return false;
    QThread::msleep(kRetryPauseMs);
  }
  // Nothing answers: the lock is held by something that is no running copy
  // (one hung before it listened). This start runs, and answers later ones.
  return runHere();
}

QString QtSingleInstance::DefaultServerName() {
  QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
  if (display.isEmpty()) display = qEnvironmentVariable("DISPLAY");
  return QString::fromStdString(
      SingleInstanceName(static_cast<unsigned>(getuid()), display.toStdString()));
}

}  // namespace tolvan
