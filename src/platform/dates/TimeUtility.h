#pragma once

#include "platform/dates/DateTime.h"

/// Splitting seconds into larger units, and counting from the Unix epoch.
namespace Quor::Tumbo::TimeUtility {

int HoursFromSeconds(int seconds, int& remainder);
int MinutesFromSeconds(int seconds, int& remainder);
TimeSpan TimeSpanFromSeconds(int seconds);

/// The reading's distance from 1970-01-01 00:00, cut towards zero. A local time is not converted first.
qint64 ToUtcMs(DateTime date);
qint64 ToUtc(DateTime date);

DateTime FromUtcMs(qint64 utcMs);
DateTime FromUtc(qint64 utc);

} // namespace Quor::Tumbo::TimeUtility
