// SPDX-License-Identifier: GPL-3.0-or-later
// Preferences walked as a user walks it, opened from the running window:
// the boxes' filters, OK's writes, Cancel writing nothing, the clock's
// difference in both directions of the clock record, the keyboard, the
// names a screen reader says, and failed writes.
#include "qt/settings/preferences_dialog.h"

#include <QAccessible>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <filesystem>

#include "core/engine/time_text.h"
#include "core/settings/user_levels.h"
#include "qt/platform/notify_edit.h"
#include "tests/support/modal_driver.h"
#include "tests/support/window_fixture.h"

namespace tolvan {
namespace {

namespace fs = std::filesystem;

class PreferencesTest : public WindowTest {
 protected:
  // Starts the program with the real Preferences on the session's settings,
  // tables and data file.
  bool StartWithPreferences() {
    session = std::make_unique<ProgramSession>(Services(), DataPath(), IniPath(), false);
    preferences = std::make_unique<Preferences>(session->Settings(), session->Data(),
                                                session->File(), session->Services());
    if (!session->Start(MainWindowFeatures{nullptr, preferences.get(), nullptr})) return false;
    session->Show();
    QApplication::setActiveWindow(Window());
    Window()->activateWindow();
    return true;
  }
  // The next Preferences dialog runs `script` on screen instead of its
  // modal loop; the script ends it with a click.
  void Expect(std::function<void(PreferencesWindow&)> script) {
    dialogs.Expect("Options", [script](ModalDialog& d) {
      auto& w = dynamic_cast<PreferencesWindow&>(d);
      w.show();
      QApplication::setActiveWindow(&w);
      script(w);
      EXPECT_FALSE(w.isVisible()) << "the script did not end the dialog";
      return w.result();
    });
  }
  void Open(std::function<void(PreferencesWindow&)> script) {
    Expect(std::move(script));
    Window()->Command(cmd::PREFERENCES);
  }
  // Replaces the box's text by typing, key by key.
  static void Retype(NotifyEdit* box, const char* keys) {
    box->setFocus(Qt::MouseFocusReason);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, keys);
  }
  static void Click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
  static void SetTicked(QCheckBox* c, bool on) {
    if (c->isChecked() != on) Click(c);
  }
  static std::string Text(const QLineEdit* e) { return ToStdString(e->text()); }
  // The World Time table with its clock record stored one way or the other.
  static ConversionData ClockData(bool fromClock) {
    ConversionData d = SampleConversionData();
    d[WORLD_TIME].conversions[0] = fromClock ? MakeConversion("<Current Time>", "GMT", 1, 0)
                                             : MakeConversion("GMT", "<Current Time>", 1, 0);
    return d;
  }

