// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fetching one small file over HTTP or HTTPS, in the background: the
// address, a time limit and a size limit in, the whole body or a one-line
// reason out. The platform's implementation checks certificates, takes the
// system's proxy settings and follows redirects only where it is safe to;
// tests substitute their own.
#include <cstddef>
#include <functional>
#include <string>

namespace tolvan {

struct HttpRequest {
  std::string url;                   // http:// or https://, used as written
  int timeoutMs = 20000;             // for the whole fetch
  std::size_t bodyLimit = 1u << 20;  // a larger body is refused
};

struct HttpResult {
  bool ok = false;    // status 200 and the whole body arrived
  std::string body;   // when ok
  std::string error;  // when not ok: why, one line without a full stop
};

class HttpFetch {
 public:
  using Done = std::function<void(const HttpResult&)>;
  virtual ~HttpFetch() = default;
  // Starts fetching. `done` runs once, later, from the event loop (never
  // inside Start), unless Cancel comes first. Starting while a fetch runs
  // cancels that one.
  virtual void Start(const HttpRequest& request, Done done) = 0;
  // Ends a running fetch at once; its `done` never runs.
  virtual void Cancel() = 0;
  virtual bool Running() const = 0;
  // `back` runs each time the system says the network is reachable again.
  // False when the system cannot tell.
  virtual bool WatchNetwork(std::function<void()> back) = 0;
};

}  // namespace tolvan
