// SPDX-License-Identifier: GPL-3.0-or-later
// tolvan-tool world-time and rates run as a program: exit codes, what they
// print, what they write.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>

#include "tests/support/local_rate_server.h"
#include "tests/support/pipe_guard.h"
#include "tests/support/test_support.h"

namespace tolvan {
namespace {

using test::ReadText;

// Runs the tool through the shell in a temporary folder and compares its exit status, standard
// output and standard error with fixed texts. Tests of a successful run first build a data file
// with Data(), then run a command on the same data and settings paths, and read the outcome back
// with Export() or from the settings file. State therefore carries over from one run to the next
// within a test, and the order of the runs matters. The fetching tests add a local HTTP server
// that is started before the data is imported. Status 0 is success, 1 a failure, 2 wrong usage,
// and 3 an update of the data without the settings.
struct ToolResult {
  int status;
  std::string out;
  std::string err;
};

class ToolCurrentTest : public ::testing::Test {
 protected:
  // Has to stay the first member: dat and ini are initialised from it, and members are initialised
  // in the order of their declaration.
  test::TempFolder folder;
  std::filesystem::path dat = folder.File("TOLVAN.DAT");
  std::filesystem::path ini = folder.File("TOLVAN.INI");
  std::filesystem::path fixtures = CURRENT_DATA_FIXTURES;
  std::filesystem::path dataset = TOLVAN_DATASET_DIR;

  // `environment`: assignments put before the command ("http_proxy=...").
  ToolResult Tool(const std::vector<std::string>& args, const std::string& environment = "") {
    // The shell reads assignments before a command as environment for that command alone, so the
    // test process keeps its own. Arguments are put in single quotes, so an argument must not hold
    // a single quote itself.
    std::string command = environment + " '" TOLVAN_TOOL "'";
    for (const auto& a : args) command += " '" + a + "'";
    // Input comes from /dev/null, so a question from the tool meets the end of input and cannot
    // stop the test run.
    command += " < /dev/null > '" + folder.File("out.txt").string() + "' 2> '" +
               folder.File("err.txt").string() + "'";
    const int raw = std::system(command.c_str());
    // std::system gives a wait status, not the exit status: on Linux an exit status of 3 arrives
    // as 768. The macros unpack it, and -1 stands for a command that did not exit normally.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadText(folder.File("out.txt")),
            ReadText(folder.File("err.txt"))};
  }
  // A data file made from one conversion file of the default data.
  void Data(const char* tvl) {
    // "--new all" answers the question about unknown conversions in advance, which matters because
    // there is no input to read an answer from.
    ToolResult r = Tool({"import", "--data", dat.string(), "--settings", ini.string(), "--country",
                         "44", "--new", "all", (dataset / tvl).string()});
    // ASSERT_EQ needs a function that returns void and leaves just this helper. Export(), which
    // returns text, uses EXPECT_EQ for that reason.
    ASSERT_EQ(r.status, 0) << r.err;
  }
  // Reads the stored conversions back through the tool itself, so the tests need no knowledge of
  // the binary format. The same export.tvl is written by each call.
  std::string Export(const char* category) {
    const auto out = folder.File("export.tvl");
    ToolResult r = Tool({"export", "--data", dat.string(), "--categories", category, out.string()});
    EXPECT_EQ(r.status, 0) << r.err;
    return ReadText(out);
  }
  // Puts the file options right behind the command name, so {"rates", "x.csv"} becomes rates
  // --data D --settings S x.csv. The list must hold at least the command, since the insertion
  // point is begin() + 1.
  std::vector<std::string> With(std::vector<std::string> args) {
    args.insert(args.begin() + 1, {"--data", dat.string(), "--settings", ini.string()});
    return args;
  }
  // A build can leave world-time and rates out. The tests then skip, except UsageAndMissingData,
  // which checks the refusal.
  bool Built() { return TOLVAN_TOOL_CURRENT_DATA; }
};

// The January run starts from the offsets the July run stored. That is why Sydney is expected to
// go from 600 to 660, and London to be back at 0 after having been set to 60.
TEST_F(ToolCurrentTest, WorldTimeForJulyAndJanuary) {
  if (!Built()) GTEST_SKIP() << "world-time is not part of this build";
  Data("world_time.tvl");
  ToolResult r = Tool(With({"world-time", "--at", "2026-07-15T12:00:00Z"}));
  EXPECT_EQ(r.status, 0) << r.err;
  // rfind with position 0 can match at the start alone, so this is a "starts with" test. The list
  // of changed places after London is left open.
  EXPECT_EQ(r.out.rfind("World Time has been brought up to date for 2026-07-15 12:00 UTC.\n"
                        "54 places changed, 112 already right.\n"
                        "  London: 0 -> 60 minutes\n",
                        0),
            0u)
      << r.out;
  EXPECT_NE(r.out.find("\n  New York: -300 -> -240 minutes\n"), std::string::npos);
  EXPECT_EQ(r.out.find("Sydney"), std::string::npos);  // standard time there in July
  EXPECT_NE(r.out.find("\nThe clock (<Current Time>) is now "), std::string::npos);
  std::string exported = Export("3");
  // Offsets are minutes from GMT: New York in July is 4 hours behind, so -240. The unit named
  // Eastern Standard Time must stay at -300, because it names a fixed offset and not a place with
  // summer time.
  for (const char* line :
       {"\"London\",\"GMT\",60\r\n", "\"New York\",\"GMT\",-240\r\n", "\"Sydney\",\"GMT\",600\r\n",
        "\"Tokyo\",\"GMT\",540\r\n", "\"Eastern Standard Time (EST)\",\"GMT\",-300\r\n"})
    EXPECT_NE(exported.find(line), std::string::npos) << line;
  EXPECT_NE(ReadText(ini).find("TimeOffsetOn=1"), std::string::npos);

  // The same instant form with an offset and without seconds: 13:00 at +01:00 is 12:00 UTC.
  r = Tool(With({"world-time", "--at", "2026-01-15T13:00+01:00"}));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("  Sydney: 600 -> 660 minutes\n"), std::string::npos) << r.out;
  exported = Export("3");
  EXPECT_NE(exported.find("\"London\",\"GMT\",0\r\n"), std::string::npos);
  EXPECT_NE(exported.find("\"Sydney\",\"GMT\",660\r\n"), std::string::npos);
}