  std::unique_ptr<Preferences> preferences;
};

TEST_F(PreferencesTest, OpensWithTheStoredSettingsInTheirRanges) {
  test::WriteText(IniPath(),
                  "[Tolvan]\nCalculator=0\nSetTimeZone=0\nCurrencyDec=25\nGeneralDec=4\n"
                  "OffsetToGMT=900\nTimeOffsetOn=1\nCommas=0\nCopyFullNumber=3\n"
                  "[Import/Export]\nLevel2=0\nAutoNewConversions=1\n");
  ASSERT_TRUE(StartWithPreferences());
  State().helpContext = 0;
  Open([&](PreferencesWindow& w) {
    EXPECT_EQ(w.windowTitle(), "Preferences");
    EXPECT_EQ(State().helpContext, 5);
    EXPECT_EQ(Text(w.Box(NumberBox::CurrencyDecimals)), "17");
    EXPECT_EQ(Text(w.Box(NumberBox::GeneralDecimals)), "4");
    EXPECT_EQ(Text(w.Box(NumberBox::Minutes)), "720");
    EXPECT_TRUE(w.Check(options::DIFFERENCE_FROM_GMT)->isChecked());
    EXPECT_FALSE(w.Check(options::SHOW_COMMAS)->isChecked());
    EXPECT_TRUE(w.Check(options::COPY_FULL_NUMBER)->isChecked());
    EXPECT_TRUE(w.Check(options::AUTO_NEW_CONVERSIONS)->isChecked());
    EXPECT_TRUE(w.Check(options::CUT_GENERAL_ZEROS)->isChecked());  // missing: 1
    EXPECT_FALSE(w.Check(options::CUT_CURRENCY_ZEROS)->isChecked());
    for (int k = 0; k < 4; ++k) EXPECT_EQ(w.Check(options::LEVEL_1 + k)->isChecked(), k != 1);
    // Centred over the main window.
    const QRect owner = Window()->frameGeometry();
    EXPECT_EQ(w.pos(), QPoint(owner.x() + owner.width() / 2 - w.frameGeometry().width() / 2,
                              owner.y() + owner.height() / 2 - w.frameGeometry().height() / 2));
    Click(w.Button(options::CANCEL));
  });
  EXPECT_EQ(dialogs.opened, std::vector<std::string>{"Options"});
}

TEST_F(PreferencesTest, TypingIntoTheBoxesIsFiltered) {
  ASSERT_TRUE(StartWithPreferences());
  Open([&](PreferencesWindow& w) {
    NotifyEdit* currency = w.Box(NumberBox::CurrencyDecimals);
    NotifyEdit* general = w.Box(NumberBox::GeneralDecimals);
    NotifyEdit* minutes = w.Box(NumberBox::Minutes);
    // The shown setting is the box's last good text from the start.
    currency->setFocus(Qt::MouseFocusReason);
    currency->end(false);
    QTest::keyClicks(currency, "5");  // 25
    EXPECT_EQ(Text(currency), "2");
    Retype(currency, "18");  // 18 is too many places: the 8 is refused
    EXPECT_EQ(Text(currency), "1");
    EXPECT_EQ(currency->cursorPosition(), 1);
    Retype(currency, "17");
    EXPECT_EQ(Text(currency), "17");
    Retype(general, "x5");
    EXPECT_EQ(Text(general), "5");
    Retype(general, "123");  // two characters at most
    EXPECT_EQ(Text(general), "12");
    Retype(minutes, "-300");
    EXPECT_EQ(Text(minutes), "-300");
    Retype(minutes, "-800");  // refused at the last digit
    EXPECT_EQ(Text(minutes), "-80");
    EXPECT_EQ(minutes->cursorPosition(), 3);
    Retype(minutes, "7201");
    EXPECT_EQ(Text(minutes), "720");
    // A refused change in the middle of the text: the last good text comes
    // back with the caret at its end.
    Retype(minutes, "100");
    minutes->setCursorPosition(1);
    QTest::keyClicks(minutes, "9");  // 1900
    EXPECT_EQ(Text(minutes), "100");
    EXPECT_EQ(minutes->cursorPosition(), 3);
    Click(w.Button(options::OK));
  });
  ProfileStore ini = Ini();
  EXPECT_EQ(ini.ReadInt("Tolvan", "CurrencyDec", -1), 17);
  EXPECT_EQ(ini.ReadInt("Tolvan", "GeneralDec", -1), 12);
  EXPECT_EQ(ini.ReadInt("Tolvan", "OffsetToGMT", -1), 100);
}

TEST_F(PreferencesTest, OkWritesTheSettingsAndTheWindowShowsThem) {
  SetView(1, "Kilometre", "Metre");
  ASSERT_TRUE(StartWithPreferences());
  Type(C().rightValue, "1234");
  ASSERT_EQ(LeftText(), "1.234");
  ASSERT_EQ(RightText(), "1,234");
  Open([&](PreferencesWindow& w) {
    Retype(w.Box(NumberBox::GeneralDecimals), "1");
    Retype(w.Box(NumberBox::CurrencyDecimals), "");
    Click(w.Check(options::SHOW_COMMAS));
    Click(w.Check(options::CUT_CURRENCY_ZEROS));
    Click(w.Check(options::LEVEL_1 + 2));
    Click(w.Check(options::AUTO_NEW_CONVERSIONS));
    Click(w.Button(options::OK));
  });
  EXPECT_TRUE(preferences->LastCommitted());
  const std::string ini = IniText();
  for (const char* line : {"GeneralDec=1\n", "CurrencyDec=0\n", "CurrencyZero=1\n", "Commas=0\n",
                           "AutoNewConversions=1\n", "Level3=0\n", "GeneralZero=1\n"}) {
    EXPECT_NE(ini.find(line), std::string::npos) << line;
  }
  // The window holds the new display settings and has recomputed the other
  // side from the focused one.
  EXPECT_EQ(State().display.generalDecimals, 1);
  EXPECT_EQ(State().display.commas, 0);
  EXPECT_EQ(RightText(), "1234");
  EXPECT_EQ(LeftText(), "1.2");
  // The next Add wizard or import gives new units Levels 1, 2 and 4.
  EXPECT_EQ(NewUnitMask(session->Settings()), 1 | 2 | 8);
}

TEST_F(PreferencesTest, CancelEscapeAndCloseWriteNothing) {
  ASSERT_TRUE(StartWithPreferences());
  const std::string ini = IniText();
  const test::Bytes dat = test::ReadBytes(DataPath());
  auto changeEverything = [](PreferencesWindow& w) {
    Retype(w.Box(NumberBox::CurrencyDecimals), "9");
    Retype(w.Box(NumberBox::GeneralDecimals), "3");
    Retype(w.Box(NumberBox::Minutes), "-45");
    for (QCheckBox* c : w.findChildren<QCheckBox*>()) Click(c);
  };
  Open([&](PreferencesWindow& w) {
    changeEverything(w);
    Click(w.Button(options::CANCEL));
  });
  Open([&](PreferencesWindow& w) {
    changeEverything(w);
    w.close();  // the system menu's Close
  });
  dialogs.Expect("Options", [&](ModalDialog& d) {
    return test::ExecDriven(d, [&](QDialog& dialog) {
      changeEverything(dynamic_cast<PreferencesWindow&>(dialog));
      test::KeyToFocus(Qt::Key_Escape);
    });
  });
  Window()->Command(cmd::PREFERENCES);
  EXPECT_EQ(dialogs.opened.size(), 3u);
  EXPECT_FALSE(preferences->LastCommitted());
  EXPECT_EQ(IniText(), ini);
  EXPECT_EQ(test::ReadBytes(DataPath()), dat);
  EXPECT_EQ(session->Data()[WORLD_TIME].conversions[0].offset, 0);
  EXPECT_TRUE(messages.shown.empty());
}

// The minutes box says how far the clock is ahead of GMT. Whichever way the
// clock record is stored, the window then shows the same times.
TEST_F(PreferencesTest, TheClockDifferenceShowsTheSameTimeInBothRecordDirections) {
  for (bool fromClock : {true, false}) {
    SCOPED_TRACE(fromClock ? "<Current Time> to GMT" : "GMT to <Current Time>");
    ASSERT_TRUE(WriteData(ClockData(fromClock)));
    SetView(WORLD_TIME, "<Current Time>", "GMT");
    ASSERT_TRUE(StartWithPreferences());
    clock.now = {14, 0, 0};
    Window()->ClockTick();
    ASSERT_EQ(LeftText(), "14:00");
    ASSERT_EQ(RightText(), "14:00");
    Open([&](PreferencesWindow& w) {
      SetTicked(w.Check(options::DIFFERENCE_FROM_GMT), true);
      Retype(w.Box(NumberBox::Minutes), "60");
      Click(w.Button(options::OK));
    });
    EXPECT_TRUE(preferences->LastCommit().clockUpdated);
    Window()->ClockTick();
    EXPECT_EQ(LeftText(), "14:00");
    EXPECT_EQ(RightText(), "13:00");
    ClickUnit(C().rightUnits, "New York");
    EXPECT_EQ(RightText(), "8:00");
    ClickUnit(C().rightUnits, "Tokyo");
    EXPECT_EQ(RightText(), "22:00");
    // The data file holds the offset the way round its record is stored.
    ConversionData saved;
    DataFile file(DataPath(), messages, 0);
    ASSERT_TRUE(file.LoadConversionData(saved));
    EXPECT_EQ(saved[WORLD_TIME].conversions[0].offset, fromClock ? 60 : -60);
    session.reset();
  }
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PreferencesTest, UntickedDifferenceClearsTheClockOffsetButKeepsTheMinutes) {
  ConversionData d = SampleConversionData();
  d[WORLD_TIME].conversions[0].offset = 120;
  ASSERT_TRUE(WriteData(d));
  ASSERT_TRUE(StartWithPreferences());
  Open([&](PreferencesWindow& w) {
    SetTicked(w.Check(options::DIFFERENCE_FROM_GMT), false);
    Retype(w.Box(NumberBox::Minutes), "-90");
    Click(w.Button(options::OK));
  });
  EXPECT_EQ(session->Data()[WORLD_TIME].conversions[0].offset, 0);
  EXPECT_EQ(Ini().ReadInt("Tolvan", "OffsetToGMT", 0), -90);
  EXPECT_EQ(Ini().ReadInt("Tolvan", "TimeOffsetOn", -1), 0);
}

TEST_F(PreferencesTest, NoClockRecordIsToldOnceAndTheDataFileIsNotWritten) {
  ConversionData d = SampleConversionData();
  d[WORLD_TIME].conversions.erase(d[WORLD_TIME].conversions.begin());
  ASSERT_TRUE(WriteData(d));
  ASSERT_TRUE(StartWithPreferences());
  const test::Bytes dat = test::ReadBytes(DataPath());
  Open([&](PreferencesWindow& w) {
    SetTicked(w.Check(options::DIFFERENCE_FROM_GMT), true);
    Retype(w.Box(NumberBox::Minutes), "30");
    Click(w.Button(options::OK));
  });
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{CLOCK_RECORD_MISSING});
  EXPECT_EQ(test::ReadBytes(DataPath()), dat);
  EXPECT_EQ(Ini().ReadInt("Tolvan", "OffsetToGMT", 0), 30);
}

