// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/window/shutdown_signals.h"

#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tolvan {
namespace {

// A signal handler may only write to a descriptor; this is the one place
// that needs a process-wide value for it.
int g_signalWriteFd = -1;

// The value written carries no meaning; its arrival wakes the notifier, and a failed write is
// ignored because nothing could be done about it here.
void OnSignal(int) {
  if (g_signalWriteFd >= 0) {
    const char byte = 1;
    [[maybe_unused]] ssize_t n = write(g_signalWriteFd, &byte, 1);
  }
}

}  // namespace

ShutdownSignals::ShutdownSignals(std::function<void()> onShutdown, QObject* parent)
    : QObject(parent), onShutdown_(std::move(onShutdown)) {
  // When the pair cannot be made, no handler is installed, so the signals keep the effect they had
  // before.
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds_) != 0) return;
  g_signalWriteFd = fds_[0];
  notifier_ = std::make_unique<QSocketNotifier>(fds_[1], QSocketNotifier::Read);
  connect(notifier_.get(), &QSocketNotifier::activated, this, [this] {
    char buffer[16];
    // Reading empties the socket so the notifier does not fire again for the same signal; three
    // signals arriving together are taken in one read and make one call.
    [[maybe_unused]] ssize_t n = read(fds_[1], buffer, sizeof buffer);
    if (onShutdown_) onShutdown_();
  });
  struct sigaction action = {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int s : {SIGTERM, SIGHUP, SIGINT}) sigaction(s, &action, nullptr);
}

ShutdownSignals::~ShutdownSignals() {
  struct sigaction action = {};
  action.sa_handler = SIG_DFL;
  // Default handling returns before the descriptors close, so no later signal writes to a closed
  // one.
  for (int s : {SIGTERM, SIGHUP, SIGINT}) sigaction(s, &action, nullptr);
  g_signalWriteFd = -1;
  notifier_.reset();
  for (int fd : fds_) {
    if (fd >= 0) close(fd);
  }
}

}  // namespace tolvan
