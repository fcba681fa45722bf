// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tests' own rate server (tests/support/rate_server.py) on 127.0.0.1,
// started and stopped by a test: plain HTTP, HTTPS with a certificate of a
// test authority made for the test, or a proxy that answers itself. No Qt.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/test_support.h"

extern char** environ;

namespace tolvan::test {

struct RateServerOptions {
  std::filesystem::path root;  // the files it serves
  bool proxy = false;
  std::filesystem::path cert, key;  // both set: HTTPS
};

class LocalRateServer {
 public:
  // Starts `script` with `python` and waits for the line with its port.
  LocalRateServer(const std::string& python, const std::string& script,
                  const RateServerOptions& options, const std::filesystem::path& folder)
      : log_(folder / ("requests-" + std::to_string(++Count()) + ".log")),
        tls_(!options.cert.empty()) {
    int out[2];
    if (pipe(out) != 0) return;
    std::vector<std::string> args = {python,  script,       "--root", options.root.string(),
                                     "--log", log_.string()};
    if (options.proxy) args.push_back("--proxy");
    if (tls_) args.insert(args.end(), {"--tls", options.cert.string(), options.key.string()});
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const bool spawned =
        posix_spawn(&pid_, python.c_str(), &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (!spawned) {
      pid_ = -1;
      close(out[0]);
      return;
    }
    // One line, read a byte at a time: "PORT <n>".
    std::string line;
    char c;
    while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
    close(out[0]);
    if (line.rfind("PORT ", 0) == 0) port_ = std::atoi(line.c_str() + 5);
  }
  ~LocalRateServer() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      int status = 0;
      waitpid(pid_, &status, 0);
    }
  }
  LocalRateServer(const LocalRateServer&) = delete;
  LocalRateServer& operator=(const LocalRateServer&) = delete;

  bool Started() const { return port_ > 0; }
  int Port() const { return port_; }
  // The address of a path on this server ("/daily.xml").
  std::string Url(const std::string& path) const {
    return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + path;
  }
  // The request lines it has had ("GET /daily.xml"), oldest first.
  std::vector<std::string> Requests() const {
    std::vector<std::string> lines;
    std::string text = ReadText(log_);
    std::size_t at = 0;
    while (at < text.size()) {
      std::size_t end = text.find('\n', at);
      if (end == std::string::npos) end = text.size();
      lines.push_back(text.substr(at, end - at));
      at = end + 1;
    }
    return lines;
  }

 private:
  static int& Count() {
    static int count = 0;
    return count;
  }
  std::filesystem::path log_;
  bool tls_;
  pid_t pid_ = -1;
  int port_ = 0;
};

// A test certificate authority and a server certificate it signed for
// 127.0.0.1 and localhost, made with openssl in `folder`: ca.pem,
// server.pem, server.key. False when openssl could not make them.
inline bool MakeTestAuthority(const std::filesystem::path& folder) {
  const std::string f = "'" + folder.string() + "'";
  const std::string quiet = " > /dev/null 2>&1";
  const std::string steps[] = {
      "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj '/CN=Tolvan Test Authority' "
      "-addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign "
      "-keyout " +
          f + "/ca.key -out " + f + "/ca.pem",
      "openssl req -newkey rsa:2048 -nodes -subj '/CN=127.0.0.1' -keyout " + f +
          "/server.key -out " + f + "/server.csr",
      "printf 'subjectAltName=IP:127.0.0.1,DNS:localhost\\nextendedKeyUsage=serverAuth\\n' > " + f +
          "/server.ext",
      "openssl x509 -req -in " + f + "/server.csr -CA " + f + "/ca.pem -CAkey " + f +
          "/ca.key -CAcreateserial -days 2 -extfile " + f + "/server.ext -out " + f + "/server.pem",
  };
  for (const std::string& step : steps) {
    if (std::system((step + quiet).c_str()) != 0) return false;
  }
  return std::filesystem::exists(folder / "server.pem");
}

}  // namespace tolvan::test
