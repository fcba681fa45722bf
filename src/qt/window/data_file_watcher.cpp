// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/window/data_file_watcher.h"

#include <QFileInfo>
#include <QString>

namespace tolvan {
namespace {

// Turns bursts of file system notifications into single calls of `look_`. Both watcher signals
// lead to Changed(), which starts one single-shot timer; when it runs out, Look() either puts
// itself off while `busy_` says so, or renews the watches and calls `look_`. An empty `file_`
// means nothing is to be looked at, and Changed() and Look() then return at once.
QString Native(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

}  // namespace

DataFileWatcher::DataFileWatcher(std::function<bool()> busy, std::function<void()> look,
                                 QObject* parent)
    : QObject(parent), busy_(std::move(busy)), look_(std::move(look)) {
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, [this] { Look(); });
  connect(&watcher_, &QFileSystemWatcher::fileChanged, this, [this] { Changed(); });
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, [this] { Changed(); });
}

void DataFileWatcher::Watch(const std::filesystem::path& file) {
  file_ = file;
  QStringList paths{Native(file), Native(file.parent_path().empty() ? "." : file.parent_path())};
  // A link's target lies in its own folder, where the saves rename.
  const QString target = QFileInfo(Native(file)).canonicalFilePath();
  if (!target.isEmpty() && target != paths[0]) {
    paths << target << QFileInfo(target).absolutePath();
  }
  for (const QString& p : paths) {
    // Paths already watched or not there are skipped, so repeated calls are harmless. Paths of an
    // earlier file stay watched until Stop().
    if (!watcher_.files().contains(p) && !watcher_.directories().contains(p) &&
        QFileInfo::exists(p)) {
      watcher_.addPath(p);
    }
  }
}

void DataFileWatcher::Stop() {
  timer_.stop();
  if (!watcher_.files().isEmpty()) watcher_.removePaths(watcher_.files());
  if (!watcher_.directories().isEmpty()) watcher_.removePaths(watcher_.directories());
  file_.clear();
}

void DataFileWatcher::Changed() {
  if (file_.empty()) return;
  // Starting a running timer begins its interval again: changes at 0, 100 and 200 ms give one
  // look, at 350 ms.
  timer_.start(SETTLE_MS);
}

void DataFileWatcher::Look() {
  if (file_.empty()) return;
  if (busy_()) {
    timer_.start(BUSY_RETRY_MS);
    return;
  }
  Watch(file_);  // the file replaced by a rename is a new one to watch
  look_();
}

}  // namespace tolvan
