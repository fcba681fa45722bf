// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, first run, the editing lock, the clock and closing.
#include <QMenu>
#include <QMenuBar>

#include "core/window/status_tables.h"
#include "tests/support/window_fixture.h"

namespace tolvan {
namespace {

class LifecycleTest : public WindowTest {};

TEST_F(LifecycleTest, FirstRunWritesDefaultsAndShowsTheNotice) {
  std::filesystem::remove(IniPath());
  countryCode = 44;
  bool preferences = false;
  ScriptedFeatures features;
  features.preferences = [&] { preferences = true; };
  messages.answers.push_back(MsgAnswer::Ok);  // to Preferences
  ASSERT_TRUE(Start(features.All()));
  ProfileStore ini = Ini();
  EXPECT_EQ(ini.ReadInt("Tolvan", "TimeOffsetOn", -5), 0);
  EXPECT_EQ(ini.ReadInt("Tolvan", "OffsetToGMT", -5), 60);
  EXPECT_EQ(ini.ReadInt("Tolvan", "SetTimeZone", -5), 0);
  EXPECT_EQ(ini.ReadInt("Tolvan", "GeneralDec", -5), 10);
  EXPECT_EQ(ini.ReadInt("UserLevels", "Level4", -5), 1);
  ASSERT_EQ(messages.shown.size(), 1u);
  const MessageRequest& box = messages.shown[0];
  EXPECT_EQ(box.caption, "Setting Up Current Time");
  EXPECT_EQ(box.buttons, MsgButtons::OkCancel);
  EXPECT_EQ(box.text,
            "Tolvan includes a special Current Time function in the World Time category. To "
            "ensure that this function works accurately you must tell Tolvan if your system time "
            "varies from GMT (Greenwich Mean Time).\r\n\r\nUK Users - Don\xE2\x80\x99t forget "
            "that British Summer Time differs from GMT too!\r\n\r\nClick on OK to go to "
            "Preferences now and set up your time difference. Click on Cancel if you "
            "don\xE2\x80\x99t need to use a time difference.");
  EXPECT_TRUE(preferences);
  // Narrow, centred, Currency & Commodities at Level 1, both sides 0.
  EXPECT_EQ(Window()->width(), 379 + 5 - 8);
  EXPECT_EQ(Window()->pos(),
            QPoint(1024 / 2 - Window()->width() / 2, 768 / 2 - Window()->height() / 2));
  EXPECT_EQ(State().currentCategory, 0);
  EXPECT_EQ(State().currentLevel, 0);
  EXPECT_EQ(LeftText(), "0");
  EXPECT_EQ(RightText(), "0");
  // The next start shows nothing.
  Restart();
  EXPECT_EQ(messages.shown.size(), 1u);
}

TEST_F(LifecycleTest, OtherCountriesGetNoOffsetAndCancelSkipsPreferences) {
  std::filesystem::remove(IniPath());
  messages.answers.push_back(MsgAnswer::Cancel);
  bool preferences = false;
  ScriptedFeatures features;
  features.preferences = [&] { preferences = true; };
  ASSERT_TRUE(Start(features.All()));
  EXPECT_EQ(Ini().ReadInt("Tolvan", "TimeOffsetOn", -5), 1);
  EXPECT_EQ(Ini().ReadInt("Tolvan", "OffsetToGMT", -5), 0);
  EXPECT_FALSE(preferences);
}

TEST_F(LifecycleTest, EditingLockGraysNineCommandsForTheWholeRun) {
  Ini().WriteInt("Tolvan", "Edit", 0);
  int quickEdits = 0;
  ScriptedFeatures features;
  features.quickEdit = [&] {
    ++quickEdits;
    return 1;
  };
  ASSERT_TRUE(Start(features.All()));
  for (int c : EditLockCommands()) {
    EXPECT_FALSE(FindMenuAction(*Window()->menuBar(), c)->isEnabled()) << c;
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::ControlModifier);  // silenced
  EXPECT_EQ(quickEdits, 0);
  QListWidgetItem* item = C().leftUnits->item(0);

  const QPoint at = C().leftUnits->visualItemRect(item).center();
  QTest::mouseClick(C().leftUnits->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(C().leftUnits->viewport(), Qt::LeftButton, {}, at);
  QCoreApplication::processEvents();
  EXPECT_EQ(quickEdits, 1);  // the lock does not cover the lists
  Restart();
  EXPECT_EQ(Ini().ReadInt("Tolvan", "Edit", -5), 0);
  EXPECT_FALSE(FindMenuAction(*Window()->menuBar(), cmd::NEW_CONVERSION)->isEnabled());
}

TEST_F(LifecycleTest, AltXMenuAndSystemCloseWriteTheSameSettings) {
  std::vector<std::string> files;
  for (int way = 0; way < 3; ++way) {
    ProfileStore ini = Ini();
    SetView(1, "Kilometre", "Metre");
    ini.WriteInt("Tolvan", "X", 30);
    ini.WriteInt("Tolvan", "Y", 40);
    ini.WriteInt("Tolvan", "H", 320);
    int quits = 0;
    ASSERT_TRUE(Start());
    QObject::connect(Window(), &MainWindow::Finished, [&] { ++quits; });
    EXPECT_EQ(Window()->pos(), QPoint(30, 40));
    // "H" is the outer height: the caption and borders (27 pixels) are not
    // part of the window's own height.
    EXPECT_EQ(Window()->height(), 320 - 27);
    Window()->Command(cmd::LEVEL_FIRST + 1);
    ClickUnit(C().rightUnits, "Foot");
    if (way == 0) QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::AltModifier);
    if (way == 1) FindMenuAction(*Window()->menuBar(), cmd::EXIT)->trigger();
    if (way == 2) Window()->close();
    EXPECT_TRUE(Window()->Closed());
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(timers.IsRunning(MAIN_WINDOW, CLOCK_TIMER));
    files.push_back(IniText());
    session.reset();
    std::filesystem::remove(IniPath());
    Ini().WriteInt("Tolvan", "Calculator", 0);
    Ini().WriteInt("Tolvan", "SetTimeZone", 0);
  }
  EXPECT_EQ(files[0], files[1]);
  EXPECT_EQ(files[0], files[2]);
  ProfileStore saved(dir / "saved.ini");
  { std::ofstream(dir / "saved.ini") << files[0]; }
  EXPECT_EQ(saved.ReadInt("Tolvan", "UserLevel", 0), 2);
  EXPECT_EQ(saved.ReadInt("Tolvan", "Category", 0), 2);
  EXPECT_EQ(saved.ReadInt("Tolvan", "X", 0), 30);
  EXPECT_EQ(saved.ReadInt("Tolvan", "H", 0), 320);
  EXPECT_EQ(saved.ReadText("Distance", "To", "", 30), "Foot");
  EXPECT_EQ(saved.ReadInt("Distance", "UserLevel", 0), 2);
  EXPECT_EQ(help.calls.back(), "quit");
}

TEST_F(LifecycleTest, ASecondCopyEndsAtOnceAndWritesNothing) {
  std::filesystem::remove(IniPath());
  instance.first = false;
  EXPECT_FALSE(Start());
  EXPECT_FALSE(std::filesystem::exists(IniPath()));
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(LifecycleTest, SettingsThatCannotBeWrittenAreReportedOnce) {
  ASSERT_TRUE(Start());
  // The settings file turns into something no write can replace.
  std::filesystem::remove(IniPath());
  std::filesystem::create_directory(IniPath());
  const std::string expected = "Can't write the settings file\r\n" + IniPath().string() +
                               "\r\nChanges to the settings may not be kept.";
  messages.Expect(expected);
  Window()->Command(cmd::LEVEL_FIRST + 1);
  Window()->Command(cmd::LEVEL_FIRST + 2);
  Window()->close();
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{expected});
  EXPECT_TRUE(std::filesystem::is_directory(IniPath()));
}

TEST_F(LifecycleTest, ClockFollowsTheMinuteAndStopsWithoutAChain) {
  SetView(3, "<Current Time>", "Tokyo");
  ASSERT_TRUE(Start());
  EXPECT_TRUE(timers.IsRunning(MAIN_WINDOW, CLOCK_TIMER));
  clock.now = {9, 59, 30};
  Window()->ClockTick();
  EXPECT_EQ(LeftText(), "09:59");
  EXPECT_EQ(RightText(), "18:59");
  clock.now = {10, 0, 0};
  Window()->ClockTick();
  EXPECT_EQ(LeftText(), "10:00");
  EXPECT_EQ(RightText(), "19:00");
  // Typing on the left is replaced by the clock at once.
  Type(C().leftValue, "3");
  EXPECT_EQ(LeftText(), "10:00");
  // Typing on the right puts the time on the left; the next tick converts.
  FocusAndSelectAll(C().rightValue);
  QTest::keyClicks(C().rightValue, "1");
  EXPECT_EQ(LeftText(), "10:00");
  EXPECT_EQ(RightText(), "1");
  Window()->ClockTick();
  EXPECT_EQ(RightText(), "19:00");
  // A left unit without a chain to the right one: None, and the clock stops.
  ClickUnit(C().leftUnits, "Paris");
  EXPECT_EQ(LeftText(), "None");
  EXPECT_FALSE(C().leftValue->isEnabled());
  EXPECT_FALSE(timers.IsRunning(MAIN_WINDOW, CLOCK_TIMER));
  ClickUnit(C().leftUnits, "<Current Time>");
  EXPECT_TRUE(timers.IsRunning(MAIN_WINDOW, CLOCK_TIMER));
  EXPECT_EQ(LeftText(), "10:00");
  EXPECT_EQ(RightText(), "19:00");
}

TEST_F(LifecycleTest, TimerRefusalMessages) {
  timers.failStart = true;
  Ini().WriteInt("Tolvan", "Category", 4);
  Ini().WriteText("World Time", "From", "GMT");
  Ini().WriteText("World Time", "To", "Tokyo");
  messages.answers = {MsgAnswer::Ok, MsgAnswer::Ok};
  ASSERT_TRUE(Start());
  EXPECT_EQ(messages.Texts(),
            (std::vector<std::string>{
                "Unable to start timer\r\nWorld Time clock may not function correctly",
                "Unable to start timer\r\nWorld Time clock will not function correctly"}));
  EXPECT_EQ(messages.shown[0].icon, MsgIcon::Stop);
}

TEST_F(LifecycleTest, CalculatorCommandWidensAndNarrowsTheWindow) {
  ASSERT_TRUE(Start());
  const int narrow = Window()->width();
  const int height = Window()->height();
  Window()->Command(cmd::CALCULATOR);
  EXPECT_EQ(Window()->width(), narrow + 150);
  EXPECT_EQ(Window()->height(), height);
  EXPECT_TRUE(FindMenuAction(*Window()->menuBar(), cmd::CALCULATOR)->isChecked());
  Window()->Command(cmd::CALC_OFF);
  EXPECT_EQ(Window()->width(), narrow);
  // Resizing changes only the height; the lists follow and keep their width.
  Window()->resize(narrow + 100, height + 60);
  EXPECT_EQ(Window()->width(), narrow);
  EXPECT_EQ(C().leftUnits->width(), 168);
  EXPECT_EQ(C().leftUnits->y() + C().leftUnits->height(), C().client->height() - 28);
}

TEST_F(LifecycleTest, AccessibleNames) {
  ASSERT_TRUE(Start());
  EXPECT_EQ(C().leftValue->accessibleName(), "Left value");
  EXPECT_EQ(C().rightValue->accessibleName(), "Right value");
  EXPECT_EQ(C().leftUnits->accessibleName(), "Left units");
  EXPECT_EQ(C().rightUnits->accessibleName(), "Right units");
  EXPECT_EQ(C().calculatorDisplay->accessibleName(), "Calculator display");
  EXPECT_EQ(Window()->CalculatorKey(1017)->accessibleName(), "7");
  EXPECT_EQ(Window()->CalculatorKey(1027)->accessibleName(), "Clear entry");
}

}  // namespace
}  // namespace tolvan

