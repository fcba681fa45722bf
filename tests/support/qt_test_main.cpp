// SPDX-License-Identifier: GPL-3.0-or-later
// main() for the Qt test binaries: the Qt test environment, then every test.
#include <gtest/gtest.h>

#include <QApplication>

#include "tests/support/qt_test_environment.h"

int main(int argc, char** argv) {
  tolvan::test::QtTestEnvironment environment;
  if (!environment.Ready()) return 2;
  testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  tolvan::test::QtTestEnvironment::InstallLook(app);
  return RUN_ALL_TESTS();
}