// Status 1 means that nothing changed: when the data file was brought up to
// date but the settings file cannot be written, the status says so (3).
TEST_F(ToolCurrentTest, WorldTimeSaysWhenOnlyTheDataFileWasUpdated) {
  if (!Built()) GTEST_SKIP() << "world-time is not part of this build";
  Data("world_time.tvl");
  // A regular file in the place of a folder makes the settings path impossible to create, even
  // when the tests run as root, whom missing permissions would not stop.
  test::WriteText(folder.File("plain"), "a file where a folder should be");
  const std::string settings = folder.File("plain/TOLVAN.INI").string();
  const std::vector<std::string> args = {
      "world-time", "--data", dat.string(), "--settings", settings, "--at", "2026-07-15T12:00:00Z"};
  // The data file is written before the settings are tried, so this run has already changed
  // something when it fails. The export below proves that London was saved as 60.
  ToolResult r = Tool(args);
  EXPECT_EQ(r.status, 3) << r.err;
  EXPECT_EQ(r.err,
            "tolvan-tool: data updated, settings not written: the time difference could not be "
            "written into " +
                settings + "\n");
  EXPECT_NE(Export("3").find("\"London\",\"GMT\",60\r\n"), std::string::npos);
  // Again: the data file is right already, nothing changes, status 1.
  r = Tool(args);
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_EQ(r.err, "tolvan-tool: the time difference could not be written into " + settings + "\n");
  // The help has to list status 3 too. The line break in the expected text is where the help
  // wraps.
  r = Tool({"world-time", "--help"});
  EXPECT_NE(r.out.find("3 data updated,\nsettings not written"), std::string::npos) << r.out;
}

