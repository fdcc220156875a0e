/*
 * Turns the robot's free play on and off together with its lights, its game requests and the
 * alerts that go with it. When the hub screen opens, `TransitionTo` resets the robot, the reset's
 * callback plays the stored get-out, and the get-out's completion runs `Start`. The steps fetch
 * the current robot anew, since it may have gone between two callbacks.
 */
#include "hub/world/HubFreeplay.h"

#include "data/onboarding/OnboardingProgress.h"
#include "data/save/DataPersistenceManager.h"
#include "games/requests/RequestGameManager.h"
#include "hub/world/NeedsHub_2018.h"
#include "hub/world/upgrades/GuardDogController.h"
#include "platform/core/Lum.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "robot/audio/GameAudioClient.h"
#include "robot/commands/ProceduralEyeParameters.h"
#include "ui/alerts/controllers/BadLightAlertConroller.h"
#include "ui/pause/PauseManager.h"

namespace Quor::Tumbo {
namespace {

// Switches on the modes listed and leaves the others alone, so a further mode that a challenge
// enabled stays on.
void ResetRobotToFreeplaySettings(IRobot& robot) {
    using enum VisionMode;
    for (const VisionMode mode :
         {DetectingFaces, DetectingMarkers, DetectingMotion, DetectingPets, DetectingOverheadEdges})
        robot.SetVisionMode(mode, true);
    robot.SetEnableCliffSensor(true);
}

} // namespace

void HubFreeplay::Start() {
    const RobotPtr robot = CurrentRobot();
    if (!robot)
        return;
    // This debug preference wins over the tutorial's answer: an idle entry without an animation is
    // pushed under its own lock, and no free-play setting is touched.
    if (DataPersistenceManager::Instance().Data().DebugPrefs.NoFreeplayOnStart) {
        robot->PushIdleAnimation(AnimationTrigger::Count, DebugProfile::kNoFreelpayOnStartLock);
    } else if (OnboardingProgress::Instance().AllowFreeplayOnHubEnter()) {
        GameAudioClient::SetMusicState(MusicState::Freeplay);
        RequestGameManager::Instance().EnableRequestGameBehaviorGroups();
        robot->SetEnableFreeplayLightStates(true);
        robot->SetEnableFreeplayActivity(true);
        ResetRobotToFreeplaySettings(*robot);
        AllowUI(true);
    }
}

void HubFreeplay::Stop() {
    // The vision modes, the cliff sensor and the music stay as they are.
    if (const RobotPtr robot = CurrentRobot()) {
        RequestGameManager::Instance().DisableRequestGameBehaviorGroups();
        robot->SetEnableFreeplayLightStates(false);
        robot->SetEnableFreeplayActivity(false);
        AllowUI(false);
    }
}

void HubFreeplay::TransitionTo() {
    const RobotPtr robot = CurrentRobot();
    if (robot)
        ResetRobotToFreeplaySettings(*robot);

    const OnboardingProgress& tutorial = OnboardingProgress::Instance();
    const bool isAllowed = tutorial.AllowFreeplayOnHubEnter();
    const bool needsInitialSetup = tutorial.IsOnboardingRequired(OnboardingPhases::InitialSetup);
    Lum::Info(NeedsHub_2018::staticMetaObject, "AllowFreeplayOnHubEnter=" + ToText(isAllowed));
    Lum::Info(NeedsHub_2018::staticMetaObject, "IsOnboardingRequired=" + ToText(needsInitialSetup));

    // Free play itself waits for the reset and the get-out. If the tutorial holds it back but
    // initial setup is done, only the music changes; without a robot, or with setup still due,
    // nothing more happens.
    if (robot && isAllowed) {
        robot->DisplayProceduralFace(0, {0, 0}, {1, 1}, ProceduralEyeParameters::MakeDefaultLeftEye(),
                                     ProceduralEyeParameters::MakeDefaultRightEye());
        robot->ResetRobotState({this, &HubFreeplay::PlayChallengeGetOut}, true);
    } else if (robot && !needsInitialSetup) {
        GameAudioClient::SetMusicState(MusicState::Freeplay);
    }
}

void HubFreeplay::ResumeActivity() {
    if (const RobotPtr robot = CurrentRobot()) {
        robot->SetEnableFreeplayActivity(true);
        robot->SetEnableFreeplayLightStates(true);
        ResetRobotToFreeplaySettings(*robot);
    }
}

void HubFreeplay::AllowUI(bool allow) {
    _badLightAlerts->SetEnableBadLightAlerts(allow);
    PauseManager::Instance()->ListeningForBatteryLevel = allow;
    _guardDog->EnableGuardDogModal = allow;
}

void HubFreeplay::CancelCallbacks(IRobot& robot) {
    robot.CancelCallback({this, &HubFreeplay::HandleChallengeGetOutComplete});
}

// The engine also completes the trigger that stands for no animation.
void HubFreeplay::PlayChallengeGetOut() {
    if (const RobotPtr robot = CurrentRobot())
        robot->SendAnimationTrigger(_challengeGetOutAnimTrigger, {this, &HubFreeplay::HandleChallengeGetOutComplete});
}

void HubFreeplay::HandleChallengeGetOutComplete() {
    // Cleared so that a get-out plays once: the next return without a new challenge sends `Count`,
    // which still completes and reaches `Start`.
    _challengeGetOutAnimTrigger = AnimationTrigger::Count;
    Start();
}

} // namespace Quor::Tumbo
