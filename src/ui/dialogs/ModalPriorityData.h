#pragma once

#include <cstdint>

namespace Quor::Tumbo {

enum class ModalPriorityLayer { VeryLow = 1000, Low = 2000, High = 3000, VeryHigh = 4000 };

/// What becomes of a new modal whose priority is below the top modal's.
enum class LowPriorityModalAction { Queue, CancelSelf };

/// What it does when its priority is the same or higher.
enum class HighPriorityModalAction { Queue, Stack, ForceCloseOthersAndOpen };

/// How a modal gets on with those that are open already.
class ModalPriorityData {
public:
    constexpr ModalPriorityData() = default;
    constexpr ModalPriorityData(ModalPriorityLayer priorityLayer, std::uint32_t priorityOffset,
                                LowPriorityModalAction lowPriorityAction, HighPriorityModalAction highPriorityAction)
        : _priorityLayer(priorityLayer), _priorityOffset(priorityOffset), _lowPriorityAction(lowPriorityAction),
          _highPriorityAction(highPriorityAction) {}

    /// For what opens on top of a modal with the given priority.
    static constexpr ModalPriorityData CreateSlightlyHigherData(ModalPriorityData basePriorityData) {
        ++basePriorityData._priorityOffset;
        return basePriorityData;
    }

    constexpr std::uint32_t Priority() const { return std::uint32_t(_priorityLayer) + _priorityOffset; }
    constexpr LowPriorityModalAction LowPriorityAction() const { return _lowPriorityAction; }
    constexpr HighPriorityModalAction HighPriorityAction() const { return _highPriorityAction; }

    bool operator==(const ModalPriorityData&) const = default;

private:
    ModalPriorityLayer _priorityLayer = ModalPriorityLayer::Low;
    std::uint32_t _priorityOffset = 0;
    LowPriorityModalAction _lowPriorityAction = LowPriorityModalAction::CancelSelf;
    HighPriorityModalAction _highPriorityAction = HighPriorityModalAction::Stack;
};

} // namespace Quor::Tumbo
