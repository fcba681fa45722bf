// SPDX-License-Identifier: GPL-3.0-or-later
// tolvan-tool find and ask run as a program on the shipped default data:
// what they print, on which stream, and their exit status.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/test_support.h"

namespace tolvan {
namespace {

using test::ReadText;

// Runs find and ask through the shell on a fresh copy of the shipped data and checks both output
// streams and the status. SetUp() places the copy and a settings file with a known view and number
// format, on which ranking and answers depend. Tool() then builds the command, and a test may
// rewrite the settings or remove the data between two runs. Results go to standard output and
// reasons to standard error. A search without a match gives status 1, a question that cannot be
// answered gives 2.
struct ToolRun {
  int status;
  std::string out;
  std::string err;
};

class ToolFindTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::copy_file(TOLVAN_SHIPPED_DATA, dat);
    // The window would start in Distance, with commas and ten decimals.
    folder.Write("TOLVAN.INI", "[Tolvan]\nCategory=2\nCommas=1\n");
  }

  // tolvan-tool COMMAND --data ... --settings ... ARGS.
  ToolRun Tool(const std::string& command, const std::vector<std::string>& args) {
    std::string line = "'" TOLVAN_TOOL "' " + command + " --data '" + dat.string() +
                       "' --settings '" + ini.string() + "'";
    for (const auto& a : args) line += " '" + a + "'";
    line +=
        " > '" + folder.File("out.txt").string() + "' 2> '" + folder.File("err.txt").string() + "'";
    const int raw = std::system(line.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadText(folder.File("out.txt")),
            ReadText(folder.File("err.txt"))};
  }
  // Text without a line end comes back whole: find then gives npos, which substr takes as "to the
  // end".
  static std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }
  static std::size_t Lines(const std::string& text) {
    return std::size_t(std::count(text.begin(), text.end(), '\n'));
  }

  test::TempFolder folder;
  std::filesystem::path dat = folder.File("TOLVAN.DAT");
  std::filesystem::path ini = folder.File("TOLVAN.INI");
};

TEST_F(ToolFindTest, FindPrintsTheMatchesInRankOrder) {
  // The queries cover symbols, capitals, a plural and several words. The literals with the degree
  // sign are split before the f, because f is a hexadecimal digit and would be taken into the \xB0
  // escape.
  const struct {
    std::vector<std::string> text;
    const char* first;
  } cases[] = {
      {{"km"}, "Kilometre\tDistance"},
      {{"MILE"}, "Mile\tDistance"},
      {{"miles"}, "Mile\tDistance"},
      {{"degf"}, "Fahrenheit\tScience & Technology"},
      {{"\xC2\xB0"
        "f"},
       "Fahrenheit\tScience & Technology"},
      {{"usd"}, "US dollar\tCurrency & Commodities"},
      {{"angstrom"}, "Angstrom\tDistance"},
      {{"us", "dollar"}, "US dollar\tCurrency & Commodities"},  // words as arguments
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    const ToolRun r = Tool("find", c.text);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(FirstLine(r.out), c.first);
    EXPECT_EQ(r.err, "");
  }
  // "kilo": the units of Distance, the settings' view, before the others
  // at the same rank.
  const ToolRun kilo = Tool("find", {"kilo"});
  EXPECT_NE(kilo.out.find("Kilometre\tDistance\n"), std::string::npos);
  // The settings put Distance first, so the tie between equally ranked units is decided by the
  // stored view and not by the name.
  EXPECT_LT(kilo.out.find("Kilometre\tDistance"), kilo.out.find("Kilobit\tScience & Technology"));

  // Nothing found: status 1 and nothing printed.
  const ToolRun none = Tool("find", {"zzz"});
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(none.out, "");

  // The dialog's 100 rows, or with --all every match.
  const ToolRun some = Tool("find", {"a"});
  const ToolRun all = Tool("find", {"--all", "a"});
  // One line is printed for each match, so counting line ends counts the matches. The limited list
  // has to be the exact beginning of the full one.
  EXPECT_EQ(Lines(some.out), 100u);
  EXPECT_GT(Lines(all.out), 100u);
  EXPECT_EQ(all.out.rfind(some.out, 0), 0u);  // the same order
}

