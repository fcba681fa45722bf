// SPDX-License-Identifier: GPL-3.0-or-later
// The four File commands without their windows: dialogs, extension rule,
// the order of the steps and the undo of a failed import.
#include "core/transfer/file_commands.h"

#include <gtest/gtest.h>

#include "tests/support/fake_file_dialogs.h"
#include "tests/support/fake_import_questions.h"
#include "tests/support/faulty_file_ops.h"
#include "tests/support/ui_fakes.h"
#include "transfer_support.h"

namespace tolvan {
namespace {

using test::Names;
using test::Units;

// Runs the import and export commands from file dialog to closing message, with fakes for the
// dialogs, questions and cursor and a data file in a temporary folder. The fixture saves one
// conversion and two units, then hands its members to the commands through one context, so a test
// queues its answers, calls RunImportCommand or RunExportCommand and inspects those same members.
// In FakeExportChoice an empty queue counts as cancelling, and asked shows whether the question
// came up. Two tests without the fixture check the dialog requests and the naming of export files.
struct FakeExportChoice : ExportCategoryQuestion {
  std::deque<std::optional<CategoryMask>> answers;
  int asked = 0;
  std::optional<CategoryMask> ChooseExportCategories() override {
    ++asked;
    if (answers.empty()) return std::nullopt;
    auto a = answers.front();
    answers.pop_front();
    return a;
  }
};

// Members are built in the order they are declared. dataFile takes folder, messages and ops, and
// context takes most of the rest, so keep them below the members they use.
class FileCommandsTest : public ::testing::Test {
 protected:
  test::TempFolder folder;
  test::FaultyFileOps ops;
  FakeMessageBoxes messages;
  DataFile dataFile{folder.File("TOLVAN.DAT"), messages, 0, ops};
  ProfileStore settings{folder.File("TOLVAN.INI")};
  ConversionData data;
  FakeFileDialogs files;
  FakeImportQuestions questions;
  FakeExportChoice exportChoice;
  FakeCursor cursor;
  int helpContext = 0;
  FileCommandContext context{data,         dataFile, messages, files,   questions,
                             exportChoice, settings, 0,        &cursor, &helpContext};

