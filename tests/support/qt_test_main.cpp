// SPDX-License-Identifier: GPL-3.0-or-later
// main() for the Qt test binaries. It forces the offscreen platform (unless
// the caller chose one), gives Qt a private runtime folder, pins the look
// (style, palette, font, no platform theme) and silences the offscreen
// plugin's "does not support" warnings before running every test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>

#include "qt/platform/window_support.h"

namespace {

QtMessageHandler previousHandler = nullptr;

void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains(QLatin1String("does not support"))) return;
  if (previousHandler != nullptr) previousHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QPA_PLATFORMTHEME", "");
  qunsetenv("QT_FONT_DPI");
  qunsetenv("QT_SCALE_FACTOR");
  qunsetenv("XDG_CURRENT_DESKTOP");
  QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  std::string privateRuntime;
  if (runtime.isEmpty() || !QDir(QString::fromLocal8Bit(runtime)).exists()) {
    char pattern[] = "/tmp/tolvan-test-runtime-XXXXXX";
    if (char* dir = mkdtemp(pattern)) {
      privateRuntime = dir;
      qputenv("XDG_RUNTIME_DIR", QByteArray(dir));
    }
  }
  previousHandler = qInstallMessageHandler(QuietHandler);
  testing::InitGoogleTest(&argc, argv);
  tolvan::PrepareProgramEnvironment();
  int result = 0;
  {
    QApplication app(argc, argv);
    tolvan::InstallProgramLook(app);
    result = RUN_ALL_TESTS();
  }
  if (!privateRuntime.empty()) QDir(QString::fromStdString(privateRuntime)).removeRecursively();
  return result;
}
