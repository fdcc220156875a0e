/*
 * Grades the signal of a pool entry and formats the entry as text.
 */
#include "robot/pool/BlockPoolData.h"

#include "platform/text/Format.h"

namespace Quor::Tumbo {

BlockConnectionStrength BlockPoolData::BlockConnectionStrength() const {
    using enum Tumbo::BlockConnectionStrength;
    constexpr int kMediumFrom = 50;
    constexpr int kLowFrom = 100;
    // A signal of 49 is High, 50 Medium and 100 Low; one not yet reported reads 0 and so counts as
    // High.
    if (_rssi < kMediumFrom)
        return High;
    return _rssi < kLowFrom ? Medium : Low;
}

QString BlockPoolData::ToString() const {
    return Format(
        "BlockPoolData: factoryId={0:X} objectType={1} connectedState={2} objectID={3} rssi={4} persistent={5}",
        _factoryID, _objectType, _connectionState, _objectID, _rssi, _isPersistent);
}

} // namespace Quor::Tumbo