TEST_F(PreferencesTest, FailedWritesAreToldAndTheTablesKeepTheNewOffset) {
  ASSERT_TRUE(StartWithPreferences());
  // Neither file can be replaced any more: a folder stands in their place.
  fs::remove(IniPath());
  fs::create_directory(IniPath());
  fs::remove(DataPath());
  fs::create_directory(DataPath());
  Open([&](PreferencesWindow& w) {
    SetTicked(w.Check(options::DIFFERENCE_FROM_GMT), true);
    Retype(w.Box(NumberBox::Minutes), "45");
    Click(w.Button(options::OK));
  });
  EXPECT_FALSE(preferences->LastCommit().settingsWritten);
  EXPECT_FALSE(preferences->LastCommit().clockUpdated);
  const std::vector<std::string> told = messages.Texts();
  ASSERT_EQ(told.size(), 2u);
  EXPECT_EQ(told[0].rfind(MSG_CANT_WRITE_SETTINGS, 0), 0u) << told[0];
  // A folder in its place.
  EXPECT_EQ(told[1], std::string(MSG_CANT_OPEN_DATA_FILE) + "\r\n" + DataPath().string());
  EXPECT_EQ(session->Data()[WORLD_TIME].conversions[0].offset, 45);
}

// Every control can be reached and used from the keyboard, Enter is OK,
// Help and F1 open topic 5.
TEST_F(PreferencesTest, KeyboardCompleteWithEnterForOkAndHelpTopic) {
  ASSERT_TRUE(StartWithPreferences());
  std::vector<std::string> order;
  dialogs.Expect("Options", [&](ModalDialog& d) {
    return test::ExecDriven(d, [&](QDialog& dialog) {
      auto& w = dynamic_cast<PreferencesWindow&>(dialog);
      for (int i = 0; i < 17; ++i) {
        QWidget* focus = QApplication::focusWidget();
        order.push_back(focus ? ToStdString(focus->accessibleName()) : "(none)");
        test::KeyToFocus(Qt::Key_Tab);
      }
      EXPECT_EQ(QApplication::focusWidget(), w.Box(NumberBox::CurrencyDecimals));  // round again
      test::KeyToFocus(Qt::Key_Tab, Qt::ShiftModifier);
      EXPECT_EQ(QApplication::focusWidget(), w.Button(options::HELP));
      test::KeyToFocus(Qt::Key_Space);  // Help
      test::KeyToFocus(Qt::Key_F1);
      QCoreApplication::processEvents();  // the context-help request is queued
      // Space ticks a check box; Enter in a box is OK.
      w.Check(options::SHOW_COMMAS)->setFocus(Qt::TabFocusReason);
      test::KeyToFocus(Qt::Key_Space);
      w.Box(NumberBox::GeneralDecimals)->setFocus(Qt::TabFocusReason);
      w.Box(NumberBox::GeneralDecimals)->selectAll();
      QTest::keyClicks(QApplication::focusWidget(), "3");
      test::KeyToFocus(Qt::Key_Return);
    });
  });
  Window()->Command(cmd::PREFERENCES);
  EXPECT_EQ(order, (std::vector<std::string>{
                       "Currency", "Cut Currency Zeros", "General", "Cut General Zeros",
                       "Show Commas", "Change Selected Unit", "Copy Full Number",
                       "Auto New Conversions", "Level 1", "Level 2", "Level 3", "Level 4",
                       "Difference from GMT", "Minutes", "OK", "Cancel", "Help"}));
  EXPECT_EQ(help.calls, (std::vector<std::string>{"topic 5", "topic 5"}));
  EXPECT_TRUE(preferences->LastCommitted());
  EXPECT_EQ(Ini().ReadInt("Tolvan", "GeneralDec", -1), 3);
  EXPECT_EQ(Ini().ReadInt("Tolvan", "Commas", -1), 0);
}

