// SPDX-License-Identifier: GPL-3.0-or-later
// The help's full-text index: text from HTML, words, and finding pages.
#include "qt/platform/help_index.h"

#include <gtest/gtest.h>

#include <QFile>

#include "tests/ui_help/help_pages.h"

namespace tolvan {
namespace {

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
  EXPECT_EQ(HelpIndex::Words("1,234.5 e-7"), (W{"1", "234", "5", "e", "7"}));
  EXPECT_EQ(HelpIndex::Words("Réaumur 5×3 ÷"), (W{"réaumur", "5", "3"}));
  EXPECT_EQ(HelpIndex::Words("ÉCU"), (W{"écu"}));
  EXPECT_EQ(HelpIndex::Words("  "), W{});
  EXPECT_EQ(HelpIndex::Words("\xff\xfe bad"), (W{"bad"}));  // stray bytes break words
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
  EXPECT_EQ(index.Find("the"), (P{"b.html", "a.html", "c.html"}));
  EXPECT_EQ(index.Find("time tokyo"), P{"c.html"});  // every word must be there
  EXPECT_EQ(index.Find("time clipboard"), P{});
  EXPECT_EQ(index.Find("xylophone"), P{});
  EXPECT_EQ(index.Find(""), P{});
  EXPECT_EQ(index.Find(" ,;- "), P{});
  EXPECT_EQ(index.PageCount(), 3u);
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
}

}  // namespace
}  // namespace tolvan
