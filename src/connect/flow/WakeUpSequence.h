#pragma once

#include "platform/core/Event.h"
#include "robot/model/RobotTypes.h"

namespace Quor::Tumbo {

/// Wakes a robot that has just been connected, with its reactions locked so that nothing cuts the animation short.
class WakeUpSequence : public QObject {
public:
    /// The engine's simulated robot is awake before this returns.
    void Start(IRobot& robot);
    /// `Finished` will not come.
    void Cancel();
    static void UnlockReactions();

    Event<> Finished;

private:
    void HandleWakeAnimationComplete(bool success);
};

} // namespace Quor::Tumbo