TEST_F(PreferencesTest, EveryControlIsNamedByItsLabel) {
  ASSERT_TRUE(StartWithPreferences());
  Open([&](PreferencesWindow& w) {
    const struct {
      int id;
      const char* name;
      QAccessible::Role role;
    } cases[] = {
        {options::CURRENCY_DECIMALS, "Currency", QAccessible::EditableText},
        {options::GENERAL_DECIMALS, "General", QAccessible::EditableText},
        {options::MINUTES, "Minutes", QAccessible::EditableText},
        {options::CUT_CURRENCY_ZEROS, "Cut Currency Zeros", QAccessible::CheckBox},
        {options::DIFFERENCE_FROM_GMT, "Difference from GMT", QAccessible::CheckBox},
        {options::LEVEL_1 + 3, "Level 4", QAccessible::CheckBox},
        {options::OK, "OK", QAccessible::Button},
        {options::CANCEL, "Cancel", QAccessible::Button},
        {options::HELP, "Help", QAccessible::Button},
    };
    for (const auto& c : cases) {
      QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w.Control(c.id));
      ASSERT_NE(a, nullptr) << c.name;
      EXPECT_EQ(ToStdString(a->text(QAccessible::Name)), c.name);
      EXPECT_EQ(a->role(), c.role) << c.name;
    }
    std::vector<std::string> groups;
    for (QGroupBox* g : w.findChildren<QGroupBox*>()) groups.push_back(ToStdString(g->title()));
    EXPECT_EQ(groups, (std::vector<std::string>{"Decimal Places", "Import/Export",
                                                "New Conversion User Level", "Current Time"}));
    Click(w.Button(options::CANCEL));
  });
}