// Two rate files are applied one after the other, so the second run meets the units and rates the
// first one stored.
TEST_F(ToolCurrentTest, RatesThenEuroToYen) {
  if (!Built()) GTEST_SKIP() << "rates is not part of this build";
  Data("currency.tvl");
  ToolResult r = Tool(With({"rates", (fixtures / "daily.csv").string()}));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "Exchange rates of 15 July 2026: 4 rates set in Currency & Commodities, each to 1 "
            "Euro.\nNew units: Japanese yen, Swiss franc.\n");
  const std::string exported = Export("0");
  EXPECT_NE(exported.find("\"Euro\",\"Japanese yen\",172.49\r\n"), std::string::npos);
  EXPECT_NE(exported.find("\"Euro\",\"US dollar\",1.1702\r\n"), std::string::npos);
  // The new rate has to be usable by convert at once: 100 Euro at 172.49 are 17,249.00 yen, shown
  // with separators and two decimals.
  r = Tool({"convert", "--data", dat.string(), "--settings", ini.string(), "0", "100", "Euro",
            "Japanese yen"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "17,249.00\n");

  // A code the tool does not know and a rate fixed by law are reported but are no failure: the
  // status stays 0 and the other 2 rates are set. The lev keeps 1.95583 whatever the file says.
  r = Tool(With({"rates", (fixtures / "unknown-code.csv").string()}));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "Exchange rates of 15 July 2026: 2 rates set in Currency & Commodities, each to 1 "
            "Euro.\nSkipped, codes Tolvan does not know: XAU.\nKept, rates fixed by law: BGN.\n");
  EXPECT_NE(Export("0").find("\"Euro\",\"Bulgarian lev\",1.95583\r\n"), std::string::npos);
  // The date of the file's rates is kept.
  EXPECT_NE(ReadText(ini).find("RatesDate=2026-07-15\n"), std::string::npos);
}

TEST_F(ToolCurrentTest, AFaultyRateFileChangesNothing) {
  if (!Built()) GTEST_SKIP() << "rates is not part of this build";
  Data("currency.tvl");
  // The bytes before the faulty runs. Comparing them once after the loop covers the five runs,
  // because none of them may write.
  const std::string before = ReadText(dat);
  struct Case {
    const char* fixture;
    const char* line;
  };
  // The faults range from the row structure over a single value to a file that does not exist. The
  // JPY value has the letter l among its digits, so it looks like a number but must be refused and
  // quoted in the message.
  for (const Case c : {Case{"missing-column.csv", "Line 2: the row has 4 of the 5 fields"},
                       Case{"not-a-number.csv", "Line 3, JPY: \"17l.95\" is not a positive"},
                       Case{"cut-short.xml", "Line 10: the file ends inside an element"},
                       Case{"not-rates.txt", "Line 1: this is not a published rate file"},
                       Case{"none.csv", "It cannot be opened."}}) {
    SCOPED_TRACE(c.fixture);
    ToolResult r = Tool(With({"rates", (fixtures / c.fixture).string()}));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    // The message names the file on its second line and the reason on the third. The check stops
    // after the start of the reason, and the closing promise is looked for separately.
    EXPECT_EQ(r.err.rfind("The exchange rates could not be read from\n" +
                              (fixtures / c.fixture).string() + "\n" + c.line,
                          0),
              0u)
        << r.err;
    EXPECT_NE(r.err.find("\nNothing has been changed.\n"), std::string::npos);
  }
  EXPECT_EQ(ReadText(dat), before);
}

// `rates` on a pipe or a device: refused at once, nothing changed.
TEST_F(ToolCurrentTest, APipeOrDeviceAsRateFileIsRefusedAtOnce) {
  if (!Built()) GTEST_SKIP() << "rates is not part of this build";
  Data("currency.tvl");
  const std::string before = ReadText(dat);
  test::PipeGuard pipe(folder.File("pipe.csv"));
  ASSERT_TRUE(pipe.Made());
  // Both would keep a plain read going: the pipe has no writer that sends data, and /dev/zero
  // never ends. The kind of file must therefore be checked before its contents are read.
  for (const std::string& file : {pipe.Path().string(), std::string("/dev/zero")}) {
    SCOPED_TRACE(file);
    ToolResult r = Tool(With({"rates", file}));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "The exchange rates could not be read from\n" + file +
                         "\nIt is not a regular file (a pipe or a device).\nNothing has been "
                         "changed.\n");
  }
  // Finish() has to report false here; true would mean that the tool had waited on the pipe.
  EXPECT_FALSE(pipe.Finish()) << "the tool waited for the pipe";
  EXPECT_EQ(ReadText(dat), before);
}

