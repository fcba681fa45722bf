// SPDX-License-Identifier: GPL-3.0-or-later
// Under X (Xvfb): the real window, the real file dialogs, message boxes and
// dialogs driven as a user drives them. Exporting every category and the
// user levels, losing the data file and importing both files again gives
// back the data file byte for byte. Skipped when no X display is available.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTest>
#include <cstdlib>

#include "core/data/data_file.h"
#include "core/platform/dialog_runner.h"
#include "core/settings/profile_store.h"
#include "core/window/commands.h"
#include "qt/platform/qt_file_dialogs.h"
#include "qt/platform/qt_message_boxes.h"
#include "qt/platform/qt_services.h"
#include "qt/transfer/transfer_commands.h"
#include "qt/transfer/transfer_dialogs.h"
#include "qt/window/program_session.h"
#include "tests/support/fakes.h"
#include "tests/support/modal_driver.h"
#include "tests/support/qt_test_environment.h"
#include "tests/support/test_support.h"
#include "tests/support/ui_fakes.h"

namespace tolvan {
namespace {

// Drives the whole program through its real window and modal dialogs, and checks that exporting
// and importing lose nothing. The fixture builds a session and its transfer commands on files in a
// temporary folder, and can do so more than once in a test, so that a second run starts from what
// the first left there. Answers to dialogs are queued on the driver before the command that opens
// them. This flag is set in main before the tests run, and SetUp reads it to skip them.
bool noDisplay = false;

// Tables that a text file carries whole: every rate and offset a decimal of
// at most 16 digits, World Time rates 1, Currency offsets 0, every unit used
// by a conversion and listed in the order conversions first use it.
ConversionData RoundTripData() {
  ConversionData d;
  // Levels are dealt out in turn to new units across all categories, wrapping after nine: Pound
  // Sterling gets 15, Shilling 1, and the tenth unit, Light Year, gets 15 again.
  LevelMask levels[] = {15, 1, 2, 4, 8, 3, 0, 12, 5};
  int n = 0;
  auto add = [&](Category c, const char* from, const char* to, Extended rate, Extended offset) {
    d[c].conversions.push_back(MakeConversion(from, to, rate, offset));
    for (const char* name : {from, to}) {
      // A unit shared by several conversions is listed once, at its first use. Yard - Foot adds
      // only Yard, because Foot came in with Foot - Inch.
      if (FindUnit(d, c, name)) continue;
      UnitRecord u;
      SetName(u.name, name);
      u.levels = levels[n++ % 9];
      d[c].units.push_back(u);
    }
  };
  add(0, "Pound Sterling", "Shilling", 20, 0);
  add(0, "Shilling", "Penny (old)", 12, 0);
  // The L suffix keeps the literal in long double; without it the value would first be rounded to
  // double.
  add(0, "Euro", "Deutsche Mark", 1.95583L, 0);
  add(1, "Foot", "Inch", 12, 0);
  add(1, "Yard", "Foot", 3, 0);
  add(1, "Mile", "Yard", 1760, 0);
  add(1, "Light Year", "Parsec", 0.306601L, 0);
  add(2, "Hour", "Minute", 60, 0);
  add(2, "Day", "Hour", 24, 0);
  add(WORLD_TIME, "<Current Time>", "GMT", 1, 0);
  add(WORLD_TIME, "GMT", "Tokyo", 1, -540);
  add(WORLD_TIME, "GMT", "New York", 1, 300);
  add(4, "Celsius", "Fahrenheit", 1.8L, -32);
  add(4, "Kelvin", "Celsius", 1, 273.15L);
  add(5, "Stone", "Pound", 14, 0);
  add(5, "Pound", "Ounce", 16, 0);
  add(6, "Hectare", "Acre", 2.471053814671653L, 0);
  add(7, "Knot", "Mile per Hour", 1.150779448023543L, 0);
  add(8, "Dozen", "Unit", 12, 0);
  add(8, "Gross", "Dozen", 12, 0.5L);
  return d;
}

class RoundTripTest : public ::testing::Test {
 protected:
  test::TempFolder dir;
  QtMessageBoxes messages;
  FakeTimerService timers;
  FakeClock clock;
  QtCursor cursor;
  QtScreenMetrics screen;
  FakeHelpEngine help;
  FakeClipboard clipboard;
  ExecDialogRunner dialogs;
  FakeSingleInstance instance;
  QtFileDialogs fileDialogs;
  test::ModalDriver driver;
  std::unique_ptr<ProgramSession> session;
  std::unique_ptr<ProgramTransferCommands> transfer;

  void SetUp() override {
    // A skip here leaves out the test body but still runs TearDown, where resetting the empty
    // pointers does nothing.
    if (noDisplay) GTEST_SKIP() << "no X display";
    ProfileStore ini(dir / "TOLVAN.INI");
    // Written before any session opens the same INI file, so both runs of the program start from
    // these settings.
    ini.WriteInt("Tolvan", "SetTimeZone", 0);
    ini.WriteInt("Tolvan", "TimeOffsetOn", 0);
  }
  void TearDown() override {
    // The session holds a raw pointer to the transfer commands, so it must go first. Left to the
    // destructor, the members would go in reverse order of declaration and the commands would be
    // destroyed before the session.
    session.reset();
    transfer.reset();
  }