TEST_F(ToolFindTest, AskAnswersAsTheWindowShowsIt) {
  // A question may be one argument or several words, and -40 must not be taken for an option. 5
  // miles are 5 x 1.609344 = 8.04672 km; Tokyo is 540 minutes ahead of London here, so 12:30
  // becomes 21:30. With --plain just the bare result is printed.
  const struct {
    std::vector<std::string> question;
    const char* out;
  } cases[] = {
      {{"5 mi to km"}, "5 Mile = 8.04672 Kilometre\n"},
      {{"5", "mi", "in", "km"}, "5 Mile = 8.04672 Kilometre\n"},
      {{"-40",
        "\xC2\xB0"
        "F",
        "in",
        "\xC2\xB0"
        "C"},
       "-40 Fahrenheit = -40 Celsius\n"},
      {{"1 acre = m\xC2\xB2"}, "1 Acre = 4,046.8564224 Square metre\n"},
      {{"12:30 London to Tokyo"}, "12:30 London = 21:30 Tokyo\n"},
      {{"--plain", "1 acre = m\xC2\xB2"}, "4046.8564224\n"},
      {{"--plain", "1 light year to km"}, "9460730472580.8000\n"},  // as convert --plain
      {{"--plain", "12:30 London to Tokyo"}, "21:30\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.out);
    const ToolRun r = Tool("ask", c.question);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, "");
  }
  // Without commas in the settings, none in the answer.
  folder.Write("TOLVAN.INI", "[Tolvan]\nCategory=2\nCommas=0\n");
  EXPECT_EQ(Tool("ask", {"1 acre = m\xC2\xB2"}).out, "1 Acre = 4046.8564224 Square metre\n");
}

TEST_F(ToolFindTest, AskRefusesAQuestionItCannotAnswerWithTheReason) {
  // An ambiguous name puts its candidates on standard output, one per line, so a script can offer
  // the choice. The other refusals leave that stream empty.
  const struct {
    const char* question;
    const char* reason;  // the start of standard error
    const char* out;     // the candidates, for an ambiguous name
  } cases[] = {
      {"1 gallon to l", "tolvan-tool: 'gallon' could be any of 3 units:",
       "Gallon (imperial)\tArea & Volume\nGallon (US)\tArea & Volume\n"
       "Gallon (US dry)\tArea & Volume\n"},
      {"1 mile to kg", "tolvan-tool: 'Mile' is a unit of Distance and 'Kilogram' of Weight", ""},
      {"-5 usd to eur", "tolvan-tool: Currency & Commodities takes no minus sign", ""},
      {"5 mi to zzz", "tolvan-tool: No unit is called 'zzz'.", ""},
      {"mi to km", "tolvan-tool: Type the number to convert first", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.question);
    const ToolRun r = Tool("ask", {c.question});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err.rfind(c.reason, 0), 0u) << r.err;
    EXPECT_EQ(r.out, c.out);
  }
}

TEST_F(ToolFindTest, BadUseAndAMissingDataFile) {
  for (const char* command : {"find", "ask"}) {
    SCOPED_TRACE(command);
    const ToolRun none = Tool(command, {});
    EXPECT_EQ(none.status, 2);
    EXPECT_NE(none.err.find(std::string("usage: tolvan-tool ") + command), std::string::npos);
    EXPECT_EQ(Tool(command, {"--bogus", "km"}).status, 2);
    // The missing file is an error of status 1, not of usage. The copy is put back at the end of
    // the pass, because the next command needs it again.
    std::filesystem::remove(dat);
    const ToolRun missing = Tool(command, {"5 mi to km"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find(dat.string()), std::string::npos) << missing.err;
    std::filesystem::copy_file(TOLVAN_SHIPPED_DATA, dat);
  }
}

}  // namespace
}  // namespace tolvan
