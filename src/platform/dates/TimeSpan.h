#pragma once

#include <QString>

#include <compare>

namespace Quor::Tumbo {

class Culture;

/// A length of time, positive or negative, in whole milliseconds.
class TimeSpan {
public:
    static constexpr qint64 kSecond = 1000;
    static constexpr qint64 kMinute = 60 * kSecond;
    static constexpr qint64 kHour = 60 * kMinute;
    static constexpr qint64 kDay = 24 * kHour;

    constexpr TimeSpan() = default;
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : _milliseconds(hours * kHour + minutes * kMinute + seconds * kSecond) {}

    static constexpr TimeSpan FromMilliseconds(qint64 milliseconds) {
        TimeSpan span;
        span._milliseconds = milliseconds;
        return span;
    }

    /// Rounded to the nearest millisecond. What is no number counts as 0; an absurd length is capped.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    // The parts of a clock reading; each has the span's sign.
    constexpr int Days() const { return static_cast<int>(_milliseconds / kDay); }
    constexpr int Hours() const { return static_cast<int>(_milliseconds % kDay / kHour); }
    constexpr int Minutes() const { return static_cast<int>(_milliseconds % kHour / kMinute); }
    constexpr int Seconds() const { return static_cast<int>(_milliseconds % kMinute / kSecond); }
    constexpr int Milliseconds() const { return static_cast<int>(_milliseconds % kSecond); }

    constexpr double TotalDays() const { return static_cast<double>(_milliseconds) / kDay; }
    constexpr double TotalHours() const { return static_cast<double>(_milliseconds) / kHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(_milliseconds) / kMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(_milliseconds) / kSecond; }
    constexpr qint64 TotalMilliseconds() const { return _milliseconds; }

    /// "1:02:03", with days in front and a fraction behind only where there are any.
    QString ToString(const Culture& culture) const;

    constexpr TimeSpan operator-() const { return FromMilliseconds(-_milliseconds); }
    constexpr TimeSpan operator+(TimeSpan other) const { return FromMilliseconds(_milliseconds + other._milliseconds); }
    constexpr TimeSpan operator-(TimeSpan other) const { return *this + -other; }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    qint64 _milliseconds = 0;
};

} // namespace Quor::Tumbo
