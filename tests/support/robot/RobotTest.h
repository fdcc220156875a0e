#pragma once

#include "messages/commands/ActionQueueCommands.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "support/engine/EngineTest.h"

namespace Quor::Tumbo::Testing {

/// A run whose link is the app's own, and which can have a robot: the stand-in engine's, over the real wire.
///
///     const RobotPtr robot = Connect();
///     robot->PickupObject(Cube(1));
///     EXPECT_EQ(LastQueued<ExternalInterface::PickupObject>().objectID(), 1);
class RobotTest : public EngineTest {
protected:
    /// The link, started and connected to the engine on first use.
    RobotEngineManager& Manager();

    /// Connects the robot, steps until its three cubes and its charger are in the model, and forgets what was sent.
    RobotPtr Connect();
    /// The robot drops off the Wi-Fi; steps until the app knows.
    void DropRobot();
    /// The current robot's cube of that type, 1 to 3.
    LightCubePtr Cube(int number);

    /// The single actions of this class that were queued since `ClearSent`.
    template <class Action>
    std::vector<Action> Queued() {
        std::vector<Action> actions;
        for (const auto& queued : Sent<ExternalInterface::QueueSingleAction>()) {
            if (const Action* action = queued.action().template GetIf<Action>())
                actions.push_back(*action);
        }
        return actions;
    }

    /// The animation triggers that were queued since `ClearSent`, in order.
    std::vector<AnimationTrigger> QueuedAnimations();

    /// Throws when there is none.
    template <class Action>
    Action LastQueued() {
        const std::vector<Action> actions = Queued<Action>();
        if (actions.empty())
            throw std::runtime_error("No such action was queued.");
        return actions.back();
    }
};

} // namespace Quor::Tumbo::Testing
