/*
 * Turns the phone's tilt and the speed control's position into the turn and wheel speed for
 * driving, and chooses the game's first state. InitializeGame copies the configuration, sets the
 * robot's vision modes and then starts the state machine. While tilt input is enabled, a routine
 * reads the acceleration, maps it to a turn and raises OnTurnDirectionChanged for the driving
 * state.
 */
#include "games/drone/DroneModeGame.h"

#include "data/segmentation/SegmentationService.h"
#include "engine/console/DevFlags.h"
#include "games/drone/DroneModeStates.h"
#include "platform/math/Math.h"
#include "platform/phone/Phone.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "robot/commands/ReactionaryBehaviorEnableGroups.h"

#include <numbers>

namespace Quor::Tumbo {

void DroneModeGame::RegisterConfig() {
    ChallengeConfigBase::JsonTypes().Add<DroneModeConfig>("Quor.Tumbo.DroneModeConfig");
}

void DroneModeGame::InitializeReactionaryBehaviorsForGameStart() {
    if (const RobotPtr robot = CurrentRobot())
        robot->DisableReactionsWithLock(ReactionaryBehaviorEnableGroups::kMinigameId,
                                        ReactionaryBehaviorEnableGroups::kDroneModeGameTriggers);
}

void DroneModeGame::InitializeGame(const ChallengeConfigBase* challengeConfigData) {
    // A null pointer or another kind of configuration makes the cast null, and the defaults stay.
    // The copy comes before the first state is set, since the driving state reads its starting
    // lift height from it.
    if (const auto* config = dynamic_cast<const DroneModeConfig*>(challengeConfigData))
        _droneModeConfig = *config;
    InitializeRobot();
    InitializeStateMachine();
    SegmentationService::Instance().UpdateUnlockHasPlayedMap(UnlockId::DroneModeGame);
}

void DroneModeGame::InitializeRobot() {
    const RobotPtr robot = CurrentRobot();
    if (!robot)
        return;
    robot->VisionWhileMoving(true);
    robot->SetVisionMode(VisionMode::DetectingFaces, true);
    robot->SetVisionMode(VisionMode::DetectingMarkers, true);
    robot->SetVisionMode(VisionMode::DetectingMotion, false);
}

void DroneModeGame::InitializeStateMachine() {
    // Demo mode skips the instructions slide and goes straight to driving.
    if (DevFlags::Instance().DemoMode())
        Machine().SetNextState(std::make_shared<DroneModeDriveTumboState>());
    else
        Machine().SetNextState(std::make_shared<DroneModeShowInstructionsState>());
}

void DroneModeGame::SetupViewAfterTumboReady(IGameScreen& /*screen*/, const ChallengeData& /*data*/) {
    if (const RobotPtr robot = CurrentRobot())
        robot->RobotStartIdle(true);
}

void DroneModeGame::CleanUpOnDestroy() {
    StopAllRoutines();
}

void DroneModeGame::EnableTiltInput() {
    // Input is enabled from several places, such as Resume and the end of an action. Without this
    // test a second loop would run and raise every reading twice.
    if (!_steeringInputRoutine.IsRunning())
        _steeringInputRoutine = StartRoutine(SendSteeringInput());
}

void DroneModeGame::DisableTiltInput() {
    _steeringInputRoutine.Stop();
    _steeringInputRoutine = {};
}

Routine DroneModeGame::SendSteeringInput() {
    while (true) {
        const QVector3D gravity = Phone::Instance().Motion().acceleration;
        // The root is the length of gravity without its x part, so tipping the phone forwards or
        // backwards leaves the result alone. Gravity of (0.5, 0, 0.866) gives atan(0.577), about
        // 30 degrees.
        const float pitch = std::atan(gravity.x() / std::sqrt(gravity.y() * gravity.y() + gravity.z() * gravity.z()));
        _currentTurnDirection = MapDevicePitchToTurnDirection(pitch);
        OnTurnDirectionChanged(_currentTurnDirection);
        co_await Seconds(_kCalculateSteeringInputInterval_ms / 1000.0);
    }
}

float DroneModeGame::MapDevicePitchToTurnDirection(float pitch) const {
    constexpr float kHalfPi = std::numbers::pi_v<float> / 2;
    // A phone without a reading gives 0 / 0; what is no number falls through to the dead zone.
    if (!std::isnan(pitch))
        pitch = std::clamp(pitch, -kHalfPi, kHalfPi);
    if (std::abs(pitch) <= std::numeric_limits<float>::denorm_min())
        return 0;
    const float size = std::abs(pitch);
    const float neutral = _droneModeConfig.NeutralTiltSizeDegrees() * Math::kDegToRad;
    const float max = _droneModeConfig.MaxTiltSizeDegrees() * Math::kDegToRad;
    const float sign = pitch < 0 ? -1.f : 1.f;
    // With a neutral size of 5 and a maximum of 45 degrees, a tilt of 25 gives (25 - 5) / 40 =
    // 0.5, and -25 gives -0.5. If both sizes were equal, no tilt could pass this test, so the
    // division by zero is not reached.
    if (size > neutral && size <= max)
        return sign * (size - neutral) / (max - neutral);
    if (size > max)
        return sign;
    return 0;
}

float DroneModeGame::CalculateDriveWheelSpeed(SpeedSliderSegment segment, float normalizedValue) const {
    const float share = std::clamp(normalizedValue, 0.f, 1.f);
    // Straight driving starts 1 mm/s above the point-turn speed. With a point-turn speed of 50 and
    // a forward maximum of 200, the base is 51, and a share of 0.5 gives 51 + 74.5 = 125.5.
    const float base = _droneModeConfig.PointTurnSpeed_mmps() + 1;
    switch (segment) {
    case SpeedSliderSegment::Turbo:
        return _droneModeConfig.TurboSpeed_mmps();
    case SpeedSliderSegment::Forward:
        return base + share * (_droneModeConfig.MaxForwardSpeed_mmps() - base);
    case SpeedSliderSegment::Reverse:
        return -(base + share * (_droneModeConfig.MaxReverseSpeed_mmps() - base));
    default:
        return 0;
    }
}

} // namespace Quor::Tumbo
