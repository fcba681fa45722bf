// SPDX-License-Identifier: GPL-3.0-or-later
// tolvan-tool run as a program: exit codes, what it prints, what it writes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "core/files/safe_file.h"
#include "core/numtext/number_format.h"
#include "tests/support/lock_holder.h"
#include "tests/support/temperature_points.h"
#include "tests/support/test_support.h"

namespace tolvan {
namespace {

using test::ReadText;
using test::TempFolder;

// Runs the tool in a temporary folder and checks what it prints, its exit status and the files it
// leaves. Most tests import a small sample first and then export, list, convert or import again on
// the same data file, so the steps of a test build on each other. Where the timing of two programs
// matters, Running starts the tool in the background and the test talks to it through pipes.
// Damaged files, locks and foreign owners are set up directly on disk between the runs. A
// recurring rule is that a failed or refused import leaves the data file byte for byte as it was.
struct ToolRun {
  int status;
  std::string out;
  std::string err;
};

class ToolTest : public ::testing::Test {
 protected:
  // Comes before dat and ini because their initialisers use it.
  TempFolder folder;
  std::filesystem::path dat = folder.File("TOLVAN.DAT");
  std::filesystem::path ini = folder.File("TOLVAN.INI");
  std::filesystem::path fixtures = TRANSFER_FIXTURES;

  // Runs tolvan-tool with the arguments (each quoted) and optional input.
  ToolRun Tool(const std::vector<std::string>& args, const std::string& input = "") {
    std::string command = "'" TOLVAN_TOOL "'";
    for (const auto& a : args) command += " '" + a + "'";
    // Input is a file even when a test gives none. An empty file makes a question meet the end of
    // input at once, and no run can wait for a keyboard.
    auto in = folder.Write("stdin.txt", input);
    command += " < '" + in.string() + "' > '" + folder.File("out.txt").string() + "' 2> '" +
               folder.File("err.txt").string() + "'";
    int raw = std::system(command.c_str());
    // The wait status from std::system is unpacked into the exit status; -1 marks a run that did
    // not exit normally.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadText(folder.File("out.txt")),
            ReadText(folder.File("err.txt"))};
  }
  std::vector<std::string> Files() { return {"--data", dat.string(), "--settings", ini.string()}; }
  // Builds import, the file options, the extra options and last the file. The extra options come
  // after the standard ones and before the operand.
  ToolRun Import(std::vector<std::string> extra, const std::string& file,
                 const std::string& input = "") {
    auto args = Files();
    args.insert(args.begin(), "import");
    args.insert(args.end(), extra.begin(), extra.end());
    args.push_back(file);
    return Tool(args, input);
  }
};

TEST_F(ToolTest, ImportBuildsADataFileThatExportGivesBack) {
  // There is no data file yet, so this import also shows that one is created. The whole dialogue
  // appears on standard error with the answers taken from the options.
  ToolRun r = Import({"--new", "all", "--country", "44"}, (fixtures / "sample.tvl").string());
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err,
            "Do you want to keep your existing conversions?\n> Yes\n"
            "Pound Sterling - Shilling does not exist in Currency && Commodities\n"
            "Do you want to create it?\n> Yes To All\nImport Complete\n");
  ASSERT_TRUE(std::filesystem::exists(dat));

  // A unit that the data lacks is reported and passed over; user levels never create units. The
  // import still completes with status 0.
  r = Import({"--user-levels"}, (fixtures / "sample.usl").string());
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err,
            "OK to update user levels\n> OK\nThe unit Yard does not exist in Distance\nThe unit "
            "cannot be "
            "added\nImport Complete\n");

  auto out = folder.File("out.usl");
  // Categories may be given by name in any case or by number, mixed in one list.
  r = Tool({"export", "--data", dat.string(), "--user-levels", "--categories", "distance,8",
            out.string()});
  EXPECT_EQ(r.status, 0) << r.err;
  // Foot has no levels and is written as a bare name, and a category without entries still gets
  // its heading. There is no line end after the last line.
  EXPECT_EQ(ReadText(out),
            "[Tolvan V2.00 User Levels]\r\n\r\n[Distance]\r\n\"Inch\",1,3\r\n\"Centimetre\",1,2,3,4"
            "\r\n\"Foot\"\r\n\r\n[Miscellaneous]");

  r = Tool({"export", "--data", dat.string(), "--categories", "1", out.string()});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(ReadText(out),
            "[Tolvan "
            "V2.00]\r\n\r\n[Distance]\r\n\"Inch\",\"Centimetre\",2.54,0\r\n\"Foot\",\"Inch\",12,0");
}

