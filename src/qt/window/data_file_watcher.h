// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Notices another program's saves of the data file while the window is
// open. It watches the file and its folder: a save replaces the file by a
// rename, which a watch on the file alone would lose. A burst of changes is
// looked at once, a moment after it; while the window cannot take new
// tables (`busy`: a dialog or a command running), it looks again later.
// What a change means is the data file's business (`look`).
#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>
#include <filesystem>
#include <functional>

namespace tolvan {

class DataFileWatcher : public QObject {
 public:
  DataFileWatcher(std::function<bool()> busy, std::function<void()> look,
                  QObject* parent = nullptr);
  // Starts watching `file` (again: after a change the file is a new one).
  void Watch(const std::filesystem::path& file);
  void Stop();

  // How long after a change it looks, and how often while busy.
  static constexpr int SETTLE_MS = 150;
  static constexpr int BUSY_RETRY_MS = 500;

 private:
  void Changed();
  void Look();

  std::function<bool()> busy_;
  std::function<void()> look_;
  QFileSystemWatcher watcher_;
  QTimer timer_;
  std::filesystem::path file_;
};

}  // namespace tolvan
