/*
 * Turns held buttons and slider moves into wheel, head and lift commands. The robot is looked up
 * again for each command, so nothing here holds on to one, and input without a robot does nothing.
 */
#include "devtools/playtest/RemoteControlPane.h"

#include "devtools/panes/PaneSupport.h"
#include "platform/math/Math.h"
#include "robot/IRobot.h"

namespace Quor::Tumbo {
namespace {

constexpr float kMinHeadAngleDegrees = -25;
constexpr float kMaxHeadAngleDegrees = 45;

void Drive(float left, float right) {
    if (const RobotPtr robot = DebugPanes::Robot())
        robot->DriveWheels(left, right);
}

} // namespace

void RemoteControlPane::Start() {
    HoldToDrive(_forward, 1, 1);
    HoldToDrive(_backwards, -1, -1);
    // Opposite factors turn the robot on the spot: at a speed of 100, left sends -100 and 100.
    HoldToDrive(_left, -1, 1);
    HoldToDrive(_right, 1, -1);
    PlainSlider head(_headAngle);
    head.SetRange(kMinHeadAngleDegrees, kMaxHeadAngleDegrees);
    head.OnMoved({this, &RemoteControlPane::HandleHeadAngle});
    PlainSlider lift(_liftHeight);
    lift.SetRange(0, 1);
    lift.OnMoved({this, &RemoteControlPane::HandleLiftHeight});
}

void RemoteControlPane::HoldToDrive(QQuickItem* button, float leftFactor, float rightFactor) {
    // The speed is read at the press, so a change to it takes effect with the next press.
    PlainButton(button).OnPress(
        {this, [this, leftFactor, rightFactor] { Drive(leftFactor * _speed, rightFactor * _speed); }});
    PlainButton(button).OnRelease({this, [] { Drive(0, 0); }});
}

void RemoteControlPane::HandleHeadAngle() {
    const RobotPtr robot = DebugPanes::Robot();
    if (!robot)
        return;
    // A dragged slider reports many values; without the cancel, each would queue behind the last
    // because of AT_END.
    robot->CancelAction(RobotActionType::MOVE_HEAD_TO_ANGLE);
    // The slider works in degrees and the robot in radians: 45 becomes about 0.785.
    robot->SetHeadAngle(float(PlainSlider(_headAngle).Value()) * Math::kDegToRad, {}, QueueActionPosition::AT_END, true,
                        -1, -1);
}

void RemoteControlPane::HandleLiftHeight() {
    const RobotPtr robot = DebugPanes::Robot();
    if (!robot)
        return;
    robot->CancelAction(RobotActionType::MOVE_LIFT_TO_HEIGHT);
    robot->SetLiftHeight(float(PlainSlider(_liftHeight).Value()), {}, QueueActionPosition::AT_END, -1, -1);
}

} // namespace Quor::Tumbo
