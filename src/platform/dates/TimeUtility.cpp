/*
 * Converts between DateTime readings and counts of seconds or milliseconds by measuring from one
 * UTC epoch value. The second-based functions go through the millisecond ones.
 */
#include "platform/dates/TimeUtility.h"

#include <algorithm>

namespace Quor::Tumbo::TimeUtility {
namespace {

/// Far past either end of the calendar, yet safe to compute with.
constexpr qint64 kOutOfRange = 1'000'000'000'000'000;

DateTime Epoch() {
    return {1970, 1, 1, DateTimeKind::Utc};
}

} // namespace

int HoursFromSeconds(int seconds, int& remainder) {
    remainder = seconds % 3600;
    return seconds / 3600;
}

int MinutesFromSeconds(int seconds, int& remainder) {
    remainder = seconds % 60;
    return seconds / 60;
}

TimeSpan TimeSpanFromSeconds(int seconds) {
    return {0, 0, seconds};
}

qint64 ToUtcMs(DateTime date) {
    return (date - Epoch()).TotalMilliseconds();
}

qint64 ToUtc(DateTime date) {
    return ToUtcMs(date) / TimeSpan::kSecond;
}

DateTime FromUtcMs(qint64 utcMs) {
    return Epoch() + TimeSpan::FromMilliseconds(std::clamp(utcMs, -kOutOfRange, kOutOfRange));
}

DateTime FromUtc(qint64 utc) {
    // The clamp comes before the multiplication, which could otherwise overflow: at most 10^15
    // seconds become 10^18 milliseconds, which still fits 64 bits.
    return FromUtcMs(std::clamp(utc, -kOutOfRange, kOutOfRange) * TimeSpan::kSecond);
}

} // namespace Quor::Tumbo::TimeUtility
