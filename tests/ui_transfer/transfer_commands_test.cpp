// SPDX-License-Identifier: GPL-3.0-or-later
// The four File commands through the main window, with the file dialog
// answered by the test and the CAT, NEWCONMSG and EXCAT dialogs driven by
// their scripts: what stays, what is imported, what is written.
#include "qt/transfer/transfer_commands.h"

#include <QTest>

#include "core/platform/file_dialogs.h"
#include "core/transfer/file_commands.h"
#include "qt/transfer/transfer_dialogs.h"
#include "tests/support/fake_file_dialogs.h"
#include "tests/support/lock_holder.h"
#include "tests/support/window_fixture.h"

namespace tolvan {
namespace {

// Runs import and export from the main window's commands and compares the tables, the message
// texts and the written files with what each answer should lead to. A test starts the program,
// queues the file name, the message answers and the dialog scripts, and then calls Run; the
// scripts execute inside the command. Tables turns all conversions and units into one string, so
// that a single comparison shows whether a command changed anything. Clicks on a category strip
// use the point computed here, 24 pixels per picture: category 5 is at x = 132.
QPoint On(int k) { return QPoint(24 * k + 12, 11); }

// Every category writes its number even when it is empty, followed by conversions and then units
// in table order, so a reordering shows up too. Rates and offsets go through std::to_string, which
// gives six decimals: 3 becomes 3.000000, and differences smaller than that do not show.
std::string Tables(const ConversionData& data) {
  std::string s;
  for (Category c = 0; c < CATEGORY_COUNT; ++c) {
    s += "[" + std::to_string(c) + "]";
    for (const auto& r : data[c].conversions) {
      s += std::string(NameOf(r.from)) + ">" + std::string(NameOf(r.to)) + "=" +
           std::to_string(double(r.rate)) + "," + std::to_string(double(r.offset)) + ";";
    }
    for (const auto& u : data[c].units) {
      s += std::string(NameOf(u.name)) + "/" + std::to_string(u.levels) + ";";
    }
  }
  return s;
}

class TransferCommandsTest : public WindowTest {
 protected:
  FakeFileDialogs files;
  std::unique_ptr<ProgramTransferCommands> transfer;

