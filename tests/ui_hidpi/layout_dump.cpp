// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui_hidpi/layout_dump.h"

#include <QApplication>
#include <QFontInfo>
#include <sstream>

#include "core/editing/editing_state.h"
#include "qt/editing/about_dialog.h"
#include "qt/editing/user_levels_dialog.h"
#include "qt/platform/help_viewer.h"
#include "qt/platform/window_support.h"
#include "qt/settings/preferences_dialog.h"
#include "qt/transfer/transfer_dialogs.h"
#include "qt/window/full_number_dialog.h"
#include "qt/window/main_window.h"
#include "tests/support/window_fixture.h"

namespace tolvan {
namespace {

// Writes the placed geometry and font size of widgets as indented text, for the main window and
// then a series of dialogs. LayoutDump starts a session on sample data and passes each window to
// DumpWindow, which shows it, writes its size and hands its child widgets to the recursive
// DumpTree. Positions are relative to the parent widget. If the setup fails, a short message is
// returned in place of the dump.
void DumpTree(std::ostream& out, const QWidget& w, int depth) {
  const QRect g = w.geometry();
  out << std::string(std::size_t(depth) * 2, ' ') << w.metaObject()->className();
  const QString name = !w.objectName().isEmpty() ? w.objectName() : w.accessibleName();
  if (!name.isEmpty()) out << " \"" << name.toStdString() << '"';
  out << ' ' << g.x() << ',' << g.y() << ' ' << g.width() << 'x' << g.height() << " font "
      << QFontInfo(w.font()).pixelSize() << (w.isVisibleTo(w.window()) ? "" : " hidden") << '\n';
  for (const QObject* child : w.children()) {
    // children() also holds layouts, actions and other plain QObjects; the test keeps the
    // static_cast valid.
    if (child->isWidgetType()) DumpTree(out, *static_cast<const QWidget*>(child), depth + 1);
  }
}

// A top-level window by its size and its children (not its place on the
// screen, which follows the screen's size).
void DumpWindow(std::ostream& out, const char* title, QWidget& w) {
  w.show();
  // Layout and resize events may still be queued after show(), so they are run before any size is
  // read.
  QApplication::processEvents();
  out << "== " << title << ' ' << w.width() << 'x' << w.height() << '\n';
  for (const QObject* child : w.children()) {
    if (child->isWidgetType()) DumpTree(out, *static_cast<const QWidget*>(child), 1);
  }
  w.close();
}

}  // namespace

std::string LayoutDump() {
  std::ostringstream out;
  QtScreenMetrics metrics;
  const int scale = LayoutScaleFromCharWidth(metrics.SystemAverageCharWidth());
  out << "layoutScale " << scale << "\n";

  ProgramPlace place;
  place.screen.averageCharWidth = metrics.SystemAverageCharWidth();
  if (!place.WriteData(SampleConversionData())) return "no data file\n";
  {
    // Both settings are written before StartSession, so that the session starts with them in
    // place.
    ProfileStore ini = place.Ini();
    ini.WriteInt("Tolvan", "Calculator", 1);
    ini.WriteInt("Tolvan", "SetTimeZone", 0);
  }
  if (!place.StartSession()) return "no window\n";
  place.session->Show();
  QApplication::processEvents();
  MainWindow& window = *place.Window();
  out << "window layoutScale " << window.State().layoutScale << '\n';
  DumpWindow(out, "Tolvan", window);
  // DumpWindow has closed the window; it is shown again because most of the dialogs below take it
  // as their parent.
  window.show();

  const QFont editFont = ProgramFont(EDIT_FONT_HEIGHT);
  ConversionData data = SampleConversionData();
  EditingState editing;
  editing.wizardCategory = 1;
  FakeMessageBoxes messages;
  FakeClipboard clipboard;
  {
    // Each dialog lives in its own block, so it is destroyed before the next one is built and
    // cannot turn up among the window's children later.
    UserLevelsWindow d(&window, data, editing, 1, scale);
    DumpWindow(out, "Edit User Levels", d);
  }
  {
    AboutDialog d(&window, editFont, scale);
    DumpWindow(out, "About", d);
  }
  {
    PreferencesWindow d(&window, scale);
    DumpWindow(out, "Preferences", d);
  }
  {
    CategoryDialog d(&window, "Which category?", scale);
    DumpWindow(out, "CAT", d);
  }
  {
    ExportCategoriesDialog d(&window, messages, scale);
    DumpWindow(out, "EXCAT", d);
  }
  {
    NewConversionDialog d(&window, "Add the conversion?", scale);
    DumpWindow(out, "NEWCONMSG", d);
  }
  {
    FullNumberDialog d(&window, "1234567.8901234", editFont, scale, clipboard, messages);
    DumpWindow(out, "Show Full Number", d);
  }
  {
    HelpViewer viewer;
    viewer.ShowContents();
    DumpWindow(out, "Help", viewer);
  }
  window.close();
  return out.str();
}

}  // namespace tolvan
