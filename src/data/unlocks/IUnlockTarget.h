#pragma once

#include "messages/shared/UnlockEnums.h"

#include <memory>

namespace Quor::Tumbo {

class IRobot;

/// What the player's progression needs of the connected robot. The engine link that knows about robots implements it.
class IUnlockTarget {
public:
    /// The engine link while it has a robot; otherwise null.
    static IUnlockTarget* Connected();

    virtual ~IUnlockTarget() = default;

    /// Null without one. The other two are called only while there is one.
    virtual std::shared_ptr<IRobot> TargetRobot() const = 0;
    virtual void RequestSetUnlock(UnlockId id, bool unlocked) = 0;
    virtual bool HasEnrolledFaces() const = 0;
};

} // namespace Quor::Tumbo
