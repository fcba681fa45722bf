// Runs the window tests on Qt's offscreen platform with the program's look.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/qt/window_support.h"

namespace {
// The offscreen platform reports what it cannot do; nothing the tests need.
void QuietHandler(QtMsgType, const QMessageLogContext&, const QString& text) {
  if (text.contains("does not support")) return;
  std::fprintf(stderr, "%s\n", qPrintable(text));
}
}  // namespace

int main(int argc, char** argv) {
  qInstallMessageHandler(QuietHandler);
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  std::filesystem::path runtime = std::filesystem::temp_directory_path() / "tolvan-mainwin-rt";
  std::filesystem::create_directories(runtime);
  std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
  setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  setenv("QT_QPA_PLATFORMTHEME", "", 1);
  qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
  tolvan::PrepareProgramEnvironment();
  QApplication app(argc, argv);
  tolvan::InstallProgramLook(app);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
