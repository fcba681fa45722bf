// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// HttpFetch on QNetworkAccessManager. Certificates are always checked
// against the system's authorities (and whatever the default TLS
// configuration adds); the proxy comes from the system's settings
// (https_proxy, http_proxy and no_proxy, or the desktop's); redirects are
// followed only to https, or from a loopback address to the same one, at
// most five times. The manager is made at the first fetch, so a program
// that never fetches pays nothing for it. QtCore and QtNetwork only: no
// widgets.
#include <QByteArray>
#include <QObject>
#include <QTimer>
#include <QUrl>
#include <memory>

#include "core/platform/http_fetch.h"

class QNetworkAccessManager;
class QNetworkReply;

namespace tolvan {

class QtHttpFetch : public QObject, public HttpFetch {
  Q_OBJECT
 public:
  explicit QtHttpFetch(QObject* parent = nullptr);
  ~QtHttpFetch() override;

  void Start(const HttpRequest& request, Done done) override;
  void Cancel() override;
  bool Running() const override { return reply_ != nullptr || immediate_; }
  bool WatchNetwork(std::function<void()> back) override;

 private:
  void Finish(HttpResult result);
  void Fail(const std::string& reason) { Finish(HttpResult{false, {}, reason}); }
  void ReadSome();
  void Ended();
  void Redirected(const QUrl& to);
  void Drop();

  std::unique_ptr<QNetworkAccessManager> manager_;
  QNetworkReply* reply_ = nullptr;
  QTimer deadline_;
  Done done_;
  HttpRequest request_;
  QUrl current_;  // the address asked last (after redirects)
  QByteArray body_;
  std::string tlsError_;    // the first certificate error of the handshake
  bool immediate_ = false;  // a failure found before any request, told from the event loop
  int generation_ = 0;      // counts the fetches, so a late notice of an old one is dropped
  int redirects_ = 0;
};

// Fetches and waits for the result in a loop of its own: for a program
// without windows (tolvan-tool), never for the window.
HttpResult FetchAndWait(HttpFetch& fetch, const HttpRequest& request);

}  // namespace tolvan
