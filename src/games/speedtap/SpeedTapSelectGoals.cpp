/*
 * Lets each kind of player choose a cube in its own way and reports the result through the
 * callbacks that Factory sets. A person's goal waits for a tap, and the automatic one picks a cube
 * in Update. The robot's goal is a chain: search, drive near, raise the lift, align, confirm. Each
 * step starts an action whose callback chooses the next one, and the distance found after the
 * search decides where the chain is entered. Exit cuts the chain by cancelling the callbacks.
 */
#include "games/speedtap/SpeedTapSelectGoals.h"

#include "platform/core/Lum.h"
#include "robot/IRobot.h"
#include "robot/world/LightCube.h"

namespace Quor::Tumbo {

std::unique_ptr<SpeedTapPlayerGoalBaseSelectCube>
SpeedTapPlayerGoalBaseSelectCube::Factory(const PlayerInfo& playerInfo, int blockID,
                                          const Callback<void(PlayerInfo*, int)>& CompleteCallback,
                                          const SelectedCallback& onCubeSelected) {
    std::unique_ptr<SpeedTapPlayerGoalBaseSelectCube> goal;
    switch (playerInfo.playerType) {
    case PlayerType::Human:
        goal = std::make_unique<SpeedTapPlayerGoalHumanSelectCube>();
        break;
    case PlayerType::Automation:
        goal = std::make_unique<SpeedTapPlayerGoalAutoSelectCube>();
        break;
    case PlayerType::Tumbo:
        goal = std::make_unique<SpeedTapPlayerGoalTumboSelectCube>(SpeedTapPlayerGoalTumboSelectCube::_kMaxRetries);
        break;
    // This type has no goal, so the caller has to be ready for null.
    case PlayerType::None:
        return nullptr;
    }
    // Filled in before the goal is handed out, so that they are in place by the time it reports a
    // cube.
    goal->OnCubeSelected = onCubeSelected;
    goal->_BlockID = blockID;
    goal->OnPlayerGoalCompleted = CompleteCallback;
    return goal;
}

// A person.

void SpeedTapPlayerGoalHumanSelectCube::Enter() {
    LightCube::TappedAction += {this, &SpeedTapPlayerGoalHumanSelectCube::HandleTapped};
}

void SpeedTapPlayerGoalHumanSelectCube::Exit() {
    // Without this, taps would still reach a goal that has ended.
    LightCube::TappedAction.RemoveAll(this);
}

// Passes on a tap on any cube, without comparing it with _BlockID.
void SpeedTapPlayerGoalHumanSelectCube::HandleTapped(int cubeID, int /*numTaps*/, float /*timestamp*/) {
    ReportCube(cubeID);
}

// The automatic player.

void SpeedTapPlayerGoalAutoSelectCube::Update() {
    // A preset cube is reported as it is; -1 means choose one. If the robot's cubes come as 1, 2,
    // 3 and 1 is already listed, the pick is 2, which is then listed too.
    int pick = _BlockID;
    if (pick == -1) {
        if (const RobotPtr robot = CurrentRobot()) {
            for (const auto& [id, cube] : robot->LightCubes()) {
                if (std::ranges::find(_AlreadyTapped, id) == _AlreadyTapped.end()) {
                    pick = id;
                    _AlreadyTapped.push_back(id);
                    break;
                }
            }
        }
    }
    // Still -1 when there is no robot or no unlisted cube, and reported all the same.
    ReportCube(pick);
}

// The robot.

void SpeedTapPlayerGoalTumboSelectCube::Enter() {
    Lum::Debug("SpeedTapPlayerGoalTumboSelectCube.Enter", QString::number(_BlockID));
    TryDrivingToCube(false);
}

void SpeedTapPlayerGoalTumboSelectCube::TryDrivingToCube(bool forceRaiseLift) {
    Lum::Debug("SpeedTapPlayerGoalTumboSelectCube.TryDrivingToCube", QString::number(_BlockID));
    // Kept for HandleSearchDone, where it makes a robot already close to the cube go through lift
    // and alignment instead of confirming at once.
    _ForceRaiseLift = forceRaiseLift;
    const RobotPtr robot = CurrentRobot();
    if (!robot)
        return;
    // The callback is held in a member, here and in the later steps, so that CancelRobotCallbacks
    // can name it to the robot.
    _searchDone = {this, &SpeedTapPlayerGoalTumboSelectCube::HandleSearchDone};
    robot->SearchForCube(_BlockID, _searchDone, QueueActionPosition::NOW);
    robot->PushDrivingAnimations(AnimationTrigger::SpeedTapDrivingStart, AnimationTrigger::SpeedTapDrivingLoop,
                                 AnimationTrigger::Count, kSpeedTapGoalDrivingAnimLock);
}

void SpeedTapPlayerGoalTumboSelectCube::HandleSearchDone(bool success) {
    Lum::Debug("SpeedTapPlayerGoalTumboSelectCube.HandleSearchDone", success ? "true" : "false");
    const RobotPtr robot = CurrentRobot();
    const LightCubePtr cube = robot ? robot->LightCubes().value(_BlockID) : nullptr;
    // A missing robot also leaves cube null, so robot can be used below this check. A failed
    // search ends the goal without a retry.
    if (!success || !cube) {
        CompletePlayerGoal(ERROR_LOSTCUBE);
        return;
    }
    Lum::Debug("SpeedTapPlayerGoalTumboSelectCube.FoundCube", QString::number(_BlockID));
    const QVector3D offset = cube->WorldPosition() - robot->WorldPosition();
    // Height is dropped and squares are compared, which needs no root. If the limits were 100 and
    // 50 mm, a distance of 100 would drive, 80 would raise the lift, and 50 would confirm unless
    // the lift is forced.
    const float sqrDistance = offset.toVector2D().lengthSquared();
    if (sqrDistance >= _kPreDockPoseDistanceFromCube_mm * _kPreDockPoseDistanceFromCube_mm)
        DriveToPreDockPose();
    else if (sqrDistance > _kCubeDistanceThreshold_mm * _kCubeDistanceThreshold_mm || _ForceRaiseLift)
        RaiseLift();
    else
        Confirm();
}

void SpeedTapPlayerGoalTumboSelectCube::DriveToPreDockPose() {
    Lum::Debug("SpeedTapPlayerGoalTumboSelectCube.DriveToPreDockPose", QString::number(_BlockID));
    const RobotPtr robot = CurrentRobot();
    if (!robot)
        return;
    _preDockDone = {this, &SpeedTapPlayerGoalTumboSelectCube::HandlePreDockDone};
    robot->GotoObject(robot->LightCubes().value(_BlockID), _kPreDockPoseDistanceFromCube_mm, true, _preDockDone,
                      QueueActionPosition::NOW);
}

void SpeedTapPlayerGoalTumboSelectCube::HandlePreDockDone(bool success) {
    Lum::Debug("SpeedTapPlayerGoalTumboSelectCube.HandlePreDockDone", success ? "true" : "false");
    if (success)
        RaiseLift();
    else
        RetryOrFail(&SpeedTapPlayerGoalTumboSelectCube::DriveToPreDockPose);
}

void SpeedTapPlayerGoalTumboSelectCube::RaiseLift() {
    const RobotPtr robot = CurrentRobot();
    if (!robot)
        return;
    _liftDone = {this, &SpeedTapPlayerGoalTumboSelectCube::HandleLiftDone};
    robot->SendAnimationTrigger(AnimationTrigger::SpeedTapDrivingEnd, _liftDone, QueueActionPosition::NOW, true);
}

void SpeedTapPlayerGoalTumboSelectCube::HandleLiftDone(bool success) {
    Lum::Debug("SpeedTapPlayerGoalTumboSelectCube.HandleLiftDone", success ? "true" : "false");
    if (!success) {
        // Limited like the other steps, so that an animation that keeps failing cannot hold the game for good.
        RetryOrFail(&SpeedTapPlayerGoalTumboSelectCube::RaiseLift);
        return;
    }
    // Driving and lifting draw on one count of retries, as a successful drive does not reset it.
    // Clearing it here gives the alignment the full number.
    _numRetries = 0;
    AlignWithCube();
}

void SpeedTapPlayerGoalTumboSelectCube::AlignWithCube() {
    const RobotPtr robot = CurrentRobot();
    if (!robot)
        return;
    _alignDone = {this, &SpeedTapPlayerGoalTumboSelectCube::HandleAlignDone};
    robot->AlignWithObject(robot->LightCubes().value(_BlockID), 0, _alignDone, false, false, 0, AlignmentType::BODY,
                           QueueActionPosition::NOW, 0);
}

void SpeedTapPlayerGoalTumboSelectCube::HandleAlignDone(bool success) {
    Lum::Debug("SpeedTapPlayerGoalTumboSelectCube.HandleAlignDone", success ? "true" : "false");
    if (success)
        Confirm();
    else
        RetryOrFail(&SpeedTapPlayerGoalTumboSelectCube::AlignWithCube);
}

// Repeats the given step until the retries are used up. With _maxRetries at 2, the first and
// second failures run it again and the third completes the goal with ERROR_LOSTCUBE.
void SpeedTapPlayerGoalTumboSelectCube::RetryOrFail(void (SpeedTapPlayerGoalTumboSelectCube::*step)()) {
    if (_numRetries < _maxRetries) {
        ++_numRetries;
        (this->*step)();
    } else {
        CompletePlayerGoal(ERROR_LOSTCUBE);
    }
}

// The cube is reported right after the animation is requested, while the goal completes only in
// the animation's callback. That counts as success even if the animation failed.
void SpeedTapPlayerGoalTumboSelectCube::Confirm() {
    if (const RobotPtr robot = CurrentRobot()) {
        _confirmDone = {this, [this](bool) { CompletePlayerGoal(SUCCESS); }};
        robot->SendAnimationTrigger(AnimationTrigger::OnSpeedtapTumboConfirm, _confirmDone, QueueActionPosition::NOW,
                                    true);
    }
    ReportCube(_BlockID);
}

void SpeedTapPlayerGoalTumboSelectCube::CancelRobotCallbacks() {
    const RobotPtr robot = CurrentRobot();
    if (!robot)
        return;
    // The goal does not record which step is running, so the callbacks of all the steps are
    // cancelled. One that came after Exit could start another action or complete a goal that is
    // over.
    for (const RobotCallback* callback : {&_searchDone, &_preDockDone, &_liftDone, &_alignDone, &_confirmDone})
        robot->CancelCallback(*callback);
}

void SpeedTapPlayerGoalTumboSelectCube::Exit() {
    if (const RobotPtr robot = CurrentRobot()) {
        CancelRobotCallbacks();
        // Takes back the driving animations pushed in TryDrivingToCube, which are found by the
        // same lock name.
        robot->RemoveDrivingAnimations(kSpeedTapGoalDrivingAnimLock);
    }
}

} // namespace Quor::Tumbo
