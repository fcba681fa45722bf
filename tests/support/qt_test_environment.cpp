// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/qt_test_environment.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <cstdlib>

#include "qt/platform/window_support.h"

namespace tolvan::test {
namespace {

// Fixes the process environment before Qt reads it: the constructor makes a private folder, sets
// or clears the variables and installs a message filter, so it must run before the QApplication is
// built, and InstallLook after. The destructor removes only the folder; the variables and the
// filter stay.
QtMessageHandler previousHandler = nullptr;

void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains(QLatin1String("does not support"))) return;
  if (previousHandler != nullptr) previousHandler(type, context, message);
}

}  // namespace

QtTestEnvironment::QtTestEnvironment(const QtTestOptions& options) {
  char pattern[] = "/tmp/tolvan-qt-test-XXXXXX";
  // mkdtemp fills in the X's in place, hence the writable array. On failure runtime_ stays empty
  // and ready_ false.
  if (const char* dir = mkdtemp(pattern)) runtime_ = dir;
  ready_ = !runtime_.empty();
  if (ready_) qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtime_));

  QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (platform.isEmpty()) platform = options.platform;
  // An exact match: a caller's "offscreen:configfile=x" fails it and keeps its own screens.
  if (platform == "offscreen" && !options.offscreenScreens.isEmpty() && ready_) {
    const QString screens = QString::fromStdString(runtime_ + "/screens.json");
    QFile file(screens);
    ready_ = file.open(QIODevice::WriteOnly) && file.write(options.offscreenScreens) >= 0;
    // Gives "offscreen:configfile=" plus the path; `file` closes with this block, which flushes
    // it.
    platform += ":configfile=" + screens.toLocal8Bit();
  }
  qputenv("QT_QPA_PLATFORM", platform);
  qputenv("QT_QPA_PLATFORMTHEME", "");
  qunsetenv("QT_FONT_DPI");
  qunsetenv("XDG_CURRENT_DESKTOP");
  if (options.scaleFactor.isEmpty()) {
    qunsetenv("QT_SCALE_FACTOR");
  } else {
    qputenv("QT_SCALE_FACTOR", options.scaleFactor);
  }
  previousHandler = qInstallMessageHandler(QuietHandler);
  PrepareProgramEnvironment();
}

QtTestEnvironment::~QtTestEnvironment() {
  if (!runtime_.empty()) QDir(QString::fromStdString(runtime_)).removeRecursively();
}

void QtTestEnvironment::InstallLook(QApplication& app) { InstallProgramLook(app); }

}  // namespace tolvan::test
