#pragma once

#include "blocks/commands/InProgressScratchBlock.h"
#include "platform/text/EnumNames.h"
#include "robot/IRobot.h"

#include <QString>

#include <optional>

namespace Quor::Tumbo {

/// What the block commands' sources share: the two queue positions, the callback that answers a block, and reading
/// the name of an enumeration's member.
namespace BlockCommandSteps {

/// Horizontal blocks start at once; vertical ones beside whatever runs.
inline constexpr auto kNow = QueueActionPosition::NOW;
inline constexpr auto kInParallel = QueueActionPosition::IN_PARALLEL;

/// Answers the block when the action that it is given to ends.
inline RobotCallback Advance(InProgressScratchBlock& block) {
    return {&block, &InProgressScratchBlock::AdvanceToNextBlock};
}

/// By a member's name only, never by its digits.
template <NamedEnum E>
std::optional<E> ParseName(const QString& name, Qt::CaseSensitivity sensitivity) {
    for (const auto& [value, entry] : EnumMembers<E>()) {
        if (QString::fromLatin1(entry.data(), qsizetype(entry.size())).compare(name, sensitivity) == 0)
            return value;
    }
    return std::nullopt;
}

} // namespace BlockCommandSteps

} // namespace Quor::Tumbo
