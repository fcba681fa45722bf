// SPDX-License-Identifier: GPL-3.0-or-later
// What the window does around the dialogs it opens, and start-up placement.
#include <QDialog>

#include "tests/support/editing_support.h"
#include "tests/support/window_fixture.h"

namespace tolvan {
namespace {

class AroundDialogsTest : public WindowTest {
 protected:
  void Distance(const char* from = "Kilometre", const char* to = "Metre") { SetView(1, from, to); }
};

TEST_F(AroundDialogsTest, PreferencesReformatsFromTheFocusedSide) {
  Distance();
  ScriptedFeatures features;
  features.preferences = [this] {
    ProfileStore ini = Ini();
    ini.WriteInt("Tolvan", "Commas", 0);
    ini.WriteInt("Tolvan", "GeneralDec", 1);
  };
  ASSERT_TRUE(Start(features.All()));
  Type(C().rightValue, "1234");
  EXPECT_EQ(LeftText(), "1.234");
  Window()->Command(cmd::PREFERENCES);
  EXPECT_EQ(State().display.commas, 0);
  EXPECT_EQ(RightText(), "1234");
  EXPECT_EQ(LeftText(), "1.2");
}

TEST_F(AroundDialogsTest, CancelledQuickEditPutsTheTablesBack) {
  Distance();
  ScriptedFeatures features;
  features.quickEdit = [this] {
    session->Data()[1].conversions.clear();
    return 0;  // cancelled
  };
  features.wizard = [this](WizardAction) {
    session->Data()[1].conversions.push_back(MakeConversion("Yard", "Foot", 3, 0));
  };
  ASSERT_TRUE(Start(features.All()));
  Window()->Command(cmd::QUICK_EDIT);
  EXPECT_EQ(session->Data()[1].conversions.size(), SampleConversionData()[1].conversions.size());
  EXPECT_EQ(LeftUnit(), "Kilometre");
  Window()->Command(cmd::NEW_CONVERSION);
  auto left = Entries(*C().leftUnits);
  EXPECT_NE(std::find(left.begin(), left.end(), "Yard"), left.end());
  EXPECT_EQ(LeftUnit(), "Kilometre");  // the remembered pair comes back
}

// One restore for every way in: the copy the window kept in memory. (A file
// another program wrote meanwhile is taken in by the shared-file rule, as
// the shared-file tests show.)
TEST_F(AroundDialogsTest, CancelPutsBackTheTablesInMemoryHoweverTheCommandWasOpened) {
  Distance();
  ScriptedFeatures features;
  auto cancel = [&] {
    session->Data()[1].conversions.push_back(MakeConversion("Yard", "Foot", 3, 0));
    return 0;
  };
  features.quickEdit = cancel;
  features.userLevels = cancel;
  ASSERT_TRUE(Start(features.All()));
  const ConversionData before = session->Data();
  const auto sameAsBefore = [&] { return test::SameTables(session->Data(), before); };
  Window()->Command(cmd::QUICK_EDIT);
  EXPECT_TRUE(sameAsBefore()) << "Quick Edit from the menu";
  Window()->Command(cmd::EDIT_USER_LEVELS);
  EXPECT_TRUE(sameAsBefore()) << "Edit User Levels";
  ListBox* list = C().leftUnits;
  const QPoint at = list->visualItemRect(list->item(0)).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
  QCoreApplication::processEvents();
  EXPECT_TRUE(sameAsBefore()) << "Quick Edit from a double-click";
}

TEST_F(AroundDialogsTest, AFileThatCouldNotBeWrittenIsNotReadBack) {
  Distance();
  ScriptedFeatures features;
  features.userLevels = [] { return 0; };  // cancelled
  ASSERT_TRUE(Start(features.All()));
  session->Data()[1].conversions.push_back(MakeConversion("Yard", "Foot", 3, 0));
  BlockDataSaves();
  messages.answers.push_back(MsgAnswer::Ok);
  Window()->Command(cmd::EDIT_USER_LEVELS);
  EXPECT_EQ(messages.Texts(), (std::vector<std::string>{std::string(MSG_CANT_OPEN_DATA_FILE) +
                                                        "\r\n" + DataPath().string()}));
  EXPECT_EQ(session->Data()[1].conversions.back().rate, 3);  // still in memory
}

TEST_F(AroundDialogsTest, CommandsOfLaterFeaturesDoNothingYet) {
  ASSERT_TRUE(Start());
  const std::string ini = IniText();
  // Without the features the program gives it; the Help menu and F1 ask
  // the help engine (see the status-line tests).
  for (int c : {40001, 40006, 40007, 40008, 40035, 40036, 40037, 40038, 40049, 40050, 40051, 40061,
                40062, 40063}) {
    Window()->Command(c);
  }
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_TRUE(help.calls.empty());
  EXPECT_FALSE(Window()->Closed());
  EXPECT_EQ(IniText(), ini);
}

TEST_F(AroundDialogsTest, RefusedKeystrokeAfterAConversionKeepsTheShownResult) {
  Distance();
  ASSERT_TRUE(Start());
  Type(C().leftValue, "3");
  ASSERT_EQ(RightText(), "3,000");
  C().rightValue->setFocus();
  C().rightValue->end(false);
  QTest::keyClicks(C().rightValue, "x");
  EXPECT_EQ(RightText(), "3,000");
  EXPECT_EQ(LeftText(), "3");
}

TEST_F(AroundDialogsTest, UnitChangeToAZeroResultResetsTheSource) {
  Distance("Centimetre", "Metre");
  Ini().WriteInt("Tolvan", "GeneralDec", 2);
  ASSERT_TRUE(Start());
  Type(C().leftValue, "1");
  EXPECT_EQ(RightText(), "0.01");
  ClickUnit(C().rightUnits, "Kilometre");
  EXPECT_EQ(RightText(), "0");
  EXPECT_EQ(LeftText(), "0");
}

TEST_F(AroundDialogsTest, StartPlacesTheWindow) {
  // The whole window (frame included: 8 pixels wide, 27 high) stays on the
  // screen; a place beyond 25 pixels of its right or bottom edge centres it.
  struct Case {
    int x, y, h;
    bool centred;
    int wantX, wantY;  // -2: from the window's outer size, flush with the edge
  } cases[] = {{2000, 10, 300, true, 0, 0},    {10, 1000, 300, true, 0, 0},
               {-1, -1, 300, false, 0, 0},     {-1, -1, -1, true, 0, 0},
               {999, 743, 280, false, -2, -2}, {40, 30, 300, false, 40, 30}};
  for (const Case& c : cases) {
    ProfileStore ini = Ini();
    ini.WriteInt("Tolvan", "X", c.x);
    ini.WriteInt("Tolvan", "Y", c.y);
    ini.WriteInt("Tolvan", "H", c.h);
    ASSERT_TRUE(Start());
    const QPoint centre(1024 / 2 - Window()->width() / 2, 768 / 2 - Window()->height() / 2);
    if (c.centred) {
      EXPECT_EQ(Window()->pos(), centre) << c.x << "," << c.y;
    } else {
      const int wantX = c.wantX == -2 ? 1024 - (Window()->width() + 8) : c.wantX;
      const int wantY = c.wantY == -2 ? 768 - c.h : c.wantY;
      EXPECT_EQ(Window()->pos(), QPoint(wantX, wantY)) << c.x << "," << c.y;
      EXPECT_EQ(Window()->height(), c.h - 27);  // "H" counts the caption and borders
    }
    session.reset();
  }
}

// A place stored at another scale or on a screen that is gone: the window
// opens wholly on a screen there is now.
TEST_F(AroundDialogsTest, StartKeepsTheWholeWindowOnAScreen) {
  screen.screen = {800, 500};  // 1600 × 1000 at a scale of 2
  ProfileStore ini = Ini();
  ini.WriteInt("Tolvan", "X", 612);
  ini.WriteInt("Tolvan", "Y", 376);
  ini.WriteInt("Tolvan", "H", 300);
  ASSERT_TRUE(Start());
  EXPECT_EQ(Window()->pos(), QPoint(800 - (Window()->width() + 8), 500 - 300));
  EXPECT_LE(Window()->pos().x() + Window()->width() + 8, 800);
  EXPECT_GE(Window()->pos().x(), 0);
}

TEST_F(AroundDialogsTest, StartViewAndLevelRules) {
  struct Case {
    int category, level;
    Category view;
    int shownLevel;
  } cases[] = {{11, 1, 0, 0}, {0, 1, 0, 0}, {10, 9, ALL_CATEGORIES, 0}, {3, 4, 2, 3}};
  for (const Case& c : cases) {
    ProfileStore ini = Ini();
    ini.WriteInt("Tolvan", "Category", c.category);
    ini.WriteInt("Tolvan", "UserLevel", c.level);
    ASSERT_TRUE(Start());
    EXPECT_EQ(State().currentCategory, c.view) << c.category;
    EXPECT_EQ(State().currentLevel, c.shownLevel) << c.level;
    session.reset();
  }
}

TEST_F(AroundDialogsTest, ClosingMinimisedKeepsThePlace) {
  ProfileStore ini = Ini();
  ini.WriteInt("Tolvan", "X", 15);
  ini.WriteInt("Tolvan", "Y", 25);
  ini.WriteInt("Tolvan", "H", 290);
  ASSERT_TRUE(Start());
  Window()->move(100, 100);
  Window()->setWindowState(Qt::WindowMinimized);
  Window()->close();
  EXPECT_EQ(Ini().ReadInt("Tolvan", "X", 0), 15);
  EXPECT_EQ(Ini().ReadInt("Tolvan", "H", 0), 290);
}

TEST_F(AroundDialogsTest, ClockUnitDrivesTheClockInAllCategories) {
  SetView(9, "<Current Time> (Wor)", "New York (Wor)");
  ASSERT_TRUE(Start());
  clock.now = {14, 5, 0};
  Window()->ClockTick();
  EXPECT_EQ(LeftText(), "14:05");
  EXPECT_EQ(RightText(), "9:05");
  // In another view the timer may still fire: its tick changes nothing on
  // either side. A rounded left value shows it: entered again it would give
  // 1.0000000015 cm on the right; selected whole, the next key replaces it.
  Window()->Command(cmd::CATEGORY_FIRST + 1);
  ClickUnit(C().leftUnits, "Foot");
  ASSERT_EQ(RightUnit(), "Centimetre");
  Type(C().rightValue, "1");
  ASSERT_EQ(LeftText(), "0.032808399");
  FocusAndSelectAll(C().leftValue);
  clock.now = {14, 6, 0};
  Window()->ClockTick();
  EXPECT_EQ(LeftText(), "0.032808399");
  EXPECT_EQ(C().leftValue->selectedText(), "0.032808399");
  EXPECT_EQ(RightText(), "1");
}

}  // namespace
}  // namespace tolvan

