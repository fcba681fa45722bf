// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the compiled help pages in tests: their HTML, links and anchors.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include "qt/platform/help_topics.h"

namespace tolvan::help_test {

inline QString Dir() {
  return QString::fromUtf8(HELP_RESOURCE_DIR.data(), HELP_RESOURCE_DIR.size());
}

inline QString Html(const QString& page) {
  QFile f(Dir() + page);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll());
}

// Every .html page compiled in.
inline QStringList CompiledPages() {
  return QDir(Dir()).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

// The anchors a page defines: <a name="..."> and id="...".
inline QSet<QString> Anchors(const QString& html) {
  static const QRegularExpression re(QString::fromUtf8(R"re((?:\bname|\bid)\s*=\s*"([^"]+)")re"),
                                     QRegularExpression::CaseInsensitiveOption);
  QSet<QString> names;
  for (auto it = re.globalMatch(html); it.hasNext();) names.insert(it.next().captured(1));
  return names;
}

// The targets of a page's links, as written in href="...".
inline QStringList Links(const QString& html) {
  static const QRegularExpression re(QString::fromUtf8(R"re(\bhref\s*=\s*"([^"]*)")re"),
                                     QRegularExpression::CaseInsensitiveOption);
  QStringList links;
  for (auto it = re.globalMatch(html); it.hasNext();) links << it.next().captured(1);
  return links;
}

inline QString FromView(std::string_view s) { return QString::fromUtf8(s.data(), s.size()); }

}  // namespace tolvan::help_test
