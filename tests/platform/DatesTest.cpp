/*
 * Checks calendar arithmetic, conversion between local time and UTC, parsing, and counts from the
 * epoch. Clock and zone are injected through Time, so the results do not depend on the machine.
 * Dates that do not exist are treated in two ways: built from numbers they roll over, read from
 * text they are refused.
 */
#include "platform/core/Time.h"
#include "platform/dates/Date.h"
#include "platform/dates/TimeUtility.h"
#include "support/platform/PlatformTest.h"

#include <QTimeZone>

#include <climits>

namespace Quor::Tumbo::Testing {
namespace {

using DatesTest = PlatformTest;

TEST_F(DatesTest, DatesRollOverAndShift) {
    // Day 0 is the last day of the month before, so day -1 of January 2017 is 30 December.
    // Shifting by months stops at the end of a shorter month, while shifting 29 February by a year
    // rolls on to 1 March. An unset date stays unset.
    const std::pair<Date, QString> cases[] = {
        {Date(2017, 13, 1), "2018-01-01"},
        {Date(2017, 0, 1), "2016-12-01"},
        {Date(2017, 2, 30), "2017-03-02"},
        {Date(2017, 1, -1), "2016-12-30"},
        {Date(5, 3, 7), "0005-03-07"},
        {Date(100'000, 2, 29), "100000-02-29"},
        {Date(-1, 12, 32), "0000-01-01"},
        {Date(2016, 2, 28).OffsetDays(1), "2016-02-29"},
        {Date(1900, 2, 28).OffsetDays(1), "1900-03-01"},
        {Date(2018, 1, 1).OffsetDays(-1), "2017-12-31"},
        {Date(2016, 1, 31).OffsetMonth(1), "2016-02-29"},
        {Date(2017, 1, 31).OffsetMonth(-14), "2015-11-30"},
        {Date(2016, 2, 29).OffsetYear(1), "2017-03-01"},
        {Date().OffsetDays(0), "0000-00-00"},
    };
    for (const auto& [date, expected] : cases)
        EXPECT_EQ(date.ToString(), expected);

    // From 28 February 2016 to the same day in 2017 is 366 days because of the leap day, and one
    // more leads to 1 March.
    EXPECT_EQ((Date(2017, 3, 1) - Date(2016, 2, 28)).Days(), 367);
    EXPECT_LT(Date(2016, 12, 31), Date(2017, 1, 1));
    // Extreme input need not give a particular date, only one with a usable day.
    EXPECT_GE(Date(INT_MAX, INT_MIN, INT_MAX).Day(), 1);
}

TEST_F(DatesTest, ReadsTheInjectedClockInTheInjectedZone) {
    Time::SetZone(QTimeZone("America/New_York"));
    // New York is four hours behind UTC in June, so 02:30 on the 15th is still 22:30 on the 14th
    // there, and Today has to follow the zone.
    Time::SetWallClock(QDateTime({2017, 6, 15}, {2, 30}, Qt::UTC));

    EXPECT_EQ(DateTime::UtcNow().ToString(), "2017-06-15T02:30:00Z");
    EXPECT_EQ(DateTime::Now().ToString(), "2017-06-14T22:30:00");
    EXPECT_EQ(DateTime::Today(), DateTime(2017, 6, 14));
    EXPECT_EQ(DateTime::Today().DayOfWeek(), Qt::Wednesday);
    EXPECT_EQ((DateTime::UtcNow() - DateTime::Now()).TotalHours(), 4) << "readings are not converted";
}

TEST_F(DatesTest, ConvertsAroundAChangeOfTheClocks) {
    Time::SetZone(QTimeZone("America/New_York"));
    // The clocks skip from 2:00 to 3:00 that night. The offset is five hours before and four
    // after, so local times two hours apart are one hour apart in UTC.
    EXPECT_EQ(DateTime(2017, 3, 12, 1, 30, 0).ToUniversalTime().ToString(), "2017-03-12T06:30:00Z");
    EXPECT_EQ(DateTime(2017, 3, 12, 3, 30, 0).ToUniversalTime().ToString(), "2017-03-12T07:30:00Z");
    EXPECT_FALSE(DateTime().ToUniversalTime().IsSet());
}

TEST_F(DatesTest, ParsesDateTexts) {
    // A text without an offset stays a local reading, without Z. An offset of -02:00 adds two
    // hours to reach UTC, but in the /Date(...)/ form the milliseconds already count in UTC and
    // the offset shifts nothing.
    const std::pair<QString, QString> cases[] = {
        {"2017-06-15", "2017-06-15T00:00:00"},
        {"2017-06-15T12:30:05.250", "2017-06-15T12:30:05"},
        {"2017-06-15 12:30:05", "2017-06-15T12:30:05"},
        {"2017-06-15T12:30:05-02:00", "2017-06-15T14:30:05Z"},
        {"/Date(1497528000000+0200)/", "2017-06-15T12:00:00Z"},
        {"2017-02-30", "none"},
        {"", "none"},
    };
    for (const auto& [text, expected] : cases) {
        const auto parsed = DateTime::Parse(text);
        EXPECT_EQ(parsed ? parsed->ToString() : "none", expected) << text.toStdString();
    }
}

TEST_F(DatesTest, CountsFromTheEpochTowardsZeroAndStopsAtTheCalendarsEnds) {
    using namespace TimeUtility;
    EXPECT_EQ(ToUtcMs(DateTime(2017, 6, 15, 12, 0, 0)), 1'497'528'000'000);
    EXPECT_EQ(ToUtc(FromUtcMs(1999)), 1);
    // Rounding down would give -2 here; the fraction is cut off towards zero instead.
    EXPECT_EQ(ToUtc(FromUtcMs(-1999)), -1);
    EXPECT_EQ(FromUtc(LLONG_MAX).ToString(), "9999-12-31T23:59:59Z");
    // Too late a time stops at the last second of year 9999, whereas too early a one gives an
    // unset value.
    EXPECT_FALSE(FromUtcMs(LLONG_MIN).IsSet());

    int remainder = 0;
    // -7322 is -2 * 3600 - 122, so the remainder keeps the sign of the input.
    EXPECT_EQ(HoursFromSeconds(-7322, remainder), -2);
    EXPECT_EQ(remainder, -122);
    EXPECT_EQ(TimeSpanFromSeconds(3725), TimeSpan(1, 2, 5));
}

} // namespace
} // namespace Quor::Tumbo::Testing
