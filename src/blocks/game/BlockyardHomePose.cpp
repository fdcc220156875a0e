/*
 * Takes the robot through the intro, back to its home pose and off the charger, each as actions
 * whose completion callbacks carry the work on. Requests held in _queuedScratchRequests run when
 * the home reset or the drive off the charger is over. Flags and a count of pending actions tell
 * what is under way, so a callback has to update its own before it goes on. The lights and sounds
 * are put back as part of the home reset.
 */
#include "blocks/game/BlockyardGame.h"

#include "platform/core/Lum.h"
#include "robot/IRobot.h"
#include "robot/audio/GameAudioClient.h"

namespace Quor::Tumbo {

using Grammar = SessionState::GrammarMode;

namespace {

QString TrueFalse(bool value) {
    return value ? "True" : "False";
}

} // namespace

// The intro: off the charger, then the greeting.

bool BlockyardGame::IsOnOrVeryNearCharger(const IRobot& robot) const {
    if (robot.Status(RobotStatusFlag::IS_ON_CHARGER))
        return true;
    // Positions can be compared just when both belong to the same pose id; with another id the
    // distance would mean nothing, so the robot counts as away.
    if (robot.PoseId() != robot.LastPoseIdOnCharger()) {
        Lum::Info("Blockyard.IsOnOrVeryNearCharger.OffContacts.NoPose", "");
        return false;
    }
    const float distSqr = (robot.WorldPosition() - robot.LastWorldPositionOnCharger()).lengthSquared();
    const QString text = QString("DistSqr = %1").arg(distSqr);
    // The distance is squared, so the limit is 10 units: an offset of (6, 6, 0) gives 72 and is
    // near, (8, 7, 0) gives 113 and is too far.
    if (distSqr < 100) {
        Lum::Info("Blockyard.IsOnOrVeryNearCharger.OffContacts.Close", text);
        return true;
    }
    Lum::Info("Blockyard.IsOnOrVeryNearCharger.OffContacts.TooFar", text);
    return false;
}

// The result is ignored: the intro goes on whether or not the first step succeeded.
// _IsPerformingIntroActions then stays true until step 3 ends or a step finds no robot.
void BlockyardGame::OnLoadedOnChargerStep1Complete(bool /*success*/) {
    const RobotPtr robot = CurrentRobot();
    if (!robot) {
        Lum::Error("Blockyard.OnLoadedOnChargerStep1Complete.NullRobot", "");
        _IsPerformingIntroActions = false;
        return;
    }
    Lum::Info("Blockyard.OnLoadedOnChargerStep1", "Step2: Drive further");
    _IsPerformingIntroActions = true;
    robot->DriveStraightAction(70, 80, false, {this, &BlockyardGame::OnLoadedOnChargerStep2Complete},
                               QueueActionPosition::NOW);
}

void BlockyardGame::OnLoadedOnChargerStep2Complete(bool success) {
    const RobotPtr robot = CurrentRobot();
    if (!robot) {
        Lum::Error("Blockyard.OnLoadedOnChargerStep2Complete.NullRobot", "");
        _IsPerformingIntroActions = false;
        return;
    }
    Lum::Info("Blockyard.OnLoadedOnChargerStep2Complete",
              QString("Step2 Complete: success = %1 Start Step3: Anim").arg(TrueFalse(success)));
    _IsPerformingIntroActions = true;
    robot->SendAnimationTrigger(AnimationTrigger::BlockyardEnter,
                                {this, &BlockyardGame::OnLoadedOnChargerStep3Complete}, QueueActionPosition::NOW, true,
                                false, false, false, 1);
}

void BlockyardGame::OnLoadedOnChargerStep3Complete(bool success) {
    Lum::Info("Blockyard.OnLoadedOnChargerStep3Complete",
              QString("Step3 Complete: success = %1").arg(TrueFalse(success)));
    _IsPerformingIntroActions = false;
}

// Home pose.

void BlockyardGame::QueueResetRobotToHomePos() {
    // A wait already running keeps its original end; a further request neither restarts nor
    // extends it.
    if (_HasQueuedResetToHomePose) {
        Lum::Warn("Blockyard.QueueResetRobotToHomePos.AlreadyQueued", "Ignoring");
        return;
    }
    const RobotPtr robot = CurrentRobot();
    if (!robot)
        return;
    // Kept in a member so that CancelQueueResetRobotToHomePos can withdraw this same callback.
    _resetWaitCallback = {this, &BlockyardGame::OnTimeoutForResetToHomeCompleted};
    robot->WaitAction(kTimeoutForResetToHomePose_s, _resetWaitCallback, QueueActionPosition::NOW);
    _HasQueuedResetToHomePose = true;
}

void BlockyardGame::OnTimeoutForResetToHomeCompleted(bool success) {
    // Cancelling clears the flag before it stops the wait, so a late call from a cancelled wait
    // ends in the warning and moves nothing.
    if (success && _HasQueuedResetToHomePose) {
        Lum::Info("Blockyard.OnTimeoutForResetToHomeCompleted.DoStuff", "");
        _HasQueuedResetToHomePose = false;
        ResetRobotToHomePos();
    } else {
        Lum::Warn(
            "Blockyard.OnTimeoutForResetToHomeCompleted.WasCancelled",
            QString("success = %1, wasQueued = %2").arg(TrueFalse(success), TrueFalse(_HasQueuedResetToHomePose)));
    }
}

void BlockyardGame::CancelQueueResetRobotToHomePos() {
    if (!_HasQueuedResetToHomePose)
        return;
    _HasQueuedResetToHomePose = false;
    if (const RobotPtr robot = CurrentRobot()) {
        robot->CancelCallback(_resetWaitCallback);
        robot->CancelAction(RobotActionType::WAIT);
    }
}

void BlockyardGame::ResetRobotToHomePos() {
    const RobotPtr robot = CurrentRobot();
    if (!robot)
        return;
    // Ends a reset that is still waiting, so that the robot isn't sent home a second time when the
    // wait runs out.
    CancelQueueResetRobotToHomePos();
    robot->CancelAction(RobotActionType::UNKNOWN);
    robot->TurnOffAllBackpackBarLED();
    if (_SessionState.GetGrammarMode() == Grammar::Vertical) {
        StopVerticalHatBlockListeners();
        robot->TurnOffAllLights(true);
        robot->StopAllMotors();
        SetupCubeLights();
        for (CubeColors& colors : _CubeLightColors)
            colors.SetAll(Color::Black());
    }
    ResetAllBlockyardAudio();
    const RobotCallback done{this, &BlockyardGame::OnResetToHomeCompleted};
    // The first action needed takes NOW and those after it IN_PARALLEL, so that head, lift and
    // face can run together. With the head level and the lift raised, the lift gets NOW and the
    // face IN_PARALLEL.
    QueueActionPosition position = QueueActionPosition::NOW;
    if (std::abs(robot->HeadAngle()) > 0.05f) {
        robot->SetHeadAngle(0, done, position, true, -1, -1);
        ++_PendingResetToHomeActions;
        position = QueueActionPosition::IN_PARALLEL;
    }
    if (std::abs(robot->LiftHeightFactor()) > 0.05f) {
        robot->SetLiftHeight(0, done, position, kLiftSpeed_rps, -1);
        ++_PendingResetToHomeActions;
        position = QueueActionPosition::IN_PARALLEL;
    }
    // The face returns to neutral along with any head or lift move, or alone when the flag asks
    // for it. From a count of 0, a head and a lift both away from home make three pending actions.
    if (_PendingResetToHomeActions > 0 || _RequiresResetToNeutralFace) {
        _RequiresResetToNeutralFace = false;
        robot->SendAnimationTrigger(AnimationTrigger::NeutralFace, done, position, true, false, false, false, 1);
        ++_PendingResetToHomeActions;
        Lum::Info("Blockyard.ResetRobotToHomePos.Started",
                  QString("%1 Pending Actions").arg(_PendingResetToHomeActions));
    } else {
        Lum::Info("Blockyard.ResetRobotToHomePos.AlreadyHome", "");
        // Requests that came during the wait run now, in their order, rather than behind later ones.
        ExecuteAllQueuedScratchRequests();
    }
}

void BlockyardGame::OnResetToHomeCompleted(bool /*success*/) {
    // A failed action counts as finished too, or it would hold back the queued requests for good.
    --_PendingResetToHomeActions;
    if (_PendingResetToHomeActions > 0)
        return;
    if (_PendingResetToHomeActions < 0)
        Lum::Error("Blockyard.OnResetToHomeCompleted.NegativeHomeActions",
                   QString("_PendingResetToHomeActions = %1").arg(_PendingResetToHomeActions));
    Lum::Info("Blockyard.OnResetToHomeCompleted.ExecuteQueue", "");
    ExecuteAllQueuedScratchRequests();
}

// Leaving the charger for a block.

bool BlockyardGame::IsScratchRequestToGetOffCharger(const ScratchRequest& request) {
    const QString& c = request.command;
    if (c == "tumboDriveForward" || c == "tumboDriveForwardFast")
        return true;
    if (c == "tumboVertDrive")
        return std::clamp(request.argFloat, -kMaxDistanceClamp, kMaxDistanceClamp) > 1.0f;
    if (c == "tumboVertDriveWheels") {
        const float left = std::clamp(request.argFloat, -kMaxSpeedClamp, kMaxSpeedClamp);
        const float right = std::clamp(request.argFloat2, -kMaxSpeedClamp, kMaxSpeedClamp);
        // Both wheels must go forward at 3 or more, which also keeps zero out of the division.
        // After clamping, speeds of 45 and 50 give 0.9 and count as straight ahead; 30 and 50 give
        // 0.6, a curve, and don't.
        if (left < 3.0f || right < 3.0f)
            return false;
        const float ratio = left / right;
        return ratio >= 0.8f && ratio <= 1.25f;
    }
    return false;
}

// While the drive is under way the answer is true for any request, not just for the one that
// started it, so later requests wait as well.
bool BlockyardGame::UpdateIsGettingOffCharger(const ScratchRequest& request) {
    const RobotPtr robot = CurrentRobot();
    if (!robot)
        return false;
    if (robot->Status(RobotStatusFlag::IS_ON_CHARGER) && !_IsDrivingOffCharger &&
        IsScratchRequestToGetOffCharger(request)) {
        Lum::Info("Blockyard.DriveOffCharger", "");
        _IsDrivingOffCharger = true;
        robot->DriveOffChargerContacts({this, &BlockyardGame::OnDrivingOffChargerCompleted},
                                       QueueActionPosition::IN_PARALLEL);
    }
    return _IsDrivingOffCharger;
}

void BlockyardGame::ExecuteAllQueuedScratchRequests() {
    Lum::Info("Blockyard.ExecuteAllQueuedScratchRequests.Exec",
              QString("Queue length = %1").arg(_queuedScratchRequests.size()));
    while (!_queuedScratchRequests.empty()) {
        // A copy, because pop_front destroys the element before the request is handled. A request
        // that must wait for the charger isn't popped and stays at the front.
        const ScratchRequest request = _queuedScratchRequests.front();
        const QString text = QString("command = '%1', id = %2").arg(request.command).arg(request.requestId);
        if (UpdateIsGettingOffCharger(request)) {
            Lum::Info("Blockyard.ExecuteAllQueuedScratchRequests.WaitUntilOffCharger", text);
            return;
        }
        _queuedScratchRequests.pop_front();
        Lum::Info("Blockyard.ExecuteAllQueuedScratchRequests.UnQueue", text);
        HandleBlockScratchRequest(request);
    }
}

void BlockyardGame::OnDrivingOffChargerCompleted(bool /*success*/) {
    // Must come before the queue runs: with the flag still true, the loop would stop at the front
    // request again.
    _IsDrivingOffCharger = false;
    Lum::Info("Blockyard.OnDrivingOffChargerCompleted.ExecuteQueue", "");
    ExecuteAllQueuedScratchRequests();
}

// Lights and sounds.

void BlockyardGame::SetupCubeLights() {
    const RobotPtr robot = CurrentRobot();
    if (!robot)
        return;
    // Each branch sets both switches, so a call after a change of grammar mode replaces what the
    // other mode left.
    if (_SessionState.GetGrammarMode() == Grammar::Vertical) {
        robot->EnableCubeSleep(true, true);
        robot->SetEnableFreeplayLightStates(false, -1);
    } else {
        robot->SetEnableFreeplayLightStates(true, -1);
        robot->EnableCubeSleep(false, false);
    }
}

void BlockyardGame::ResetAllBlockyardAudio() {
    Lum::Info("Blockyard.ResetAllBlockyardAudio",
              "Stopping All Audio - _IsOrchestraPlaying = " + TrueFalse(_IsOrchestraPlaying));
    const CallbackHandler nothing{this, [] {}};
    GameAudioClient::PostBlockyardEvent(BlockyardSound::Sfx_Global_Stop, AudioCallbackFlag::EventComplete, nothing);
    GameAudioClient::PostBlockyardEvent(BlockyardSound::Music_Global_Stop, AudioCallbackFlag::EventComplete, nothing);
    // Cleared after the log line above, which therefore tells whether the orchestra was playing
    // before the stop.
    _IsOrchestraPlaying = false;
    GameAudioClient::PostBlockyardEvent(BlockyardSound::Music_Background_Silence_Off, AudioCallbackFlag::EventComplete,
                                        nothing);
}

} // namespace Quor::Tumbo
