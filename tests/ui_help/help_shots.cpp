// SPDX-License-Identifier: GPL-3.0-or-later
// Not a test: writes pictures of the help viewer (a topic page, a search)
// and the About box into a folder, to look at. Run under Xvfb or offscreen:
//   tolvan-help-shots <folder> [--all-pages]
// --all-pages also writes every page, top and bottom.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>

#include "core/platform/help_topics.h"
#include "qt/editing/about_dialog.h"
#include "qt/platform/help_topics.h"
#include "qt/platform/help_viewer.h"
#include "qt/platform/window_support.h"
#include "qt/resources/pictures.h"

int main(int argc, char** argv) {
  using namespace tolvan;
  // The environment is prepared before the QApplication is constructed, and the look is installed
  // after, since it needs the application object.
  PrepareProgramEnvironment();
  QApplication app(argc, argv);
  InstallProgramLook(app);
  QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
  // Creates the folder itself with any missing parents, as QPixmap::save makes no directories.
  out.mkpath(QStringLiteral("."));

  HelpViewer viewer;
  viewer.setWindowIcon(ProgramIcon());
  viewer.ShowTopic(topic::IMPORT);
  // Runs the event loop so that pending layout and painting are done before the grab.
  QTest::qWait(200);
  viewer.grab().save(out.filePath(QStringLiteral("help-topic.png")));

  viewer.ShowSearch();
  viewer.SearchBox()->setText(QStringLiteral("clipboard"));
  // Setting the text presses no Return, so the search is started by hand.
  viewer.Search(viewer.SearchBox()->text());
  QTest::qWait(200);
  viewer.grab().save(out.filePath(QStringLiteral("help-search.png")));

  viewer.ShowTopic(topic::AT_START);
  QTest::qWait(100);
  viewer.grab().save(out.filePath(QStringLiteral("help-main.png")));
  // The option is read only as the second argument, so a folder must come before it.
  if (argc > 2 && QString::fromLocal8Bit(argv[2]) == QStringLiteral("--all-pages")) {
    for (std::string_view file : HelpPageFiles()) {
      QString page = QString::fromUtf8(file.data(), static_cast<int>(file.size()));
      viewer.OpenPage(page);
      QTest::qWait(20);
      QString base = page.section(QLatin1Char('.'), 0, 0);
      viewer.Browser()->grab().save(out.filePath(base + QStringLiteral("-1.png")));
      QScrollBar* bar = viewer.Browser()->verticalScrollBar();
      // The bar clamps each step to its maximum, which ends the loop. From 0 with maximum 900 and
      // page step 400 it stops at 400, 800 and 900, giving parts 2 to 4; a page that fits gives
      // only "-1".
      for (int part = 2; bar->value() < bar->maximum(); ++part) {
        bar->setValue(bar->value() + bar->pageStep());
        QTest::qWait(20);
        viewer.Browser()->grab().save(out.filePath(base + QStringLiteral("-%1.png").arg(part)));
      }
    }
  }
  viewer.Quit();

  QWidget owner;
  owner.setGeometry(100, 100, 534, 300);
  owner.show();
  // Declared after owner, so destroyed first: a parent deletes its remaining children, which must
  // not happen to a stack object.
  AboutDialog about(&owner, ProgramFont(EDIT_FONT_HEIGHT), CurrentLayoutScale());
  // Unlike exec(), show() returns at once, so the grab can follow.
  about.show();
  QTest::qWait(200);
  about.grab().save(out.filePath(QStringLiteral("about.png")));
  return 0;
}
