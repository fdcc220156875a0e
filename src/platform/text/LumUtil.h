#pragma once

#include "platform/core/Lum.h"
#include "platform/dates/Date.h"

/// Formats the values that go into log entries and analytics events.
namespace Quor::Tumbo::LumUtil {

constexpr int MAX_STACK_LEN = 512;

inline QString FormatDate(const Date& date) {
    return date.ToString();
}

inline LumData FormatExtraData(const QString& text) {
    return {{"$data", text}};
}

/// The start of the trace, on one line.
inline QString FormatStackTrace(const QString& stackTrace) {
    return stackTrace.left(MAX_STACK_LEN).replace(u'\n', u' ');
}

} // namespace Quor::Tumbo::LumUtil
