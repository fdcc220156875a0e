#pragma once

#include "platform/dates/TimeSpan.h"

#include <QString>

#include <compare>
#include <optional>

class QDateTime;

namespace Quor::Tumbo {

enum class DateTimeKind { Local, Utc };

/// A reading of a clock from year 1 to year 9999, and whether that clock shows local time or UTC. Comparisons and
/// differences take the readings as they are, without converting. A result beyond the range stops at its end.
class DateTime {
public:
    /// 0001-01-01 00:00:00, which stands for "never set".
    constexpr DateTime() = default;

    /// A month, day or time out of range rolls over, as in Date.
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Local);
    DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind = DateTimeKind::Local);

    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today() { return Now().Midnight(); }

    /// Reads ISO 8601 and "/Date(milliseconds)/". A text that gives its zone comes back as UTC, any other as local.
    static std::optional<DateTime> Parse(const QString& text);

    bool IsSet() const { return _sinceYearOne != TimeSpan(); }
    DateTimeKind Kind() const { return _kind; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return _sinceYearOne.Hours(); }
    int Minute() const { return _sinceYearOne.Minutes(); }
    int Second() const { return _sinceYearOne.Seconds(); }
    Qt::DayOfWeek DayOfWeek() const;
    TimeSpan TimeOfDay() const;

    /// The start of the same day.
    DateTime Midnight() const { return *this - TimeOfDay(); }

    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }

    /// The same moment on the other clock. "Never set" stays that in every time zone.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    /// By a pattern such as "yyyy-MM-dd" or "h:mm:ss tt"; ISO 8601 for an empty one.
    QString ToString(const QString& pattern = {}) const;
    QString ToString(const QString& pattern, const Culture& culture) const;

    DateTime operator+(TimeSpan span) const { return {_sinceYearOne + span, _kind}; }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return _sinceYearOne - other._sinceYearOne; }
    bool operator==(const DateTime& other) const { return _sinceYearOne == other._sinceYearOne; }
    auto operator<=>(const DateTime& other) const { return _sinceYearOne <=> other._sinceYearOne; }

private:
    DateTime(TimeSpan sinceYearOne, DateTimeKind kind);

    static DateTime FromReading(const QDateTime& reading, DateTimeKind kind);
    QDateTime Reading() const;

    TimeSpan _sinceYearOne;
    DateTimeKind _kind = DateTimeKind::Local;
};

} // namespace Quor::Tumbo