TEST_F(ToolCurrentTest, UsageAndMissingData) {
  if (!Built()) {
    // Without the module even --help is refused with status 1, so that a script can tell a missing
    // command from wrong usage, which is 2.
    for (const char* command : {"world-time", "rates"}) {
      ToolResult r = Tool({command, "--help"});
      EXPECT_EQ(r.status, 1);
      EXPECT_NE(r.err.find(std::string(command) + " is not part of this build"), std::string::npos);
    }
    return;
  }
  // The first time lacks a zone and is refused instead of being taken as UTC or local time. The
  // others are a missing value, a surplus argument, a missing file, two files and an unknown
  // option. The named files need not exist, as usage is settled first.
  for (const auto& args :
       std::vector<std::vector<std::string>>{{"world-time", "--at", "2026-07-15T12:00:00"},
                                             {"world-time", "--at"},
                                             {"world-time", "extra"},
                                             {"rates"},
                                             {"rates", "a.xml", "b.xml"},
                                             {"rates", "--bogus", "a.xml"}}) {
    ToolResult r = Tool(args);
    EXPECT_EQ(r.status, 2) << args.back();
    EXPECT_NE(r.err.find("usage: tolvan-tool " + args[0]), std::string::npos) << r.err;
  }
  // Help that was asked for goes to standard output with status 0, while the usage text after an
  // error goes to standard error with status 2.
  for (const char* command : {"world-time", "rates"}) {
    ToolResult r = Tool({command, "--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.rfind(std::string("usage: tolvan-tool ") + command, 0), 0u);
  }
  ToolResult r = Tool({"--help"});
  EXPECT_NE(r.out.find("  world-time [--at WHEN]"), std::string::npos);
  EXPECT_NE(r.out.find("  rates FILE"), std::string::npos);
  // No data file: nothing to bring up to date, and none is made.
  r = Tool(With({"world-time"}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "tolvan-tool: there is no data file " + dat.string() + "\n");
  // Data() is not called in this test, so no data file exists. A valid rate file must not cause
  // one to be created.
  r = Tool(With({"rates", (fixtures / "daily.xml").string()}));
  EXPECT_EQ(r.status, 1);
  EXPECT_FALSE(std::filesystem::exists(dat));
}

// Adds a local server that hands out the fixture files, so that fetching is tested without the
// internet.
class ToolFetchTest : public ToolCurrentTest {
 protected:
  // A skip or a failed ASSERT in SetUp keeps the test body from running, so the bodies can use
  // server without a null check.
  void SetUp() override {
    if (!Built()) GTEST_SKIP() << "rates is not part of this build";
    server = Serve();
    ASSERT_TRUE(server->Started());
    Data("currency.tvl");
  }
  // With proxy set the server plays an HTTP proxy; otherwise it serves the fixtures directly.
  std::unique_ptr<test::LocalRateServer> Serve(bool proxy = false) {
    test::RateServerOptions options;
    options.root = fixtures;
    options.proxy = proxy;
    return std::make_unique<test::LocalRateServer>(TOLVAN_PYTHON, TOLVAN_RATE_SERVER, options,
                                                   folder.Path());
  }
  ToolResult Fetch(const std::string& path, std::vector<std::string> more = {}) {
    std::vector<std::string> args = {"rates", "--fetch", "--url", server->Url(path)};
    args.insert(args.end(), more.begin(), more.end());
    return Tool(With(args));
  }
  // A member of the derived class is destroyed before those of the base, so the server is gone
  // before the temporary folder it was given.
  std::unique_ptr<test::LocalRateServer> server;
};

TEST_F(ToolFetchTest, FetchSetsTheRatesAndKeepsTheirDate) {
  ToolResult r = Fetch("/daily.xml");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "Exchange rates of 15 July 2026: 4 rates set in Currency & Commodities, each to 1 "
            "Euro.\nNew units: Japanese yen, Swiss franc.\n");
  EXPECT_EQ(r.err, "");
  EXPECT_NE(Export("0").find("\"Euro\",\"Japanese yen\",172.49\r\n"), std::string::npos);
  EXPECT_NE(ReadText(ini).find("RatesDate=2026-07-15\n"), std::string::npos);
  r = Tool({"rates", "--show", "--settings", ini.string()});
  EXPECT_EQ(r.status, 0) << r.err;
  // The working day named next depends on the day the test runs, so the comparison ends just
  // before it.
  EXPECT_EQ(r.out.rfind("Rates of 15 July 2026. Newer rates are out: the publisher's last "
                        "working day is ",
                        0),
            0u)
      << r.out;
  // The address shown is the standard one although the fetch used --url: an address given for one
  // run is not stored.
  EXPECT_NE(r.out.find("\nRatesUrl=https://www.ecb.europa.eu/stats/eurofxref/"
                       "eurofxref-daily.xml\nAutoUpdateRates=0\n"),
            std::string::npos)
      << r.out;

  // Without --url: the address in the settings file; through the proxy
  // that http_proxy names (the host exists nowhere else).
  auto proxy = Serve(true);
  // Replaces the whole settings file, so this address is the one setting the next run finds. Names
  // under .invalid are reserved and never resolve, so success proves that the proxy was used.
  test::WriteText(ini, "[Tolvan]\nRatesUrl=http://rates.invalid/daily.xml\n");
  r = Tool(With({"rates", "--fetch"}), "http_proxy=" + proxy->Url(""));
  EXPECT_EQ(r.status, 0) << r.err;
  // A proxy receives the full address in the request line, whereas a server asked directly sees
  // just the path, such as "GET /daily.xml".
  EXPECT_EQ(proxy->Requests(), (std::vector<std::string>{"GET http://rates.invalid/daily.xml"}));
}

TEST_F(ToolFetchTest, EveryFailedFetchSaysWhyAndChangesNothing) {
  const std::string data = ReadText(dat);
  const std::string settings = ReadText(ini);
  struct Case {
    const char* path;
    const char* why;
  };
  // The @ stands for the address, which comes from the running server. "fetched from" marks
  // answers that failed on the way; "read from" marks those that arrived whole but hold no usable
  // rates.
  const Case cases[] = {
      {"/status/404", "fetched from\n@\nThe server answered 404 Not Found.\n"},
      {"/status/500", "fetched from\n@\nThe server answered 500 Internal Server Error.\n"},
      {"/silent", "fetched from\n@\nNo answer within 0.3 seconds.\n"},
      {"/cut/daily.xml",
       "fetched from\n@\nThe answer was cut short: 268 of its 537 bytes "
       "arrived.\n"},
      {"/big",
       "fetched from\n@\nThe answer would be 5,000,000 bytes, more than the 1,048,576 "
       "allowed.\n"},
      {"/html", "read from\n@\nLine 1: this is not a published rate file"},
      {"/not-a-number.xml", "read from\n@\nLine 10: the Cube element of JPY has the rate"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // The short time limit is there for /silent, which would otherwise hold the test up; the other
    // paths get it too.
    const ToolResult r = Fetch(c.path, {"--timeout", "0.3"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    std::string why = c.why;
    why.replace(why.find('@'), 1, server->Url(c.path));
    EXPECT_EQ(r.err.rfind("The exchange rates could not be " + why, 0), 0u) << r.err;
    EXPECT_NE(r.err.find("\nNothing has been changed.\n"), std::string::npos) << r.err;
    // Compared inside the loop, so that SCOPED_TRACE names the path after which a file changed.
    EXPECT_EQ(ReadText(dat), data);
    EXPECT_EQ(ReadText(ini), settings);
  }
}

TEST_F(ToolFetchTest, IfStaleFetchesOnlyRatesOlderThanThePublishersLastDay) {
  // Dated after any last working day: current, and nothing is asked for.
  test::WriteText(ini, "[Tolvan]\nRatesDate=9999-12-31\n");
  ToolResult r = Fetch("/daily.xml", {"--if-stale"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "The exchange rates of 31 December 9999 are current: nothing was fetched.\n");
  EXPECT_TRUE(server->Requests().empty());
  // Older: fetched.
  test::WriteText(ini, "[Tolvan]\nRatesDate=2000-01-03\n");
  r = Fetch("/daily.xml", {"--if-stale"});
  EXPECT_EQ(r.status, 0) << r.err;
  // Exactly one entry: the first run added none, and the second asked once and did not repeat
  // itself.
  EXPECT_EQ(server->Requests(), (std::vector<std::string>{"GET /daily.xml"}));
  EXPECT_NE(ReadText(ini).find("RatesDate=2026-07-15\n"), std::string::npos);
}

TEST_F(ToolFetchTest, OptionsThatDoNotGoTogether) {
  // Three rules are covered: --url and --if-stale mean nothing without --fetch, a time limit has
  // to be a number above zero, and --show stands alone. A fetch takes no file either.
  for (const auto& args :
       std::vector<std::vector<std::string>>{{"rates", "--fetch", "a.xml"},
                                             {"rates", "--url", "http://127.0.0.1/x", "a.xml"},
                                             {"rates", "--if-stale", "a.xml"},
                                             {"rates", "--fetch", "--timeout", "0"},
                                             {"rates", "--fetch", "--timeout", "soon"},
                                             {"rates", "--show", "a.xml"},
                                             {"rates", "--show", "--fetch"}}) {
    const ToolResult r = Tool(args);
    EXPECT_EQ(r.status, 2) << args[1];
    EXPECT_NE(r.err.find("usage: tolvan-tool rates"), std::string::npos) << r.err;
  }
  EXPECT_TRUE(server->Requests().empty());
}

}  // namespace
}  // namespace tolvan
