/*
 * Answers time-zone questions through Qt's zone data and the system clock, with offsets in whole
 * minutes, positive east of UTC.
 */
#include "platform/qtcore/qt_time_zones.h"

#include <QByteArray>
#include <QDateTime>
#include <QTimeZone>

namespace tolvan {

std::optional<int> QtTimeZones::ZoneOffset(std::string_view zone, UtcSeconds moment) const {
  const QTimeZone tz(QByteArray(zone.data(), static_cast<qsizetype>(zone.size())));
  if (!tz.isValid()) return std::nullopt;
  // Qt counts in seconds, so 19800 becomes 330. The moment matters because daylight saving can
  // change the offset.
  return tz.offsetFromUtc(QDateTime::fromSecsSinceEpoch(moment, Qt::UTC)) / 60;
}

int QtTimeZones::SystemOffset(UtcSeconds moment) const {
  return QTimeZone::systemTimeZone().offsetFromUtc(QDateTime::fromSecsSinceEpoch(moment, Qt::UTC)) /
         60;
}

UtcSeconds QtTimeZones::Now() const { return QDateTime::currentSecsSinceEpoch(); }

}  // namespace tolvan
