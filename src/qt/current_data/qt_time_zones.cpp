// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/current_data/qt_time_zones.h"

#include <QByteArray>
#include <QDateTime>
#include <QTimeZone>

namespace tolvan {

std::optional<int> QtTimeZones::ZoneOffset(std::string_view zone, UtcSeconds moment) const {
  const QByteArray id(zone.data(), static_cast<qsizetype>(zone.size()));
  // Only a zone of the database: QTimeZone would also take an empty id (the
  // system's zone) or a word such as "London" (read as a rule of offset 0).
  if (!QTimeZone::isTimeZoneIdAvailable(id)) return std::nullopt;
  const QTimeZone tz(id);
  if (!tz.isValid()) return std::nullopt;
  return tz.offsetFromUtc(QDateTime::fromSecsSinceEpoch(moment, Qt::UTC)) / 60;
}

int QtTimeZones::SystemOffset(UtcSeconds moment) const {
  return QTimeZone::systemTimeZone().offsetFromUtc(QDateTime::fromSecsSinceEpoch(moment, Qt::UTC)) /
         60;
}

UtcSeconds QtTimeZones::Now() const { return QDateTime::currentSecsSinceEpoch(); }

}  // namespace tolvan
