#include "support/robot/RobotTest.h"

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
    if (!robot || !WaitUntil(isReady))
        throw std::runtime_error("The robot did not connect with all of its cubes.");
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

} // namespace Quor::Tumbo::Testing
