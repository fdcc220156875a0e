#include "standin/engine/robot/IdleAnimations.h"

#include "messages/commands/AnimationCommands.h"

#include <algorithm>

namespace Quor::Tumbo::Standin {

using namespace ExternalInterface;

IdleAnimations::IdleAnimations(Bus& bus) {
    // What the app sent before it heard that the robot had gone reaches no robot.
    bus.On<PushIdleAnimation>([this, &bus](const auto& push) {
        if (!bus.Connected())
            return;
        std::erase(_locks, push.lockName());
        _locks.push_back(push.lockName());
    });
    bus.On<RemoveIdleAnimation>([this](const auto& remove) { std::erase(_locks, remove.lockName()); });
    bus.OnDisconnected([this] { _locks.clear(); });
}

} // namespace Quor::Tumbo::Standin
