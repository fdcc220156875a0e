#pragma once

#include "platform/dates/Date.h"
#include "platform/json/Json.h"

namespace Quor::Tumbo {

/// A calendar day as authored documents spell it: {"Day": 3, "Month": 5, "Year": 2017}.
struct SimpleDate {
    int Day = 0;
    int Month = 0;
    int Year = 0;

    static Date DateFromSimpleDate(const SimpleDate& date) { return {date.Year, date.Month, date.Day}; }

    /// "5/3/2017".
    QString ToString() const { return QString::asprintf("%d/%d/%d", Month, Day, Year); }

    void Describe(JsonFields& f) {
        f("Day", Day);
        f("Month", Month);
        f("Year", Year);
    }
};

} // namespace Quor::Tumbo
