// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ends the program through the main window's close handling when the system
// asks it to stop (SIGTERM, SIGHUP, SIGINT), so its settings and data are
// saved as by every other way of closing.
#include <QObject>
#include <QSocketNotifier>
#include <functional>
#include <memory>

namespace tolvan {

class ShutdownSignals : public QObject {
  Q_OBJECT
 public:
  // `onShutdown` runs on the program's thread, from its message loop.
  explicit ShutdownSignals(std::function<void()> onShutdown, QObject* parent = nullptr);
  ~ShutdownSignals() override;

 private:
  std::function<void()> onShutdown_;
  int fds_[2] = {-1, -1};
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace tolvan
