#pragma once

#include <QStringList>

namespace Quor::Tumbo {

/// The numbers from `first` to `last` as a wheel's entries, filled up with zeros to that many digits.
inline QStringList NumberEntries(int first, int last, int digits = 1) {
    QStringList entries;
    for (int number = first; number <= last; ++number)
        entries << QString::number(number).rightJustified(digits, '0');
    return entries;
}

} // namespace Quor::Tumbo
