/*
 * Turns motion commands into movements of the wheels, head and lift. The vertical commands clamp
 * their numbers, cancel earlier blocks of the same kind and start their actions in parallel; the
 * horizontal ones use fixed speeds and steps, start at once and cancel no blocks. Where an action
 * starts, its kind and tag are stored on the block, which is how later commands find it to wait
 * for it or cancel it. Such a block is answered when the action's callback comes, while commands
 * that set a motor speed directly are answered straight away.
 */
#include "blocks/commands/BlockCommandSteps.h"
#include "blocks/commands/BlockyardBlockCommands.h"
#include "blocks/game/BlockyardGame.h"
#include "platform/math/Math.h"
#include "platform/text/Format.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "robot/TumboUtil.h"
#include "robot/world/LightCube.h"

#include <cmath>
#include <map>

namespace Quor::Tumbo {

using namespace BlockCommandSteps;

namespace {

/// A vertical turn of more than this many degrees ends within the wide tolerance of its angle, a shorter one within
/// the narrow one.
constexpr float kShortTurnDegrees = 25;
// In radians, as TurnInPlace takes its angles: about 0.175.
constexpr float kWideTurnTolerance = 10 * Math::kDegToRad;
// About 0.087 radians.
constexpr float kNarrowTurnTolerance = 5 * Math::kDegToRad;

// The float parameters let callers mix whole numbers with floats, which std::clamp itself would
// refuse. The low limit must not exceed the high one.
float Clamp(float value, float low, float high) {
    return std::clamp(value, low, high);
}

QString Numbers(std::initializer_list<float> values) {
    QStringList texts;
    for (const float value : values)
        texts << ToText(value);
    return texts.join(" , ");
}

/// Cancels the blocks that hold an action of that kind, then stops the motors that such an action moves.
void StopMotion(ActionType kind, IRobot& robot) {
    // The kind covers more than its name suggests: turns, paths and docking are stored as Drive
    // too, and All matches each block that holds an action, speech and animations included.
    InProgressScratchBlockPool::CancelActionsOfType(kind);
    switch (kind) {
    case ActionType::Drive:
        robot.DriveWheels(0, 0);
        break;
    case ActionType::Head:
        robot.DriveHead(0);
        break;
    case ActionType::Lift:
        robot.MoveLift(0);
        break;
    case ActionType::All:
        robot.StopAllMotors();
        break;
    // These have no motor to stop, so cancelling the blocks is the whole effect.
    case ActionType::Say:
    case ActionType::Anim:
    case ActionType::Count:
        break;
    }
}

} // namespace

std::span<const BlockyardBlockCommands::Row> BlockyardBlockCommands::MotionRows() {
    using Self = BlockyardBlockCommands;
    // Some names share a handler that reads the command text to tell them apart: Drive looks at
    // the start and end of the name, Turn and VertPath compare it whole. Renaming such a row means
    // changing those tests too.
    static const Row kRows[] = {
        {"tumboVertDrive", &Self::VertDrive},
        {"tumboVertDriveWheels", &Self::VertDriveWheels},
        {"tumboVertTurn", &Self::VertTurn},
        {"tumboVertPathOffset", &Self::VertPath},
        {"tumboVertPathTo", &Self::VertPath},
        {"tumboVertHeadAngle", &Self::VertHeadAngle},
        {"tumboVertLiftHeight", &Self::VertLiftHeight},
        {"tumboVertMoveLift", &Self::VertMoveLift},
        {"tumboVertStopMotor", &Self::VertStopMotor},
        {"tumboVertDockWithCubeById", &Self::VertDockWithCubeById},
        {"tumboDriveForward", &Self::Drive},
        {"tumboDriveForwardFast", &Self::Drive},
        {"tumboDriveBackward", &Self::Drive},
        {"tumboDriveBackwardFast", &Self::Drive},
        {"tumboTurnLeft", &Self::Turn},
        {"tumboTurnRight", &Self::Turn},
        {"tumboHeadAngle", &Self::HeadAngle},
        {"tumboForklift", &Self::Forklift},
        {"tumboDockWithCube", &Self::DockWithCube},
    };
    return kRows;
}

// Returns 0 when the head is close enough already. No action is started then and the callback is
// not passed on, so the caller must answer the block or start something else.
IdTag BlockyardBlockCommands::SetHeadAngleLazy(float desiredHeadAngle, const RobotCallback& callback,
                                               QueueActionPosition position, float speed_radPerSec,
                                               float accel_radPerSec2) {
    const RobotPtr robot = RobotEngineManager::Instance()->CurrentRobot();
    // The tolerance is 0.05 radians, nearly 3 degrees: with the head at 0.10, a request for 0.14
    // starts nothing and one for 0.20 moves it.
    if (std::abs(double(desiredHeadAngle) - double(robot->HeadAngle())) <= 0.05)
        return 0;
    return robot->SetHeadAngle(desiredHeadAngle, callback, position, true, speed_radPerSec, accel_radPerSec2);
}

IdTag BlockyardBlockCommands::SetLiftHeightLazy(float desiredHeightFactor, const RobotCallback& callback,
                                                QueueActionPosition position, float speed_radPerSec,
                                                float accel_radPerSec2) {
    const RobotPtr robot = RobotEngineManager::Instance()->CurrentRobot();
    // Here the tolerance is a twentieth of the lift's range from 0 to 1: at 0.47, a request for
    // 0.5 starts nothing. The result 0 means the same as in SetHeadAngleLazy.
    if (std::abs(double(desiredHeightFactor) - double(robot->LiftHeightFactor())) <= 0.05)
        return 0;
    return robot->SetLiftHeight(desiredHeightFactor, callback, position, speed_radPerSec, accel_radPerSec2);
}

// Vertical motion: in parallel with what runs, after stopping earlier blocks of the same kind.
void BlockyardBlockCommands::VertDrive(const ScratchRequest& r, InProgressScratchBlock& block, IRobot& robot) {
    // The distance keeps its sign, which gives the direction; the speed has a lower limit of its
    // own.
    const float distance = Clamp(r.argFloat, -BlockyardGame::kMaxDistanceClamp, BlockyardGame::kMaxDistanceClamp);
    const float speed = Clamp(r.argFloat2, BlockyardGame::kMinSpeedClamp, BlockyardGame::kMaxSpeedClamp);
    // Must come before SetActionData: once this block held a Drive action, the call would cancel
    // and release it along with the earlier ones.
    StopMotion(ActionType::Drive, robot);
    block.SetActionData(ActionType::Drive,
                        robot.DriveStraightAction(speed, distance, false, Advance(block), kInParallel));
    Event(r.command, Numbers({distance, speed}));
}

void BlockyardBlockCommands::VertDriveWheels(const ScratchRequest& r, InProgressScratchBlock& block, IRobot& robot) {
    Count();
    // The wheels are not stopped in between, because the speeds set next replace the old ones.
    InProgressScratchBlockPool::CancelActionsOfType(ActionType::Drive);
    robot.DriveWheels(Clamp(r.argFloat, -BlockyardGame::kMaxSpeedClamp, BlockyardGame::kMaxSpeedClamp),
                      Clamp(r.argFloat2, -BlockyardGame::kMaxSpeedClamp, BlockyardGame::kMaxSpeedClamp));
    // The block holds no Drive action, so a later wait for Drive does not count this movement.
    Answer(block);
}

void BlockyardBlockCommands::VertTurn(const ScratchRequest& r, InProgressScratchBlock& block, IRobot& robot) {
    const float angle = Clamp(r.argFloat, -BlockyardGame::kMaxAngleClamp, BlockyardGame::kMaxAngleClamp);
    const float speed = Clamp(r.argFloat2, BlockyardGame::kMinAngularSpeedClamp, BlockyardGame::kMaxAngularSpeedClamp);
    StopMotion(ActionType::Drive, robot);
    // The size of the turn decides, not its direction: 30 and -30 get the wide tolerance, while
    // exactly 25 still gets the narrow one.
    const float tolerance = std::abs(angle) > kShortTurnDegrees ? kWideTurnTolerance : kNarrowTurnTolerance;
    // The command's angles run opposite to the robot's, so the sign is turned round: 90 degrees is
    // passed on as about -1.571 radians. Event below gets the angle as clamped, in degrees.
    block.SetActionData(ActionType::Drive,
                        robot.TurnInPlace(-angle * Math::kDegToRad, speed * Math::kDegToRad, 0, tolerance,
                                          {&block, &InProgressScratchBlock::CompletedTurn}, kInParallel));
    Event(r.command, Numbers({angle, speed}));
}

// Handles two commands: one gives a target in world coordinates, the other an offset from where
// the robot stands and faces.
void BlockyardBlockCommands::VertPath(const ScratchRequest& r, InProgressScratchBlock& block, IRobot& robot) {
    const QString& c = r.command;
    const float x = Clamp(r.argFloat, -BlockyardGame::kMaxDistanceClamp, BlockyardGame::kMaxDistanceClamp);
    // Negated because the command's y axis runs opposite to the robot's, as its angles do.
    const float y = -Clamp(r.argFloat2, -BlockyardGame::kMaxDistanceClamp, BlockyardGame::kMaxDistanceClamp);
    const float angle =
        Clamp(r.argFloat3, -BlockyardGame::kMaxAngleClamp, BlockyardGame::kMaxAngleClamp) * Math::kDegToRad;
    // Enough for tumboVertPathTo: y of 20 and an angle of 90 degrees become -20 and about -1.571
    // radians.
    float targetX = x, targetY = y, targetAngle = -angle;
    if (c == "tumboVertPathOffset") {
        const float t = robot.PoseAngle();
        const QVector3D position = robot.WorldPosition();
        // Rotates the offset by the robot's heading, then adds its position. At (100, 50) with a
        // heading of 90 degrees, an offset of x 10 and y 0 leads to (100, 60).
        targetX = position.x() + x * std::cos(t) - y * std::sin(t);
        targetY = position.y() + x * std::sin(t) + y * std::cos(t);
        // The angle is subtracted for the same reversed direction: a heading of 90 degrees and an
        // angle of 30 end at 60.
        targetAngle = t - angle;
    }
    StopMotion(ActionType::Drive, robot);
    block.SetActionData(ActionType::Drive,
                        robot.GotoPose(targetX, targetY, targetAngle, false, false, Advance(block), kInParallel));
    Event(c, c == "tumboVertPathOffset" ? Numbers({x, y, angle}) : Numbers({targetX, targetY, targetAngle}));
}

void BlockyardBlockCommands::VertHeadAngle(const ScratchRequest& r, InProgressScratchBlock& block, IRobot& robot) {
    // Clamped in degrees before the conversion, so -40 becomes -25, about -0.436 radians.
    VertMoveMotorTo(ActionType::Head, &BlockyardBlockCommands::SetHeadAngleLazy,
                    Clamp(r.argFloat, -25, 45) * Math::kDegToRad, r, block, robot);
}

void BlockyardBlockCommands::VertLiftHeight(const ScratchRequest& r, InProgressScratchBlock& block, IRobot& robot) {
    // A percentage becomes the lift's factor from 0 to 1: 30 gives 0.3, and 150 is cut to 100 and
    // gives 1.
    VertMoveMotorTo(ActionType::Lift, &BlockyardBlockCommands::SetLiftHeightLazy, Clamp(r.argFloat, 0, 100) * 0.01f, r,
                    block, robot);
}

// The shared path for head and lift; the move parameter is one of the two lazy setters, which have
// the same signature for this purpose.
void BlockyardBlockCommands::VertMoveMotorTo(ActionType motor, LazyMove move, float target, const ScratchRequest& r,
                                             InProgressScratchBlock& block, IRobot& robot) {
    const float speed = Clamp(r.argFloat2, BlockyardGame::kMinAngularSpeedClamp, BlockyardGame::kMaxAngularSpeedClamp) *
                        Math::kDegToRad;
    // Runs before the setter compares positions, so an earlier movement is ended even when the
    // motor is already near the new target.
    StopMotion(motor, robot);
    Event(r.command, Numbers({target, speed}));
    // A tag of 0 means that nothing was started and no callback will come, so the block is
    // answered here instead.
    if (const IdTag tag = (this->*move)(target, Advance(block), kInParallel, speed, -1))
        block.SetActionData(motor, tag);
    else
        Answer(block);
}

void BlockyardBlockCommands::VertMoveLift(const ScratchRequest& r, InProgressScratchBlock& block, IRobot& robot) {
    Count();
    InProgressScratchBlockPool::CancelActionsOfType(ActionType::Lift);
    // The sign of the speed gives the direction. As with the wheels, no action is stored on the
    // block.
    robot.MoveLift(Clamp(r.argFloat, -BlockyardGame::kMaxAngularSpeedClamp, BlockyardGame::kMaxAngularSpeedClamp) *
                   Math::kDegToRad);
    Answer(block);
}

void BlockyardBlockCommands::VertStopMotor(const ScratchRequest& r, InProgressScratchBlock& block, IRobot& robot) {
    // Names must match exactly, in lower case. An unknown part stops nothing, and the block is
    // still answered.
    static const std::map<QString, ActionType> kParts{{"wheels", ActionType::Drive},
                                                      {"head", ActionType::Head},
                                                      {"lift", ActionType::Lift},
                                                      {"all", ActionType::All}};
    Count();
    if (const auto part = kParts.find(r.ArgString()); part != kParts.end())
        StopMotion(part->second, robot);
    Answer(block);
}

void BlockyardBlockCommands::VertDockWithCubeById(const ScratchRequest& r, InProgressScratchBlock& block,
                                                  IRobot& robot) {
    Event(r.command);
    const LightCubePtr cube = robot.GetLightCubeWithObjectType(GetLightCubeIdFromIndex(r.argUInt));
    // Runs before the cube is tested, so earlier driving ends even when there is no cube to dock
    // with.
    StopMotion(ActionType::Drive, robot);
    if (cube) {
        // Stored as Drive, so a later drive, turn or path cancels the docking. Unlike
        // DockWithCube, this aligns without lowering the head first.
        block.SetActionData(ActionType::Drive, robot.AlignWithObject(cube, 0, Advance(block), false, true, 0,
                                                                     AlignmentType::LIFT_PLATE, kInParallel, 2));
    } else {
        Lum::Warn("DockWithCube.NoCube", QString("CubeId: %1").arg(r.argUInt));
        Answer(block);
    }
}

// Horizontal motion: at once, stopping nothing.
void BlockyardBlockCommands::Drive(const ScratchRequest& r, InProgressScratchBlock& block, IRobot& robot) {
    const QString& c = r.command;
    const bool fast = c.endsWith("Fast");
    const float speed = fast ? BlockyardGame::kFastDriveSpeed_mmps : BlockyardGame::kNormalDriveSpeed_mmps;
    // The argument counts steps of a fixed length, so 3 drives three times kDriveDist_mm.
    const float distance = r.argFloat * BlockyardGame::kDriveDist_mm;
    const bool backward = c.startsWith("tumboDriveBackward");
    // Going backward changes the sign of the distance and leaves the speed as it is.
    block.SetActionData(ActionType::Drive,
                        robot.DriveStraightAction(speed, backward ? -distance : distance, false, Advance(block), kNow));
    Event(c, ToText(distance));
}

void BlockyardBlockCommands::Turn(const ScratchRequest& r, InProgressScratchBlock& block, IRobot& robot) {
    const float angle = r.command == "tumboTurnLeft" ? BlockyardGame::kTurnAngle : -BlockyardGame::kTurnAngle;
    block.SetActionData(ActionType::Drive, robot.TurnInPlace(angle, 0, 0, BlockyardGame::kToleranceAngle,
                                                             {&block, &InProgressScratchBlock::CompletedTurn}, kNow));
    Event(r.command, ToText(angle));
}

void BlockyardBlockCommands::HeadAngle(const ScratchRequest& r, InProgressScratchBlock& block, IRobot&) {
    const QString where = r.ArgString();
    // A text other than "low" or "high", an empty one included, gives the middle position.
    const float factor = where == "low" ? -0.65f : where == "high" ? 0.95f : 0.15f;
    const float angle = TumboUtil::HeadAngleFactorToRadians(factor, false);
    Event(r.command, ToText(angle * Math::kRadToDegNearest));
    if (const IdTag tag = SetHeadAngleLazy(angle, Advance(block), kNow, -1, -1))
        block.SetActionData(ActionType::Head, tag);
    else
        Answer(block);
}

void BlockyardBlockCommands::Forklift(const ScratchRequest& r, InProgressScratchBlock& block, IRobot&) {
    const QString where = r.ArgString();
    // The same rule as for the head: other texts give half height.
    const float height = where == "low" ? 0.0f : where == "high" ? 1.0f : 0.5f;
    Event(r.command, ToText(height));
    if (const IdTag tag = SetLiftHeightLazy(height, Advance(block), kNow, BlockyardGame::kLiftSpeed_rps, -1))
        block.SetActionData(ActionType::Lift, tag);
    else
        Answer(block);
}

// Starts docking in two steps: the head is lowered first, and the block's DockWithCube then looks
// for a cube and aligns with it.
void BlockyardBlockCommands::DockWithCube(const ScratchRequest& r, InProgressScratchBlock& block, IRobot& robot) {
    Event(r.command);
    const RobotCallback dock{&block, &InProgressScratchBlock::DockWithCube};
    IdTag tag = SetHeadAngleLazy(TumboUtil::HeadAngleFactorToRadians(-0.65f, false), dock, kNow, -1, -1);
    // The head is low already, so no action would call the second step. A very short wait takes
    // its place and brings the same callback; without it the block would stay open.
    if (tag == 0)
        tag = robot.WaitAction(0.01f, dock, kNow);
    // Stored as Drive although the head moves first, so that cancelling driving also ends a
    // docking at this stage. The second step replaces the tag and keeps the kind.
    block.SetActionData(ActionType::Drive, tag);
}

} // namespace Quor::Tumbo
