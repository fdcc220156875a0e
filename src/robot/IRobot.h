#pragma once

#include "robot/commands/RobotBehaviors.h"
#include "robot/commands/RobotExpression.h"
#include "robot/commands/RobotHandling.h"
#include "robot/commands/RobotMotion.h"
#include "robot/commands/RobotStorage.h"
#include "robot/commands/RobotVision.h"
#include "robot/lights/RobotLights.h"

#include <QObject>

namespace Quor::Tumbo {

/// The one way in which screens see and command the robot, be it the engine's (`Robot`) or the app's own simulation
/// (`MockRobot`). `RobotModel` has what can be read and heard; each base below adds one group of commands.
///
/// The commands are written once, as messages to the engine. The simulation has no engine, so they do nothing there,
/// except for the virtual ones that it plays out itself.
class IRobot : public QObject,
               public RobotMotion,
               public RobotHandling,
               public RobotExpression,
               public RobotBehaviors,
               public RobotVision,
               public RobotLights,
               public RobotStorage {
    Q_OBJECT

public:
    /// Stops the robot, forgets every pending callback, darkens its back and brings head and lift home.
    virtual void ResetRobotState(const Callback<void()>& onComplete = {}, bool disableFreeplay = true) = 0;
    /// Backs away from a cube that is in the lift's way, then brings head and lift home.
    virtual void TryResetHeadAndLift(const Callback<void()>& onComplete) = 0;

    /// Has it stand by, facing the last person it saw.
    void RobotStartIdle(bool disableFreeplay = true);
    void RobotResumeFromIdle(bool freePlay) { SetEnableFreeplayActivity(freePlay); }

    /// Forgets the robot's body and its cubes.
    virtual void ClearData(bool initializing = false) = 0;
    /// From now on it hears nothing of the engine. Whoever still holds it reads its last state.
    virtual void Dispose() = 0;

protected:
    explicit IRobot(std::uint8_t id) { _facts.id = id; }
};

} // namespace Quor::Tumbo
