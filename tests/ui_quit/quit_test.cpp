// SPDX-License-Identifier: GPL-3.0-or-later
// Closing the main window ends the program even while a modal box is open
// (a stop signal during the first start's notice). A test binary of its own:
// once the application has been told to end, no later event loop runs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "qt/platform/qt_message_boxes.h"
#include "tests/support/window_fixture.h"

namespace tolvan {
namespace {

TEST(QuitTest, ClosingTheWindowEndsAnOpenMessageBox) {
  ProgramPlace place;
  ASSERT_TRUE(place.WriteData(SampleConversionData()));  // no settings file: a first start
  QtMessageBoxes boxes;
  place.realMessages = &boxes;
  ProgramSession session(place.Services(), place.DataPath(), place.IniPath(), true);
  ASSERT_TRUE(session.Start());
  boxes.SetOwner(session.Window());
  bool watchdog = false;
  QTimer close;
  close.setSingleShot(true);
  QObject::connect(&close, &QTimer::timeout, [&] { session.Window()->close(); });
  close.start(0);
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&] {
    watchdog = true;
    if (QWidget* box = QApplication::activeModalWidget()) box->close();
  });
  guard.start(10000);
  session.Show();  // the Current Time notice, a real modal box
  EXPECT_FALSE(watchdog) << "the notice stayed open after the window closed";
  EXPECT_TRUE(session.Window()->Closed());
  EXPECT_EQ(session.Run(), 0);
}

}  // namespace
}  // namespace tolvan