TEST_F(ToolTest, FailedImportLeavesTheDataFileAsItWas) {
  ASSERT_EQ(Import({"--new", "all"}, (fixtures / "sample.tvl").string()).status, 0);
  const std::string before = ReadText(dat);
  struct Case {
    std::vector<std::string> options;
    std::string text;
    const char* message;
  };
  const Case cases[] = {
      {{}, "\xEF\xBB\xBF[Tolvan V2.00]", "Import aborted. Not a valid import file\n"},
      {{"--new", "yes"},
       "[Tolvan V2.00]\r\n[Distance]\r\nMile,Foot,5280,0\r\n x,y,1,0",
       "Mile - Foot does not exist in Distance\nDo you want to create it?\n> Yes\n"
       "Import halted. Error in line 4\n x,y,1,0\nFirst unit name can not start with a space\n"
       "Select OK to skip line or Cancel to abort\n> Cancel\n"
       "Import aborted. Error in line 4\n x,y,1,0\nFirst unit name can not start with a space\n"},
      {{"--replace"},
       "[Tolvan V2.00]\r\na,b,1,0",
       "Import halted. Error in line 2\na,b,1,0\nNo category specified. Select a category below\n"
       "> Cancel\nImport aborted\nNo category specified\n"},
      {{"--new", "ask"},
       "[Tolvan V2.00]\r\n[Speed]\r\na,b,1,0",
       "a - b does not exist in Speed\nDo you want to create it?\n"
       "[y]es, [n]o, [a]ll (Yes To All), [c]ancel? "},
  };
  for (const auto& c : cases) {
    auto file = folder.Write("in.tvl", c.text);
    ToolRun r = Import(c.options, file.string());
    EXPECT_EQ(r.status, 1) << c.text;
    // The first question is answered by the presence of --replace alone: No with it, Yes without
    // it. It is printed before the file is examined, so it leads the message in each case.
    const std::string keep =
        std::string("Do you want to keep your existing conversions?\n> ") +
        (c.options == std::vector<std::string>{"--replace"} ? "No\n" : "Yes\n");
    EXPECT_EQ(r.err, keep + c.message);
    // Checked after each case, because a write by one of them would spoil the starting point of
    // the next.
    EXPECT_EQ(ReadText(dat), before);
  }
}

