/*
 * Registers the hub through `SceneInstance` and looks it up there, treating one that is already
 * destroyed as none.
 */
#include "robot/HubWorldBase.h"

#include "platform/core/SceneInstance.h"

namespace Quor::Tumbo {

HubWorldBase* HubWorldBase::Instance() {
    HubWorldBase* hub = SceneInstance<HubWorldBase>::Find();
    return hub && !hub->IsDestroyed() ? hub : nullptr;
}

void HubWorldBase::BecomeInstance() {
    SceneInstance<HubWorldBase>::Set(this);
}

} // namespace Quor::Tumbo
