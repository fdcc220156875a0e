/*
 * Casts whatever engine link is found and hands it out only while it has a robot.
 */
#include "data/unlocks/IUnlockTarget.h"

#include "engine/link/EngineLink.h"

namespace Quor::Tumbo {

IUnlockTarget* IUnlockTarget::Connected() {
    auto* target = dynamic_cast<IUnlockTarget*>(EngineLink::Find());
    return target && target->HasTargetRobot() ? target : nullptr;
}

} // namespace Quor::Tumbo
