// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One running copy per user and display. A lock file decides which copy
// runs; the running copy listens on a local socket, and a later start
// connects to it, asks it to come forward and ends.
#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <functional>

#include "core/platform/single_instance.h"

namespace tolvan {

class QtSingleInstance : public QObject, public SingleInstance {
  Q_OBJECT
 public:
  // serverName: a plain name (placed in $XDG_RUNTIME_DIR when that is set,
  // else in the temporary folder) or an absolute socket path.
  explicit QtSingleInstance(QString serverName, QObject* parent = nullptr);
  bool Claim(std::function<void()> onActivate) override;

  // The name for this user and display ($WAYLAND_DISPLAY, else $DISPLAY).
  static QString DefaultServerName();

 private:
  QString path_;
  QLockFile lock_;
  QLocalServer server_;
  std::function<void()> onActivate_;
};

}  // namespace tolvan
