// SPDX-License-Identifier: GPL-3.0-or-later
// The status line: texts of the pictures under the pointer and of the
// highlighted menu entries, the help topics that go with them, F1 and the
// Help menu, and what a screen reader finds.
#include <QAccessible>
#include <QDialog>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QImage>
#include <QMenuBar>
#include <QMouseEvent>
#include <QToolTip>

#include "core/window/status_tables.h"
#include "qt/platform/window_support.h"
#include "qt/resources/string_table.h"
#include "qt/window/status_line.h"
#include "tests/support/window_fixture.h"

namespace tolvan {
namespace {

class StatusLineTest : public WindowTest {
 protected:
  StatusLine& Status() { return Window()->Status(); }
  int Top() { return State().stripTop; }
  void MoveTo(int x, int y) { QTest::mouseMove(C().client, QPoint(x, y)); }
  // The status texts met while the pointer moves pixel by pixel along a row.
  std::vector<int> MoveAlong(int y, int fromX, int toX) {
    std::vector<int> seen;
    for (int x = fromX; x <= toX; ++x) {
      MoveTo(x, y);
      if (seen.empty() || seen.back() != Status().TextId()) seen.push_back(Status().TextId());
    }
    return seen;
  }
  QMenu* Popup(int position) { return MenuBarPopup(*Window()->menuBar(), position); }
  // Opens a pop-up of the menu bar as a click on its title does.
  QMenu* OpenPopup(int position) {
    QMenu* menu = Popup(position);
    Window()->menuBar()->setActiveAction(menu->menuAction());
    return menu;
  }
  void CloseMenus() {
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    QCoreApplication::processEvents();
    QApplication::setActiveWindow(Window());
  }
  // Dark pixels inside the status text's place.
  int InkInTheStatusLine() {
    const QImage shot = C().client->grab().toImage();
    const QRect r = Window()->StatusTextRect();
    int ink = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
      for (int x = r.left(); x <= r.right(); ++x) ink += qGray(shot.pixel(x, y)) < 100 ? 1 : 0;
    }
    return ink;
  }
};

TEST_F(StatusLineTest, PointerAcrossTheCategoryPicturesDrawsEachTextOnce) {
  ASSERT_TRUE(Start());
  const int before = Status().Draws();
  EXPECT_EQ(MoveAlong(Top() + 10, 7, 245), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(Status().Draws() - before, 10);  // moving within a picture draws nothing
  EXPECT_EQ(Status().Text(), "All Categories - views all the conversions in current user setting");
  EXPECT_EQ(MoveAlong(Top() + 10, 253, 347), (std::vector<int>{11, 12, 13, 14}));
  EXPECT_EQ(Status().Draws() - before, 14);
  // Moving does not select: the help topic stays until something is used.
  EXPECT_EQ(State().helpContext, 0);
}

TEST_F(StatusLineTest, CalculatorPictureShowsWhatAClickWouldDo) {
  ASSERT_TRUE(Start());
  MoveTo(360, Top() + 10);
  EXPECT_EQ(Status().TextId(), 16);
  QTest::mouseClick(C().client, Qt::LeftButton, {}, QPoint(360, Top() + 10));
  ASSERT_TRUE(State().calculatorShown);
  EXPECT_EQ(State().helpContext, 15);
  MoveTo(361, Top() + 10);
  EXPECT_EQ(Status().TextId(), 15);
  // The transfer pictures beside the edits, now that the calculator is shown.
  MoveTo(165, 50);
  EXPECT_EQ(Status().TextId(), 17);
  MoveTo(360, 50);
  EXPECT_EQ(Status().TextId(), 19);
}

// A click changes what the picture under the pointer does: the line says
// so at once, not only when the pointer moves again.
TEST_F(StatusLineTest, AClickedPictureShowsTheTextOfItsNewState) {
  ASSERT_TRUE(Start());
  const QPoint calculator(360, Top() + 10), leftTransfer(165, 50);
  struct Step {
    QPoint at;
    bool shownAfter;
    int text;
  } steps[] = {
      {calculator, true, 15},     // launched: "Switches the calculator off"
      {calculator, false, 16},    // switched off
      {leftTransfer, true, 17},   // launched with the left value
      {leftTransfer, false, 18},  // total carried back, calculator off
  };
  for (const Step& step : steps) {
    MoveTo(step.at.x(), step.at.y());
    QTest::mouseClick(C().client, Qt::LeftButton, {}, step.at);
    ASSERT_EQ(State().calculatorShown, step.shownAfter) << step.text;
    EXPECT_EQ(Status().TextId(), step.text);
  }
}

TEST_F(StatusLineTest, LeavingThePicturesBlanksTheLineOnce) {
  ASSERT_TRUE(Start());
  MoveTo(60, Top() + 10);
  ASSERT_EQ(Status().TextId(), 3);
  const int before = Status().Draws();
  MoveTo(250, Top() + 10);  // between the category and the level pictures
  EXPECT_EQ(Status().TextId(), STATUS_BLANK);
  MoveTo(250, Top() + 11);
  MoveTo(100, 32);
  MoveTo(6, Top() + 10);  // the left edge of the first picture
  EXPECT_EQ(Status().Draws() - before, 1);
  EXPECT_EQ(Status().Text(), "");
}

TEST_F(StatusLineTest, TheTextIsPaintedAgainWheneverTheWindowIs) {
  ASSERT_TRUE(Start());
  EXPECT_EQ(InkInTheStatusLine(), 0);
  MoveTo(40, Top() + 10);
  const int draws = Status().Draws();
  const int ink = InkInTheStatusLine();
  EXPECT_GT(ink, 100);
  // Covered and uncovered: every paint shows the same text, and none of
  // them counts as drawing a new one.
  C().client->repaint();
  EXPECT_EQ(InkInTheStatusLine(), ink);
  EXPECT_EQ(Status().Draws(), draws);
  MoveTo(250, 32);  // between the strip and the edits
  EXPECT_EQ(InkInTheStatusLine(), 0);
}

// Every status text of the program's tables fits the narrow window's line
// at each layout scale: none is drawn cut.
TEST_F(StatusLineTest, EveryStatusTextFitsTheNarrowLine) {
  for (int charWidth : {7, 8}) {  // layout scales 100 and 114
    SCOPED_TRACE(charWidth);
    screen.averageCharWidth = charWidth;
    ASSERT_TRUE(Start());
    ASSERT_FALSE(State().calculatorShown);
    const int width = Window()->StatusTextRect().width();
    const QFontMetrics metrics(Status().Font());
    for (int id : StatusTexts()) {
      Status().Show(id);
      const QString text = Status().Text();
      ASSERT_FALSE(text.isEmpty()) << id;
      EXPECT_LE(metrics.horizontalAdvance(text), width) << id << ": " << ToStdString(text);
      EXPECT_FALSE(Status().TextCut()) << id;
    }
    session.reset();
  }
}

// The accessible child of the client named `name`.
QAccessibleInterface* ChildNamed(QWidget* widget, const QString& name) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
  for (int i = 0; iface && i < iface->childCount(); ++i) {
    QAccessibleInterface* child = iface->child(i);
    if (child && child->text(QAccessible::Name) == name) return child;
  }
  return nullptr;
}

TEST_F(StatusLineTest, AScreenReaderReadsTheLine) {
  ASSERT_TRUE(Start());
  QAccessibleInterface* line = ChildNamed(C().client, "Status line");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->role(), QAccessible::StatusBar);
  EXPECT_FALSE(line->state().invisible);
  const QRect r = Window()->StatusTextRect();
  EXPECT_EQ(line->rect(), QRect(C().client->mapToGlobal(r.topLeft()), r.size()));
  EXPECT_EQ(line->text(QAccessible::Description), "");
  MoveTo(10, Top() + 10);
  EXPECT_EQ(line->text(QAccessible::Description),
            "Currency & Commodities - exchange rates and commodity prices.");
  EXPECT_EQ(line->text(QAccessible::Value), line->text(QAccessible::Description));
  OpenPopup(1);
  EXPECT_EQ(line->text(QAccessible::Value),
            "Edit Operations - Copy, Paste, Quick Edit, GuideSters");
  CloseMenus();
  EXPECT_EQ(line->text(QAccessible::Value), "");
}