  void SetUp() override {
    WindowTest::SetUp();
    // Set while no session exists yet, so the program starts on this pair. A test that needs
    // another pair sets it again before StartProgram.
    SetView(1, "Kilometre", "Metre");
    Watch(files);
  }
  void TearDown() override {
    // The session goes before the commands whose raw pointer it was given, and both go before the
    // base fixture is torn down.
    session.reset();
    transfer.reset();
    WindowTest::TearDown();
  }
  // The program's start with the real commands on the session's tables.
  void StartProgram() {
    session = std::make_unique<ProgramSession>(Services(), DataPath(), IniPath(), false);
    // Works on the session's own tables, so Data() shows directly what a command did. It has to
    // exist before Start, which takes its pointer.
    transfer = std::make_unique<ProgramTransferCommands>(
        session->Data(), session->File(), session->Settings(), session->Services(), files);
    ASSERT_TRUE(session->Start(MainWindowFeatures{nullptr, nullptr, transfer.get()}));
    session->Show();
    QApplication::setActiveWindow(Window());
  }
  ConversionData& Data() { return session->Data(); }
  std::filesystem::path ImportText(const std::string& body,
                                   const char* header = "[Tolvan V2.00]\r\n") {
    return dir.Write("in.tvl", header + body);
  }
  // Runs a command as the menu does; the pointer is the arrow afterwards.
  void Run(int command) {
    Window()->Command(command);
    EXPECT_FALSE(cursor.WaitShowing());
  }
  // Scripts one NewConMsg dialog, so it is called once for each question expected and before Run.
  // The question's text is copied out through the pointer, which must stay valid until the command
  // has run.
  void AnswerNew(int id, std::string* question = nullptr) {
    dialogs.Expect("NewConMsg", [this, id, question](ModalDialog& m) {
      // A cast to a reference throws if a different dialog turns up, so the script cannot go on
      // with the wrong one.
      auto& d = dynamic_cast<NewConversionDialog&>(m);
      if (question) *question = ToStdString(d.Question()->text());
      // Checked while the question is open: the user must see the arrow here, although an import
      // is under way.
      EXPECT_FALSE(cursor.WaitShowing());
      d.Button(id)->click();
      return d.result();
    });
  }
  // Clicks category k in CAT (-1: Cancel) after reading its message.
  void AnswerCategory(int k, std::string* message = nullptr) {
    dialogs.Expect("CAT", [k, message](ModalDialog& m) {
      auto& d = dynamic_cast<CategoryDialog&>(m);
      if (message) *message = ToStdString(d.MessageLabel()->text());
      if (k < 0) {
        d.CancelButton()->click();
      } else {
        QTest::mouseClick(d.Strip(), Qt::LeftButton, {}, On(k));
        d.OkButton()->click();
      }
      return d.result();
    });
  }
  // Finds a text anywhere among the messages shown, for tests where other boxes appear as well.
  // The list is kept in a local so that both iterators belong to the same container.
  bool Shown(const std::string& text) const {
    auto t = messages.Texts();
    return std::find(t.begin(), t.end(), text) != t.end();
  }
};

TEST_F(TransferCommandsTest, DecliningThenAFileThatFailsItsHeaderKeepsEverything) {
  StartProgram();
  const std::string before = Tables(Data());
  // Answers are used in the order the boxes appear: No to keeping the conversions, then Ok to the
  // abort message.
  messages.answers = {MsgAnswer::No, MsgAnswer::Ok};
  // Only the header is wrong; the section and its line would import under the default header.
  files.Answer(ImportText("\r\n[Distance]\r\n\"Yard\",\"Foot\",3,0", "[Tolvan V1.00]\r\n"));
  Run(cmd::IMPORT);
  EXPECT_EQ(State().helpContext, 66);
  ASSERT_EQ(files.shown.size(), 1u);
  EXPECT_EQ(files.shown[0].title, "Import");
  EXPECT_EQ(
      messages.Texts(),
      (std::vector<std::string>{MSG_KEEP_CONVERSIONS, "Import aborted. Not a valid import file"}));
  // Declining to keep the conversions must not cost the user anything when the file is then
  // rejected.
  EXPECT_EQ(Tables(Data()), before);
  EXPECT_EQ(LeftUnit(), "Kilometre");
}

TEST_F(TransferCommandsTest, DecliningAndAValidFileLeavesOnlyWhatWasImported) {
  StartProgram();
  messages.answers = {MsgAnswer::No};
  files.Answer(
      ImportText("\r\n[Distance]\r\n\"Yard\",\"Foot\",3,0\r\n\"Chain\",\"Yard\",22,0\r\n"
                 "\r\n[Weight]\r\n\"Stone\",\"Pound\",14,0"));
  std::string question;
  // The scripts follow the order of the lines in the file: Yard - Foot, Chain - Yard, Stone -
  // Pound.
  AnswerNew(ID_YES, &question);
  AnswerNew(ID_YES);
  AnswerNew(ID_NO);  // Stone - Pound is passed over
  messages.Expect(MSG_IMPORT_COMPLETE);
  Run(cmd::IMPORT);
  EXPECT_EQ(question, "Yard - Foot does not exist in Distance\nDo you want to create it?");
  // The sample conversions are gone and category 5 stays empty, because its only line was
  // declined. Chain - Yard adds just Chain, as Yard already exists, and new units get level 15.
  EXPECT_EQ(Tables(Data()),
            "[0][1]Yard>Foot=3.000000,0.000000;Chain>Yard=22.000000,0.000000;"
            "Yard/15;Foot/15;Chain/15;[2][3][4][5][6][7][8]");
  EXPECT_TRUE(Shown(MSG_IMPORT_COMPLETE));
  // The lists are filled again from the imported tables.
  EXPECT_EQ(Entries(*C().leftUnits), (std::vector<std::string>{"Chain", "Foot", "Yard"}));
}

TEST_F(TransferCommandsTest, ASectionThatNamesNoCategoryAndCancelInCatRestores) {
  StartProgram();
  const std::string before = Tables(Data());
  files.Answer(ImportText("\r\n[Distance]\r\n\"Yard\",\"Foot\",3,0\r\n\r\n[Money]\r\nA,B,1"));
  AnswerNew(ID_YES);
  std::string message;
  AnswerCategory(-1, &message);
  messages.Expect(MSG_KEEP_CONVERSIONS, MsgAnswer::Yes);
  messages.Expect("Import aborted\r\nNo category specified");
  Run(cmd::IMPORT);
  EXPECT_EQ(message,
            "Import halted. Error in line 6\nMoney is not a valid category name\nSelect a "
            "category below");
  EXPECT_TRUE(Shown("Import aborted\r\nNo category specified"));
  EXPECT_FALSE(Shown(MSG_IMPORT_COMPLETE));
  // Yard - Foot had already been accepted when CAT was cancelled, so equality means it was taken
  // out again.
  EXPECT_EQ(Tables(Data()), before);
}

TEST_F(TransferCommandsTest, LinesBeforeAnySectionGoWhereCatSaysAndYesToAllAsksOnce) {
  StartProgram();
  files.Answer(
      ImportText("\"Stone\",\"Pound\",14,0\r\n\"Ton\",\"Pound\",2240,0\r\n"
                 "\"Ounce\",\"Pound\",0.0625,0"));
  // Category 5 is Weight. The file has no section line, so all three conversions go there.
  AnswerCategory(5);
  AnswerNew(ID_YES_TO_ALL);
  messages.Expect(MSG_KEEP_CONVERSIONS, MsgAnswer::Yes);
  messages.Expect(MSG_IMPORT_COMPLETE);
  Run(cmd::IMPORT);
  EXPECT_EQ(dialogs.opened, (std::vector<std::string>{"CAT", "NewConMsg"}));
  // The sample conversions were kept and the three new ones follow them in file order, which puts
  // Ounce last.
  ASSERT_EQ(Data()[5].conversions.size(), SampleConversionData()[5].conversions.size() + 3);
  EXPECT_EQ(NameOf(Data()[5].conversions.back().from), "Ounce");
  EXPECT_TRUE(Shown(MSG_IMPORT_COMPLETE));
}

TEST_F(TransferCommandsTest, AFailedSaveBeforeAnImportStopsItWithNothingChanged) {
  StartProgram();
  // Gives the tables a change that is not on disk, so the test can tell whether it survives the
  // failed save.
  Data()[1].conversions.push_back(MakeConversion("Rod", "Yard", 5.5L, 0));  // not saved yet
  const std::string before = Tables(Data());
  std::filesystem::remove(DataPath());
  // A directory with the data file's name cannot be opened as a file for writing.
  std::filesystem::create_directory(DataPath());  // the save cannot write
  files.Answer(ImportText("\r\n[Distance]\r\n\"Yard\",\"Foot\",3,0"));
  messages.Expect(std::string(MSG_CANT_OPEN_DATA_FILE) + "\r\n" + DataPath().string() + "\r\n" +
                  MSG_IMPORT_NOT_RUN);
  Run(cmd::IMPORT);
  // The program's text, the file and that the import was not run.
  EXPECT_EQ(messages.Texts(),
            std::vector<std::string>{std::string(MSG_CANT_OPEN_DATA_FILE) + "\r\n" +
                                     DataPath().string() + "\r\n" + MSG_IMPORT_NOT_RUN});
  // No NewConMsg came up, so the import ended before it reached the conversion in the file.
  EXPECT_TRUE(dialogs.opened.empty());
  EXPECT_EQ(Tables(Data()), before);
}

// Another program holds the data file's lock: the save before the import or
// the export shows the wait, and Cancel stops the command there.
TEST_F(TransferCommandsTest, ACancelledWaitForTheLockStopsImportAndExport) {
  StartProgram();
  Data()[1].conversions.push_back(MakeConversion("Rod", "Yard", 5.5L, 0));
  const std::string before = Tables(Data());
  const std::string onDisk = test::ReadText(DataPath());
  test::LockHolder other(DataPath());
  // The rest of the test means nothing unless the lock is really held, so it ends here otherwise.
  ASSERT_TRUE(other.Holding());
  const std::string wait = MSG_WAITING_FOR_DATA_FILE + DataPath().string() + ".lock";
  for (int command : {cmd::IMPORT, cmd::EXPORT}) {
    SCOPED_TRACE(command);
    // Messages are compared as a whole list below, so the previous round's must be cleared.
    messages.shown.clear();
    messages.answers = {MsgAnswer::Cancel};
    files.Answer(command == cmd::IMPORT ? ImportText("\r\n[Distance]\r\n\"Yard\",\"Foot\",3,0")
                                        : dir / "out.tvl");
    Run(command);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{wait});  // no question, no completion
    EXPECT_TRUE(dialogs.opened.empty());
    EXPECT_EQ(Tables(Data()), before);
    // The unsaved Rod - Yard stays in memory, and the file still has its earlier contents.
    EXPECT_EQ(test::ReadText(DataPath()), onDisk);
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "out.tvl"));
}

