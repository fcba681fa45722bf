// SPDX-License-Identifier: GPL-3.0-or-later
// The help viewer behind the program's help engine: the requests, links,
// back and forward, the search, the keys, screen-reader names, modal
// dialogs, and closing with the main window.
#include "qt/platform/help_viewer.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>

#include "core/settings/profile_store.h"
#include "qt/platform/qt_services.h"
#include "qt/window/program_session.h"
#include "tests/support/fakes.h"
#include "tests/support/ui_fakes.h"
#include "tests/support/window_fixture.h"
#include "tests/ui_help/help_pages.h"

namespace tolvan {
namespace {

using help_test::FromView;

QString Selected(const HelpViewer& v) { return v.Browser()->textCursor().selectedText(); }

// The window's keys (Esc, F1, Alt+arrows) act in the active window, as they
// do for a user, who types into the window in front.
void Activate(HelpViewer& v) {
  v.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
}

TEST(HelpEngine, MakesItsViewerOnTheFirstRequest) {
  QtHelpEngine help;
  help.Quit();  // nothing to close: no window is made for it
  EXPECT_EQ(help.Viewer(), nullptr);
  help.ShowTopic(40);
  HelpViewer* viewer = help.Viewer();
  ASSERT_NE(viewer, nullptr);
  EXPECT_TRUE(viewer->isVisible());
  EXPECT_TRUE(viewer->isWindow());
  EXPECT_EQ(viewer->windowTitle(), "Tolvan Help");
  EXPECT_EQ(viewer->CurrentPage(), "quick_edit.html");
  help.ShowTopic(96);  // the same window, another page
  EXPECT_EQ(help.Viewer(), viewer);
  EXPECT_EQ(viewer->CurrentPage(), "edit_conversion.html");
  EXPECT_EQ(viewer->CurrentAnchor(), "page3");
  help.Quit();
  EXPECT_FALSE(viewer->isVisible());
  help.ShowTopic(5);  // opens again after Quit
  EXPECT_TRUE(viewer->isVisible());
  EXPECT_EQ(viewer->CurrentPage(), "preferences.html");
  help.Quit();
}

TEST(HelpEngine, ContentsUsingHelpAndSearch) {
  QtHelpEngine help;
  help.ShowContents();
  HelpViewer& v = *help.Viewer();
  EXPECT_EQ(v.CurrentPage(), "index.html");
  EXPECT_EQ(v.Panes()->currentWidget(), v.ContentsList());

  help.ShowHelpOnHelp();
  EXPECT_EQ(v.CurrentPage(), "using_help.html");
  EXPECT_EQ(v.Browser()->documentTitle(), "Using Help");

  // "Search for Help on...": the contents, then the search box ready.
  v.SearchBox()->setText("old words");
  help.ShowSearch();
  EXPECT_EQ(v.CurrentPage(), "index.html");
  EXPECT_EQ(v.Panes()->currentIndex(), 1);
  EXPECT_EQ(v.focusWidget(), v.SearchBox());
  EXPECT_EQ(v.SearchBox()->selectedText(), "old words");  // typing replaces them

  help.ShowTopic(12345);  // a number without a page: the contents
  EXPECT_EQ(v.CurrentPage(), "index.html");
  help.Quit();
}

TEST(HelpViewer, SearchFindsAPageByAWordItHolds) {
  HelpViewer v;
  v.ShowSearch();
  QTest::keyClicks(v.SearchBox(), "Reciprocal");
  QTest::keyClick(v.SearchBox(), Qt::Key_Return);
  ASSERT_GE(v.ResultsList()->count(), 1);
  EXPECT_EQ(v.ResultsList()->item(0)->data(Qt::UserRole).toString(), "none.html");
  EXPECT_EQ(v.ResultsList()->item(0)->text(), v.PageTitle("none.html"));
  EXPECT_EQ(v.CurrentPage(), "none.html");         // the best page opens at once
  EXPECT_EQ(Selected(v).toLower(), "reciprocal");  // at the word
  EXPECT_EQ(v.focusWidget(), v.ResultsList());
  EXPECT_FALSE(v.SearchStatus()->text().isEmpty());

  // Several words: only pages holding all of them.
  QStringList both = v.Search("clipboard busy");
  ASSERT_FALSE(both.isEmpty());
  for (const QString& page : both) {
    QString text = help_test::Html(page).toLower();
    EXPECT_TRUE(text.contains("clipboard") && text.contains("busy")) << page.toStdString();
  }

  // Choosing another result opens it.
  QStringList pages = v.Search("calculator");
  ASSERT_GE(pages.size(), 2);
  QListWidgetItem* second = v.ResultsList()->item(1);
  v.ResultsList()->setCurrentItem(second);
  emit v.ResultsList()->itemActivated(second);
  EXPECT_EQ(v.CurrentPage(), pages[1]);
}

TEST(HelpViewer, SearchForAWordNoPageHoldsFindsNothing) {
  HelpViewer v;
  v.ShowContents();
  v.SearchBox()->setText("zyxwvut");
  QTest::keyClick(v.SearchBox(), Qt::Key_Return);
  EXPECT_EQ(v.ResultsList()->count(), 0);
  EXPECT_EQ(v.SearchStatus()->text(), "No page holds zyxwvut.");
  EXPECT_EQ(v.CurrentPage(), "index.html");  // the page shown stays
  EXPECT_EQ(v.focusWidget(), v.SearchBox());
  EXPECT_TRUE(v.Search("").isEmpty());
  EXPECT_EQ(v.SearchStatus()->text(), "Type a word to look for.");
}

// What was typed is repeated as typed: markup in it is text, never read
// (an image tag naming a device would load it until memory ran out).
TEST(HelpViewer, TypedMarkupIsShownAsText) {
  HelpViewer v;
  v.ShowSearch();
  for (const char* typed : {"<img src=\"nothing-here.png\">", "<b>bold</b> zyxwvut", "a &amp; b"}) {
    SCOPED_TRACE(typed);
    v.SearchBox()->setText(QString::fromUtf8(typed));
    QTest::keyClick(v.SearchBox(), Qt::Key_Return);
    const QLabel* status = v.SearchStatus();
    EXPECT_EQ(status->text(), "No page holds " + QString::fromUtf8(typed) + ".");
    EXPECT_TRUE(status->textFormat() == Qt::PlainText ||
                (status->textFormat() == Qt::AutoText && !Qt::mightBeRichText(status->text())));
  }
}

TEST(HelpViewer, LinksBackAndForward) {
  HelpViewer v;
  v.ShowContents();
  Activate(v);
  EXPECT_FALSE(v.BackButton()->isEnabled());
  // Tab to the first link of the contents page and follow it with Enter.
  v.Browser()->setFocus();
  QTest::keyClick(v.Browser(), Qt::Key_Tab);
  ASSERT_TRUE(v.Browser()->textCursor().hasSelection());
  QTest::keyClick(v.Browser(), Qt::Key_Return);
  const QString followed = v.CurrentPage();
  EXPECT_NE(followed, "index.html");
  EXPECT_TRUE(v.BackButton()->isEnabled());

  v.OpenPage("keyboard.html#help");
  QTest::keyClick(v.Browser(), Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(v.CurrentPage(), followed);
  v.BackButton()->click();
  EXPECT_EQ(v.CurrentPage(), "index.html");
  EXPECT_FALSE(v.BackButton()->isEnabled());
  EXPECT_TRUE(v.ForwardButton()->isEnabled());
  QTest::keyClick(v.SearchBox(), Qt::Key_Right, Qt::AltModifier);  // anywhere in the window
  EXPECT_EQ(v.CurrentPage(), followed);
  v.ForwardButton()->click();
  EXPECT_EQ(v.CurrentPage(), "keyboard.html");
  EXPECT_EQ(v.CurrentAnchor(), "help");
  EXPECT_FALSE(v.ForwardButton()->isEnabled());

  // The contents list opens the page chosen and follows the page shown.
  QListWidgetItem* item = v.ContentsList()->item(3);
  emit v.ContentsList()->itemActivated(item);
  EXPECT_EQ(v.CurrentPage(), item->data(Qt::UserRole).toString());
  v.OpenPage("none.html");
  ASSERT_NE(v.ContentsList()->currentItem(), nullptr);
  EXPECT_EQ(v.ContentsList()->currentItem()->data(Qt::UserRole).toString(), "none.html");
  v.Quit();
}

// The arrow keys in the contents show each page in turn.
TEST(HelpViewer, ArrowKeysInTheContentsShowThePages) {
  HelpViewer v;
  v.ShowContents();
  Activate(v);
  QListWidget* list = v.ContentsList();
  list->setFocus();
  const int row = list->currentRow() < 0 ? 0 : list->currentRow();
  QTest::keyClick(list, Qt::Key_Down);
  ASSERT_EQ(list->currentRow(), row + 1);
  EXPECT_EQ(v.CurrentPage(), list->item(row + 1)->data(Qt::UserRole).toString());
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(v.CurrentPage(), list->item(row + 2)->data(Qt::UserRole).toString());
  QTest::keyClick(list, Qt::Key_Up);
  EXPECT_EQ(v.CurrentPage(), list->item(row + 1)->data(Qt::UserRole).toString());
  EXPECT_EQ(QApplication::focusWidget(), list);  // the keys stay in the list
  v.Quit();
}

// Help asked for from a window kept on top goes in front of it.
TEST(HelpViewer, ComesInFrontOfAWindowKeptOnTop) {
  QWidget owner;
  owner.setWindowFlag(Qt::WindowStaysOnTopHint, true);
  owner.show();
  HelpViewer v;
  v.ShowTopic(80);
  EXPECT_TRUE(v.isVisible());
  EXPECT_TRUE(v.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  owner.setWindowFlag(Qt::WindowStaysOnTopHint, false);
  owner.show();
  v.ShowTopic(40);
  EXPECT_TRUE(v.isVisible());
  EXPECT_FALSE(v.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  v.Quit();
}

TEST(HelpViewer, EscReturnsToThePageThenCloses) {
  HelpViewer v;
  v.ShowSearch();
  ASSERT_TRUE(v.isVisible());
  Activate(v);
  QTest::keyClick(v.SearchBox(), Qt::Key_Escape);
  EXPECT_TRUE(v.isVisible());
  EXPECT_EQ(v.focusWidget(), v.Browser());
  QTest::keyClick(v.Browser(), Qt::Key_Escape);
  EXPECT_FALSE(v.isVisible());
}

TEST(HelpViewer, F1ShowsUsingHelp) {
  HelpViewer v;
  v.ShowTopic(80);
  Activate(v);
  QTest::keyClick(v.Browser(), Qt::Key_F1);
  EXPECT_EQ(v.CurrentPage(), "using_help.html");
  v.Quit();
}

TEST(HelpViewer, EveryControlIsNamedAndThePageIsReadable) {
  HelpViewer v;
  v.ShowHelpOnHelp();
  int named = 0;
  for (QWidget* w : v.findChildren<QWidget*>()) {
    if (w->focusPolicy() == Qt::NoFocus || !w->isVisibleTo(&v)) continue;
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->text(QAccessible::Name).isEmpty()) << w->metaObject()->className();
    ++named;
  }
  EXPECT_GE(named, 7);  // four buttons, the tabs, the list, the page
  QAccessibleInterface* page = QAccessible::queryAccessibleInterface(v.Browser());
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->text(QAccessible::Name), "Help page");
  EXPECT_EQ(page->text(QAccessible::Description), "Using Help");
  QAccessibleTextInterface* text = page->textInterface();
  ASSERT_NE(text, nullptr);
  QString all = text->text(0, text->characterCount());
  EXPECT_TRUE(all.contains("Searching"));
  EXPECT_TRUE(all.contains("Alt+Left"));
  // The controls of the search tab are named too.
  for (QWidget* w :
       std::initializer_list<QWidget*>{v.SearchBox(), v.ResultsList(), v.ContentsList()}) {
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name).isEmpty());
  }
  v.Quit();
}

// F1 in a modal dialog opens the help while the dialog stays open: the
// dialog must not block the help window.
TEST(HelpViewer, AModalDialogDoesNotBlockTheHelp) {
  QWidget owner;
  owner.show();
  QDialog dialog(&owner);
  dialog.setModal(true);
  dialog.show();
  ASSERT_EQ(QApplication::activeModalWidget(), &dialog);
  HelpViewer v;
  v.ShowTopic(5);
  EXPECT_TRUE(v.isVisible());
  EXPECT_FALSE(v.Blocked());
  dialog.hide();
  EXPECT_FALSE(v.Blocked());
  // Without a dialog in front, no window is blocked in the first place.
  v.ShowTopic(40);
  EXPECT_FALSE(v.Blocked());
  v.Quit();
}

// The program's own session: closing the main window closes the help.
TEST(HelpEngine, TheHelpClosesWithTheMainWindow) {
  ProgramPlace place;
  ASSERT_TRUE(place.WriteData(SampleConversionData()));
  place.Ini().WriteInt("Tolvan", "SetTimeZone", 0);
  QtHelpEngine help;
  place.realHelp = &help;
  ProgramSession session(place.Services(), place.DataPath(), place.IniPath(), false);
  ASSERT_TRUE(session.Start());
  session.Show();
  EXPECT_EQ(help.Viewer(), nullptr);  // start-up makes no help window
  help.ShowTopic(15);
  ASSERT_NE(help.Viewer(), nullptr);
  ASSERT_TRUE(help.Viewer()->isVisible());
  session.Window()->close();
  EXPECT_FALSE(help.Viewer()->isVisible());
}

}  // namespace
}  // namespace tolvan