// A text that a user's font still cuts is drawn cut, and shows whole as the
// line's tooltip (and to a screen reader); a text that fits has no tooltip.
TEST_F(StatusLineTest, ACutTextShowsWholeAsTheTooltip) {
  ASSERT_TRUE(Start());
  Status().SetFont(ProgramFont(24));  // a font far wider than the program's
  QAccessibleInterface* line = ChildNamed(C().client, "Status line");
  ASSERT_NE(line, nullptr);
  const QRect r = Window()->StatusTextRect();
  auto hover = [&] {
    QHelpEvent event(QEvent::ToolTip, r.center(), C().client->mapToGlobal(r.center()));
    QCoreApplication::sendEvent(C().client, &event);
  };
  // A short text fits: no tooltip.
  Window()->Command(cmd::CALCULATOR);
  MoveTo(360, Top() + 10);
  ASSERT_EQ(Status().TextId(), 15);
  EXPECT_FALSE(Status().TextCut());
  hover();
  EXPECT_FALSE(QToolTip::isVisible());
  EXPECT_EQ(line->text(QAccessible::Value), "Switches the calculator off");
  // A long one is cut: the tooltip and the screen reader have it whole.
  const QString whole = "Time - days, months, years, sidereal and tropical, different calendars.";
  MoveTo(60, Top() + 10);
  ASSERT_EQ(Status().TextId(), 3);
  EXPECT_TRUE(Status().TextCut());
  EXPECT_EQ(Status().ToolTip(), whole);
  hover();
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text(), whole);
  EXPECT_EQ(line->text(QAccessible::Value), whole);
  // The tooltip goes with its text (Qt hides it after its own short delay).
  MoveTo(360, Top() + 10);
  EXPECT_EQ(Status().ToolTip(), "");
  EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
}

