// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/platform/qt_http_fetch.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslError>

namespace tolvan {
namespace {

// Fetches one http or https address at a time and hands the outcome to a callback from the event
// loop. Start sets up the reply and the deadline; ReadSome collects the body, Redirected decides
// on each new address, and Ended judges the finished answer. Success, failure and timeout meet in
// Finish, which clears the state before it calls back, while Cancel ends a fetch without telling
// the caller.
constexpr int MAX_REDIRECTS = 5;

// One line, without a full stop at its end.
std::string OneLine(QString text) {
  text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
  text = text.simplified();
  while (text.endsWith(QLatin1Char('.'))) text.chop(1);
  return text.toStdString();
}

// Whole seconds have no decimals, tenths have one, the rest three: 30000 gives "30 seconds", 1500
// gives "1.5 seconds" and 1250 gives "1.250 seconds".
std::string Seconds(int ms) {
  if (ms % 1000 == 0) {
    const int s = ms / 1000;
    return std::to_string(s) + (s == 1 ? " second" : " seconds");
  }
  return QString::number(ms / 1000.0, 'f', ms % 100 == 0 ? 1 : 3).toStdString() + " seconds";
}

std::string Bytes(qint64 n) { return QLocale(QLocale::English).toString(n).toStdString(); }

bool IsLoopback(const QString& host) {
  if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
  const QHostAddress address(host);
  return !address.isNull() && address.isLoopback();
}

bool HttpAddress(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

// Where a redirect may lead: to https, or from a plain address on this
// computer to the same host (a test's server); never from https to http.
bool MayFollow(const QUrl& from, const QUrl& to) {
  if (!HttpAddress(to)) return false;
  if (to.scheme().toLower() == u"https") return true;
  // Hosts are compared as text and ports are not: localhost may send on to localhost at another
  // port, but not to 127.0.0.1.
  return from.scheme().toLower() == u"http" && IsLoopback(from.host()) &&
         to.host().compare(from.host(), Qt::CaseInsensitive) == 0;
}

std::string Reason(QNetworkReply& reply, const std::string& tlsError) {
  const std::string host = reply.url().host().toStdString();
  switch (reply.error()) {
    case QNetworkReply::ConnectionRefusedError:
      return "the server " + host + " refused the connection";
    case QNetworkReply::RemoteHostClosedError:
      return "the server " + host + " closed the connection before it answered";
    case QNetworkReply::HostNotFoundError:
      return "the server " + host + " cannot be found (is the computer offline?)";
    case QNetworkReply::SslHandshakeFailedError:
      return "the server's certificate is not trusted" +
             (tlsError.empty() ? std::string() : " (" + tlsError + ")");
    case QNetworkReply::TooManyRedirectsError:
      return "the server sent the request on more than " + std::to_string(MAX_REDIRECTS) + " times";
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
      return "the proxy server could not be used (" + OneLine(reply.errorString()) + ")";
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
      return "the network is not reachable";
    default:
      return OneLine(reply.errorString());
  }
}

}  // namespace

QtHttpFetch::QtHttpFetch(QObject* parent) : QObject(parent) {
  // One timer bounds the whole fetch, as Redirected does not start it again.
  deadline_.setSingleShot(true);
  connect(&deadline_, &QTimer::timeout, this,
          [this] { Fail("no answer within " + Seconds(request_.timeoutMs)); });
}

QtHttpFetch::~QtHttpFetch() { Cancel(); }

void QtHttpFetch::Start(const HttpRequest& request, Done done) {
  // A fetch still running is dropped without its callback being called.
  Cancel();
  request_ = request;
  done_ = std::move(done);
  body_.clear();
  tlsError_.clear();
  redirects_ = 0;
  current_ = QUrl(QString::fromStdString(request.url), QUrl::StrictMode);
  if (!HttpAddress(current_)) {
    // Told from the event loop, as every other end of a fetch.
    immediate_ = true;
    // Cancel counts up too: if a first bad address gets number 2, starting another makes it 3 and
    // then 4, so the waiting notice for 2 does nothing even though immediate_ is true again.
    const int generation = ++generation_;
    QTimer::singleShot(0, this, [this, generation] {
      if (generation == generation_ && immediate_) {
        Fail("\"" + request_.url + "\" is not an http or https address");
      }
    });
    return;
  }
  if (!manager_) {
    // The system's proxy settings: on Linux the environment's https_proxy,
    // http_proxy and no_proxy, or the desktop's own.
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    manager_ = std::make_unique<QNetworkAccessManager>();
  }
  QNetworkRequest r(current_);
  // Under this policy the reply waits at each redirect until redirectAllowed is emitted, which
  // gives Redirected its say.
  r.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                 QNetworkRequest::UserVerifiedRedirectPolicy);
  r.setMaximumRedirectsAllowed(MAX_REDIRECTS);
  r.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  r.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Tolvan"));
  reply_ = manager_->get(r);
  connect(reply_, &QNetworkReply::readyRead, this, &QtHttpFetch::ReadSome);
  connect(reply_, &QNetworkReply::metaDataChanged, this, [this] {
    if (!reply_) return;
    bool known = false;
    const qint64 length = reply_->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
    const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Only a 200 is judged by its announced length, so that too large a body is refused early;
    // without the header, ReadSome and Ended keep the limit.
    if (known && status == 200 && length > static_cast<qint64>(request_.bodyLimit)) {
      Fail("the answer would be " + Bytes(length) + " bytes, more than the " +
           Bytes(static_cast<qint64>(request_.bodyLimit)) + " allowed");
    }
  });
  connect(reply_, &QNetworkReply::redirected, this, &QtHttpFetch::Redirected);
  connect(reply_, &QNetworkReply::sslErrors, this, [this](const QList<QSslError>& errors) {
    // Never ignored: the handshake fails and the reply ends with the error.
    if (!errors.isEmpty() && tlsError_.empty()) tlsError_ = OneLine(errors.first().errorString());
  });
  connect(reply_, &QNetworkReply::finished, this, &QtHttpFetch::Ended);
  deadline_.start(request.timeoutMs);
}

void QtHttpFetch::Cancel() {
  deadline_.stop();
  Drop();
  done_ = {};
  immediate_ = false;
  ++generation_;
}

void QtHttpFetch::Drop() {
  if (!reply_) return;
  QNetworkReply* reply = reply_;
  // abort emits finished at once, so reply_ is cleared and the signals are cut first; otherwise
  // Ended would run in the middle of the drop.
  reply_ = nullptr;
  disconnect(reply, nullptr, this, nullptr);
  reply->abort();
  // Drop may be running inside one of the reply's own signals, so the object must outlive this
  // call.
  reply->deleteLater();
}

// The callback is moved out and the state reset before the call, so done may start the next fetch
// from within; nothing after it touches the members.
void QtHttpFetch::Finish(HttpResult result) {
  deadline_.stop();
  Drop();
  immediate_ = false;
  ++generation_;
  Done done = std::move(done_);
  done_ = {};
  if (done) done(result);
}

void QtHttpFetch::ReadSome() {
  if (!reply_) return;
  // Counting each piece as it arrives stops an oversized answer midway; a body of exactly
  // bodyLimit bytes passes.
  body_ += reply_->readAll();
  if (body_.size() > static_cast<qsizetype>(request_.bodyLimit)) {
    Fail("the answer is larger than the " + Bytes(static_cast<qint64>(request_.bodyLimit)) +
         " bytes allowed");
  }
}

void QtHttpFetch::Redirected(const QUrl& to) {
  if (!reply_) return;
  const QUrl next = current_.resolved(to);
  if (!MayFollow(current_, next)) {
    Fail("the server sent the request on to " + next.toString().toStdString() +
         ", which is not an https address");
    return;
  }
  current_ = next;
  ++redirects_;
  body_.clear();
  emit reply_->redirectAllowed();
}

void QtHttpFetch::Ended() {
  if (!reply_) return;
  QNetworkReply& reply = *reply_;
  body_ += reply.readAll();
  if (body_.size() > static_cast<qsizetype>(request_.bodyLimit)) {
    Fail("the answer is larger than the " + Bytes(static_cast<qint64>(request_.bodyLimit)) +
         " bytes allowed");
    return;
  }
  const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  bool known = false;
  const qint64 length = reply.header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
  // Tested before the network error: when the connection drops after 400 of 1,000 bytes, the count
  // tells more than Reason, whose words for a closed connection say that no answer came.
  if (status == 200 && known && body_.size() < length) {
    Fail("the answer was cut short: " + Bytes(body_.size()) + " of its " + Bytes(length) +
         " bytes arrived");
    return;
  }
  // Below 200 the network failed (the connection, TLS, the proxy, the
  // redirects); from 200 on the server answered, and its status says more.
  const QNetworkReply::NetworkError error = reply.error();
  if (error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied) {
    Fail(Reason(reply, tlsError_));
    return;
  }
  // A 404 comes with an error of 200 or above, so it passes the test before this and is told as
  // "the server answered 404 Not Found". Any status but 200 fails, even a 204 without an error.
  if (status != 200) {
    const QString phrase = reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    if (status == 0) {
      Fail(Reason(reply, tlsError_));
    } else {
      Fail("the server answered " + std::to_string(status) +
           (phrase.isEmpty() ? std::string() : " " + OneLine(phrase)));
    }
    return;
  }
  if (error != QNetworkReply::NoError) {
    Fail(Reason(reply, tlsError_));
    return;
  }
  Finish(HttpResult{true, body_.toStdString(), {}});
}

// Calls back on each change to Online, not for a network that is online already. Cancel does not
// end the watch, and a further call adds another callback beside the first.
bool QtHttpFetch::WatchNetwork(std::function<void()> back) {
  if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
    return false;
  QNetworkInformation* info = QNetworkInformation::instance();
  if (info == nullptr) return false;
  connect(info, &QNetworkInformation::reachabilityChanged, this,
          [back = std::move(back)](QNetworkInformation::Reachability r) {
            if (r == QNetworkInformation::Reachability::Online) back();
          });
  return true;
}

HttpResult FetchAndWait(HttpFetch& fetch, const HttpRequest& request) {
  QEventLoop loop;
  HttpResult result;
  bool ended = false;
  fetch.Start(request, [&](const HttpResult& r) {
    result = r;
    ended = true;
    loop.quit();
  });
  // If the callback ran inside Start, quit came before the loop began and exec would wait for
  // ever.
  if (!ended) loop.exec();
  return result;
}

}  // namespace tolvan