TEST_F(TransferCommandsTest, ExportNamesByTypeAndCommand) {
  struct Case {
    int command;
    const char* chosen;
    int type;
    const char* written;
    const char* header;
    int topic;
  };
  // A bare name gets its extension from the chosen type: type 1 gives .tvl or .usl depending on
  // the command, and type 2 gives .txt. A name that already has one keeps it, so report.dat stays
  // report.dat even with type 1.
  const Case cases[] = {
      {cmd::EXPORT, "report", 1, "report.tvl", "[Tolvan V2.00]", 67},
      {cmd::EXPORT_USER_LEVELS, "report", 1, "report.usl", "[Tolvan V2.00 User Levels]", 108},
      {cmd::EXPORT, "report", 2, "report.txt", "[Tolvan V2.00]", 67},
      {cmd::EXPORT, "report.dat", 1, "report.dat", "[Tolvan V2.00]", 67},
  };
  StartProgram();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written);
    // Makes sure the file read below was written in this round. Removing a file that does not
    // exist is not an error.
    std::filesystem::remove(dir / c.written);
    messages.shown.clear();
    files.Answer(dir / c.chosen, c.type);
    dialogs.Expect("ExCat", [](ModalDialog& m) {
      auto& d = dynamic_cast<ExportCategoriesDialog&>(m);
      d.OkButton()->click();
      return d.result();
    });
    messages.Expect(MSG_EXPORT_COMPLETE);
    Run(c.command);
    EXPECT_EQ(State().helpContext, c.topic);
    // The closing bracket is part of the header, so a user levels file cannot pass for a
    // conversions file.
    EXPECT_TRUE(test::ReadText(dir / c.written).starts_with(c.header));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{MSG_EXPORT_COMPLETE});
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "report"));
}

