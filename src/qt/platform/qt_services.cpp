// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/platform/qt_services.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMimeData>
#include <QScreen>

#include "core/platform/geometry.h"
#include "qt/platform/program_text.h"

namespace tolvan {

// Gives the core the clipboard, the wait cursor, screen sizes and a font width through Qt's
// application object, which must exist first. Text put on the clipboard is checked by reading it
// back, the cursor remembers its own override, and the screen calls fall back to 640 by 480 where
// there is no screen.
bool QtClipboard::HasText() const {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  return data != nullptr && data->hasText();
}

// No text on the clipboard gives nullopt, which differs from a text that is empty.
std::optional<std::string> QtClipboard::GetText() {
  if (!HasText()) return std::nullopt;
  return ToStdString(QGuiApplication::clipboard()->text());
}

bool QtClipboard::PutText(const std::string& text) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard == nullptr) return false;
  const QString q = ToQString(text);
  clipboard->setText(q);
  // The platform reports no failure of its own: a clipboard that could not
  // be taken over does not give the text back.
  const QMimeData* data = clipboard->mimeData();
  return data != nullptr && data->hasText() && data->text() == q;
}

QtCursor::~QtCursor() {
  if (wait_) QGuiApplication::restoreOverrideCursor();
}

void QtCursor::ShowWait() {
  // Qt stacks override cursors, one restore for each set; wait_ keeps this object to a single
  // entry, so two ShowWait calls need just one ShowArrow.
  if (wait_) return;
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  wait_ = true;
}

void QtCursor::ShowArrow() {
  if (!wait_) return;
  QGuiApplication::restoreOverrideCursor();
  wait_ = false;
}

ScreenSize QtScreenMetrics::Screen() const {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return {640, 480};
  QRect g = screen->geometry();
  return {g.width(), g.height()};
}

// The primary screen comes first: with B primary, A and B are listed as B, A. The list is never
// empty.
std::vector<Rect> QtScreenMetrics::Screens() const {
  std::vector<Rect> screens;
  QScreen* primary = QGuiApplication::primaryScreen();
  if (primary) {
    const QRect g = primary->geometry();
    screens.push_back({g.x(), g.y(), g.width(), g.height()});
  }
  for (QScreen* screen : QGuiApplication::screens()) {
    if (screen == primary) continue;
    const QRect g = screen->geometry();
    screens.push_back({g.x(), g.y(), g.width(), g.height()});
  }
  if (screens.empty()) screens.push_back({0, 0, 640, 480});
  return screens;
}

int QtScreenMetrics::SystemAverageCharWidth() const {
  return AverageCharWidth(QApplication::font());
}

bool QtScreenMetrics::Wayland() const { return IsWaylandPlatform(QGuiApplication::platformName()); }

bool IsWaylandPlatform(const QString& platformName) {
  // Also matches variants such as wayland-egl.
  return platformName.startsWith(QLatin1String("wayland"));
}

int AverageCharWidth(const QFont& font) {
  QFontMetrics metrics(font);
  int extent = metrics.horizontalAdvance(
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  int width = AverageCharWidthFromExtent(extent);
  // Callers get at least 1, even for a font without measurable letters.
  return width > 0 ? width : 1;
}

}  // namespace tolvan
