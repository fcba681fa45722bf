// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Starts the program's session on temporary data and settings files with
// fake services, and drives the main window as a user would.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QTest>
#include <functional>
#include <memory>

#include "core/data/data_file.h"
#include "core/settings/profile_store.h"
#include "core/window/commands.h"
#include "qt/platform/program_text.h"
#include "qt/platform/qt_services.h"
#include "qt/resources/menu_resource.h"
#include "qt/window/program_session.h"
#include "tests/support/fakes.h"
#include "tests/support/sample_data.h"
#include "tests/support/test_support.h"
#include "tests/support/ui_fakes.h"

namespace tolvan {

// Stands in for the features the program gives the window: each call runs
// the test's function when it has set one.
struct ScriptedFeatures : EditingDialogs, PreferencesDialog, TransferCommands {
  std::function<void(WizardAction)> wizard;
  std::function<int()> quickEdit;
  std::function<int()> userLevels;
  std::function<void()> about;
  std::function<void()> preferences;
  std::function<bool()> import;
  std::function<bool()> importUserLevels;
  std::function<void()> exportConversions;
  std::function<void()> exportUserLevels;

  void RunWizard(WizardAction a, DialogOwner) override {
    if (wizard) wizard(a);
  }
  int RunQuickEdit(DialogOwner) override { return quickEdit ? quickEdit() : 0; }
  int RunEditUserLevels(DialogOwner) override { return userLevels ? userLevels() : 0; }
  void RunAbout(DialogOwner) override {
    if (about) about();
  }
  void RunPreferences(DialogOwner) override {
    if (preferences) preferences();
  }
  bool Import(DialogOwner) override { return import && import(); }
  bool ImportUserLevels(DialogOwner) override { return importUserLevels && importUserLevels(); }
  void Export(DialogOwner) override {
    if (exportConversions) exportConversions();
  }
  void ExportUserLevels(DialogOwner) override {
    if (exportUserLevels) exportUserLevels();
  }
  MainWindowFeatures All() { return {this, this, this}; }
};

// Fake services, temporary data and settings files, and the program's
// session on them: shared by the window tests and the window benchmarks.
struct ProgramPlace {
  test::TempFolder dir;
  FakeMessageBoxes messages;
  FakeTimerService timers;
  FakeClock clock;
  FakeCursor cursor;
  FakeScreenMetrics screen;
  FakeHelpEngine help;
  FakeClipboard clipboard;
  QtClipboard systemClipboard;  // the platform's own, for tests that set useSystemClipboard
  bool useSystemClipboard = false;
  FakeDialogRunner dialogs;
  FakeSingleInstance instance;
  int countryCode = 0;
  std::unique_ptr<ProgramSession> session;

  std::filesystem::path DataPath() const { return dir / "TOLVAN.DAT"; }
  std::filesystem::path IniPath() const { return dir / "TOLVAN.INI"; }
  // The settings file as another program reads it, once the window has been
  // idle for a moment: a settings timer still running fires first.
  ProfileStore Ini() const {
    Idle();
    return ProfileStore(IniPath());
  }
  void Idle() const {
    if (session && timers.IsRunning(MAIN_WINDOW, SETTINGS_TIMER)) session->Tick(SETTINGS_TIMER);
  }

  // The data file of the next start.
  bool WriteData(const ConversionData& data) {
    FakeMessageBoxes m;
    DataFile file(DataPath(), m, 0);
    return file.SaveConversionData(data);
  }
  // Every later save of the data file fails ("Can't open converion data
  // file"): a folder stands in the file's place.
  void BlockDataSaves() {
    std::filesystem::remove(DataPath());
    std::filesystem::create_directory(DataPath());
  }
  // A real service in place of a fake, for the tests of that service.
  MessageBoxes* realMessages = nullptr;
  HelpEngine* realHelp = nullptr;