namespace tolvan {
namespace {

TEST_F(LifecycleTest, MissingCalculatorKeyRewritesTheDefaultsOnly) {
  std::filesystem::remove(IniPath());
  ProfileStore ini = Ini();
  ini.WriteInt("Tolvan", "GeneralDec", 4);
  ini.WriteInt("Tolvan", "SetTimeZone", 0);
  ini.WriteText("Distance", "From", "Inch");
  ASSERT_TRUE(Start());
  EXPECT_EQ(ini.ReadInt("Tolvan", "GeneralDec", -5), 10);
  EXPECT_EQ(ini.ReadInt("Tolvan", "Calculator", -5), 0);
  EXPECT_EQ(ini.ReadText("Distance", "From", "", 30), "Inch");
  EXPECT_TRUE(messages.shown.empty());  // SetTimeZone was there: no notice
}

}  // namespace
}  // namespace tolvan

namespace tolvan {
namespace {

// The window has a minimise box and no maximise box, also when it starts on
// top of the others (which sets its flags again).
TEST_F(LifecycleTest, OffersNoMaximiseButton) {
  for (int onTop : {0, 1}) {
    SCOPED_TRACE(onTop);
    Ini().WriteInt("Tolvan", "AlwaysOnTop", onTop);
    ASSERT_TRUE(Start());
    const Qt::WindowFlags flags = Window()->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_EQ(bool(flags & Qt::WindowStaysOnTopHint), onTop == 1);
    // What the window system is asked for.
    ASSERT_NE(Window()->windowHandle(), nullptr);
    const Qt::WindowFlags asked = Window()->windowHandle()->flags();
    EXPECT_FALSE(asked & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(asked & Qt::WindowMinimizeButtonHint);
    session.reset();
  }
}

// A maximise that a window manager or a Wayland title bar offers anyway is
// undone: the window keeps its size and place. Under Wayland, where the
// compositor gives a maximised window its size, the window may take it and
// holds its width itself: it goes back to it, and follows the calculator.
TEST_F(LifecycleTest, AMaximiseAskedForIsUndone) {
  for (bool wayland : {false, true}) {
    SCOPED_TRACE(wayland);
    screen.wayland = wayland;
    ASSERT_TRUE(Start());
    const QRect before = Window()->geometry();
    EXPECT_EQ(Window()->maximumWidth() == Window()->minimumWidth(), !wayland);
    Window()->setWindowState(Qt::WindowMaximized);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(Window()->isMaximized());
    EXPECT_EQ(Window()->geometry(), before);
    // Made wider than its layout by other means, it goes back.
    Window()->resize(before.width() + 100, before.height());
    EXPECT_EQ(Window()->width(), Window()->ClientWidth());
    Window()->Command(cmd::CALCULATOR);
    EXPECT_EQ(Window()->width(), Window()->ClientWidth());
    EXPECT_GT(Window()->width(), before.width());
    session.reset();
  }
}

// Where the windowing system keeps no window on top (Wayland), Always On
// Top is greyed and unchecked, its status text says why, neither the menu
// nor a direct command changes anything, and the setting stays for a session
// where it works.
TEST_F(LifecycleTest, AlwaysOnTopIsGreyedWhereNoWindowStaysOnTop) {
  screen.wayland = true;
  Ini().WriteInt("Tolvan", "AlwaysOnTop", 1);
  ASSERT_TRUE(Start());
  QAction* item = FindMenuAction(*Window()->menuBar(), cmd::ALWAYS_ON_TOP);
  ASSERT_NE(item, nullptr);
  EXPECT_FALSE(item->isEnabled());
  EXPECT_FALSE(item->isChecked());
  EXPECT_FALSE(Window()->windowFlags() & Qt::WindowStaysOnTopHint);
  QMenu* view = MenuBarPopup(*Window()->menuBar(), 3);
  Window()->menuBar()->setActiveAction(view->menuAction());
  view->setActiveAction(item);
  EXPECT_EQ(Window()->Status().TextId(), STATUS_ALWAYS_ON_TOP_UNAVAILABLE);
  EXPECT_EQ(ToStdString(Window()->Status().Text()),
            "Not available on Wayland: it lets no program keep a window on top");
  EXPECT_EQ(State().helpContext, 86);
  while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  Window()->Command(cmd::ALWAYS_ON_TOP);
  EXPECT_FALSE(Window()->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_FALSE(item->isChecked());
  Window()->close();
  EXPECT_EQ(Ini().ReadInt("Tolvan", "AlwaysOnTop", -1), 1);
  session.reset();
  // Where windows can stay on top, the same settings put it there.
  screen.wayland = false;
  ASSERT_TRUE(Start());
  EXPECT_TRUE(Window()->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(FindMenuAction(*Window()->menuBar(), cmd::ALWAYS_ON_TOP)->isEnabled());
}

}  // namespace
}  // namespace tolvan
