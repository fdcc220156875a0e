#pragma once

#include "platform/scene/SceneObject.h"

#include <memory>

namespace Quor::Tumbo {

class UnlockableInfo;

namespace ExternalInterface {
class HardSparkEndedByEngine;
}

/// The runner of a trick that the app scripts itself, as far as the hub drives it. Its owner destroys it after its end.
class BlockyardScriptCreator : public SceneObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using SceneObject::SceneObject;

    virtual void Init(std::shared_ptr<const UnlockableInfo> unlockInfo) = 0;
    /// Starts the trick.
    virtual void Prepare(bool sparkedByUser) = 0;
    /// Ends it, and raises the event.
    virtual void StopExecution(bool success) = 0;
    /// Draws for the reward of a trick that the robot did of its own accord; true when it was granted.
    virtual bool HandleScriptSparkReward() = 0;
    virtual int SparksFromFreeplay() const = 0;

    Event<const ExternalInterface::HardSparkEndedByEngine&> OnTumboScriptTrickEnded;
};

} // namespace Quor::Tumbo