TEST_F(TransferCommandsTest, ExcatWithNothingSelectedRefusesAndStaysOpen) {
  StartProgram();
  files.Answer(dir / "distance.tvl");
  messages.Expect(MSG_NO_CATEGORIES_SELECTED);
  messages.Expect(MSG_EXPORT_COMPLETE);
  dialogs.Expect("ExCat", [this](ModalDialog& m) {
    auto& d = dynamic_cast<ExportCategoriesDialog&>(m);
    // All nine start selected, so one click on each leaves none.
    for (int k = 0; k < CATEGORY_COUNT; ++k) {
      QTest::mouseClick(d.Strip(), Qt::LeftButton, {}, On(k));
    }
    d.OkButton()->click();
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{MSG_NO_CATEGORIES_SELECTED});
    // A QDialog's result stays 0 until it is ended, so the refused OK did not close it.
    EXPECT_EQ(d.result(), 0);  // not ended
    // Selects Distance alone, and the second OK is then accepted.
    QTest::mouseClick(d.Strip(), Qt::LeftButton, {}, On(1));
    d.OkButton()->click();
    return d.result();
  });
  Run(cmd::EXPORT);
  const std::string text = test::ReadText(dir / "distance.tvl");
  EXPECT_TRUE(
      text.starts_with("[Tolvan V2.00]\r\n\r\n[Distance]\r\n\"Kilometre\",\"Metre\",1000,0"))
      << text;
  EXPECT_EQ(text.find("[Time]"), std::string::npos);
  EXPECT_TRUE(Shown(MSG_EXPORT_COMPLETE));
}