TEST_F(StatusLineTest, MenuHighlightingShowsTheTextAndSetsTheTopicOfTheTable) {
  ASSERT_TRUE(Start());
  constexpr int unset = 999;
  int items = 0;
  for (int k = 0; k < MENU_POPUP_COUNT; ++k) {
    SCOPED_TRACE(k);
    State().helpContext = unset;
    QMenu* menu = OpenPopup(k);
    ASSERT_EQ(QApplication::activePopupWidget(), menu);
    EXPECT_EQ(Status().TextId(), MenuPopupStatus(k).text);
    EXPECT_EQ(State().helpContext, MenuPopupStatus(k).topic);
    // Down through every item, as the keyboard does.
    for (QAction* action : menu->actions()) {
      if (action->isSeparator() || !action->isVisible()) continue;
      State().helpContext = unset;
      QTest::keyClick(menu, Qt::Key_Down);
      ASSERT_EQ(menu->activeAction(), action) << ToStdString(action->text());
      const StatusEntry entry = MenuItemStatus(action->data().toInt());
      EXPECT_EQ(Status().TextId(), entry.text) << ToStdString(action->text());
      EXPECT_EQ(State().helpContext, entry.topic == TOPIC_KEPT ? unset : entry.topic)
          << ToStdString(action->text());
      ++items;
    }
    CloseMenus();
    EXPECT_EQ(Status().TextId(), STATUS_BLANK);  // the menu closed
  }
  EXPECT_GE(items, 40);
}

TEST_F(StatusLineTest, MenuTextsAndTopicsOfSomeItems) {
  ASSERT_TRUE(Start());
  struct Case {
    int popup, command, text, topic;
  } cases[] = {
      {0, cmd::IMPORT, 21, 80},          {0, cmd::EXPORT_USER_LEVELS, 48, 108},
      {1, cmd::EDIT_CONVERSION, 30, 4},  {2, cmd::CATEGORY_FIRST + 4, 5, 64},
      {3, cmd::LEVEL_FIRST + 2, 13, 12}, {4, cmd::HELP_ON_HELP, 44, 87},
  };
  for (const Case& c : cases) {
    QMenu* menu = OpenPopup(c.popup);
    menu->setActiveAction(FindMenuAction(*menu, c.command));
    EXPECT_EQ(Status().TextId(), c.text) << c.command;
    EXPECT_EQ(State().helpContext, c.topic) << c.command;
    CloseMenus();
  }
  // Show Full Left leaves the topic of the item highlighted before it.
  QMenu* view = OpenPopup(3);
  view->setActiveAction(FindMenuAction(*view, cmd::LEVEL_FIRST + 1));
  view->setActiveAction(FindMenuAction(*view, cmd::SHOW_FULL_LEFT));
  EXPECT_EQ(Status().TextId(), 45);
  EXPECT_EQ(State().helpContext, 12);
}

