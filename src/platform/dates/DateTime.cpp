/*
 * Stores a clock reading as milliseconds since the start of year 1. Calendar fields, parsed text
 * and sums all pass through the one constructor that keeps them in range, and `Reading` turns the
 * count into a `QDateTime` for the calendar parts and for text. The current time and the zone come
 * from `Time`, so a clock or zone set there applies here too.
 */
#include "platform/dates/DateTime.h"

#include "platform/core/Time.h"
#include "platform/dates/Date.h"
#include "platform/dates/TimeUtility.h"
#include "platform/text/Culture.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTimeZone>

#include <algorithm>

namespace Quor::Tumbo {
namespace {

// The days from 0001-01-01 to 1970-01-01, which link this count to Qt's.
constexpr TimeSpan kUntilEpoch = TimeSpan::FromMilliseconds(719'162 * TimeSpan::kDay);
// The last millisecond of 9999-12-31.
constexpr TimeSpan kUntilEndOfYear9999 = TimeSpan::FromMilliseconds(3'652'059 * TimeSpan::kDay - 1);

} // namespace

// A result before year 1 becomes the zero reading, for which `IsSet` is false.
DateTime::DateTime(TimeSpan sinceYearOne, DateTimeKind kind)
    : _sinceYearOne(std::clamp(sinceYearOne, TimeSpan(), kUntilEndOfYear9999)), _kind(kind) {}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind) : DateTime(year, month, day, 0, 0, 0, kind) {}

// The time is added to the day's start, so hour 25 on 3 May gives 01:00 on 4 May.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(Date(year, month, day) - Date(1, 1, 1) + TimeSpan(hour, minute, second), kind) {}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

DateTime DateTime::UtcNow() {
    return TimeUtility::FromUtcMs(Time::UtcNow().toMSecsSinceEpoch());
}

std::optional<DateTime> DateTime::Parse(const QString& text) {
    // The number already counts from the epoch in UTC, so an offset behind it is matched but not
    // applied. Fifteen digits fit a qint64.
    static const QRegularExpression kMilliseconds(R"(^/Date\((-?\d{1,15})([+-]\d{4})?\)/$)");
    if (const auto match = kMilliseconds.match(text); match.hasMatch())
        return TimeUtility::FromUtcMs(match.captured(1).toLongLong());

    // A text without a zone is read as if it were UTC, so that the computer's own zone plays no part.
    static const QRegularExpression kZone(R"([T ].*(Z|[+-]\d\d(:?\d\d)?)$)");
    // A zone is looked for only after a T or a blank, or else the "-03" of "2017-05-03" would pass
    // for an offset.
    const bool hasZone = kZone.match(text).hasMatch();
    const bool hasTime = text.contains(u':');
    const QDateTime parsed =
        QDateTime::fromString(hasZone ? text : text + (hasTime ? "Z" : "T00:00Z"), Qt::ISODateWithMs);
    if (!parsed.isValid())
        return std::nullopt;
    // "2017-05-03T10:00+02:00" comes back as 08:00 UTC; without the offset it stays 10:00, marked
    // local.
    return FromReading(parsed.toUTC(), hasZone ? DateTimeKind::Utc : DateTimeKind::Local);
}

int DateTime::Year() const {
    return Reading().date().year();
}

int DateTime::Month() const {
    return Reading().date().month();
}

int DateTime::Day() const {
    return Reading().date().day();
}

Qt::DayOfWeek DateTime::DayOfWeek() const {
    return static_cast<Qt::DayOfWeek>(Reading().date().dayOfWeek());
}

TimeSpan DateTime::TimeOfDay() const {
    return TimeSpan::FromMilliseconds(_sinceYearOne.TotalMilliseconds() % TimeSpan::kDay);
}

DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc || !IsSet())
        return {_sinceYearOne, DateTimeKind::Utc};

    // The offset at the reading itself is a first guess; the second look settles it near a change of the clocks.
    const QTimeZone zone = Time::Zone();
    // Where the clocks go from +1 h to +2 h at 01:00 UTC, a local 01:30 that day first finds +2 h,
    // looks again at 23:30 UTC and finds +1 h, which gives 00:30 UTC.
    const int offset = zone.offsetFromUtc(Reading().addSecs(-zone.offsetFromUtc(Reading())));
    return {_sinceYearOne - TimeSpan(0, 0, offset), DateTimeKind::Utc};
}

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local || !IsSet())
        return {_sinceYearOne, DateTimeKind::Local};
    // The reading is true UTC here, so one look at the offset is enough.
    return {_sinceYearOne + TimeSpan(0, 0, Time::Zone().offsetFromUtc(Reading())), DateTimeKind::Local};
}

QString DateTime::ToString(const QString& pattern) const {
    return ToString(pattern, Culture::Invariant());
}

QString DateTime::ToString(const QString& pattern, const Culture& culture) const {
    if (pattern.isEmpty())
        return Reading().toString(u"yyyy-MM-ddTHH:mm:ss") + (_kind == DateTimeKind::Utc ? "Z" : "");
    // Qt's own mark for the half of the day is AP.
    return culture.Locale().toString(Reading(), QString(pattern).replace("tt", "AP"));
}

DateTime DateTime::FromReading(const QDateTime& reading, DateTimeKind kind) {
    return {kUntilEpoch + TimeSpan::FromMilliseconds(reading.toMSecsSinceEpoch()), kind};
}

/// Marked as UTC whatever the kind, which keeps Qt from shifting it.
QDateTime DateTime::Reading() const {
    return QDateTime::fromMSecsSinceEpoch((_sinceYearOne - kUntilEpoch).TotalMilliseconds(), Qt::UTC);
}

} // namespace Quor::Tumbo
