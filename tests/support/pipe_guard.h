// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A named pipe that a test offers where a file is expected. Reading it
// would wait for a writer for ever: should the code under test open it for
// reading after all, the guard gives it a writer that closes at once when
// the test has not finished after a generous while, so that the test fails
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
  explicit PipeGuard(std::filesystem::path path) : path_(std::move(path)) {
    made_ = ::mkfifo(path_.c_str(), 0600) == 0;
    if (!made_) return;
    watcher_ = std::thread([this] {
      std::unique_lock<std::mutex> lock(mutex_);
      if (done_.wait_for(lock, std::chrono::seconds(20), [this] { return finished_; })) return;
      timedOut_ = true;
      // A reader waits in open: let it in and give it an end of file. A
      // reader that waits in read gets one as the writer closes.
      const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (fd >= 0) ::close(fd);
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
