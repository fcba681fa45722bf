// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/platform/program_text.h"

#include <QStringDecoder>

namespace tolvan {

namespace {

// Windows-1252 0x80..0x9F; the rest of the code page is Latin-1. Undefined
// bytes keep their C1 control code point.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString FromCp1252(const std::string& text) {
  QString out;
  out.reserve(static_cast<qsizetype>(text.size()));
  for (char c : text) {
    auto u = static_cast<unsigned char>(c);
    out.append(u >= 0x80 && u < 0xA0 ? QChar(kCp1252High[u - 0x80]) : QChar(char16_t(u)));
  }
  return out;
}

}  // namespace

QString ToQString(const std::string& text) {
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString out = decoder(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
  if (decoder.hasError()) return FromCp1252(text);
  return out;
}

std::string ToStdString(const QString& text) { return text.toUtf8().toStdString(); }

QString MessageText(const std::string& text) {
  QString t = ToQString(text);
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return t;
}

}  // namespace tolvan
