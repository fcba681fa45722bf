/*
 * SetUp puts sample data and a minimal settings file into a temporary folder; a test then adjusts
 * the settings or fakes and calls Start, which builds a session on them and shows its window. The
 * helpers that read or click controls go through that live session, so they need a Start that
 * returned true. Restart closes the window before starting again, so the second session reads what
 * the first one saved.
 */
#pragma once
// Starts the program's session on temporary data and settings files with
// fake services, and drives the main window as a user would.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <fstream>
#include <memory>
#include <sstream>

#include "data/data_file.h"
#include "mainwin/program_session.h"
#include "platform/api/fakes.h"
#include "platform/api/ui_fakes.h"
#include "platform/qt/program_text.h"
#include "resources/menu_resource.h"
#include "settings/store/profile_store.h"
#include "tests/ui_mainwin/sample_data.h"
#include "tests/ui_mainwin/temp_dir.h"

namespace tolvan {

class WindowTest : public ::testing::Test {
 protected:
  TempDir dir;
  FakeMessageBoxes messages;
  FakeTimerService timers;
  FakeClock clock;
  FakeCursor cursor;
  FakeScreenMetrics screen;
  FakeHelpEngine help;
  FakeSingleInstance instance;
  int countryCode = 0;
  // Declared after the fakes and the folder, so it is destroyed before them even without the reset
  // in TearDown.
  std::unique_ptr<ProgramSession> session;

  std::filesystem::path DataPath() const { return dir.path() / "TOLVAN.DAT"; }
  std::filesystem::path IniPath() const { return dir.path() / "TOLVAN.INI"; }
  ProfileStore Ini() const { return ProfileStore(IniPath()); }

  void SetUp() override {
    WriteData(SampleConversionData());
    ProfileStore ini = Ini();
    // A start that finds no Calculator key writes the defaults over the settings, which would undo
    // values such as GeneralDec that a test had set.
    ini.WriteInt("Tolvan", "Calculator", 0);
    ini.WriteInt("Tolvan", "SetTimeZone", 0);  // no first-run notice
  }
  void TearDown() override { session.reset(); }

  void WriteData(const ConversionData& data) {
    FakeMessageBoxes m;
    DataFile file(DataPath(), m, 0);
    // A failure here only leaves WriteData, but gtest then skips the test body because SetUp had a
    // fatal failure.
    ASSERT_TRUE(file.SaveConversionData(data));
  }

  // The view the next start shows, with the pair it remembers.
  void SetView(Category view, const char* from, const char* to) {
    ProfileStore ini = Ini();
    // The file counts views from 1 and the code from 0: SetView(1, ...) stores Category=2.
    ini.WriteInt("Tolvan", "Category", view + 1);
    ini.WriteText(CategorySectionName(view), "From", from);
    ini.WriteText(CategorySectionName(view), "To", to);
  }

  bool Start(MainWindowHooks hooks = {}) {
    if (!hooks.postQuit) hooks.postQuit = [] {};
    ProgramServices services{messages, timers, clock, cursor, screen, help, instance, countryCode};
    session = std::make_unique<ProgramSession>(services, DataPath(), IniPath(), std::move(hooks));
    // A refused start leaves the session in place but never shown, so Window() must not be relied
    // on after it.
    if (!session->Start()) return false;
    session->Show();
    // QApplication::focusWidget() is null without an active window, and tests send shortcut keys
    // to that widget.
    QApplication::setActiveWindow(Window());
    Window()->activateWindow();
    return true;
  }
  // Closes the window the way the system menu does and starts again.
  void Restart() {
    // Closing saves the settings, and the reset ends the old session before Start builds the next.
    // Hooks given to the first Start are not passed on.
    Window()->close();
    session.reset();
    ASSERT_TRUE(Start());
  }

  MainWindow* Window() { return session->Window(); }
  const MainControls& C() { return Window()->Controls(); }
  MainWindowState& State() { return Window()->State(); }
  std::string LeftText() { return ToStdString(C().leftValue->text()); }
  std::string RightText() { return ToStdString(C().rightValue->text()); }
  std::string LeftUnit() { return ToStdString(C().leftUnits->CurrentText()); }
  std::string RightUnit() { return ToStdString(C().rightUnits->CurrentText()); }

  static std::vector<std::string> Entries(const ListBox& list) {
    std::vector<std::string> out;
    for (int i = 0; i < list.Count(); ++i) out.push_back(ToStdString(list.TextAt(i)));
    return out;
  }
  // Clicks the entry of a list, as the user does.
  void ClickUnit(ListBox* list, const std::string& text) {
    auto items = list->findItems(ToQString(text), Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << text;
    // visualItemRect gives viewport coordinates, so the centre of an entry scrolled out of view
    // would lie outside the area being clicked.
    list->scrollToItem(items[0]);
    QRect r = list->visualItemRect(items[0]);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
  }
  // Gives an edit the focus and types into it key by key.
  void Type(NotifyEdit* edit, const char* keys) {
    edit->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(edit, keys);
  }
  void FocusAndSelectAll(NotifyEdit* edit) {
    edit->setFocus(Qt::MouseFocusReason);
    edit->selectAll();
  }
  // Gives an empty string when the file cannot be opened.
  std::string IniText() const {
    std::ifstream in(IniPath());
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

}  // namespace tolvan
