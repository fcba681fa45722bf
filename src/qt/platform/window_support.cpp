// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/platform/window_support.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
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

void CentreOverOwner(QWidget& dialog, const QWidget* owner) {
  if (owner == nullptr && dialog.parentWidget() != nullptr) owner = dialog.parentWidget()->window();
  QScreen* screen = owner != nullptr ? owner->screen() : dialog.screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  QRect screenRect = screen != nullptr ? screen->geometry() : QRect(0, 0, 640, 480);
  QRect ownerRect = owner != nullptr ? owner->frameGeometry() : screenRect;
  // The frame may not be known before the first show: use the client size.
  QSize size = dialog.frameGeometry().size();
  if (!dialog.isVisible() || size.isEmpty()) size = dialog.size();
  Point p = CentreOverOwnerPosition(FromQRect(ownerRect), size.width(), size.height(),
                                    screenRect.x() + screenRect.width(),
                                    screenRect.y() + screenRect.height());
  dialog.move(p.x, p.y);
}

void BringToFront(QWidget& window) {
  if (window.isMinimized() || window.isHidden()) window.showNormal();
  window.raise();
  window.activateWindow();
}

}  // namespace tolvan
