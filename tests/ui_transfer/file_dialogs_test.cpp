// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own file dialogs as the File commands ask for them: the types in
// their order and exactly as described, the first selected, the title, Esc,
// the checks before a name is accepted, and the answer.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "core/transfer/file_commands.h"
#include "qt/platform/qt_file_dialogs.h"
#include "tests/support/modal_driver.h"
#include "tests/support/test_support.h"

namespace tolvan {
namespace {

// Checks how the program's file dialogs are built from a command's request and what they answer
// when a user works them. One test inspects a dialog it never shows. The others queue steps on the
// driver first, because Show blocks until its modal dialog ends, and the steps then act on each
// dialog or message box by window title. Where a name is refused, the same file dialog stays open,
// so a second step with the same title carries on in it. The small lookups find Qt's widgets by
// object name, which works only with Qt's own dialog, not a native one.
QLineEdit* NameEdit(QWidget* dialog) { return dialog->findChild<QLineEdit*>("fileNameEdit"); }
QComboBox* TypeCombo(QWidget* dialog) { return dialog->findChild<QComboBox*>("fileTypeCombo"); }

// Entering the name also submits it: the steps below press no OK button, yet a message box or an
// answer follows.
void TypeName(QWidget* dialog, const QString& name) { test::TypeFileName(dialog, name); }

class FileDialogsTest : public ::testing::Test {
 protected:
  test::TempFolder folder;
  test::ModalDriver driver;
  QtFileDialogs dialogs;

  // Names are typed with the temporary folder in front, so they lead there although the dialog may
  // open in the working folder.
  QString In(const char* name) const { return QString::fromStdString((folder / name).string()); }
};

TEST(ProgramFileDialog, ShowsTheTypesOfEachCommandAsDescribed) {
  for (FileCommand command : {FileCommand::Import, FileCommand::ImportUserLevels,
                              FileCommand::Export, FileCommand::ExportUserLevels}) {
    const FileDialogRequest request = FileCommandDialog(command);
    ProgramFileDialog dialog(request, nullptr);
    SCOPED_TRACE(request.title);
    EXPECT_EQ(dialog.windowTitle().toStdString(), request.title);
    EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
    QComboBox* combo = TypeCombo(&dialog);
    // Stops here if the box is missing, since the next lines dereference it.
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->count(), 3);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(combo->itemText(i).toStdString(), request.types[size_t(i)].description);
    }
    EXPECT_EQ(combo->currentIndex(), 0);
    // The answer counts types from 1 while the combo box counts from 0, so index 0 is type 1.
    EXPECT_EQ(dialog.SelectedType(), 1);
    const bool save = request.kind == FileDialogKind::Save;
    EXPECT_EQ(dialog.acceptMode(), save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    EXPECT_EQ(dialog.fileMode(), save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Only the saving dialogs ask before replacing; an opening dialog needs an existing file
    // anyway.
    EXPECT_EQ(dialog.testOption(QFileDialog::DontConfirmOverwrite), !save);
    EXPECT_EQ(NameEdit(&dialog)->text(), "");
  }
}

// Each dialog opens where it was last accepted in this session; the first
// time, and for the other dialogs, in the working folder.
TEST_F(FileDialogsTest, EachDialogRemembersItsFolderForTheSession) {
  std::filesystem::create_directory(folder / "sub");
  folder.Write("sub/a.tvl", "x");
  const QString working = QDir::currentPath();
  QString opened;
  driver.When<QFileDialog>("Import", [&](QFileDialog* d) {
    // Read before the name is entered, so it is the folder the dialog opened in and not the one it
    // was accepted in.
    opened = d->directory().absolutePath();
    TypeName(d, In("sub/a.tvl"));
  });
  ASSERT_TRUE(dialogs.Show(FileCommandDialog(FileCommand::Import)));
  EXPECT_EQ(opened, working);
  driver.When<QFileDialog>("Import", [&](QFileDialog* d) {
    opened = d->directory().absolutePath();
    QTest::keyClick(d, Qt::Key_Escape);
  });
  EXPECT_FALSE(dialogs.Show(FileCommandDialog(FileCommand::Import)));
  EXPECT_EQ(opened, QDir(In("sub")).absolutePath());
  driver.When<QFileDialog>("Export", [&](QFileDialog* d) {
    opened = d->directory().absolutePath();
    QTest::keyClick(d, Qt::Key_Escape);
  });
  EXPECT_FALSE(dialogs.Show(FileCommandDialog(FileCommand::Export)));
  // Import's remembered folder, sub, must not carry over to Export.
  EXPECT_EQ(opened, working);
  driver.ExpectDone();
}

TEST_F(FileDialogsTest, EscCancels) {
  driver.When<QFileDialog>("Import", [](QFileDialog* d) { QTest::keyClick(d, Qt::Key_Escape); });
  EXPECT_FALSE(dialogs.Show(FileCommandDialog(FileCommand::Import)));
  driver.ExpectDone();
}

TEST_F(FileDialogsTest, OpenTakesOnlyAnExistingFileOfAnyName) {
  folder.Write("README", "x");
  driver.When<QFileDialog>("Import User Levels", [this](QFileDialog* d) {
    TypeName(d, In("missing.usl"));  // refused by the dialog
  });
  driver.When<QMessageBox>("Import User Levels", [](QMessageBox* box) { box->accept(); });
  driver.When<QFileDialog>("Import User Levels", [this](QFileDialog* d) {
    QComboBox* combo = TypeCombo(d);
    combo->setFocus();
    // Two steps down go from index 0 to index 2, which is answered as type 3.
    QTest::keyClick(combo, Qt::Key_Down);
    QTest::keyClick(combo, Qt::Key_Down);
    TypeName(d, In("README"));
  });
  auto chosen = dialogs.Show(FileCommandDialog(FileCommand::ImportUserLevels));
  driver.ExpectDone();
  ASSERT_TRUE(chosen);
  // An opened name is taken as it stands: README gets no extension, whatever type is selected.
  EXPECT_EQ(chosen->path, folder / "README");
  EXPECT_EQ(chosen->selectedType, 3);
}

TEST_F(FileDialogsTest, SaveCompletesTheNameByTypeAndAsksBeforeReplacing) {
  folder.Write("report.tvl", "old");
  // Type 1: "report" is report.tvl, which exists: the dialog asks; No keeps
  // it open. Then type 2 makes it report.txt, which is new.
  driver.When<QFileDialog>("Export", [this](QFileDialog* d) { TypeName(d, In("report")); });
  driver.When<QMessageBox>("Export", [](QMessageBox* box) {
    // The box names report.tvl although only "report" was typed, so the extension is added before
    // the check for an existing file.
    EXPECT_TRUE(box->text().startsWith("report.tvl")) << box->text().toStdString();
    box->button(QMessageBox::No)->click();
  });
  driver.When<QFileDialog>("Export", [this](QFileDialog* d) {
    QComboBox* combo = TypeCombo(d);
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);
    TypeName(d, In("report"));
  });
  auto chosen = dialogs.Show(FileCommandDialog(FileCommand::Export));
  driver.ExpectDone();
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->path, folder / "report.txt");
  EXPECT_EQ(chosen->selectedType, 2);
  // Choosing a name writes nothing; the file that No spared still holds its old text.
  EXPECT_EQ(test::ReadText(folder / "report.tvl"), "old");
}