namespace tolvan {
namespace {

TEST_F(AroundDialogsTest, F1InAModalDialogAsksForContextHelp) {
  ASSERT_TRUE(Start());
  State().helpContext = 80;
  PressF1InAModalDialog();
  EXPECT_EQ(help.calls, (std::vector<std::string>{"topic 80"}));
  // In the main window F1 is its own command: with a unit list focused it
  // asks for topic 15.
  QApplication::setActiveWindow(Window());
  C().leftUnits->setFocus();
  QTest::keyClick(C().leftUnits, Qt::Key_F1);
  QCoreApplication::processEvents();
  EXPECT_EQ(help.calls, (std::vector<std::string>{"topic 80", "topic 15"}));
}

TEST_F(AroundDialogsTest, GainingTheFocusSelectsTheWholeValue) {
  Distance();
  ASSERT_TRUE(Start());
  Type(C().leftValue, "25");
  C().rightUnits->setFocus();
  QTest::keyClick(C().rightUnits, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), C().leftValue);
  EXPECT_EQ(C().leftValue->selectedText(), "25");
  QTest::keyClick(C().leftValue, Qt::Key_7);
  EXPECT_EQ(LeftText(), "7");
}

TEST_F(AroundDialogsTest, ClockSideStaysTheSourceWhenTheRightUnitChanges) {
  ProfileStore ini = Ini();
  ini.WriteInt("Tolvan", "ChangeSelectedUnit", 0);
  SetView(3, "<Current Time>", "GMT");
  ASSERT_TRUE(Start());
  clock.now = {8, 15, 0};
  Window()->ClockTick();
  ASSERT_EQ(RightText(), "8:15");
  ClickUnit(C().rightUnits, "Tokyo");
  EXPECT_EQ(LeftText(), "08:15");
  EXPECT_EQ(RightText(), "17:15");
  EXPECT_TRUE(timers.IsRunning(MAIN_WINDOW, CLOCK_TIMER));
}

}  // namespace
}  // namespace tolvan

namespace tolvan {
namespace {

// A stop signal while an import (or any command of a feature) has its
// dialog open closes the window: it saves the tables as they were before
// the command, never the half-done import.
TEST_F(AroundDialogsTest, ACloseDuringAFeatureCommandSavesTheTablesFromBeforeIt) {
  ScriptedFeatures features;
  features.import = [this] {
    session->Data()[1].conversions.clear();  // half of an import
    Window()->close();                       // the stop signal, while a dialog is open
    return true;
  };
  ASSERT_TRUE(Start(features.All()));
  const std::size_t before = session->Data()[1].conversions.size();
  ASSERT_GT(before, 0u);
  Window()->Command(cmd::IMPORT);
  ASSERT_TRUE(Window()->Closed());
  ConversionData saved;
  FakeMessageBoxes boxes;
  DataFile file(DataPath(), boxes, 0);
  ASSERT_TRUE(file.LoadConversionData(saved));
  EXPECT_EQ(saved[1].conversions.size(), before);
}

}  // namespace
}  // namespace tolvan
