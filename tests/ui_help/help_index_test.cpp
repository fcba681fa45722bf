// SPDX-License-Identifier: GPL-3.0-or-later
// The help's full-text index: text from HTML, words, and finding pages.
#include "qt/platform/help_index.h"

#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>

#include "tests/ui_help/help_pages.h"

namespace tolvan {
namespace {

// Checks how help pages become searchable. PlainText turns HTML into text, Words cuts text into
// lower-case words, and an index filled through AddPage answers Find with file names, the best
// match first. The first two are static and run on short strings. Find runs on three small pages
// whose hits can be counted by hand, then on the help pages built into the program.
TEST(HelpIndex, PlainTextDropsMarkupAndDecodesEntities) {
  EXPECT_EQ(HelpIndex::PlainText("<p>Area &amp; Volume</p>"), " Area & Volume ");
  EXPECT_EQ(HelpIndex::PlainText("a<br>b"), "a b");
  EXPECT_EQ(HelpIndex::PlainText("&lt;Current Time&gt; &#65;&#x42;&nbsp;x"), "<Current Time> AB x");
  EXPECT_EQ(HelpIndex::PlainText("<style>p { color: red; }</style>kept"), " kept");
  EXPECT_EQ(HelpIndex::PlainText("AT&T &bogus; &"), "AT&T &bogus; &");
  EXPECT_EQ(HelpIndex::PlainText("cut <a href=\"x"), "cut  ");  // a tag never closed
}

TEST(HelpIndex, WordsAreLowerCaseRunsOfLetters) {
  using W = std::vector<std::string>;
  EXPECT_EQ(HelpIndex::Words("Copy Left (Shift+C)"), (W{"copy", "left", "shift", "c"}));
  // Digits form words as letters do, and the comma, point and minus sign all split, so a formatted
  // number becomes several words.
  EXPECT_EQ(HelpIndex::Words("1,234.5 e-7"), (W{"1", "234", "5", "e", "7"}));
  EXPECT_EQ(HelpIndex::Words("Réaumur 5×3 ÷"), (W{"réaumur", "5", "3"}));
  EXPECT_EQ(HelpIndex::Words("ÉCU"), (W{"écu"}));
  EXPECT_EQ(HelpIndex::Words("  "), W{});
  EXPECT_EQ(HelpIndex::Words("\xff\xfe bad"), (W{"bad"}));  // stray bytes break words
}

TEST(HelpIndex, StemsJoinTheFormsOfAWord) {
  const std::vector<std::vector<const char*>> same = {
      {"categories", "category"},
      {"copy", "copies", "copied", "copying"},
      {"type", "types", "typed", "typing"},
      {"line", "lines"},
      {"box", "boxes"},
      {"match", "matches", "matched"},
      {"stop", "stopped", "stopping"},
      {"add", "added", "adds"},
      {"convert", "converted", "converting", "converts"},
      {"change", "changes", "changed", "changing"},
  };
  for (const auto& forms : same) {
    for (const char* form : forms)
      EXPECT_EQ(HelpIndex::Stem(form), HelpIndex::Stem(forms[0])) << form;
  }
  // Words that only look like plurals or past forms keep their ends.
  for (const char* kept : {"status", "bus", "this", "class", "need", "speed", "thing", "string"}) {
    EXPECT_EQ(HelpIndex::Stem(kept), std::string(kept)) << kept;
  }
  EXPECT_NE(HelpIndex::Stem("line"), HelpIndex::Stem("link"));
}

class SmallIndex : public ::testing::Test {
 protected:
  void SetUp() override {
    index.AddPage("a.html", "<title>Calculator</title><p>The calculator adds and divides.</p>");
    index.AddPage("b.html", "<p>Copy to the clipboard; paste from the clipboard. Calc.</p>");
    index.AddPage("c.html", "<p>World Time: the time in Tokyo.</p>");
  }
  HelpIndex index;
};

TEST_F(SmallIndex, FindsPagesByTheBeginningsOfTheirWords) {
  using P = std::vector<std::string>;
  EXPECT_EQ(index.Find("clipboard"), P{"b.html"});
  EXPECT_EQ(index.Find("CLIPBOARD"), P{"b.html"});
  EXPECT_EQ(index.Find("calc"), (P{"a.html", "b.html"}));  // two hits beat one
  // "the" stands twice in b.html and once in each of the others. The tie comes out as a.html
  // before c.html, the order in which they were added.
  EXPECT_EQ(index.Find("the"), (P{"b.html", "a.html", "c.html"}));
  EXPECT_EQ(index.Find("time tokyo"), P{"c.html"});  // every word must be there
  EXPECT_EQ(index.Find("time clipboard"), P{});
  EXPECT_EQ(index.Find("xylophone"), P{});
  EXPECT_EQ(index.Find(""), P{});
  // A query without a single word finds nothing, rather than every page.
  EXPECT_EQ(index.Find(" ,;- "), P{});
  EXPECT_EQ(index.PageCount(), 3u);
}

// A word in the title counts most, then in a heading, then twice in the
// text, then in bold, then once in the text.
TEST(HelpIndex, TitlesAndHeadingsCountMoreThanText) {
  HelpIndex index;
  index.AddPage("once.html", "<p>Some units.</p>");
  index.AddPage("bold.html", "<p>The <b>units</b> of a category.</p>");
  index.AddPage("twice.html", "<p>Units and more units.</p>");
  index.AddPage("heading.html", "<h2>Units</h2><p>Choosing them.</p>");
  index.AddPage("title.html", "<title>Units</title><p>About them.</p>");
  using P = std::vector<std::string>;
  EXPECT_EQ(index.Find("units"),
            (P{"title.html", "heading.html", "twice.html", "bold.html", "once.html"}));
  EXPECT_EQ(index.Find("unit"), index.Find("units"));  // the stem finds them too
}

TEST(HelpIndex, PagesHoldingTheQueryAsAPhraseComeFirst) {
  HelpIndex index;
  index.AddPage("apart.html",
                "<title>The line</title><p>Each line, every line, a status, the status "
                "of the line.</p>");
  index.AddPage("phrase.html", "<p>The status line explains the picture.</p>");
  index.AddPage("split.html", "<h2>Status</h2><p>Line by line.</p>");
  using P = std::vector<std::string>;
  EXPECT_EQ(index.Find("status line"), (P{"phrase.html", "apart.html", "split.html"}));
  // A phrase does not run from a heading into the text.
  EXPECT_EQ(index.Find("status line by"), (P{"split.html"}));
  EXPECT_EQ(index.Find("line status").size(), 3u);  // every page holds both words
}

TEST(HelpIndex, WordsPeopleTypeFindTheHelpsOwnWords) {
  HelpIndex index;
  index.AddPage("summer.html", "<title>Following summer time</title><p>Clocks go on.</p>");
  index.AddPage("setting.html", "<p>The line FollowDaylightSaving=1 switches it on.</p>");
  index.AddPage("zones.html", "<p>The system's time zones.</p>");
  using P = std::vector<std::string>;
  EXPECT_EQ(index.Find("daylight"), (P{"summer.html", "setting.html"}));
  EXPECT_EQ(index.Find("daylight saving time"), (P{"summer.html"}));
  EXPECT_EQ(index.Find("summer time"), (P{"summer.html", "setting.html"}));
  EXPECT_EQ(index.Find("DST"), (P{"summer.html", "setting.html"}));
  EXPECT_EQ(index.Find("timezone"), P{"zones.html"});
  // A word joined from parts is found whole and by its parts.
  EXPECT_EQ(index.Find("FollowDaylightSaving"), P{"setting.html"});
  EXPECT_EQ(index.Find("followdaylight"), P{"setting.html"});
}

// On the real pages: a word a page holds finds it, a word no page holds
// finds nothing.
TEST(HelpIndex, SearchesTheCompiledPages) {
  HelpIndex index;
  for (std::string_view f : HelpPageFiles()) {
    QFile file(help_test::Dir() + help_test::FromView(f));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    index.AddPage(std::string(f), file.readAll().toStdString());
  }
  std::vector<std::string> reciprocal = index.Find("reciprocal");
  ASSERT_FALSE(reciprocal.empty());
  EXPECT_EQ(reciprocal.front(), "none.html");
  std::vector<std::string> clipboard = index.Find("Clipboard");
  ASSERT_FALSE(clipboard.empty());
  EXPECT_EQ(clipboard.front(), "copy_paste.html");
  EXPECT_TRUE(index.Find("quantumflux").empty());
  // What people type: the page on summer time for "daylight", the View menu
  // for one of its commands, the main window for its status line.
  struct Case {
    const char* query;
    const char* first;
  } cases[] = {
      {"daylight", "follow_daylight_saving.html"},
      {"daylight saving", "follow_daylight_saving.html"},
      {"Always On Top", "view_menu.html"},
      {"status line", "main_window.html"},
      {"user levels", "user_levels.html"},
      {"copies", "copy_paste.html"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> found = index.Find(c.query);
    ASSERT_FALSE(found.empty()) << c.query;
    EXPECT_EQ(found.front(), c.first) << c.query;
  }
  const std::vector<std::string> onTop = index.Find("Always On Top");
  EXPECT_LT(std::find(onTop.begin(), onTop.end(), "view_menu.html"),
            std::find(onTop.begin(), onTop.end(), "main_window.html"));
  EXPECT_NE(index.Find("status line").front(), "import.html");
}

}  // namespace
}  // namespace tolvan
