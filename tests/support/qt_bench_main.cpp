// SPDX-License-Identifier: GPL-3.0-or-later
// main() for the benchmarks of windows: the offscreen platform (unless the
// caller chose one), the program's look, and the offscreen plugin's "does
// not support" notes left out.
#include <benchmark/benchmark.h>

#include <QApplication>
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
  previousHandler = qInstallMessageHandler(QuietHandler);
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  tolvan::PrepareProgramEnvironment();
  QApplication app(argc, argv);
  tolvan::InstallProgramLook(app);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
