// SPDX-License-Identifier: GPL-3.0-or-later
// The help content: every topic number the program asks for lands on a page
// that says something, and no page leads to a page or anchor that is not
// there.
#include <gtest/gtest.h>

#include <QTextBrowser>
#include <QTextDocument>
#include <set>

#include "core/editing/user_levels_rules.h"
#include "core/editing/wizard_pages.h"
#include "core/platform/help_topics.h"
#include "core/window/status_tables.h"
#include "qt/platform/help_index.h"
#include "qt/platform/help_viewer.h"
#include "qt/settings/preferences_dialog.h"
#include "tests/ui_help/help_pages.h"

namespace tolvan {
namespace {

using namespace help_test;

// The topic numbers the windows set: the main window (0 before anything is
// set, 15 for its four main controls and the calculator pictures, 9 the
// calculator keys, 64 and 12 the category and level pictures), the menu
// items and pop-ups, the editing dialogs and every wizard page, and the
// import and export commands, Update World Time, Import Exchange Rates,
// Update Exchange Rates and Find Unit.
const std::set<int> kProgramTopics = {0,  4,  5,  8,  9,  12, 15,  22,  40,  43,  46, 47,
                                      60, 62, 63, 64, 65, 66, 67,  80,  82,  83,  86, 87,
                                      91, 92, 93, 94, 95, 96, 108, 120, 121, 122, 123};

TEST(HelpContent, EveryTopicTheProgramUsesHasAPage) {
  std::vector<int> numbers = HelpTopicNumbers();
  EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()), kProgramTopics);
  EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
  EXPECT_EQ(FindHelpTopic(1), nullptr);
  EXPECT_EQ(FindHelpTopic(109), nullptr);
  EXPECT_EQ(FindHelpTopic(124), nullptr);
}

// The numbers as the program's own tables give them, not as written above.
TEST(HelpContent, EveryTopicTheTablesAskForHasAPage) {
  std::vector<int> asked = MainWindowHelpTopics();
  for (WizardAction action : {WizardAction::Add, WizardAction::Edit, WizardAction::Delete}) {
    for (int page = 1; page <= WizardLastPage(action); ++page) {
      for (Category c : {0, 1, WORLD_TIME})
        asked.push_back(WizardPageOf(action, page, c).helpTopic);
    }
  }
  asked.insert(asked.end(), {topic::QUICK_EDIT, topic::EDIT_USER_LEVELS, topic::PREFERENCES});
  for (int topic : asked) EXPECT_NE(FindHelpTopic(topic), nullptr) << topic;
}

TEST(HelpContent, EveryTopicOpensAPageWithText) {
  HelpViewer viewer;
  for (const HelpTopic& t : HelpTopics()) {
    SCOPED_TRACE("topic " + std::to_string(t.topic));
    const QString page = FromView(t.page);
    const QString html = Html(page);
    ASSERT_FALSE(html.isEmpty()) << page.toStdString();
    if (!t.anchor.empty()) {
      EXPECT_TRUE(Anchors(html).contains(FromView(t.anchor)));
    }
    viewer.ShowTopic(t.topic);
    EXPECT_EQ(viewer.CurrentPage(), page);
    EXPECT_EQ(viewer.CurrentAnchor(), FromView(t.anchor));
    // A real page: a title and a few hundred words, not a stub.
    EXPECT_FALSE(viewer.Browser()->documentTitle().isEmpty());
    const std::string text = viewer.Browser()->toPlainText().toStdString();
    EXPECT_GT(HelpIndex::Words(text).size(), 150u) << page.toStdString();
  }
  viewer.Quit();
}

TEST(HelpContent, PagesAndContentsListAgree) {
  QStringList listed;
  for (std::string_view f : HelpPageFiles()) listed << FromView(f);
  QStringList compiled = CompiledPages();
  QStringList sortedListed = listed;
  sortedListed.sort();
  EXPECT_EQ(sortedListed, compiled);
  EXPECT_EQ(listed.front(), FromView(HELP_CONTENTS_PAGE));
  EXPECT_TRUE(listed.contains(FromView(HELP_USING_PAGE)));

  // The contents page links to every other page, and each page has a
  // title of its own and a heading.
  QSet<QString> fromContents;
  for (const QString& link : Links(Html(FromView(HELP_CONTENTS_PAGE))))
    fromContents.insert(link.section(QLatin1Char('#'), 0, 0));
  QSet<QString> titles;
  static const QRegularExpression title(QStringLiteral("<title>([^<]+)</title>"));
  for (const QString& page : compiled) {
    SCOPED_TRACE(page.toStdString());
    const QString html = Html(page);
    if (page != FromView(HELP_CONTENTS_PAGE)) {
      EXPECT_TRUE(fromContents.contains(page));
    }
    QRegularExpressionMatch m = title.match(html);
    ASSERT_TRUE(m.hasMatch());
    EXPECT_FALSE(titles.contains(m.captured(1))) << "title used twice";
    titles.insert(m.captured(1));
    EXPECT_TRUE(html.contains(QStringLiteral("<h1>")));
  }
}

TEST(HelpContent, NoLinkLeadsToAMissingPageOrAnchor) {
  const QStringList pages = CompiledPages();
  for (const QString& page : pages) {
    for (const QString& link : Links(Html(page))) {
      SCOPED_TRACE(page.toStdString() + " -> " + link.toStdString());
      EXPECT_FALSE(link.contains(QLatin1Char(':'))) << "links stay inside the help";
      QString target = link.section(QLatin1Char('#'), 0, 0);
      QString anchor = link.section(QLatin1Char('#'), 1);
      if (target.isEmpty()) target = page;
      ASSERT_TRUE(pages.contains(target));
      if (!anchor.isEmpty()) {
        EXPECT_TRUE(Anchors(Html(target)).contains(anchor));
      }
    }
  }
}

// The pages render in QTextBrowser: each has its title and text, and no
// markup is left over as text.
TEST(HelpContent, EveryPageRendersInTheBrowser) {
  QTextBrowser browser;
  for (const QString& page : CompiledPages()) {
    SCOPED_TRACE(page.toStdString());
    browser.setSource(QUrl(FromView(HELP_URL_BASE) + page));
    EXPECT_FALSE(browser.documentTitle().isEmpty());
    EXPECT_FALSE(browser.toPlainText().trimmed().isEmpty());
    static const QRegularExpression tag(QStringLiteral("</?[a-z]"));
    EXPECT_FALSE(browser.toPlainText().contains(tag)) << "markup shown as text";
  }
}

}  // namespace
}  // namespace tolvan
