// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts between the core (std::string, UTF-8) and Qt (QString). Texts that
// are not valid UTF-8 are read as Windows-1252, the code page older settings
// and data files were written in, so no byte is ever lost or garbled.
#include <QString>
#include <string>

namespace tolvan {

QString ToQString(const std::string& text);
std::string ToStdString(const QString& text);  // UTF-8

// "\r\n" line breaks of the program's messages become Qt's "\n".
QString MessageText(const std::string& text);

}  // namespace tolvan
