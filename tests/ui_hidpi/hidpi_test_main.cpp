// SPDX-License-Identifier: GPL-3.0-or-later
// main() of the high-density tests: as tests/support/qt_test_main.cpp, but
// at QT_SCALE_FACTOR 2, on an offscreen platform of two screens (the first of
// device pixel ratio 2 under that factor, the second of 3), so a window can
// be moved to a screen of another ratio.
//
// hidpi_tests --layout-dump=FILE [--scale=N] writes the logical layout of
// the window and the dialogs at scale N (default 2) to FILE and ends: the
// tests run it at scale 1 to compare.
#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <cstdlib>
#include <cstring>
#include <string>

#include "qt/platform/window_support.h"
#include "tests/ui_hidpi/layout_dump.h"

namespace {

QtMessageHandler previousHandler = nullptr;

void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains(QLatin1String("does not support"))) return;
  if (previousHandler != nullptr) previousHandler(type, context, message);
}

// Two screens side by side, in device pixels, with device pixel ratios 1
// and 1.5 before the scale factor.
constexpr const char* SCREENS =
    R"({"screens": [)"
    R"({"name": "First", "x": 0, "y": 0, "width": 2400, "height": 1600,)"
    R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},)"
    R"({"name": "Second", "x": 2400, "y": 0, "width": 2400, "height": 1600,)"
    R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1.5}]})";

const char* OptionValue(int argc, char** argv, const char* name) {
  const std::size_t n = std::strlen(name);
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], name, n) == 0 && argv[i][n] == '=') return argv[i] + n + 1;
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  const char* dumpFile = OptionValue(argc, argv, "--layout-dump");
  const char* scale = OptionValue(argc, argv, "--scale");
  char pattern[] = "/tmp/tolvan-hidpi-runtime-XXXXXX";
  const char* dir = mkdtemp(pattern);
  if (dir == nullptr) return 2;
  const std::string privateRuntime = dir;
  qputenv("XDG_RUNTIME_DIR", QByteArray(dir));
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (platform.isEmpty() || platform == "offscreen") {
    const QString screens = QString::fromStdString(privateRuntime + "/screens.json");
    QFile file(screens);
    if (!file.open(QIODevice::WriteOnly) || file.write(SCREENS) < 0) return 2;
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.toLocal8Bit());
  }
  qputenv("QT_QPA_PLATFORMTHEME", "");
  qunsetenv("QT_FONT_DPI");
  qputenv("QT_SCALE_FACTOR", scale != nullptr ? QByteArray(scale) : QByteArray("2"));
  qunsetenv("XDG_CURRENT_DESKTOP");
  previousHandler = qInstallMessageHandler(QuietHandler);
  if (dumpFile == nullptr) testing::InitGoogleTest(&argc, argv);
  tolvan::PrepareProgramEnvironment();
  int result = 0;
  {
    QApplication app(argc, argv);
    tolvan::InstallProgramLook(app);
    if (dumpFile != nullptr) {
      QFile out(QString::fromLocal8Bit(dumpFile));
      result = out.open(QIODevice::WriteOnly) &&
                       out.write(QByteArray::fromStdString(tolvan::LayoutDump())) >= 0
                   ? 0
                   : 2;
    } else {
      result = RUN_ALL_TESTS();
    }
  }
  QDir(QString::fromStdString(privateRuntime)).removeRecursively();
  return result;
}
