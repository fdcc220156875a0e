#pragma once

#include "messages/shared/UnlockEnums.h"

namespace Quor::Tumbo {

/// What the player's progression needs of the connected robot. The engine link that knows about robots implements it.
class IUnlockTarget {
public:
    /// The engine link while it has a robot; otherwise null.
    static IUnlockTarget* Connected();

    virtual ~IUnlockTarget() = default;

    /// The other two are called only while there is one.
    virtual bool HasTargetRobot() const = 0;
    virtual void RequestSetUnlock(UnlockId id, bool unlocked) = 0;
    virtual bool HasEnrolledFaces() const = 0;
};

} // namespace Quor::Tumbo
