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
#include <QFile>
#include <cstring>

#include "tests/support/qt_test_environment.h"
#include "tests/ui_hidpi/layout_dump.h"

namespace {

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
  tolvan::test::QtTestOptions options;
  options.offscreenScreens = SCREENS;
  options.scaleFactor = scale != nullptr ? QByteArray(scale) : QByteArray("2");
  tolvan::test::QtTestEnvironment environment(options);
  if (!environment.Ready()) return 2;
  if (dumpFile == nullptr) testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  tolvan::test::QtTestEnvironment::InstallLook(app);
  if (dumpFile == nullptr) return RUN_ALL_TESTS();
  QFile out(QString::fromLocal8Bit(dumpFile));
  return out.open(QIODevice::WriteOnly) &&
                 out.write(QByteArray::fromStdString(tolvan::LayoutDump())) >= 0
             ? 0
             : 2;
}
