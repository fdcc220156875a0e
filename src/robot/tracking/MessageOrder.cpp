/*
 * Compares a report's timestamp with the latest one given: after 200, another 200 passes, while
 * 199 is logged and refused.
 */
#include "robot/tracking/MessageOrder.h"

#include "platform/core/Lum.h"
#include "platform/text/Format.h"

namespace Quor::Tumbo {

bool IsInOrder(const char* source, const char* messageName, std::uint32_t timestamp, std::uint32_t latestTimestamp) {
    if (timestamp >= latestTimestamp)
        return true;
    Lum::Error(
        source,
        Format("Received old {0} message with timestamp {1} _after_ receiving a newer message with timestamp {2}!",
               messageName, timestamp, latestTimestamp));
    return false;
}

} // namespace Quor::Tumbo
