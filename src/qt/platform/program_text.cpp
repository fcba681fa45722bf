// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/platform/program_text.h"

#include <QStringDecoder>

#include "core/platform/text_encoding.h"

namespace tolvan {

namespace {

// Turns the core's strings into QStrings and back. Bytes are decoded as UTF-8 first, and a single
// invalid sequence sends the whole text through the byte-by-byte Windows-1252 table instead.
QString FromCp1252(const std::string& text) {
  QString out;
  out.reserve(static_cast<qsizetype>(text.size()));
  for (char c : text) {
    auto u = static_cast<unsigned char>(c);
    out.append(QChar(Cp1252ToUnicode(u)));
  }
  return out;
}

}  // namespace

QString ToQString(const std::string& text) {
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString out = decoder(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
  // Nothing decoded so far is kept: "caf" followed by the lone byte E9 is not UTF-8, so all four
  // bytes are read again.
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
