// SPDX-License-Identifier: GPL-3.0-or-later
// main() for the benchmarks of windows: the Qt test environment, then every
// benchmark.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "tests/support/qt_test_environment.h"

int main(int argc, char** argv) {
  tolvan::test::QtTestEnvironment environment;
  if (!environment.Ready()) return 2;
  QApplication app(argc, argv);
  tolvan::test::QtTestEnvironment::InstallLook(app);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
