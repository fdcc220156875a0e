#pragma once

#include "platform/dates/DateTime.h"
#include "platform/text/EnumNames.h"

#include <QString>

#include <compare>

namespace Quor::Tumbo {

enum class Month {
    January = 1,
    February,
    March,
    April,
    May,
    June,
    July,
    August,
    September,
    October,
    November,
    December
};
TUMBO_ENUM_NAMES(Month, January, February, March, April, May, June, July, August, September, October, November,
                 December)

/// A day of the Gregorian calendar, without a time or a zone. Sessions and streaks count these.
class Date {
public:
    /// The empty date of a field that was never set: all three numbers are 0.
    constexpr Date() = default;

    /// Months and days out of range roll over: (2017, 2, 30) is the 2nd of March.
    Date(int year, int month, int day);

    /// The day that the reading shows, on its own clock.
    Date(DateTime dateTime);

    static int DaysInTheMonth(Tumbo::Month month, int year);
    static bool IsLeapYear(int year);

    int Year() const { return _year; }
    int Month() const { return _month; }
    int Day() const { return _day; }
    Tumbo::Month GetMonth() const { return static_cast<Tumbo::Month>(_month); }

    Date OffsetDays(int days) const;

    /// The day is cut to the new month's length.
    Date OffsetMonth(int months) const;

    /// The 29th of February may become the 1st of March.
    Date OffsetYear(int years) const;

    DateTime ToLocalDateTime() const;
    DateTime ToUtcDateTime() const;

    /// "2017-05-03".
    QString ToString() const;
    int GetHashCode() const { return _month << 5 | _year << 9 | _day; }

    TimeSpan operator-(const Date& other) const;
    auto operator<=>(const Date&) const = default;

private:
    static Date FromDayNumber(qint64 dayNumber);

    int _year = 0;
    int _month = 0;
    int _day = 0;
};

inline size_t qHash(const Date& date, size_t seed = 0) {
    return ::qHash(date.GetHashCode(), seed);
}

} // namespace Quor::Tumbo