  void StartProgram() {
    PlatformServices services{messages, timers,    clock,   cursor,   screen,
                              help,     clipboard, dialogs, instance, 0};
    session =
        std::make_unique<ProgramSession>(services, dir / "TOLVAN.DAT", dir / "TOLVAN.INI", false);
    // Built between the session and its Start: it needs the session's tables and services, and
    // Start needs its pointer.
    transfer = std::make_unique<ProgramTransferCommands>(
        session->Data(), session->File(), session->Settings(), session->Services(), fileDialogs);
    ASSERT_TRUE(session->Start(MainWindowFeatures{nullptr, nullptr, transfer.get()}));
    messages.SetOwner(session->Window());
    fileDialogs.SetOwner(session->Window());
    session->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(session->Window()));
  }
  // Leaves both pointers empty, so StartProgram can build a new program on the same folder.
  void Close() {
    session->Window()->close();
    session.reset();
    transfer.reset();
  }

  // Steps of the driver for the boxes and dialogs of the commands.
  void Press(const QString& boxText, QMessageBox::StandardButton button) {
    driver.Then(
        boxText.toStdString(),
        [boxText](QWidget* w) {
          auto* box = qobject_cast<QMessageBox*>(w);
          return box && box->text() == boxText;
        },
        [button](QWidget* w) { qobject_cast<QMessageBox*>(w)->button(button)->click(); });
  }
  // Queues the typing of a path into the file dialog with this title.
  void Name(const QString& title, const std::filesystem::path& file) {
    driver.When<QFileDialog>(title, [file](QFileDialog* d) {
      test::TypeFileName(d, QString::fromStdString(file.string()));
    });
  }
};

TEST_F(RoundTripTest, ExportLoseTheDataFileImportAndItIsTheSameByteForByte) {
  FakeMessageBoxes quiet;
  ASSERT_TRUE(DataFile(dir / "TOLVAN.DAT", quiet, 0).SaveConversionData(RoundTripData()));
  // The reference is a file written by the program's own DataFile, so the comparison at the end is
  // between two files in the same format.
  const test::Bytes original = test::ReadBytes(dir / "TOLVAN.DAT");

  StartProgram();
  // The steps are queued first because the command runs its dialogs modally and they need answers
  // while it is still running.
  Name("Export", dir / "all");
  // The dialog opens with every category selected, so OK alone exports them all.
  driver.When<ExportCategoriesDialog>("Export",
                                      [](ExportCategoriesDialog* d) { d->OkButton()->click(); });
  Press("Export Complete", QMessageBox::Ok);
  session->Window()->Command(cmd::EXPORT);
  // The same bare name serves both exports, since the first becomes all.tvl and the second
  // all.usl.
  Name("Export User Levels", dir / "all");
  driver.When<ExportCategoriesDialog>("Export",
                                      [](ExportCategoriesDialog* d) { d->OkButton()->click(); });
  Press("Export Complete", QMessageBox::Ok);
  session->Window()->Command(cmd::EXPORT_USER_LEVELS);
  driver.ExpectDone();
  Close();
  ASSERT_TRUE(std::filesystem::exists(dir / "all.tvl"));
  ASSERT_TRUE(std::filesystem::exists(dir / "all.usl"));

  std::filesystem::remove(dir / "TOLVAN.DAT");
  // Queued before the start because the box comes up while the session opens the missing file. The
  // text is compared letter for letter, so it must be spelled as the program spells it.
  Press("Can't open converion data file\n" + QString::fromStdString((dir / "TOLVAN.DAT").string()),
        QMessageBox::Ok);
  StartProgram();
  driver.ExpectDone();
  // Empty tables here mean that whatever is saved later came from the two text files.
  for (Category c = 0; c < CATEGORY_COUNT; ++c) ASSERT_TRUE(session->Data()[c].units.empty());

  Name("Import", dir / "all.tvl");
  Press("Do you want to keep your existing conversions?", QMessageBox::No);
  // One step is enough for all 20 conversions, because Yes To All answers for the rest of the
  // import.
  driver.When<NewConversionDialog>(
      "Tolvan", [](NewConversionDialog* d) { d->Button(ID_YES_TO_ALL)->click(); });
  Press("Import Complete", QMessageBox::Ok);
  session->Window()->Command(cmd::IMPORT);
  // Levels come second: until the conversions are imported the tables hold no units.
  Name("Import User Levels", dir / "all.usl");
  Press("OK to update user levels", QMessageBox::Ok);
  Press("Import Complete", QMessageBox::Ok);
  session->Window()->Command(cmd::IMPORT_USER_LEVELS);
  driver.ExpectDone();
  EXPECT_FALSE(cursor.WaitShowing());
  // The file is read only after the session is gone, so anything written on closing is part of the
  // comparison.
  Close();

  // Equal bytes cover order as well as values, which is why RoundTripData lists units by first
  // use.
  EXPECT_EQ(test::ReadBytes(dir / "TOLVAN.DAT"), original);
}

}  // namespace
}  // namespace tolvan

// Runs on the X display when there is one; without one every test skips and
// the binary exits with the status ctest counts as skipped.
int main(int argc, char** argv) {
  tolvan::test::QtTestOptions options;
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    tolvan::noDisplay = true;
    // Set before the application object exists, because Qt picks its platform plugin when that
    // object is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
  } else {
    options.platform = "xcb";
  }
  tolvan::test::QtTestEnvironment environment(options);
  if (!environment.Ready()) return 2;
  testing::InitGoogleTest(&argc, argv);
  // Must exist before RUN_ALL_TESTS, since the tests create widgets.
  QApplication app(argc, argv);
  tolvan::test::QtTestEnvironment::InstallLook(app);
  const int result = RUN_ALL_TESTS();
  constexpr int kSkipped = 77;  // SKIP_RETURN_CODE in CMakeLists.txt
  // Skipped tests leave the result at 0, so 77 is returned only when nothing failed and there was
  // no display. A failure keeps its own status.
  return result == 0 && tolvan::noDisplay ? kSkipped : result;
}
