// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt implementations of the small window-side services: clipboard, cursor,
// screen metrics and the help engine.
#include <QFont>
#include <QString>
#include <string>

#include "core/platform/clipboard.h"
#include "core/platform/cursor.h"
#include "core/platform/screen_metrics.h"
#include "qt/platform/qt_help_engine.h"

namespace tolvan {

// The application clipboard, plain text only (Qt's text/plain).
class QtClipboard : public Clipboard {
 public:
  bool HasText() const override;
  std::optional<std::string> GetText() override;
  bool PutText(const std::string& text) override;
};

// The wait cursor as an application override cursor.
class QtCursor : public CursorService {
 public:
  ~QtCursor() override;
  void ShowWait() override;
  void ShowArrow() override;
  bool WaitShowing() const override { return wait_; }

 private:
  bool wait_ = false;
};

// The primary screen and the application font (the system font).
class QtScreenMetrics : public ScreenMetrics {
 public:
  ScreenSize Screen() const override;
  std::vector<Rect> Screens() const override;
  int SystemAverageCharWidth() const override;
  bool Wayland() const override;
};

// Whether Qt's platform plugin `platformName` is one of Wayland's
// ("wayland", "wayland-egl" …).
bool IsWaylandPlatform(const QString& platformName);

// Average character width of a font, the Windows way over "A".."Z" "a".."z".
int AverageCharWidth(const QFont& font);

}  // namespace tolvan
