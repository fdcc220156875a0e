/*
 * Does calendar arithmetic by turning a date into a count of days and back. `DayNumber` takes
 * months and days out of range and `FromDayNumber` gives only real dates, so the round trip is
 * what makes values roll over.
 */
#include "platform/dates/Date.h"

#include "platform/text/Format.h"

#include <algorithm>
#include <chrono>

namespace Quor::Tumbo {
namespace {

// The calendar repeats every 400 years. Counting whole cycles apart lets any year through <chrono>'s 16-bit one.
constexpr qint64 kYearsPerCycle = 400;
// 400 years of 365 days and 97 leap days.
constexpr qint64 kDaysPerCycle = 146'097;

qint64 FloorDivide(qint64 dividend, qint64 divisor) {
    // Plain division rounds towards zero, so a negative remainder takes one more off: -1 by 400
    // gives -1, not 0. The divisor must be positive.
    return dividend / divisor - (dividend % divisor < 0 ? 1 : 0);
}

/// Days since 1970-01-01; the month and the day may be out of range.
qint64 DayNumber(qint64 year, qint64 month, qint64 day) {
    // Counted from January of year 0, so that month 14 of 2017 becomes February 2018.
    const qint64 months = year * 12 + month - 1;
    const qint64 cycles = FloorDivide(months, kYearsPerCycle * 12);
    const auto first = std::chrono::year(0) / 1 / 1 + std::chrono::months(months - cycles * kYearsPerCycle * 12);
    // The day is added to the count for the first of the month, so it may be any number:
    // 2017-02-30 is 1 February plus 29 days.
    return cycles * kDaysPerCycle + std::chrono::sys_days(first).time_since_epoch().count() + day - 1;
}

} // namespace

Date::Date(int year, int month, int day) : Date(FromDayNumber(DayNumber(year, month, day))) {}

Date::Date(DateTime dateTime) : _year(dateTime.Year()), _month(dateTime.Month()), _day(dateTime.Day()) {}

Date Date::FromDayNumber(qint64 dayNumber) {
    const qint64 cycles = FloorDivide(dayNumber, kDaysPerCycle);
    const std::chrono::year_month_day day{std::chrono::sys_days(std::chrono::days(dayNumber - cycles * kDaysPerCycle))};
    Date date;
    date._year = static_cast<int>(cycles * kYearsPerCycle + static_cast<int>(day.year()));
    date._month = static_cast<int>(static_cast<unsigned>(day.month()));
    date._day = static_cast<int>(static_cast<unsigned>(day.day()));
    return date;
}

int Date::DaysInTheMonth(Tumbo::Month month, int year) {
    using enum Tumbo::Month;
    if (month == February)
        return IsLeapYear(year) ? 29 : 28;
    return month == April || month == June || month == September || month == November ? 30 : 31;
}

bool Date::IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

Date Date::OffsetDays(int days) const {
    // A shift of 0 must skip the round trip, which would turn the empty date into 30 November of
    // year -1.
    return days == 0 ? *this : FromDayNumber(DayNumber(_year, _month, _day) + days);
}

Date Date::OffsetMonth(int months) const {
    if (months == 0)
        return *this;
    // Moving the first of the month keeps a long day from spilling over: 31 January 2017 plus one
    // month finds 1 February, then takes the smaller of 31 and 28.
    const Date first = FromDayNumber(DayNumber(_year, qint64{_month} + months, 1));
    return {first._year, first._month, std::min(_day, DaysInTheMonth(first.GetMonth(), first._year))};
}

Date Date::OffsetYear(int years) const {
    return years == 0 ? *this : FromDayNumber(DayNumber(qint64{_year} + years, _month, _day));
}

// The empty date rolls back to before year 1, where `DateTime` stops at its own start, so it stays
// "never set".
DateTime Date::ToLocalDateTime() const {
    return {_year, _month, _day, DateTimeKind::Local};
}

DateTime Date::ToUtcDateTime() const {
    return {_year, _month, _day, DateTimeKind::Utc};
}

QString Date::ToString() const {
    return Format(Culture::Invariant(), "{0:D4}-{1:D2}-{2:D2}", _year, _month, _day);
}

TimeSpan Date::operator-(const Date& other) const {
    const qint64 days = DayNumber(_year, _month, _day) - DayNumber(other._year, other._month, other._day);
    return TimeSpan::FromDays(static_cast<double>(days));
}

} // namespace Quor::Tumbo
