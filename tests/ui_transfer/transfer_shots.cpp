// SPDX-License-Identifier: GPL-3.0-or-later
// Writes PNGs of the CAT, EXCAT and NEWCONMSG dialogs and of the Import and
// Export file dialogs, to look at them (run under xvfb-run, or offscreen):
//   tolvan-transfer-shots [OUT_DIR] (default /tmp/tolvan-transfer-shots)
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QTest>
#include <cstdio>

#include "core/transfer/file_commands.h"
#include "qt/platform/qt_file_dialogs.h"
#include "qt/platform/window_support.h"
#include "qt/transfer/transfer_dialogs.h"
#include "tests/support/fakes.h"

namespace {

// Builds each dialog in turn, brings some of them into a state worth seeing with synthetic mouse
// input, and has Save grab each one to a PNG. main fills outDir before the first Save, which
// builds its file names from it. A window that is not exposed or a picture that cannot be written
// is reported on stderr and the run goes on, still ending with 0.
QString outDir;

void Save(QWidget& w, const char* name) {
  w.show();
  if (!QTest::qWaitForWindowExposed(&w)) std::fprintf(stderr, "%s not shown\n", name);
  QTest::qWait(300);  // let the file dialogs read their folder
  const QString file = outDir + "/" + name + ".png";
  if (!w.grab().save(file)) std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
  std::printf("%s %dx%d\n", qPrintable(file), w.width(), w.height());
  w.hide();
}

}  // namespace

int main(int argc, char** argv) {
  using namespace tolvan;
  // Qt reads QT_QPA_PLATFORM while the QApplication is built, so the fallback has to be set before
  // that. A display or platform given from outside is left as it is.
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  PrepareProgramEnvironment();
  QApplication app(argc, argv);
  InstallProgramLook(app);
  outDir =
      argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/tolvan-transfer-shots");
  QDir().mkpath(outDir);
  const int s = CurrentLayoutScale();
  std::printf("layoutScale %d\n", s);

  CategoryDialog section(nullptr,
                         "Import halted. Error in line 6\r\nMoney is not a valid category "
                         "name\r\nSelect a category below",
                         s);
  // Counted in cells of 24 pixels, x = 24 * 6 + 12 = 156 is the middle of the seventh one.
  QTest::mouseClick(section.Strip(), Qt::LeftButton, {}, QPoint(24 * 6 + 12, 11));
  Save(section, "cat");
  CategoryDialog record(nullptr,
                        "Import halted. Error in line 2\r\n\"Stone\",\"Pound\",14,0\r\nNo "
                        "category specified. Select a category below",
                        s);
  Save(record, "cat-record");

  FakeMessageBoxes messages;
  ExportCategoriesDialog excat(nullptr, messages, s);
  QTest::mouseClick(excat.Strip(), Qt::LeftButton, {}, QPoint(24 * 2 + 12, 11));
  QTest::mouseClick(excat.Strip(), Qt::LeftButton, {}, QPoint(24 * 3 + 12, 11));
  // Sent by hand with no button held, so the pointer is over the first cell after the third and
  // fourth have been clicked.
  QMouseEvent move(QEvent::MouseMove, QPointF(12, 11), excat.Strip()->mapToGlobal(QPointF(12, 11)),
                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(excat.Strip(), &move);
  Save(excat, "excat");

  NewConversionDialog question(
      nullptr, "Yard - Foot does not exist in Distance\nDo you want to create it?", s);
  Save(question, "newconmsg");

  // A folder of a few files, for the file dialogs to list.
  const QString demo = outDir + "/files";
  QDir().mkpath(demo + "/Shared rates");
  for (const char* name : {"rates.tvl", "old rates.tvl", "levels.usl", "notes.txt", "README"}) {
    QFile f(demo + "/" + name);
    if (f.open(QIODevice::WriteOnly)) f.write("[Tolvan V2.00]");
  }
  // The file dialogs are given no folder here, so the demo folder becomes the current one before
  // they are built.
  QDir::setCurrent(demo);
  ProgramFileDialog open(FileCommandDialog(FileCommand::Import), nullptr);
  Save(open, "file-import");
  ProgramFileDialog all(FileCommandDialog(FileCommand::Import), nullptr);
  QComboBox* types = all.findChild<QComboBox*>("fileTypeCombo");
  types->setCurrentIndex(2);
  // setCurrentIndex emits neither activated nor textActivated, which stand for a choice by the
  // user, so both are emitted by hand.
  emit types->activated(2);
  emit types->textActivated(types->currentText());
  Save(all, "file-import-all-files");
  ProgramFileDialog save(FileCommandDialog(FileCommand::ExportUserLevels), nullptr);
  Save(save, "file-export-user-levels");
  return 0;
}