TEST_F(StatusLineTest, PopupsHighlightedInTheBarFromTheKeyboard) {
  ASSERT_TRUE(Start());
  QMenuBar* bar = Window()->menuBar();
  // The pointer passing over the bar selects nothing.
  const QPointF over = bar->actionGeometry(Popup(2)->menuAction()).center();
  QMouseEvent move(QEvent::MouseMove, over, bar->mapToGlobal(over), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QCoreApplication::sendEvent(bar, &move);
  ASSERT_EQ(bar->activeAction(), Popup(2)->menuAction());  // the bar shows it hot
  EXPECT_EQ(Status().TextId(), 0);
  EXPECT_EQ(State().helpContext, 0);
  // Alt alone puts the bar in keyboard mode; the arrows move along it, here
  // from the hot Category title to View.
  QWidget* focus = QApplication::focusWidget();
  QTest::keyPress(focus, Qt::Key_Alt);
  QTest::keyRelease(focus, Qt::Key_Alt);
  ASSERT_TRUE(bar->hasFocus());
  QTest::keyClick(bar, Qt::Key_Right);
  EXPECT_EQ(bar->activeAction(), Popup(3)->menuAction());
  EXPECT_EQ(Status().TextId(), 36);
  EXPECT_EQ(State().helpContext, 86);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// Alt alone highlights the File title: its text and topic, as when File
// opens; Esc leaves the bar and blanks the line.
TEST_F(StatusLineTest, AltAloneSelectsTheFirstTitle) {
  ASSERT_TRUE(Start());
  QMenuBar* bar = Window()->menuBar();
  C().leftValue->setFocus();
  QTest::keyPress(C().leftValue, Qt::Key_Alt);
  QTest::keyRelease(C().leftValue, Qt::Key_Alt);
  ASSERT_TRUE(bar->hasFocus());
  ASSERT_EQ(bar->activeAction(), Popup(0)->menuAction());
  EXPECT_EQ(Status().TextId(), 33);
  EXPECT_EQ(State().helpContext, 80);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  QTest::keyClick(bar, Qt::Key_Escape);
  QCoreApplication::processEvents();
  EXPECT_FALSE(bar->hasFocus());
  EXPECT_EQ(Status().TextId(), STATUS_BLANK);
  EXPECT_EQ(State().helpContext, 80);
}

TEST_F(StatusLineTest, F1InTheMainWindow) {
  ASSERT_TRUE(Start());
  Window()->Command(cmd::CALCULATOR);  // its keys can take the focus
  // The right list focused: topic 15.
  C().rightUnits->setFocus();
  QTest::keyClick(C().rightUnits, Qt::Key_F1);
  EXPECT_EQ(help.calls, (std::vector<std::string>{"topic 15"}));
  // A calculator key focused: the last topic set, here by a menu item.
  QMenu* file = OpenPopup(0);
  file->setActiveAction(FindMenuAction(*file, cmd::EXPORT));
  CloseMenus();
  QAbstractButton* seven = Window()->CalculatorKey(cmd::DIGIT_0 + 7);
  seven->setFocus();
  QTest::keyClick(seven, Qt::Key_F1);
  EXPECT_EQ(help.calls.back(), "topic 80");
  // The left value edit focused.
  C().leftValue->setFocus();
  QTest::keyClick(C().leftValue, Qt::Key_F1);
  EXPECT_EQ(help.calls.back(), "topic 15");
  EXPECT_EQ(help.calls.size(), 3u);
}

TEST_F(StatusLineTest, F1InAnOpenMenuAndThenInTheDialogOfItsCommand) {
  // The import command sets its topic when it starts and opens its dialog.
  ScriptedFeatures features;
  features.import = [this] {
    State().helpContext = topic::IMPORT;
    PressF1InAModalDialog();
    return false;
  };
  ASSERT_TRUE(Start(features.All()));
  QMenu* file = OpenPopup(0);
  QTest::keyClick(file, Qt::Key_Down);
  ASSERT_EQ(file->activeAction(), FindMenuAction(*file, cmd::IMPORT));
  QTest::keyClick(file, Qt::Key_F1);
  QCoreApplication::processEvents();
  EXPECT_EQ(help.calls, (std::vector<std::string>{"topic 80"}));
  EXPECT_EQ(QApplication::activePopupWidget(), file);  // F1 leaves the menu open
  QTest::keyClick(file, Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_EQ(help.calls, (std::vector<std::string>{"topic 80", "topic 66"}));
}

TEST_F(StatusLineTest, HelpMenuCommands) {
  ASSERT_TRUE(Start());
  Window()->Command(cmd::HELP_CONTENTS);
  EXPECT_EQ(help.calls, (std::vector<std::string>{"contents"}));
  help.calls.clear();
  Window()->Command(cmd::HELP_SEARCH);
  EXPECT_EQ(help.calls, (std::vector<std::string>{"contents", "search"}));
  help.calls.clear();
  Window()->Command(cmd::HELP_ON_HELP);
  EXPECT_EQ(help.calls, (std::vector<std::string>{"helponhelp"}));
}

// The painted pictures of the client as assistive technology finds them.
std::vector<QAccessibleInterface*> Pictures(QWidget* client) {
  std::vector<QAccessibleInterface*> out;
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(client);
  for (int i = 0; i < iface->childCount(); ++i) {
    QAccessibleInterface* child = iface->child(i);
    if (child->object() == nullptr) out.push_back(child);  // painted, not a widget
  }
  return out;
}

TEST_F(StatusLineTest, TheSeventeenPicturesAreButtons) {
  SetView(1, "Kilometre", "Metre");
  ASSERT_TRUE(Start());
  std::vector<QAccessibleInterface*> pictures = Pictures(C().client);
  ASSERT_EQ(pictures.size(), 17u);
  const char* names[] = {"Currency & Commodities",
                         "Distance",
                         "Time",
                         "World Time",
                         "Science & Technology",
                         "Weight",
                         "Area & Volume",
                         "Speed",
                         "Miscellaneous",
                         "All Categories",
                         "Level 1",
                         "Level 2",
                         "Level 3",
                         "Level 4",
                         "Calculator",
                         "Carry the left value to the calculator",
                         "Carry the right value to the calculator"};
  for (size_t i = 0; i < pictures.size(); ++i) {
    QAccessibleInterface* p = pictures[i];
    EXPECT_EQ(p->text(QAccessible::Name), names[i]) << i;
    EXPECT_EQ(p->role(), QAccessible::Button) << i;
    EXPECT_FALSE(p->state().invisible) << i;
    ASSERT_NE(p->actionInterface(), nullptr) << i;
    EXPECT_EQ(p->actionInterface()->actionNames(),
              QStringList{QAccessibleActionInterface::pressAction()});
    // Each is where it is painted, and found there.
    const QPoint middle = p->rect().center();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(C().client)->childAt(middle.x(), middle.y()), p)
        << i;
    const bool chosen = i == 1 || i == 10;  // Distance, Level 1
    EXPECT_EQ(p->state().checked, chosen) << i;
  }
  EXPECT_EQ(pictures[0]->rect(), QRect(C().client->mapToGlobal(QPoint(6, Top())), QSize(24, 22)));
  const QRect edit = C().rightValue->geometry();
  EXPECT_EQ(pictures[16]->rect(),
            QRect(C().client->mapToGlobal(QPoint(edit.right() + 2, 41)), QSize(16, 24)));
  EXPECT_FALSE(pictures[15]->state().checkable);
}

TEST_F(StatusLineTest, PressingAPictureDoesWhatAClickDoes) {
  ASSERT_TRUE(Start());
  std::vector<QAccessibleInterface*> pictures = Pictures(C().client);
  ASSERT_EQ(pictures.size(), 17u);
  auto press = [&](size_t i) {
    pictures[i]->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  };
  press(5);  // Weight
  EXPECT_EQ(State().currentCategory, 5);
  EXPECT_EQ(State().helpContext, 64);
  EXPECT_TRUE(pictures[5]->state().checked);
  EXPECT_FALSE(pictures[0]->state().checked);
  press(13);  // Level 4
  EXPECT_EQ(State().currentLevel, 3);
  EXPECT_EQ(State().helpContext, 12);
  EXPECT_TRUE(pictures[13]->state().checked);
  press(14);  // the calculator
  EXPECT_TRUE(State().calculatorShown);
  EXPECT_EQ(State().helpContext, 15);
  EXPECT_TRUE(pictures[14]->state().checked);
  EXPECT_EQ(pictures[15]->text(QAccessible::Name), "Carry the calculator value to the left side");
  EXPECT_EQ(pictures[16]->text(QAccessible::Name), "Carry the calculator value to the right side");
  press(14);
  EXPECT_FALSE(State().calculatorShown);
  EXPECT_EQ(pictures[16]->text(QAccessible::Name), "Carry the right value to the calculator");
}

}  // namespace
}  // namespace tolvan