  PlatformServices Services() {
    Clipboard& c = useSystemClipboard ? static_cast<Clipboard&>(systemClipboard) : clipboard;
    MessageBoxes& m = realMessages ? *realMessages : static_cast<MessageBoxes&>(messages);
    HelpEngine& h = realHelp ? *realHelp : static_cast<HelpEngine&>(help);
    return PlatformServices{m, timers, clock, cursor, screen, h, c, dialogs, instance, countryCode};
  }
  // Starts a session as the program does, without ending the application's
  // message loop when the window closes.
  bool StartSession(MainWindowFeatures features = {}) {
    session = std::make_unique<ProgramSession>(Services(), DataPath(), IniPath(), false);
    return session->Start(features);
  }
  MainWindow* Window() { return session->Window(); }
};

// A window test. It fails when the window showed a message box, a dialog
// or (with Watch) a file dialog or question that the test did not script,
// and when a scripted answer was left unused: the fakes answer such a box
// so that the test goes on, and TearDown reports it. A fixture that
// overrides TearDown ends with WindowTest::TearDown().
class WindowTest : public ::testing::Test, public ProgramPlace {
 protected:
  void SetUp() override {
    ASSERT_TRUE(WriteData(SampleConversionData()));
    ProfileStore ini = Ini();
    ini.WriteInt("Tolvan", "Calculator", 0);
    ini.WriteInt("Tolvan", "SetTimeZone", 0);  // no first-run notice
  }
  // The session ends first: what its close shows is part of the test.
  void TearDown() override {
    session.reset();
    CheckScripts();
  }

  // Another fake the verdict covers: the file dialogs or import questions
  // a test gives the commands it makes (a member of the fixture, so that it
  // outlives TearDown).
  void Watch(ScriptedFake& fake) { watched_.push_back(&fake); }
  // Everything the fakes met unscripted and every script entry left
  // unused so far, one line each.
  std::vector<std::string> ScriptVerdict() const {
    std::vector<std::string> all;
    std::vector<const ScriptedFake*> fakes{&messages, &dialogs};
    fakes.insert(fakes.end(), watched_.begin(), watched_.end());
    for (const ScriptedFake* f : fakes) {
      for (std::string& p : f->ScriptProblems()) all.push_back(std::move(p));
    }
    return all;
  }
  // Fails the test once with the verdict when it is not empty, then starts
  // a new one.
  void CheckScripts() {
    const std::vector<std::string> verdict = ScriptVerdict();
    if (!verdict.empty()) {
      std::string text = "the window and the test's scripts disagree:";
      for (const std::string& line : verdict) text += "\n  " + line;
      ADD_FAILURE() << text;
    }
    messages.ClearScriptProblems();
    dialogs.ClearScriptProblems();
    for (ScriptedFake* f : watched_) f->ClearScriptProblems();
  }

  // F1 pressed in a modal dialog of the window (shown for the key, then
  // hidden again).
  void PressF1InAModalDialog() {
    QDialog dialog(Window());
    dialog.setModal(true);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    dialog.setFocus();
    QTest::keyClick(&dialog, Qt::Key_F1);
    QCoreApplication::processEvents();
    dialog.hide();
  }

  // The view the next start shows, with the pair it remembers.
  void SetView(Category view, const char* from, const char* to) {
    ProfileStore ini = Ini();
    ini.WriteInt("Tolvan", "Category", view + 1);
    ini.WriteText(CategorySectionName(view), "From", from);
    ini.WriteText(CategorySectionName(view), "To", to);
  }

  // Starts the session and shows the window as the program does.
  bool Start(MainWindowFeatures features = {}) {
    if (!StartSession(features)) return false;
    session->Show();
    QApplication::setActiveWindow(Window());
    Window()->activateWindow();
    return true;
  }
  // Closes the window the way the system menu does and starts again.
  void Restart() {
    Window()->close();
    session.reset();
    ASSERT_TRUE(Start());
  }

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
  std::string IniText() const {
    Idle();
    return test::ReadText(IniPath());
  }

 private:
  std::vector<ScriptedFake*> watched_;
};

}  // namespace tolvan
