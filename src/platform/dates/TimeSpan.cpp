/*
 * Makes spans from seconds, within bounds, and writes them as clock text.
 */
#include "platform/dates/TimeSpan.h"

#include "platform/text/Culture.h"

#include <algorithm>
#include <cmath>

namespace Quor::Tumbo {

TimeSpan TimeSpan::FromSeconds(double seconds) {
    constexpr double kLongest = 1e12; // Some thirty thousand years: sums of such spans cannot overflow.
    // `std::clamp` would let NaN through to `std::llround`, which has no defined result for it.
    return std::isnan(seconds) ? TimeSpan()
                               : FromMilliseconds(std::llround(std::clamp(seconds, -kLongest, kLongest) * kSecond));
}

QString TimeSpan::ToString(const Culture& culture) const {
    // Each part bears the sign, so it is taken off first: -90 s reads "-0:01:30".
    if (_milliseconds < 0)
        return u'-' + (-*this).ToString(culture);

    QString text = QString::asprintf("%d:%02d:%02d", Hours(), Minutes(), Seconds());
    if (Days() != 0)
        text.prepend(QString::number(Days()) + u':');
    if (Milliseconds() != 0) {
        text += culture.DecimalSeparator() + QString::asprintf("%03d", Milliseconds());
        // 500 ms ends as "5"; a nonzero digit always stops the loop before the separator.
        while (text.endsWith(u'0'))
            text.chop(1);
    }
    return text;
}

} // namespace Quor::Tumbo
