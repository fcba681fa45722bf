// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a contact sheet of every picture and the icon, at 1:1 and × 3, to
// look at them: tolvan-picture-sheet [out.png] [resolution] (default
// /tmp/tolvan-pictures.png, resolution 1; at 2 the sheet has twice the pixels
// and the pictures are drawn for it).
#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "qt/platform/window_support.h"
#include "qt/resources/pictures.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QString out =
      argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/tolvan-pictures.png");
  const int k = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;
  auto picture = [k](int n) {
    return n == 0 ? tolvan::ProgramIconPixmap(k) : tolvan::Picture(n, k);
  };
  auto logical = [](const QPixmap& pic) { return pic.deviceIndependentSize().toSize(); };
  // Numbers in rows: the strip, levels and switches, keys, spins and wizard.
  const std::vector<std::vector<int>> rows = {
      {111, 113, 115, 117, 119, 121, 123, 125, 127, 129},
      {112, 114, 116, 118, 120, 122, 124, 126, 128, 130},
      {131, 133, 135, 137, 132, 134, 136, 138, 109, 110, 107, 108},
      {151, 153, 155, 159, 145, 147, 149, 161, 139, 141},
      {143, 163, 157, 167, 169, 165, 177, 173, 175, 171},
      {152, 154, 156, 160, 146, 148, 150, 162, 140, 142},
      {144, 164, 158, 168, 170, 166, 178, 174, 176, 172},
      {179, 180, 181, 183, 0}};
  const int cell1 = 44, cell3 = 120, rowH1 = 66, rowH3 = 190;
  int width = 12 * cell3 + 20;
  const int stripW = 380, stripH = 70;
  int height = 20 + int(rows.size()) * (rowH1 + rowH3) + stripH * 3 + 20;
  QPixmap sheet(width * k, height * k);
  sheet.setDevicePixelRatio(k);
  sheet.fill(QColor(192, 192, 192));
  QPainter p(&sheet);
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  p.setFont(tolvan::ProgramFont(10));
  int y = 10;
  for (const auto& row : rows) {
    int x = 10;
    for (int n : row) {
      QPixmap pic = picture(n);
      p.drawPixmap(x, y + 12, pic);
      p.drawText(x, y + 10, n == 0 ? QStringLiteral("icon") : QString::number(n));
      x += std::max(cell1, logical(pic).width() + 6);
    }
    y += rowH1;
    x = 10;
    for (int n : row) {
      QPixmap pic = picture(n);
      const QSize size = logical(pic);
      p.drawPixmap(QRect(x, y, size.width() * 3, size.height() * 3), pic);
      x += std::max(cell3, size.width() * 3 + 8);
    }
    y += rowH3;
  }
  // The title strip as the main window paints it: categories (Distance
  // down), levels (Level 1 down), the calculator switch; the transfer
  // pictures beside the edits; at 1:1 and × 2.
  QPixmap strip(stripW * k, stripH * k);
  strip.setDevicePixelRatio(k);
  strip.fill(QColor(192, 192, 192));
  {
    QPainter s(&strip);
    s.setPen(Qt::white);
    s.drawRect(0, 0, stripW - 1, 28);
    const int top = 29 / 2 - 11 + 1;
    for (int i = 0; i < 10; ++i)
      s.drawPixmap(6 + 24 * i, top, picture(tolvan::CategoryPicture(i, i == 1)));
    for (int i = 0; i < 4; ++i)
      s.drawPixmap(252 + 24 * i, top, picture(tolvan::LevelPicture(i, i == 0)));
    s.drawPixmap(354, top, picture(109));
    s.fillRect(8, 40, 150, 24, Qt::white);
    s.setPen(Qt::black);
    s.drawRect(8, 40, 149, 23);
    s.drawPixmap(159, 41, picture(107));
    s.fillRect(201, 40, 150, 24, Qt::white);
    s.drawRect(201, 40, 149, 23);
    s.drawPixmap(352, 41, picture(107));
  }
  p.drawPixmap(10, y + 10, strip);
  p.drawPixmap(QRect(10, y + 20 + stripH, stripW * 2, stripH * 2), strip);
  p.end();
  if (!sheet.save(out)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
    return 1;
  }
  std::printf("%s\n", qPrintable(out));
  return 0;
}
