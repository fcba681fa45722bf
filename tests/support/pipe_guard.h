// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A named pipe that a test offers where a file is expected. Opening it
// would wait for the other end for ever: should the code under test open it
// after all, the guard gives it that other end when the test has not
// finished after a generous while (a writer that closes at once for a
// reader, a reader that drains it for a writer), so that the test fails
// instead of hanging.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace tolvan::test {

class PipeGuard {
 public:
  // The side the code under test would take: it reads the pipe, or writes it.
  enum class Side { Reads, Writes };

  explicit PipeGuard(std::filesystem::path path, Side side = Side::Reads) : path_(std::move(path)) {
    made_ = ::mkfifo(path_.c_str(), 0600) == 0;
    if (!made_) return;
    watcher_ = std::thread([this, side] {
      std::unique_lock<std::mutex> lock(mutex_);
      if (done_.wait_for(lock, std::chrono::seconds(20), [this] { return finished_; })) return;
      timedOut_ = true;
      int reader = -1;
      do {
        if (side == Side::Reads) {
          // A reader that waits in open gets in and meets the end of the
          // file, as often as it opens the pipe.
          const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
          if (fd >= 0) ::close(fd);
        } else {
          if (reader < 0) reader = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
          char buffer[4096];
          while (reader >= 0 && ::read(reader, buffer, sizeof buffer) > 0) {
          }
        }
      } while (!done_.wait_for(lock, std::chrono::milliseconds(50), [this] { return finished_; }));
      if (reader >= 0) ::close(reader);
    });
  }
  ~PipeGuard() { Finish(); }
  PipeGuard(const PipeGuard&) = delete;
  PipeGuard& operator=(const PipeGuard&) = delete;

  bool Made() const { return made_; }
  const std::filesystem::path& Path() const { return path_; }
  // Ends the watch; true when the code under test had to be let go.
  bool Finish() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      finished_ = true;
    }
    done_.notify_all();
    if (watcher_.joinable()) watcher_.join();
    return timedOut_;
  }

 private:
  std::filesystem::path path_;
  bool made_ = false;
  std::mutex mutex_;
  std::condition_variable done_;
  bool finished_ = false;
  bool timedOut_ = false;
  std::thread watcher_;
};

}  // namespace tolvan::test