TEST_F(ToolTest, AnswersComeFromTheOptionsAndStandardInput) {
  // The file has no category heading, so --category has to supply one, and the line "bad" is there
  // for --on-error to skip.
  auto file = folder.Write(
      "in.tvl", "[Tolvan V2.00]\r\nMile,Foot,5280,0\r\nbad\r\nYard,Foot,3,0\r\nInch,Foot,0.083,0");
  // The answers are used up in order: y creates Mile, maybe is no valid answer and the question is
  // put again, n declines Yard, and all accepts Inch.
  ToolRun r = Import({"--category", "distance", "--on-error", "skip", "--new", "ask", "--replace"},
                     file.string(), "y\nmaybe\nn\nall\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("Select OK to skip line or Cancel to abort\n> OK\n"), std::string::npos);
  r = Tool({"list", "--data", dat.string(), "--settings", ini.string(), "1"});
  EXPECT_EQ(r.out, "Foot\nInch\nMile\n");  // Yard was declined

  // Without --replace the stored conversions stay; an existing pair is updated.
  file = folder.Write("more.tvl", "[Tolvan V2.00]\r\n[Distance]\r\nFoot,Mile,0.000189,0");
  ASSERT_EQ(Import({}, file.string()).status, 0);
  r = Tool({"list", "--data", dat.string(), "--settings", ini.string(), "Distance", "2"});
  EXPECT_EQ(r.out, "Foot\nInch\nMile\n");
}

TEST_F(ToolTest, ConvertShowsWhatTheWindowShows) {
  ASSERT_EQ(Import({"--new", "all"}, (fixtures / "sample.tvl").string()).status, 0);
  struct Case {
    std::vector<std::string> args;
    const char* out;
  };
  // Foot and Centimetre have no direct conversion, so the tool goes through Inch: 1234.5 x 12 x
  // 2.54 = 37,627.56. Currency keeps two decimals, so 3 pounds are 60.00 shillings. Units without
  // a common path give None, which is an answer with status 0.
  const Case cases[] = {
      {{"Distance", "1234.5", "Foot", "Centimetre"}, "37,627.56\n"},
      {{"1", "12", "Inch", "Centimetre"}, "30.48\n"},
      {{"Distance", "-5", "Inch", "Centimetre"}, "-12.7\n"},
      {{"All Categories", "1", "Inch (Dis)", "Centimetre (Dis)"}, "2.54\n"},
      {{"World Time", "10:30", "GMT", "Paris"}, "11:30\n"},
      {{"All Categories", "1", "Foot (Dis)", "Shilling (Cur)"}, "None\n"},
      {{"Currency & Commodities", "3", "Pound Sterling", "Shilling"}, "60.00\n"},
  };
  for (const auto& c : cases) {
    auto args = Files();
    args.insert(args.begin(), "convert");
    args.insert(args.end(), c.args.begin(), c.args.end());
    ToolRun r = Tool(args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.out) << c.args[1];
  }
  // A unit its list does not show is no selection the window can have.
  const std::vector<std::vector<std::string>> unlisted = {
      {"Distance", "1", "Foot", "Shilling"},
      {"Distance", "1", "foot", "Inch"},
      {"World Time", "1:00", "GMT", "<Current Time>"},
      {"All Categories", "1", "Foot", "Inch (Dis)"},
  };
  for (const auto& c : unlisted) {
    auto args = Files();
    args.insert(args.begin(), "convert");
    args.insert(args.end(), c.begin(), c.end());
    ToolRun r = Tool(args);
    EXPECT_EQ(r.status, 2) << c[2] << " " << c[3];
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("usage: tolvan-tool convert"), std::string::npos) << r.err;
  }
  // The stream is a temporary, so the file is written and closed at the end of this statement,
  // before the tool starts. One decimal rounds 37627.56 to 37627.6, and CurrencyZero=1 drops the
  // zeros from 60.00.
  std::ofstream(ini) << "[Tolvan]\nCommas=0\nGeneralDec=1\nCurrencyZero=1\n";
  ToolRun r = Tool({"convert", "--data", dat.string(), "--settings", ini.string(), "Distance",
                    "1234.5", "Foot", "Centimetre"});
  EXPECT_EQ(r.out, "37627.6\n");
  r = Tool({"convert", "--data", dat.string(), "--settings", ini.string(), "0", "3",
            "Pound Sterling", "Shilling"});
  EXPECT_EQ(r.out, "60\n");
}