  // Leaves memory and disk with the same tables, so a test can change one side and see whether a
  // command saved or reloaded. It runs before the test body, so faults set in ops there do not
  // affect this save.
  void SetUp() override {
    data[1].conversions.push_back(MakeConversion("Foot", "Inch", 12, 0));
    AddSampleUnit(1, "Foot", 3);
    AddSampleUnit(1, "Inch", 3);
    ASSERT_TRUE(dataFile.SaveConversionData(data));
  }
  void AddSampleUnit(Category c, const char* name, LevelMask levels) {
    UnitRecord u;
    SetName(u.name, name);
    u.levels = levels;
    data[c].units.push_back(u);
  }
  // The header is written without a line break, so body has to begin with one. The name is fixed,
  // and a second call in the same test replaces the first file.
  std::filesystem::path ImportFileWith(const std::string& body,
                                       const char* header = "[Tolvan V2.00]") {
    return folder.Write("in.tvl", std::string(header) + body);
  }
  std::vector<std::string> Texts() const { return messages.Texts(); }
};

TEST(FileCommandDialogs, TitlesTypesChecksAndHelpTopics) {
  struct Case {
    FileCommand command;
    const char* title;
    const char* firstType;
    const char* firstPattern;
    bool save;
    int topic;
  };
  const Case cases[] = {
      {FileCommand::Import, "Import", "Tolvan Imp/Exp (*.tvl)", "*.tvl", false, 66},
      {FileCommand::ImportUserLevels, "Import User Levels", "Tolvan User (*.usl)", "*.usl", false,
       22},
      {FileCommand::Export, "Export", "Tolvan Imp/Exp (*.tvl)", "*.tvl", true, 67},
      {FileCommand::ExportUserLevels, "Export User Levels", "Tolvan User (*.usl)", "*.usl", true,
       108},
  };
  for (const auto& c : cases) {
    FileDialogRequest r = FileCommandDialog(c.command);
    SCOPED_TRACE(c.title);
    EXPECT_EQ(r.title, c.title);
    EXPECT_EQ(r.kind, c.save ? FileDialogKind::Save : FileDialogKind::Open);
    ASSERT_EQ(r.types.size(), 3u);
    EXPECT_EQ(r.types[0].description, c.firstType);
    EXPECT_EQ(r.types[0].pattern, c.firstPattern);
    EXPECT_EQ(r.types[1].description, "Text Files (*.txt)");
    EXPECT_EQ(r.types[1].pattern, "*.txt");
    EXPECT_EQ(r.types[2].description, "All Files (*.*)");
    EXPECT_EQ(r.types[2].pattern, "*.*");
    // File types count from 1, here and in ExportFileName, so 1 means types[0].
    EXPECT_EQ(r.selectedType, 1);
    EXPECT_TRUE(r.pathMustExist);
    EXPECT_EQ(r.fileMustExist, !c.save);
    EXPECT_EQ(r.confirmReplace, c.save);
    EXPECT_EQ(FileCommandHelpTopic(c.command), c.topic);
    // A save dialog completes a bare name exactly as the export will.
    for (int type = 1; type <= 3; ++type) {
      const std::string ext = r.types[size_t(type - 1)].defaultExtension;
      if (!c.save) {
        EXPECT_EQ(ext, "");
      } else {
        const ImportKind kind =
            c.command == FileCommand::Export ? ImportKind::Conversions : ImportKind::UserLevels;
        // The default extension has no dot of its own. If the dialog completed the name
        // differently, its question about replacing a file would concern another file than the one
        // written.
        EXPECT_EQ("report." + ext, ExportFileName("report", kind, type).string());
      }
    }
  }
}

TEST(ExportFileName, ExtensionOnlyForANameWithoutADot) {
  struct Case {
    const char* chosen;
    ImportKind kind;
    int type;
    const char* written;
  };
  // Types 1 and 3 add the extension of the kind, type 2 adds .txt. A dot anywhere in the last path
  // part, even at its end, keeps the name as chosen; dots in folder names do not count.
  const Case cases[] = {
      {"/home/u/report", ImportKind::Conversions, 1, "/home/u/report.tvl"},
      {"/home/u/report", ImportKind::UserLevels, 1, "/home/u/report.usl"},
      {"/home/u/report", ImportKind::Conversions, 2, "/home/u/report.txt"},
      {"/home/u/report", ImportKind::UserLevels, 2, "/home/u/report.txt"},
      {"/home/u/report", ImportKind::Conversions, 3, "/home/u/report.tvl"},
      {"/home/u/report.dat", ImportKind::Conversions, 1, "/home/u/report.dat"},
      {"/home/u/report.dat", ImportKind::UserLevels, 2, "/home/u/report.dat"},
      {"/home/u.v2/report", ImportKind::Conversions, 1, "/home/u.v2/report.tvl"},  // folder's dot
      {"/home/u/report.", ImportKind::Conversions, 1, "/home/u/report."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ExportFileName(c.chosen, c.kind, c.type).string(), c.written) << c.chosen;
  }
}

TEST_F(FileCommandsTest, CancelledFileDialogDoesNothingButSetTheHelpTopic) {
  const auto before = test::ReadBytes(dataFile.Path());
  data[1].conversions.clear();  // a change not yet saved must stay unsaved
  // One cancel for each of the two commands below.
  files.Cancel();
  files.Cancel();
  EXPECT_FALSE(RunImportCommand(context, ImportKind::Conversions));
  EXPECT_EQ(helpContext, 66);
  EXPECT_FALSE(RunExportCommand(context, ImportKind::UserLevels));
  EXPECT_EQ(helpContext, 108);
  EXPECT_TRUE(messages.shown.empty());
  // The category question comes only after a file has been chosen.
  EXPECT_EQ(exportChoice.asked, 0);
  // The file would have lost Foot>Inch if either command had saved before its dialog was answered.
  EXPECT_EQ(test::ReadBytes(dataFile.Path()), before);
}

TEST_F(FileCommandsTest, AFailedSaveBeforeAnImportStopsIt) {
  files.Answer(ImportFileWith("\r\n[Distance]\r\n\"Yard\",\"Foot\",3,0"));
  data[1].conversions.push_back(MakeConversion("Mile", "Foot", 5280, 0));  // only in memory
  // Set only now, because the save in SetUp has to succeed.
  ops.failCreate = true;
  questions.AnswerEveryNew(NewConversionAnswer::Yes);
  EXPECT_FALSE(RunImportCommand(context, ImportKind::Conversions));
  // The data file's message, then what it means for the command.
  EXPECT_EQ(Texts(), std::vector<std::string>{std::string(MSG_CANT_OPEN_DATA_FILE) + "\r\n" +
                                              MSG_IMPORT_NOT_RUN});
  EXPECT_EQ(Names(data[1]), "Foot>Inch;Mile>Foot;");
  // A Yes was ready for new conversions, so an import that ran would have asked about Yard and
  // added it. The single text above also shows that the question about keeping conversions never
  // came up.
  EXPECT_TRUE(questions.newQuestions.empty());
}

TEST_F(FileCommandsTest, KeepQuestionAnswers) {
  const std::string body = "\r\n[Distance]\r\n\"Yard\",\"Foot\",3,0";
  struct Case {
    MsgAnswer answer;
    bool refill;
    const char* names;
  };
  // Cancel leaves the tables alone, Yes adds Yard to what is there, and No empties the tables
  // first, so only Yard remains.
  const Case cases[] = {
      {MsgAnswer::Cancel, false, "Foot>Inch;"},
      {MsgAnswer::Yes, true, "Foot>Inch;Yard>Foot;"},
      {MsgAnswer::No, true, "Yard>Foot;"},
  };
  questions.AnswerEveryNew(NewConversionAnswer::Yes);
  for (const auto& c : cases) {
    // Assigning keeps the same object, which context works on, and removes what the previous case
    // imported.
    data = ConversionData{};
    data[1].conversions.push_back(MakeConversion("Foot", "Inch", 12, 0));
    messages.shown.clear();
    messages.answers = {c.answer};
    files.Answer(ImportFileWith(body));
    EXPECT_EQ(RunImportCommand(context, ImportKind::Conversions), c.refill);
    // Cancel ends after the question, while the other two answers also bring the completion
    // message, hence at least one here and exactly two below.
    ASSERT_GE(messages.shown.size(), 1u);
    const MessageRequest& q = messages.shown[0];
    EXPECT_EQ(q.text, MSG_KEEP_CONVERSIONS);
    EXPECT_EQ(q.buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(q.icon, MsgIcon::None);
    EXPECT_EQ(Names(data[1]), c.names);
    if (c.refill) {
      ASSERT_EQ(messages.shown.size(), 2u);
      EXPECT_EQ(messages.shown[1].text, MSG_IMPORT_COMPLETE);
      EXPECT_EQ(messages.shown[1].icon, MsgIcon::None);
    }
  }
}

TEST_F(FileCommandsTest, DecliningAndAFailedImportGivesBackTheSavedTables) {
  // The file saved by SetUp lacks Mile, so getting Mile back proves that the command saved the
  // tables before emptying them.
  data[1].conversions.push_back(MakeConversion("Mile", "Foot", 5280, 0));  // saved by the command
  const std::string tables = Names(data[1]) + Units(data[1]);
  // No empties the tables, and the V1.00 header then makes the import fail, so the old contents
  // have to come back from the data file.
  messages.answers = {MsgAnswer::No};
  files.Answer(ImportFileWith("\r\n[Distance]\r\n\"Yard\",\"Foot\",3,0", "[Tolvan V1.00]"));
  EXPECT_FALSE(RunImportCommand(context, ImportKind::Conversions));
  EXPECT_EQ(Texts().back(), "Import aborted. Not a valid import file");
  EXPECT_EQ(Names(data[1]) + Units(data[1]), tables);
  EXPECT_FALSE(cursor.WaitShowing());
}

TEST_F(FileCommandsTest, ImportUserLevelsAsksOkOrCancelAndNeverEmpties) {
  auto file = folder.Write("in.usl", "[Tolvan V2.00 User Levels]\r\n\r\n[Distance]\r\n\"Foot\",4");
  // Cancel runs first, so the levels checked after the loop come from the Ok run.
  for (MsgAnswer answer : {MsgAnswer::Cancel, MsgAnswer::Ok}) {
    messages.shown.clear();
    messages.answers = {answer};
    files.Answer(file);
    EXPECT_EQ(RunImportCommand(context, ImportKind::UserLevels), answer == MsgAnswer::Ok);
    EXPECT_EQ(messages.shown[0].text, MSG_UPDATE_USER_LEVELS);
    EXPECT_EQ(messages.shown[0].buttons, MsgButtons::OkCancel);
    EXPECT_EQ(messages.shown[0].icon, MsgIcon::None);
    EXPECT_EQ(Names(data[1]), "Foot>Inch;");
  }
  // Level 4 is bit 3, so Foot goes from 3 to 8: the line replaces the old levels, where adding to
  // them would give 11. Inch is not in the file and keeps 3.
  EXPECT_EQ(Units(data[1]), "Foot=8;Inch=3;");
  EXPECT_EQ(helpContext, 22);
}

TEST_F(FileCommandsTest, ExportSavesFirstAsksForCategoriesAndWritesTheNamedFile) {
  // Exists only in memory at this point, and has to turn up both in the export and in the reloaded
  // data file.
  data[1].conversions.push_back(MakeConversion("Mile", "Foot", 5280, 0));
  // Type 2 is the text type, so the bare name report becomes report.txt.
  files.Answer(folder.File("report"), 2);
  exportChoice.answers = {CategoryMask(1u << 1)};
  EXPECT_TRUE(RunExportCommand(context, ImportKind::Conversions));
  EXPECT_EQ(helpContext, 67);
  EXPECT_EQ(
      test::ReadText(folder.File("report.txt")),
      "[Tolvan V2.00]\r\n\r\n[Distance]\r\n\"Foot\",\"Inch\",12,0\r\n\"Mile\",\"Foot\",5280,0");
  EXPECT_EQ(Texts(), std::vector<std::string>{MSG_EXPORT_COMPLETE});
  EXPECT_EQ(messages.shown[0].icon, MsgIcon::None);
  // Saved before the export: a reload finds the record made in memory.
  ConversionData reread;
  ASSERT_TRUE(dataFile.LoadConversionData(reread));
  EXPECT_EQ(Names(reread[1]), "Foot>Inch;Mile>Foot;");
  EXPECT_FALSE(cursor.WaitShowing());
}

TEST_F(FileCommandsTest, CancelledOrFailedExportShowsNoCompletion) {
  // No category answer is queued, so this run gets as far as the category question and is
  // cancelled there.
  files.Answer(folder.File("a"));
  EXPECT_FALSE(RunExportCommand(context, ImportKind::UserLevels));  // EXCAT cancelled
  EXPECT_FALSE(std::filesystem::exists(folder.File("a.usl")));
  // The missing folder lets the second run pass both questions and fail only when the file is
  // created.
  files.Answer(folder.File("no-such-folder") / "b.usl");
  exportChoice.answers = {ALL_CATEGORIES_MASK};
  EXPECT_FALSE(RunExportCommand(context, ImportKind::UserLevels));
  // The list covers both runs: cancelling added no message, and the failure added its error
  // without a completion message after it.
  EXPECT_EQ(Texts(), std::vector<std::string>{"Export aborted. Can't create export file"});
  EXPECT_FALSE(cursor.WaitShowing());
}

}  // namespace
}  // namespace tolvan
