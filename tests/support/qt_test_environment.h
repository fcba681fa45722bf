// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one environment of every Qt test, benchmark and high-density program,
// set up before its QApplication exists: the offscreen platform (unless the
// caller chose one), no platform theme, font DPI or desktop of the caller's
// session, a private runtime folder (removed at the end), the high-DPI
// rounding the program uses, and the offscreen plugin's "does not support"
// notes left out of the output.
#include <QByteArray>
#include <string>

class QApplication;

namespace tolvan::test {

struct QtTestOptions {
  // The platform used when QT_QPA_PLATFORM is empty.
  QByteArray platform = "offscreen";
  // When the platform is offscreen, a configuration file of its screens
  // (JSON), written into the runtime folder.
  QByteArray offscreenScreens;
  // QT_SCALE_FACTOR; empty: unset.
  QByteArray scaleFactor;
};

class QtTestEnvironment {
 public:
  explicit QtTestEnvironment(const QtTestOptions& options = {});
  ~QtTestEnvironment();
  QtTestEnvironment(const QtTestEnvironment&) = delete;
  QtTestEnvironment& operator=(const QtTestEnvironment&) = delete;

  // False when the runtime folder or the screens file could not be made.
  bool Ready() const { return ready_; }

  // The program's look on the application made after this.
  static void InstallLook(QApplication& app);

 private:
  std::string runtime_;
  bool ready_ = false;
};

}  // namespace tolvan::test
