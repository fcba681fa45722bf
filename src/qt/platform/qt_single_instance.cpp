// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/platform/qt_single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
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

QString LockPath(const QString& socketPath) {
  return socketPath.isEmpty() ? QString() : socketPath + QStringLiteral(".lock");
}

}  // namespace

QtSingleInstance::QtSingleInstance(QString serverName, QObject* parent)
    : QObject(parent), path_(SocketPath(serverName)) {
  connect(&server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
      connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        // Any request means "come forward"; nothing read changes anything else.
        if (socket->readAll().contains('\n') && onActivate_) onActivate_();
      });
    }
  });
}

QtSingleInstance::~QtSingleInstance() {
  server_.close();  // removes the socket
  if (lockFd_ >= 0) {
    // Removed while still held: a start that opened it meanwhile sees that
    // the name is gone and makes a new one.
    ::unlink(QFile::encodeName(LockPath(path_)).constData());
    ::close(lockFd_);
  }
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
  // A socket left behind by a copy that died is stale.
  QLocalServer::removeServer(path_);
  const QByteArray name = QFile::encodeName(path_);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (size_t(name.size()) >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  // Only the user may connect, from the moment the socket has a name: Linux
  // gives the file the mode the socket has before bind().
  const bool modeSet = ::fchmod(fd, S_IRWXU) == 0;
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    return false;
  }
  if ((!modeSet && ::chmod(name.constData(), S_IRWXU) != 0) || ::listen(fd, 50) != 0 ||
      !server_.listen(qintptr(fd))) {
    ::close(fd);
    ::unlink(name.constData());
    return false;
  }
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
    QLocalSocket probe;
    probe.connectToServer(path_);
    if (probe.waitForConnected(kConnectTimeoutMs)) {
      probe.write(kActivate);
      probe.waitForBytesWritten(kConnectTimeoutMs);
      probe.disconnectFromServer();
      return false;
    }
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
