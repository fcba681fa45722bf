// SPDX-License-Identifier: GPL-3.0-or-later
// Writes pictures of Preferences and Edit User Levels as they open over a
// window, to look at them: tolvan-dialog-shots [folder] [TOLVAN.DAT]
// (default /tmp; the data file beside the program when there is one).
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <cstdio>

#include "core/data/data_file.h"
#include "core/settings/profile_store.h"
#include "qt/editing/user_levels_dialog.h"
#include "qt/platform/list_box.h"
#include "qt/platform/notify_edit.h"
#include "qt/platform/qt_services.h"
#include "qt/platform/window_support.h"
#include "qt/settings/preferences_dialog.h"
#include "tests/support/fakes.h"

// Opens the two dialogs one after the other over a small owner window and saves a grab of each as
// a PNG in the chosen folder. Both are laid out with one scale, worked out from the system's
// average character width. No event loop is started: each dialog is shown, given a focus and,
// where useful, a selection, and then the waiting events are run by hand. The data file's messages
// go to fake boxes, so none stops the run.
int main(int argc, char** argv) {
  using namespace tolvan;
  PrepareProgramEnvironment();
  QApplication app(argc, argv);
  InstallProgramLook(app);
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp");
  const std::string dat =
      argc > 2 ? argv[2] : (QCoreApplication::applicationDirPath() + "/TOLVAN.DAT").toStdString();
  QtScreenMetrics screen;
  const int scale = LayoutScaleFromCharWidth(screen.SystemAverageCharWidth());
  std::printf("layout scale %d\n", scale);
  QWidget owner;
  owner.resize(529, 300);
  owner.show();

  ProfileStore settings(QDir::temp().filePath("tolvan-shots.ini").toStdString());
  PreferencesWindow preferences(&owner, scale);
  PreferencesValues v = ReadPreferences(settings);
  // Changed only in the local values, so that the picture has a time offset switched on and a
  // negative number in its box.
  v.minutes = "-300";
  v.timeOffsetOn = true;
  preferences.ShowValues(v);
  preferences.show();
  preferences.Box(NumberBox::CurrencyDecimals)->setFocus();
  // Lets the events of showing and focusing take effect before the picture is taken.
  QApplication::processEvents();
  preferences.grab().save(folder + "/tolvan-preferences.png");

  FakeMessageBoxes messages;
  ConversionData data;
  DataFile file(dat, messages, 44);
  file.LoadConversionData(data);
  EditingState editing;
  editing.wizardCategory = 1;
  UserLevelsWindow levels(&owner, data, editing, 1, scale);
  levels.show();
  // Two rows with one between them, to show a selection that is not a single block.
  levels.List(false)->SetRowSelected(2, true);
  levels.List(false)->SetRowSelected(4, true);
  levels.List(false)->setFocus();
  QApplication::processEvents();
  levels.grab().save(folder + "/tolvan-edit-user-levels.png");
  std::printf("wrote %s/tolvan-preferences.png and tolvan-edit-user-levels.png\n",
              folder.toLocal8Bit().constData());
  return 0;
}
