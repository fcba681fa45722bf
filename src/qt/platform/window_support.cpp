// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/platform/window_support.h"

#include <QGuiApplication>
#include <QMargins>
#include <QPalette>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "qt/platform/qt_services.h"

namespace tolvan {

void PrepareProgramEnvironment() {
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
}

QFont ProgramFont(int pixelHeight, bool bold) {
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setStyleHint(QFont::SansSerif, QFont::PreferQuality);
  font.setPixelSize(pixelHeight);
  font.setWeight(bold ? QFont::Bold : QFont::Normal);
  font.setItalic(false);
  font.setUnderline(false);
  font.setStrikeOut(false);
  return font;
}

void InstallProgramLook(QApplication& app) {
  if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows"))) app.setStyle(style);
  const QColor face(192, 192, 192);
  QPalette palette = app.style()->standardPalette();
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::Window, face);
    palette.setColor(group, QPalette::Button, face);
    palette.setColor(group, QPalette::Light, Qt::white);
    palette.setColor(group, QPalette::Midlight, face);
    palette.setColor(group, QPalette::Mid, QColor(128, 128, 128));
    palette.setColor(group, QPalette::Dark, QColor(128, 128, 128));
    palette.setColor(group, QPalette::Shadow, Qt::black);
    palette.setColor(group, QPalette::Base, Qt::white);
    palette.setColor(group, QPalette::Highlight, QColor(0, 0, 128));
    palette.setColor(group, QPalette::HighlightedText, Qt::white);
  }
  app.setPalette(palette);
  app.setFont(ProgramFont(SYSTEM_FONT_HEIGHT));
}

int CurrentLayoutScale() {
  return LayoutScaleFromCharWidth(AverageCharWidth(QApplication::font()));
}

int PictureResolution(double devicePixelRatio) {
  // A ratio a hair over a whole number (1.0000001) is that number.
  return std::max(1, int(std::ceil(devicePixelRatio - 1e-6)));
}

namespace {

// The frame the window system puts around a top-level widget: the one it
// reported, or none while it has reported none (before the first show).
QMargins FrameMargins(const QWidget& window) {
  const QRect frame = window.frameGeometry(), client = window.geometry();
  if (window.isVisible() && frame != client) {
    return QMargins(client.left() - frame.left(), client.top() - frame.top(),
                    frame.right() - client.right(), frame.bottom() - client.bottom());
  }
  if (const QWindow* handle = window.windowHandle()) return handle->frameMargins();
  return {};
}

}  // namespace

void CentreOverOwner(QWidget& dialog, const QWidget* owner) {
  if (owner == nullptr && dialog.parentWidget() != nullptr) owner = dialog.parentWidget()->window();
  QScreen* screen = owner != nullptr ? owner->screen() : dialog.screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  QRect screenRect = screen != nullptr ? screen->geometry() : QRect(0, 0, 640, 480);
  QRect ownerRect = owner != nullptr ? owner->frameGeometry() : screenRect;
  // The frame is centred, title bar included. Before the first show the
  // dialog's frame is not known yet: it is taken to be as the owner's, which
  // the same window manager draws.
  QMargins frame = FrameMargins(dialog);
  if (frame.isNull() && owner != nullptr) frame = FrameMargins(*owner);
  const QSize outer = dialog.size().grownBy(frame);
  Point p = CentreOverOwnerPosition(FromQRect(ownerRect), outer.width(), outer.height(),
                                    screenRect.x() + screenRect.width(),
                                    screenRect.y() + screenRect.height());
  // Placed by its client area: a frame position given before the window
  // manager has framed the window is taken for the client's by some.
  dialog.setGeometry(QRect(QPoint(p.x + frame.left(), p.y + frame.top()), dialog.size()));
}

void BringToFront(QWidget& window) {
  if (window.isMinimized() || window.isHidden()) window.showNormal();
  window.raise();
  window.activateWindow();
}

}  // namespace tolvan