// A tolvan-tool running in the background: its standard input and error are
// pipes held by the test.
class Running {
 public:
  // If a pipe or the process cannot be made, pid_ stays or becomes -1 and Finish() returns -1, so
  // the test fails at its status check.
  explicit Running(const std::vector<std::string>& args) {
    int in[2], errPipe[2];
    // O_CLOEXEC keeps the child from inheriting the test's own ends. Otherwise it would hold the
    // writing end of its own input and never see that input end. The copies made by dup2 for 0 and
    // 2 do not carry the flag.
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(errPipe, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
    std::vector<std::string> all = {TOLVAN_TOOL};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of `all`, so that vector must not change or go away
    // before the process has been started.
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, TOLVAN_TOOL, &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    // The child's ends are closed in the test next. As long as the test held the writing end of
    // the error pipe, reading it would never reach the end.
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(errPipe[1]);
    in_ = in[1];
    err_ = errPipe[0];
  }
  // Collects the process when a failed ASSERT has left the test before Finish(), so that no child
  // is left behind.
  ~Running() {
    CloseInput();
    if (err_ >= 0) ::close(err_);
    if (pid_ > 0) Finish();
  }
  // Reads standard error until `marker` has appeared, or to its end.
  bool ReadUntil(const std::string& marker) {
    char buffer[256];
    while (err.find(marker) == std::string::npos) {
      ssize_t n = ::read(err_, buffer, sizeof buffer);
      if (n <= 0) return false;
      err.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
  }
  void Type(const std::string& text) {
    // An incomplete write closes the input, so the tool meets its end instead of waiting for the
    // rest of an answer.
    if (::write(in_, text.data(), text.size()) != static_cast<ssize_t>(text.size())) CloseInput();
  }
  void CloseInput() {
    if (in_ >= 0) ::close(in_);
    // The -1 makes a second call harmless, which matters as Finish() and the destructor both call
    // this.
    in_ = -1;
  }
  // Reads standard error to its end and returns the exit status.
  int Finish() {
    // The input is closed before anything is awaited: a tool still asking a question then gets the
    // end of input and can exit.
    CloseInput();
    // A zero byte does not occur in the messages, so this reads to the end. The pipe has to be
    // emptied before waitpid, or a tool with much to say could block on a full pipe while the test
    // waits for it.
    ReadUntil(std::string(1, '\0'));
    int raw = 0;
    if (pid_ <= 0 || ::waitpid(pid_, &raw, 0) != pid_) return -1;
    // The process may be waited for once. After this a second Finish() returns -1, and the
    // destructor leaves it alone.
    pid_ = -1;
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }
  // Gathers what ReadUntil() and Finish() have read so far, and is public so that the tests can
  // check it and print it on failure.
  std::string err;

 private:
  pid_t pid_ = -1;
  int in_ = -1;
  int err_ = -1;
};

// Two imports at once, the first waiting for its answer: it holds no lock
// meanwhile, so the second does not wait for it; the first, answered, finds
// the file changed, imports again into what the second wrote (with the
// answers already given), and neither import is lost.
TEST_F(ToolTest, OverlappingImportsFollowEachOther) {
  auto first = folder.Write("first.tvl",
                            "[Tolvan V2.00]\r\n[Distance]\r\nMile,Foot,5280,0\r\nRod,Yard,5.5,0");
  auto second = folder.Write("second.tvl", "[Tolvan V2.00]\r\n[Distance]\r\nYard,Foot,3,0");
  // Puts the file options between --new and the file, the same order of operand and options as
  // Import() uses for runs in the foreground.
  auto args = [&](const char* answer, const std::filesystem::path& file) {
    std::vector<std::string> a = {"import", "--new", answer};
    for (const auto& f : Files()) a.push_back(f);
    a.push_back(file.string());
    return a;
  };
  Running a(args("ask", first));
  // The first import has read the data file and waits for its answer.
  ASSERT_TRUE(a.ReadUntil("[c]ancel? ")) << a.err;
  {
    // Taking the lock proves that a waiting import does not hold it. The block gives it back
    // before the second import starts, which would otherwise wait for the test itself.
    WriterLock probe;
    ASSERT_EQ(WriterLock::TryTake(dat, probe), LockAttempt::Taken) << "the lock is held";
  }
  Running b(args("yes", second));
  // Waits for the second import to end while the first has had no answer, so the change of the
  // file certainly falls into the first one's question.
  EXPECT_EQ(b.Finish(), 0) << b.err;  // while the first still waits
  EXPECT_EQ(b.err.find("waiting"), std::string::npos) << b.err;
  EXPECT_NE(b.err.find("Import Complete"), std::string::npos) << b.err;
  a.Type("y\n");
  ASSERT_TRUE(a.ReadUntil("[c]ancel? ")) << a.err;  // Rod - Yard, asked once
  a.Type("y\n");
  EXPECT_EQ(a.Finish(), 0) << a.err;
  // The first import starts over and repeats its questions for the record, but takes the answers
  // from the earlier round. Without that, the test would have to type them again.
  EXPECT_NE(a.err.find("tolvan-tool: another program changed " + dat.string() +
                       " while the import asked; importing again into the new file\n"
                       "Do you want to keep your existing conversions?\n> Yes\n"
                       "Mile - Foot does not exist in Distance\nDo you want to create it?\n"
                       "> Yes (answered before)\n"
                       "Rod - Yard does not exist in Distance\nDo you want to create it?\n"
                       "> Yes (answered before)\nImport Complete\n"),
            std::string::npos)
      << a.err;

  auto out = folder.File("out.tvl");
  ASSERT_EQ(Tool({"export", "--data", dat.string(), "--categories", "1", out.string()}).status, 0);
  // Yard - Foot stands first, because the first import added its two conversions to the file the
  // second had saved. The other order would mean that it had started from its old copy.
  EXPECT_EQ(ReadText(out),
            "[Tolvan V2.00]\r\n\r\n[Distance]\r\n\"Yard\",\"Foot\",3,0\r\n"
            "\"Mile\",\"Foot\",5280,0\r\n\"Rod\",\"Yard\",5.5,0");
  std::vector<std::string> left;
  for (const auto& e : std::filesystem::directory_iterator(folder.Path()))
    left.push_back(e.path().filename().string());
  EXPECT_EQ(std::count(left.begin(), left.end(), "TOLVAN.DAT.lock"), 0);
}

// While another program holds the lock, an import waits for it and says
// so, whether it asks or not; then it saves into what that program left.
TEST_F(ToolTest, AnImportWaitsForAnotherProgramsLock) {
  // The passes share one data file: "yes" creates Yard - Foot, so "ask" needs a different pair,
  // Rod - Yard, to have something to ask about.
  for (const char* answer : {"yes", "ask"}) {
    // A conversion the data file lacks, so that "ask" asks.
    auto file = folder.Write("in.tvl", std::string("[Tolvan V2.00]\r\n[Distance]\r\n") +
                                           (answer[0] == 'y' ? "Yard,Foot,3,0" : "Rod,Yard,5.5,0"));
    test::LockHolder other(dat);
    ASSERT_TRUE(other.Holding());
    std::vector<std::string> a = {"import", "--new", answer};
    for (const auto& f : Files()) a.push_back(f);
    a.push_back(file.string());
    Running r(a);
    if (std::string(answer) == "ask") {
      // The question has to come while the other holder still has the lock, which shows that
      // reading and asking need none.
      ASSERT_TRUE(r.ReadUntil("[c]ancel? ")) << r.err;  // asks without the lock
      r.Type("y\n");
    }
    // The lock is released after the tool has said that it waits. Released earlier, it might be
    // free before the tool wanted it, and the waiting would go untested.
    ASSERT_TRUE(r.ReadUntil("waiting")) << answer << ": " << r.err;
    other.Release();
    EXPECT_EQ(r.Finish(), 0) << r.err;
    EXPECT_NE(r.err.find("tolvan-tool: waiting for another program to finish writing " +
                         dat.string() + "\n"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("Import Complete"), std::string::npos) << r.err;
  }
}

// A data file that ends inside its records is read with the missing records
// empty, and the import that saves over it keeps it aside first.
TEST_F(ToolTest, ADataFileCutShortIsUsedAndKeptByTheNextSave) {
  ASSERT_EQ(Import({"--new", "all"}, (fixtures / "sample.tvl").string()).status, 0);
  // The intact bytes are kept as the source of both damaged versions and as the measure for the
  // repaired size.
  const std::string whole = ReadText(dat);
  // Far more than half of the records missing: what is there still reads.
  std::ofstream(dat, std::ios::binary | std::ios::trunc) << whole.substr(0, 56 + 3 * 82 + 40);
  auto out = folder.File("out.tvl");
  ToolRun r = Tool({"export", "--data", dat.string(), "--categories", "1", out.string()});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(ReadText(out),
            "[Tolvan "
            "V2.00]\r\n\r\n[Distance]\r\n\"Inch\",\"Centimetre\",2.54,0\r\n\"Foot\",\"Inch\",12,0");

  // The last unit cut short: every list but its own is whole.
  const std::string cut = whole.substr(0, whole.size() - 10);
  std::ofstream(dat, std::ios::binary | std::ios::trunc) << cut;
  r = Tool({"list", "--data", dat.string(), "--settings", ini.string(), "Distance", "4"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Centimetre\nFoot\nInch\n");
  // The pair is in the data already. The import adds no record, so the saved file must have the
  // size of the intact one again.
  auto more = folder.Write("more.tvl", "[Tolvan V2.00]\r\n[Distance]\r\nFoot,Inch,12,0");
  r = Import({}, more.string());
  EXPECT_EQ(r.status, 0) << r.err;
  // The damaged file must survive unchanged beside the new one. Just one copy is made, so no
  // second name with .1 may appear.
  EXPECT_TRUE(ReadText(folder.File("TOLVAN.DAT.bad")) == cut) << "the kept file differs";
  EXPECT_NE(r.err.find("The conversion data file was incomplete"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find(folder.File("TOLVAN.DAT.bad").string()), std::string::npos) << r.err;
  EXPECT_EQ(ReadText(dat).size(), whole.size());
  EXPECT_FALSE(std::filesystem::exists(folder.File("TOLVAN.DAT.bad.1")));
}

// A count damaged to less than the file holds: the file is longer than its
// counts say. The import reads it as its counts say, and its save keeps the
// file as it was before replacing it.
TEST_F(ToolTest, ADataFileLongerThanItsCountsIsKeptByTheNextSave) {
  ASSERT_EQ(Import({"--new", "all"}, (fixtures / "sample.tvl").string()).status, 0);
  std::string damaged = ReadText(dat);
  // Guards the subtraction below: from a count of 0 it would give a large count instead of a
  // smaller one.
  ASSERT_GE(damaged[22], 1);  // Distance's conversion count, low byte
  // The sample has two conversions in Distance, so the count goes from 2 to 1 while the records of
  // both remain in the file.
  damaged[22] = static_cast<char>(damaged[22] - 1);
  std::ofstream(dat, std::ios::binary | std::ios::trunc) << damaged;
  // The new conversion belongs to another category, so the import has something to save without
  // touching the damaged one.
  auto more = folder.Write("more.tvl", "[Tolvan V2.00]\r\n[Time]\r\nHour,Minute,60,0");
  ToolRun r = Import({"--new", "all"}, more.string());
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(ReadText(folder.File("TOLVAN.DAT.bad")) == damaged) << "the kept file differs";
  EXPECT_NE(r.err.find("The conversion data file was longer than its counts say"),
            std::string::npos)
      << r.err;
  EXPECT_NE(r.err.find(folder.File("TOLVAN.DAT.bad").string()), std::string::npos) << r.err;
}

// Root running the tool on a user's files: a rewrite leaves them the
// user's, and a link the user made is not followed into root's files.
TEST_F(ToolTest, RootKeepsTheUsersFilesAndFollowsNoLinkOfTheirs) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root: the files belong to another user";
  ASSERT_EQ(Import({"--new", "all"}, (fixtures / "sample.tvl").string()).status, 0);
  // 65534 serves as a user and group other than root. Saving by replacement would by default leave
  // a file owned by root, which the user could no longer write.
  ASSERT_EQ(::chown(dat.c_str(), 65534, 65534), 0);
  ASSERT_EQ(::chmod(dat.c_str(), 0600), 0);
  auto more = folder.Write("more.tvl", "[Tolvan V2.00]\r\n[Time]\r\nHour,Minute,60,0");
  ToolRun r = Import({"--new", "all"}, more.string());
  ASSERT_EQ(r.status, 0) << r.err;
  struct stat info {};
  ASSERT_EQ(::stat(dat.c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, 65534u);
  EXPECT_EQ(info.st_gid, 65534u);
  // The mask removes the file type from st_mode and keeps the permission and special bits, so 0600
  // has to match exactly.
  EXPECT_EQ(info.st_mode & 07777, 0600u);

  const auto rootOnly = folder.File("root-only");
  std::filesystem::create_directory(rootOnly);
  std::filesystem::permissions(rootOnly, std::filesystem::perms::owner_all);
  const auto link = folder.File("user-link.DAT");
  // The target does not exist yet. An import that followed the link would create it, so an empty
  // folder at the end proves that nothing was written through it.
  std::filesystem::create_symlink(rootOnly / "TOLVAN.DAT", link);
  // lchown changes the owner of the link itself; chown would follow it to the target.
  ASSERT_EQ(::lchown(link.c_str(), 65534, 65534), 0);
  r = Tool({"import", "--data", link.string(), "--settings", ini.string(), "--new", "all",
            more.string()});
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_EQ(r.err, "tolvan-tool: the data file " + link.string() +
                       " is reached through a symbolic link of another user, which is not "
                       "followed\n");
  EXPECT_TRUE(std::filesystem::is_empty(rootOnly));
}

// An import whose save could not hold the writer lock would lose another
// program's save: it saves nothing and names the lock file.
TEST_F(ToolTest, AnImportThatCannotLockSavesNothing) {
  ASSERT_EQ(Import({"--new", "all"}, (fixtures / "sample.tvl").string()).status, 0);
  const std::string before = ReadText(dat);
  const auto lock = folder.File("TOLVAN.DAT.lock");
  auto more = folder.Write("more.tvl", "[Tolvan V2.00]\r\n[Time]\r\nHour,Minute,60,0");
  // Two obstacles at the lock's path: a folder, which cannot be opened as a lock file, and a link,
  // which must not be followed to another file.
  for (bool link : {false, true}) {
    SCOPED_TRACE(link ? "a link" : "a folder");
    // Clears the obstacle of the previous pass. remove_all deletes a link itself and not what it
    // points to, and does nothing when the path is free.
    std::filesystem::remove_all(lock);
    if (link) {
      std::filesystem::create_symlink("elsewhere", lock);
    } else {
      std::filesystem::create_directory(lock);
    }
    ToolRun r = Import({"--new", "all"}, more.string());
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("Can't write the conversion data file, because its lock file cannot be "
                         "used:\n" +
                         lock.string() + "\nThe file on disk has not been changed."),
              std::string::npos)
        << r.err;
    EXPECT_EQ(ReadText(dat), before);
  }
}

TEST_F(ToolTest, BadArgumentsGiveUsageAndStatusTwo) {
  // 4294967297 is 2^32 + 1 and would pass as country 1 if it were cut to 32 bits. 10 and 5 lie
  // just outside the accepted categories and levels, and "1x" shows that trailing characters are
  // not ignored.
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"frobnicate"},
      {"import"},
      {"import", "--new", "maybe", "x.tvl"},
      {"import", "--on-error", "retry", "x.tvl"},
      {"import", "--category", "Nowhere", "x.tvl"},
      {"import", "--user-levels", "--replace", "x.usl"},
      {"import", "--bogus", "x.tvl"},
      {"export", "--categories", "10", "x.tvl"},
      {"convert", "Distance", "1", "Foot"},
      {"convert", "Galaxy", "1", "a", "b"},
      {"list", "Distance", "5"},
      {"convert", "--country", "abc", "Distance", "1", "Foot", "Inch"},
      {"convert", "--country", "4294967297", "Distance", "1", "Foot", "Inch"},
      {"convert", "--country", "-1", "Distance", "1", "Foot", "Inch"},
      {"list", "--country=1x", "Distance"},
      {"convert", "--", "--plain", "Distance", "1", "Foot"},  // "--plain" is VIEW here
  };
  for (const auto& args : cases) {
    ToolRun r = Tool(args);
    // The first case has no arguments, so args[0] may not be touched there.
    EXPECT_EQ(r.status, 2) << (args.empty() ? "" : args[0]);
    EXPECT_NE(r.err.find("usage: tolvan-tool"), std::string::npos) << r.err;
  }
  for (const char* command : {"import", "export", "convert", "list"}) {
    ToolRun r = Tool({command, "--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.rfind(std::string("usage: tolvan-tool ") + command, 0), 0u) << r.out;
  }
}

// A VALUE the window would change as it is typed is refused, never changed:
// a script must not get the answer for another value.
TEST_F(ToolTest, ConvertRefusesAValueTheWindowWouldChange) {
  ASSERT_EQ(Import({"--new", "all"}, (fixtures / "sample.tvl").string()).status, 0);
  // In 25:00 the 5 is refused because hours beginning with 2 end at 23; in 7:60 the 6 is refused
  // because minutes end at 59. Of the 20 digits 14 fit: with their 4 separators,
  // 12,345,678,901,234, they fill the 18 characters, so digit 15 finds no room.
  const struct {
    std::vector<std::string> args;
    const char* reason;
  } cases[] = {
      {{"Currency & Commodities", "-5", "Pound Sterling", "Shilling"}, "takes no minus sign"},
      {{"World Time", "25:00", "GMT", "Paris"}, "character 2 (\"5\") is refused: a time of day"},
      {{"World Time", "7:60", "GMT", "Paris"}, "character 3 (\"6\") is refused: a time of day"},
      {{"World Time", "10:300", "GMT", "Paris"}, "holds 5 characters and is full"},
      {{"World Time", "9:30+", "GMT", "Paris"}, "character 5 (\"+\") is refused"},
      {{"Distance", "12a", "Inch", "Centimetre"}, "character 3 (\"a\") is refused"},
      {{"Distance", "1.2.3", "Inch", "Centimetre"}, "character 4 (\".\") is refused"},
      {{"Distance", "12345678901234567890", "Inch", "Centimetre"},
       "holds 18 characters (thousands separators included) and is full before character 15"},
      {{"Distance", "", "Inch", "Centimetre"}, "VALUE is empty"},
  };
  for (const auto& c : cases) {
    auto args = Files();
    args.insert(args.begin(), "convert");
    args.insert(args.end(), c.args.begin(), c.args.end());
    ToolRun r = Tool(args);
    EXPECT_EQ(r.status, 2) << c.args[1];
    EXPECT_EQ(r.out, "") << c.args[1];
    // The whole value is quoted as it was given, so the user sees which argument was refused; the
    // particular reason is checked separately.
    EXPECT_NE(r.err.find("would not take VALUE \"" + c.args[1] + "\" as it stands"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
  }
  // Without separators more digits fit; "--" ends the options.
  std::ofstream(ini) << "[Tolvan]\nCommas=0\n";
  // The minus sign counts too: with 18 digits it makes 19 characters, one too many. Without "--"
  // the value would be read as an option.
  ToolRun r = Tool({"convert", "--data", dat.string(), "--settings", ini.string(), "--", "Distance",
                    "-123456789012345678", "Inch", "Inch"});
  EXPECT_EQ(r.status, 2) << r.err;  // 19 characters
  r = Tool({"convert", "--data", dat.string(), "--settings", ini.string(), "--", "Distance",
            "-12345678901234567", "Inch", "Inch"});
  EXPECT_EQ(r.status, 0) << r.err;
  // The number is odd and above 2^53, so a double could not hold it exactly. Getting all 17 digits
  // back shows that the value is not rounded to one on the way.
  EXPECT_EQ(r.out, "-12345678901234567\n");
}

TEST_F(ToolTest, AMissingDataFileIsNamed) {
  // The folder is missing as well as the file, so reading commands must report the path and not
  // create anything.
  const std::string missing = folder.File("nowhere/TOLVAN.DAT").string();
  for (std::vector<std::string> args :
       {std::vector<std::string>{"convert", "--data", missing, "Distance", "1", "Mile", "Foot"},
        std::vector<std::string>{"list", "--data", missing, "Distance"},
        std::vector<std::string>{"export", "--data", missing, folder.File("x.tvl").string()}}) {
    ToolRun r = Tool(args);
    EXPECT_EQ(r.status, 1) << args[0];
    EXPECT_EQ(r.err, "tolvan-tool: the data file " + missing +
                         " cannot be opened: there is no such file\n");
  }
}

// --plain: no separators, a C-style exponent, the decimals of the settings;
// read back by strtold it is the value the window shows.
TEST_F(ToolTest, PlainOutputReadsBackAsTheShownValue) {
  ASSERT_EQ(Import({"--new", "all"}, (fixtures / "sample.tvl").string()).status, 0);
  // 123456789012 feet are about 3.763e+12 cm and print as 3.76e+12. 99999999999999 feet are just
  // under 3.048e+15 and are expected as 3.04e+15, so the digits beyond the second decimal are cut
  // off in this form, not rounded. The very small value becomes 0.
  const struct {
    const char* value;
    const char* from;
    const char* to;
    const char* plain;
  } cases[] = {
      {"1234.5", "Foot", "Centimetre", "37627.56"},
      {"123456789012", "Foot", "Centimetre", "3.76e+12"},
      {"99999999999999", "Foot", "Centimetre", "3.04e+15"},
      {"0.0000000001", "Centimetre", "Foot", "0"},
      {"-1", "Inch", "Centimetre", "-2.54"},
  };
  std::ofstream(ini) << "[Tolvan]\nGeneralDec=2\n";
  for (const auto& c : cases) {
    auto args = Files();
    args.insert(args.begin(), "convert");
    // The same conversion is run twice, without and with --plain. Each lambda works on its own
    // copy of args, so the arguments of one run do not end up in the other.
    ToolRun shown = Tool([&] {
      auto a = args;
      a.insert(a.end(), {"Distance", c.value, c.from, c.to});
      return a;
    }());
    ToolRun plain = Tool([&] {
      auto a = args;
      a.insert(a.end(), {"--plain", "Distance", c.value, c.from, c.to});
      return a;
    }());
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_EQ(plain.out, std::string(c.plain) + "\n") << c.value;
    // Takes off the line end that follows the result; the rest is the number as the window shows
    // it, separators included.
    std::string text = shown.out.substr(0, shown.out.size() - 1);
    // Compares values, not texts: the plain form must lose nothing against the shown one, although
    // the two are written differently.
    EXPECT_EQ(std::strtold(plain.out.c_str(), nullptr),
              ReadNumberText(StripThousandsSeparators(text)))
        << c.value << " shows " << text;
  }
}

// The temperature scales of the default data through the command line: every
// pair at absolute zero, -40, freezing and boiling gives the exact value.
TEST_F(ToolTest, TemperatureScalesAtTheFixedPoints) {
  const std::filesystem::path science = std::filesystem::path(TOLVAN_DATASET_DIR) / "science.tvl";
  ASSERT_EQ(Import({"--new", "all"}, science.string()).status, 0);
  const auto& scales = test::TEMPERATURE_SCALES;
  // Separators are turned off so that the results can be compared with the table's texts character
  // by character.
  std::ofstream(ini) << "[Tolvan]\nCommas=0\n";
  for (const auto& from : scales) {
    for (const auto& to : scales) {
      // Compares addresses, as both loops run over the same table, and so skips a scale paired
      // with itself.
      if (&from == &to) continue;
      for (int point = 0; point < 4; ++point) {
        auto args = Files();
        args.insert(args.begin(), "convert");
        // An entry of `at` is the same temperature in each scale, such as -40 for both Celsius and
        // Fahrenheit, so to.at[point] is the exact answer. Values below zero start with a minus
        // sign, and "--" keeps them from being read as options.
        args.insert(args.end(), {"--", "Science & Technology", from.at[point], from.name, to.name});
        ToolRun r = Tool(args);
        EXPECT_EQ(r.out, std::string(to.at[point]) + "\n")
            << from.at[point] << " " << from.name << " to " << to.name << ": " << r.err;
      }
    }
  }
}

}  // namespace
}  // namespace tolvan
