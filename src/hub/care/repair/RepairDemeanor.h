#pragma once

#include "messages/shared/NeedsEnums.h"
#include "robot/model/RobotTypes.h"

namespace Quor::Tumbo {

class IRobot;

/// How the robot behaves while it is being repaired: mildly or severely unwell by its repair bracket, with idle
/// animations to match and few reactions. Without a robot it does nothing.
class RepairDemeanor : public QObject {
public:
    static constexpr const char* kNeedsRepairIdleLock = "needs_repair_idle";

    /// The engine's latest, which becomes the displayed one.
    static NeedBracketId PopBracket();

    /// Takes the robot out of free play; it puts down what it carries.
    void Begin();
    /// Undoes all of it. No callback comes after this.
    void End();

    /// Gets out of the old bracket first, if that has changed.
    void UpdateRobotRepairIdleAnim();
    /// Makes way for other animations, until the next update.
    void StopIdling();
    /// False without a robot.
    bool PlayMistake();
    /// `finished` comes at once without a robot.
    void PlayPartRepairedAnimation(RepairablePartId part, Callback<void()> finished);

private:
    bool UpdateSeverityBracket();
    bool PlaySeverityTransitionIfNecessary(IRobot& robot, const RobotCallback& callback);
    void HandleCubeDropped();
    void HandlePartRepairedAnimationFinished() { _partRepairedFinished(); }

    NeedBracketId _lastBracketTransitionedInto = NeedBracketId::Count;
    bool _waitForDropCube = false;
    Callback<void()> _partRepairedFinished;
};

} // namespace Quor::Tumbo
