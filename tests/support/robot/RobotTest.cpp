/*
 * Brings a test from no link to a connected robot, and reads back what was queued for it. Manager
 * starts the link on first use and returns the same one later; Connect and DropRobot step frames
 * until the model has caught up.
 */
#include "support/robot/RobotTest.h"

#include "messages/actions/ExpressionActions.h"

namespace Quor::Tumbo::Testing {

RobotEngineManager& RobotTest::Manager() {
    RobotEngineManager* manager = RobotEngineManager::Instance();
    return manager ? *manager : *StartLink<RobotEngineManager>();
}

RobotPtr RobotTest::Connect() {
    RobotEngineManager& manager = Manager();
    ConnectRobot();
    RobotPtr robot = manager.CurrentRobot();
    const auto isReady = [&] {
        return manager.AllCubesConnected() && robot->Charger() && robot->HeadAngle() != kUnknownValue;
    };
    // The null check comes first, because isReady dereferences the robot.
    if (!robot || !WaitUntil(isReady))
        throw std::runtime_error("The robot did not connect with all of its cubes.");
    // Forgets what connecting itself sent, so that Queued finds only what the test causes.
    ClearSent();
    return robot;
}

void RobotTest::DropRobot() {
    engine.DropLink();
    if (!WaitUntil([] { return !CurrentRobot(); }))
        throw std::runtime_error("The robot did not disconnect.");
}

LightCubePtr RobotTest::Cube(int number) {
    return CurrentRobot()->GetLightCubeWithObjectType(ObjectType(number));
}

std::vector<AnimationTrigger> RobotTest::QueuedAnimations() {
    std::vector<AnimationTrigger> triggers;
    for (const auto& action : Queued<ExternalInterface::PlayAnimationTrigger>())
        triggers.push_back(action.trigger());
    return triggers;
}

} // namespace Quor::Tumbo::Testing
