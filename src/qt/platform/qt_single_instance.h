// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One running copy per user and display. A lock decides which copy runs:
// a file the running copy holds an flock() on, which the system lets go of
// when the copy ends however it ends (so a copy that died leaves no lock
// that stops the next start). The running copy listens on a local socket
// (plain AF_UNIX with a QSocketNotifier: the program needs no QtNetwork),
// and a later start connects to it, asks it to come forward and ends. Both
// live in a folder only the user may write (PrivateFolder), so that no other
// user can stop the program from starting; and a start ends only when a
// copy answers on the socket, so a lock held by something that is no
// running copy does not stop it either. Nothing here waits for the disk.
#include <QObject>
#include <QString>
#include <functional>
#include <map>

#include "core/platform/single_instance.h"

class QSocketNotifier;

namespace tolvan {

class QtSingleInstance : public QObject, public SingleInstance {
  Q_OBJECT
 public:
  // serverName: a plain name (placed in the user's private folder:
  // $XDG_RUNTIME_DIR when that is the user's own, else a folder of mode
  // 0700 in the user's cache folder) or an absolute socket path. Without
  // a private folder the program runs alone, unchecked.
  explicit QtSingleInstance(QString serverName, QObject* parent = nullptr);
  ~QtSingleInstance() override;
  bool Claim(std::function<void()> onActivate) override;

  // The socket's path; empty when there is no private folder for it.
  const QString& Path() const { return path_; }

  // The name for this user and display ($WAYLAND_DISPLAY, else $DISPLAY).
  static QString DefaultServerName();

 private:
  enum class Lock { Taken, Held, Impossible };
  Lock TakeLock();
  bool Listen();
  void Accept();
  void Read(int fd);
  void Drop(int fd);

  QString path_;
  int lockFd_ = -1;    // open, with its flock(), while this is the running copy
  int listenFd_ = -1;  // the socket's listening end while this copy answers
  QSocketNotifier* listening_ = nullptr;
  std::map<int, QSocketNotifier*> clients_;  // the connections of later starts
  std::function<void()> onActivate_;
};

}  // namespace tolvan