// A first start in the UK: the notice's OK opens Preferences with the
// difference the start wrote; confirming it sets the clock right.
TEST_F(PreferencesTest, FirstRunNoticeOpensPreferencesAndTheWindowRereadsItsSettings) {
  ProfileStore ini = Ini();
  test::WriteText(IniPath(), "[Tolvan]\nCalculator=0\nCategory=4\n");  // no SetTimeZone
  ini.WriteText("World Time", "From", "<Current Time>");
  ini.WriteText("World Time", "To", "GMT");
  countryCode = 44;
  clock.now = {9, 15, 0};
  Expect([&](PreferencesWindow& w) {
    EXPECT_EQ(Text(w.Box(NumberBox::Minutes)), "60");
    EXPECT_FALSE(w.Check(options::DIFFERENCE_FROM_GMT)->isChecked());
    Click(w.Check(options::DIFFERENCE_FROM_GMT));
    Retype(w.Box(NumberBox::GeneralDecimals), "2");
    Click(w.Button(options::OK));
  });
  ASSERT_TRUE(StartWithPreferences());
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].caption, "Setting Up Current Time");
  EXPECT_EQ(dialogs.opened, std::vector<std::string>{"Options"});
  EXPECT_EQ(State().display.generalDecimals, 2);
  Window()->ClockTick();
  EXPECT_EQ(LeftText(), "09:15");
  EXPECT_EQ(RightText(), "8:15");
}

}  // namespace
}  // namespace tolvan
