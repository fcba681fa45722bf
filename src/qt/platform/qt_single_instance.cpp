// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/platform/qt_single_instance.h"

#include <unistd.h>

#include <QDir>
#include <QLocalSocket>
#include <QThread>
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
    : QObject(parent), path_(SocketPath(serverName)), lock_(LockPath(path_)) {
  lock_.setStaleLockTime(0);  // only a lock whose owner has died is stale
  server_.setSocketOptions(QLocalServer::UserAccessOption);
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

bool QtSingleInstance::Claim(std::function<void()> onActivate) {
  if (path_.isEmpty()) return true;  // no private folder: alone, unchecked
  auto runHere = [&] {
    // A socket left behind by a copy that died is stale.
    QLocalServer::removeServer(path_);
    onActivate_ = std::move(onActivate);
    server_.listen(path_);  // without it the program still runs, just alone
    return true;
  };
  if (lock_.tryLock(0)) return runHere();
  // A lock that cannot be made at all (a folder this user may not write, a
  // full disk) is held by no copy either: this one runs, alone.
  if (lock_.error() != QLockFile::LockFailedError) return true;
  // A lock that names no copy (a damaged file, or something else under its
  // name) is nobody's; a copy that has only just made its lock gets a moment
  // to write its name into it.
  auto namesACopy = [this] {
    qint64 pid = 0;
    QString host, app;
    return lock_.getLockInfo(&pid, &host, &app);
  };
  if (!namesACopy()) {
    QThread::msleep(kRetryPauseMs);
    if (!namesACopy()) {
      lock_.removeStaleLockFile();
      return lock_.tryLock(0) ? runHere() : true;
    }
  }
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
  // Nothing answers: the lock names a live process that is no copy of this
  // program (its number reused). This start runs, and answers later ones.
  return runHere();
}

QString QtSingleInstance::DefaultServerName() {
  QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
  if (display.isEmpty()) display = qEnvironmentVariable("DISPLAY");
  return QString::fromStdString(
      SingleInstanceName(static_cast<unsigned>(getuid()), display.toStdString()));
}

}  // namespace tolvan
