// SPDX-License-Identifier: GPL-3.0-or-later
// The program's fetch from its module: the program itself maps no QtNetwork,
// a fetch through the module works against the tests' own server on
// 127.0.0.1, and a module that cannot be loaded makes a fetch fail with the
// reason. This binary does not link QtNetwork either: only the module brings it.
#include "qt/platform/loaded_http_fetch.h"

#include <gtest/gtest.h>
#include <link.h>
#include <sys/wait.h>

#include <QCoreApplication>
#include <QTest>
#include <cstdlib>
#include <cstring>

#include "tests/support/local_rate_server.h"
#include "tests/support/test_support.h"

namespace tolvan {
namespace {

const std::filesystem::path FIXTURES = CURRENT_DATA_FIXTURES;

// True when a shared object whose file name contains `part` is mapped here.
bool Mapped(const char* part) {
  struct Look {
    const char* part;
    bool found = false;
  } look{part};
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* data) {
        auto* l = static_cast<Look*>(data);
        if (info->dlpi_name != nullptr && std::strstr(info->dlpi_name, l->part)) l->found = true;
        return 0;
      },
      &look);
  return look.found;
}

HttpResult FetchAndWait(HttpFetch& fetch, const HttpRequest& request) {
  HttpResult result;
  bool ended = false;
  fetch.Start(request, [&](const HttpResult& r) {
    result = r;
    ended = true;
  });
  EXPECT_FALSE(ended) << "told inside Start";
  EXPECT_TRUE(QTest::qWaitFor([&] { return ended; }, 20000));
  return result;
}

TEST(LoadedHttpFetch, TheProgramStartsWithoutQtNetwork) {
  test::TempFolder folder;
  const std::string command = "LD_DEBUG=libs LD_DEBUG_OUTPUT='" + folder.File("ld").string() +
                              "' '" TOLVAN_PROGRAM "' --version < /dev/null > /dev/null 2>&1";
  const int raw = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << command;
  std::string loaded;
  for (const auto& f : std::filesystem::directory_iterator(folder.Path())) {
    if (f.path().filename().string().rfind("ld.", 0) == 0) loaded += test::ReadText(f.path());
  }
  ASSERT_NE(loaded.find("libQt6Core"), std::string::npos) << loaded;
  EXPECT_EQ(loaded.find("libQt6Network"), std::string::npos);
  EXPECT_EQ(loaded.find("libgssapi"), std::string::npos);
}

TEST(LoadedHttpFetch, AFetchThroughTheModuleWorksEndToEnd) {
  for (const char* name : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "no_proxy",
                           "NO_PROXY", "all_proxy", "ALL_PROXY"})
    qunsetenv(name);
  test::TempFolder folder;
  test::RateServerOptions options;
  options.root = FIXTURES;
  test::LocalRateServer server(TOLVAN_PYTHON, TOLVAN_RATE_SERVER, options, folder.Path());
  ASSERT_TRUE(server.Started());

  LoadedHttpFetch fetch;  // the module at its place beside the program
  EXPECT_EQ(fetch.DefaultModule().filename(), "tolvan-http-fetch.so");
  EXPECT_FALSE(Mapped("libQt6Network"));  // nothing before the first fetch
  EXPECT_FALSE(fetch.Loaded());
  const HttpResult r = FetchAndWait(fetch, HttpRequest{server.Url("/daily.xml"), 10000});
  EXPECT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.body, test::ReadText(FIXTURES / "daily.xml"));
  EXPECT_TRUE(fetch.Loaded());
  EXPECT_TRUE(Mapped("libQt6Network"));
  EXPECT_FALSE(fetch.Running());
  // The module's own reasons come through as they are.
  const HttpResult missing = FetchAndWait(fetch, HttpRequest{server.Url("/status/404"), 10000});
  EXPECT_FALSE(missing.ok);
  EXPECT_EQ(missing.error, "the server answered 404 Not Found");
  EXPECT_EQ(server.Requests(), (std::vector<std::string>{"GET /daily.xml", "GET /status/404"}));
}

TEST(LoadedHttpFetch, AModuleThatCannotBeLoadedFailsEveryFetchWithTheReason) {
  test::TempFolder folder;
  const std::filesystem::path notAModule = folder.Write("not-a-module.so", "text\n");
  struct Case {
    std::filesystem::path module;
    std::string start;
  } cases[] = {
      {folder.File("absent.so"), "the network part of the program (" +
                                     folder.File("absent.so").string() + ") cannot be loaded: "},
      {notAModule,
       "the network part of the program (" + notAModule.string() + ") cannot be loaded: "},
      // A library that loads but has no entry point.
      {TOLVAN_NOT_THE_MODULE,
       std::string(TOLVAN_NOT_THE_MODULE) + " is not the network part of the program"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.module.string());
    LoadedHttpFetch fetch(c.module);
    for (int twice = 0; twice < 2; ++twice) {
      const HttpResult r = FetchAndWait(fetch, HttpRequest{"http://127.0.0.1:1/daily.xml"});
      EXPECT_FALSE(r.ok);
      EXPECT_EQ(r.error.rfind(c.start, 0), 0u) << r.error;
      EXPECT_EQ(r.error.find('\n'), std::string::npos);
      EXPECT_FALSE(fetch.Running());
    }
    EXPECT_FALSE(fetch.WatchNetwork([] {}));
    // A fetch cancelled before it is told never tells.
    bool told = false;
    fetch.Start(HttpRequest{"http://127.0.0.1:1/daily.xml"},
                [&](const HttpResult&) { told = true; });
    EXPECT_TRUE(fetch.Running());
    fetch.Cancel();
    EXPECT_FALSE(fetch.Running());
    QCoreApplication::processEvents();
    QTest::qWait(20);
    EXPECT_FALSE(told);
    EXPECT_FALSE(fetch.Loaded());
  }
}

}  // namespace
}  // namespace tolvan
