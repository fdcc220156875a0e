/*
 * Keeps the names of the held locks in the order of their latest push.
 */
#include "standin/engine/robot/IdleAnimations.h"

#include "messages/commands/AnimationCommands.h"

#include <algorithm>

namespace Quor::Tumbo::Standin {

using namespace ExternalInterface;

IdleAnimations::IdleAnimations(Bus& bus) {
    bus.On<PushIdleAnimation>([this](const auto& push) {
        // A lock pushed again moves to the newest place instead of appearing twice.
        std::erase(_locks, push.lockName());
        _locks.push_back(push.lockName());
    });
    bus.On<RemoveIdleAnimation>([this](const auto& remove) { std::erase(_locks, remove.lockName()); });
    bus.OnDisconnected([this] { _locks.clear(); });
}

} // namespace Quor::Tumbo::Standin
