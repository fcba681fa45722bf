// SPDX-License-Identifier: GPL-3.0-or-later
// QtHttpFetch against the tests' own server on 127.0.0.1: what arrives, and
// the one-line reason of every way a fetch can fail.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTest>

#include "qt/platform/qt_http_fetch.h"
#include "tests/support/local_rate_server.h"
#include "tests/support/test_support.h"

namespace tolvan {
namespace {

const std::filesystem::path FIXTURES = CURRENT_DATA_FIXTURES;

class HttpFetchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "no_proxy",
                             "NO_PROXY", "all_proxy", "ALL_PROXY"})
      qunsetenv(name);
  }
  std::unique_ptr<test::LocalRateServer> Serve(test::RateServerOptions options = {}) {
    if (options.root.empty()) options.root = FIXTURES;
    auto server = std::make_unique<test::LocalRateServer>(TOLVAN_PYTHON, TOLVAN_RATE_SERVER,
                                                          options, folder.Path());
    EXPECT_TRUE(server->Started());
    return server;
  }
  HttpResult Fetch(const std::string& url, int timeoutMs = 10000) {
    return FetchAndWait(fetch, HttpRequest{url, timeoutMs});
  }

  test::TempFolder folder;
  QtHttpFetch fetch;
};

TEST_F(HttpFetchTest, TheDailyFileArrivesWhole) {
  auto server = Serve();
  const HttpResult r = Fetch(server->Url("/daily.xml"));
  EXPECT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.body, test::ReadText(FIXTURES / "daily.xml"));
  EXPECT_EQ(r.error, "");
  EXPECT_FALSE(fetch.Running());
  // A redirect to a second path on the same server is followed.
  const HttpResult moved = Fetch(server->Url("/redirect/daily.xml"));
  EXPECT_TRUE(moved.ok) << moved.error;
  EXPECT_EQ(moved.body, r.body);
  EXPECT_EQ(
      server->Requests(),
      (std::vector<std::string>{"GET /daily.xml", "GET /redirect/daily.xml", "GET /daily.xml"}));
}

TEST_F(HttpFetchTest, EveryFailureSaysWhyInOneLine) {
  auto server = Serve();
  struct Case {
    std::string path;
    int timeoutMs;
    std::string error;
  };
  const Case cases[] = {
      {"/status/404", 10000, "the server answered 404 Not Found"},
      {"/status/500", 10000, "the server answered 500 Internal Server Error"},
      {"/silent", 300, "no answer within 0.3 seconds"},
      {"/cut/daily.xml", 10000, "the answer was cut short: 268 of its 537 bytes arrived"},
      {"/big", 10000, "the answer would be 5,000,000 bytes, more than the 1,048,576 allowed"},
      {"/big-stream", 10000, "the answer is larger than the 1,048,576 bytes allowed"},
      // To the same loopback host: followed, and nothing listens there.
      {"/redirect-http/1/daily.xml", 10000, "the server 127.0.0.1 refused the connection"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const HttpResult r = Fetch(server->Url(c.path), c.timeoutMs);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.body, "");
    EXPECT_EQ(r.error, c.error);
    EXPECT_FALSE(fetch.Running());
  }
}

TEST_F(HttpFetchTest, AddressesThatCannotBeUsed) {
  struct Case {
    const char* url;
    std::string error;
  };
  const Case cases[] = {
      {"ftp://127.0.0.1/daily.xml",
       "\"ftp://127.0.0.1/daily.xml\" is not an http or https address"},
      {"eurofxref-daily.xml", "\"eurofxref-daily.xml\" is not an http or https address"},
      {"", "\"\" is not an http or https address"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Fetch(c.url).error, c.error);
  }
  // Nothing listens on port 1 of this computer.
  EXPECT_EQ(Fetch("http://127.0.0.1:1/daily.xml").error,
            "the server 127.0.0.1 refused the connection");
}

// The proxy of http_proxy is used: the address names a host that does not
// exist, so only the proxy can answer (and it is asked for the whole URL).
TEST_F(HttpFetchTest, TheProxyOfHttpProxyIsUsed) {
  test::RateServerOptions options;
  options.proxy = true;
  auto proxy = Serve(options);
  qputenv("http_proxy", QByteArray::fromStdString(proxy->Url("")));
  const HttpResult r = Fetch("http://rates.invalid/daily.xml");
  EXPECT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.body, test::ReadText(FIXTURES / "daily.xml"));
  EXPECT_EQ(proxy->Requests(), (std::vector<std::string>{"GET http://rates.invalid/daily.xml"}));
  // Its failures are the server's, told as such.
  EXPECT_EQ(Fetch("http://rates.invalid/status/404").error, "the server answered 404 Not Found");
  qunsetenv("http_proxy");
}

TEST_F(HttpFetchTest, HttpsWithTheTestAuthorityTrustedAndNot) {
  ASSERT_TRUE(test::MakeTestAuthority(folder.Path())) << "openssl could not make certificates";
  test::RateServerOptions options;
  options.cert = folder / "server.pem";
  options.key = folder / "server.key";
  auto server = Serve(options);
  const std::string url = server->Url("/daily.xml");
  ASSERT_EQ(url.rfind("https://127.0.0.1:", 0), 0u);

  // Not trusted: refused, and said why.
  HttpResult r = Fetch(url);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.error.rfind("the server's certificate is not trusted (", 0), 0u) << r.error;

  // Trusted through the default TLS configuration, as only a test does (a
  // fetcher made afterwards: the first one keeps its refused connection).
  const QSslConfiguration before = QSslConfiguration::defaultConfiguration();
  QSslConfiguration trusting = before;
  ASSERT_TRUE(trusting.addCaCertificates(QString::fromStdString((folder / "ca.pem").string())));
  QSslConfiguration::setDefaultConfiguration(trusting);
  QtHttpFetch trusted;
  r = FetchAndWait(trusted, HttpRequest{url});
  EXPECT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.body, test::ReadText(FIXTURES / "daily.xml"));
  // From https a redirect to plain http is refused, even on this computer.
  r = FetchAndWait(
      trusted,
      HttpRequest{server->Url("/redirect-http/" + std::to_string(server->Port()) + "/daily.xml")});
  EXPECT_EQ(r.error,
            "the server sent the request on to http://127.0.0.1:" + std::to_string(server->Port()) +
                "/daily.xml, which is not an https address");
  QSslConfiguration::setDefaultConfiguration(before);
}

TEST_F(HttpFetchTest, CancelEndsAFetchWithoutItsAnswer) {
  auto server = Serve();
  int answers = 0;
  fetch.Start(HttpRequest{server->Url("/slow/daily.xml")}, [&](const HttpResult&) { ++answers; });
  EXPECT_TRUE(fetch.Running());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !server->Requests().empty(); }, 10000));
  fetch.Cancel();
  EXPECT_FALSE(fetch.Running());
  // A bad address is told from the event loop, and a cancel stops that too.
  fetch.Start(HttpRequest{"nowhere"}, [&](const HttpResult&) { ++answers; });
  EXPECT_TRUE(fetch.Running());
  fetch.Cancel();
  QCoreApplication::processEvents();
  // A fetch started afterwards is answered, and only it.
  const HttpResult r = Fetch(server->Url("/daily.xml"));
  EXPECT_TRUE(r.ok) << r.error;
  EXPECT_EQ(answers, 0);
}

}  // namespace
}  // namespace tolvan