TEST_F(TransferCommandsTest, CancelledExcatWritesNothingButTheDataFile) {
  StartProgram();
  // An unsaved change, so that the check of the data file can show that the export saved it.
  Data()[1].conversions.push_back(MakeConversion("Rod", "Yard", 5.5L, 0));
  files.Answer(dir / "none");
  dialogs.Expect("ExCat", [](ModalDialog& m) {
    auto& d = dynamic_cast<ExportCategoriesDialog&>(m);
    d.CancelButton()->click();
    return d.result();
  });
  Run(cmd::EXPORT);
  EXPECT_FALSE(std::filesystem::exists(dir / "none.tvl"));
  EXPECT_TRUE(messages.shown.empty());
  ConversionData saved;
  FakeMessageBoxes quiet;
  ASSERT_TRUE(DataFile(DataPath(), quiet, 0).LoadConversionData(saved));
  // Read back from disk separately from the session. Equality includes Rod - Yard, so the save
  // took place before the dialog was cancelled.
  EXPECT_EQ(Tables(saved), Tables(Data()));
}

// The window converts the selected pair with the chain it keeps; an import
// that links the pair directly makes it look again.
TEST_F(TransferCommandsTest, AnImportMakesTheWindowLookThePairUpAgain) {
  SetView(1, "Kilometre", "Centimetre");
  StartProgram();
  FocusAndSelectAll(C().leftValue);
  QTest::keyClicks(C().leftValue, "1");
  // The value found through the chain, 1 Kilometre = 100,000 Centimetre, is the one the window
  // must give up after the import.
  ASSERT_EQ(RightText(), "100,000");
  const long long before = session->Engine().lookups;
  files.Answer(ImportText("\r\n[Distance]\r\n\"Kilometre\",\"Centimetre\",7,0"));
  AnswerNew(ID_YES);
  // The first answer keeps the conversions, so the old chain is still there beside the new direct
  // link.
  messages.answers = {MsgAnswer::Yes, MsgAnswer::Ok};  // keep the conversions; Import Complete
  Run(cmd::IMPORT);
  ASSERT_TRUE(Shown(MSG_IMPORT_COMPLETE));
  FocusAndSelectAll(C().leftValue);
  QTest::keyClicks(C().leftValue, "1");
  EXPECT_EQ(LeftUnit(), "Kilometre");
  EXPECT_EQ(RightUnit(), "Centimetre");
  // The imported rate of 7 is deliberately wrong for these units, so it cannot be mistaken for the
  // chain's 100,000.
  EXPECT_EQ(RightText(), "7");
  EXPECT_GT(session->Engine().lookups, before);
}

}  // namespace
}  // namespace tolvan
