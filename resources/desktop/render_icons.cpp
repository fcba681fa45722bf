// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program's icon for the desktop's icon theme: PNGs at the sizes
// a theme asks for, each pixel of the 32-pixel drawing made a whole square
// (no blur), and a scalable SVG with one square per pixel.
//   tolvan-render-icons OUT_DIR NAME
// writes OUT_DIR/<size>x<size>/apps/NAME.png and OUT_DIR/scalable/apps/NAME.svg.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>
#include <cstdio>

#include "qt/resources/pictures.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: tolvan-render-icons OUT_DIR NAME\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QString out = QString::fromLocal8Bit(argv[1]);
  const QString name = QString::fromLocal8Bit(argv[2]);
  const QImage icon = tolvan::ProgramIconPixmap().toImage().convertToFormat(QImage::Format_ARGB32);

  for (int size : {16, 32, 64, 128, 256}) {
    const QString dir = QString("%1/%2x%2/apps").arg(out).arg(size);
    QDir().mkpath(dir);
    const QImage scaled = icon.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (!scaled.save(dir + "/" + name + ".png")) {
      std::fprintf(stderr, "tolvan-render-icons: cannot write %s\n", qPrintable(dir));
      return 1;
    }
  }

  const QString dir = out + "/scalable/apps";
  QDir().mkpath(dir);
  QFile svg(dir + "/" + name + ".svg");
  if (!svg.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    std::fprintf(stderr, "tolvan-render-icons: cannot write %s\n", qPrintable(svg.fileName()));
    return 1;
  }
  QTextStream s(&svg);
  s << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << icon.width() << "\" height=\""
    << icon.height() << "\" viewBox=\"0 0 " << icon.width() << " " << icon.height()
    << "\" shape-rendering=\"crispEdges\">\n";
  for (int y = 0; y < icon.height(); ++y) {
    // Runs of equal pixels along a row make one rectangle each.
    for (int x = 0; x < icon.width();) {
      const QRgb c = icon.pixel(x, y);
      int end = x + 1;
      while (end < icon.width() && icon.pixel(end, y) == c) ++end;
      if (qAlpha(c) != 0) {
        s << "<rect x=\"" << x << "\" y=\"" << y << "\" width=\"" << end - x
          << "\" height=\"1\" fill=\"" << QColor(c).name() << "\"/>\n";
      }
      x = end;
    }
  }
  s << "</svg>\n";
  return s.status() == QTextStream::Ok ? 0 : 1;
}