TEST_F(FileDialogsTest, SaveRefusesAFolderThatDoesNotExist) {
  driver.When<QFileDialog>("Export User Levels",
                           [this](QFileDialog* d) { TypeName(d, In("nowhere/levels")); });
  driver.When<QMessageBox>("Export User Levels", [](QMessageBox* box) {
    EXPECT_TRUE(box->text().contains("does not exist")) << box->text().toStdString();
    box->accept();
  });
  // The refusal leaves the dialog open, so Escape is needed for Show to return.
  driver.When<QFileDialog>("Export User Levels",
                           [](QFileDialog* d) { QTest::keyClick(d, Qt::Key_Escape); });
  EXPECT_FALSE(dialogs.Show(FileCommandDialog(FileCommand::ExportUserLevels)));
  driver.ExpectDone();
}

// The folder's name is shown as typed, markup and all.
TEST_F(FileDialogsTest, AFolderNameIsShownAsTyped) {
  driver.When<QFileDialog>("Export User Levels",
                           [this](QFileDialog* d) { TypeName(d, In("<b>no</b>where/levels")); });
  driver.When<QMessageBox>("Export User Levels", [](QMessageBox* box) {
    EXPECT_TRUE(box->text().contains("<b>no</b>where")) << box->text().toStdString();
    // text() returns the raw string in any format, so the check above would pass even if the tags
    // were rendered. Under Qt's automatic format the tags could be taken as rich text and vanish
    // from view.
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    box->accept();
  });
  driver.When<QFileDialog>("Export User Levels",
                           [](QFileDialog* d) { QTest::keyClick(d, Qt::Key_Escape); });
  EXPECT_FALSE(dialogs.Show(FileCommandDialog(FileCommand::ExportUserLevels)));
  driver.ExpectDone();
}

}  // namespace
}  // namespace tolvan
