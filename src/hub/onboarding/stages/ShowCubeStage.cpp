/*
 * Mirrors the engine's onboarding steps on screen while the robot runs its show-cube behavior.
 * Start registers for two engine messages and starts the behavior; from then on each step message
 * goes through Show, which sets labels, pictures and button. A press of continue normally changes
 * nothing here: it is sent to the engine, whose answer arrives as the next step. The stage also
 * follows which behavior is running, because that decides whether the button can be pressed and
 * who acts on the press.
 */
#include "hub/onboarding/stages/ShowCubeStage.h"

#include "messages/commands/LightCommands.h"
#include "messages/reports/ActivityReports.h"
#include "messages/reports/BehaviorReports.h"
#include "platform/core/Lum.h"
#include "platform/core/Time.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "robot/audio/GameAudioClient.h"
#include "ui/buttons/TumboButton.h"
#include "ui/images/TumboImage.h"
#include "ui/text/TumboText.h"

namespace Quor::Tumbo {

using enum OnboardingStateEnum;

namespace {

void ErrorSound() {
    GameAudioClient::PostUIEvent(UiSound::Attention_Device);
}

} // namespace

QString ShowCubeStage::StateName() const {
    return EnumName(_state);
}

void ShowCubeStage::Awake() {
    OnboardingBaseStage::Awake();
    _continueButtonInstance->Initialize({this, &ShowCubeStage::HandleContinue}, "Onboarding." + objectName(),
                                        "Onboarding");
}

void ShowCubeStage::Start() {
    OnboardingBaseStage::Start();
    // The first discovery is timed from here.
    _startTime = Time::Now();
    const RobotPtr robot = CurrentRobot();
    if (robot)
        robot->SetEnableFreeplayLightStates(true, -1);
    AimHead();
    using namespace ExternalInterface;
    // Both handlers are registered before the behavior is requested below, so that a step it
    // reports at once still reaches the stage.
    EngineLink::Instance().AddCallback<OnboardingState>({this, &ShowCubeStage::HandleOnboardingState});
    EngineLink::Instance().AddCallback<BehaviorTransition>({this, &ShowCubeStage::HandleBehaviorTransition});
    GameAudioClient::SetMusicState(MusicState::Onboarding__Show_Cube);
    if (robot)
        robot->ExecuteBehaviorByID(BehaviorID::OnboardingShowCube, -1);
    // Puts up the first screen without waiting for a message from the engine.
    Show(WaitForShowCube);
}

void ShowCubeStage::AimHead() {
    if (const RobotPtr robot = CurrentRobot())
        robot->SetHeadAngle(-0.65f, {}, IRobot::kNow, false, -1, -1);
}

void ShowCubeStage::HandleOnboardingState(const ExternalInterface::OnboardingState& message) {
    // A late message must not reach Show, which could ask for the next stage again or start an
    // animation for a stage that is over.
    if (!HasEnded())
        Show(message.stateNum());
}

// Each case sets just the items it names, and the rest keep what the step before left. A new case
// must therefore set every item that an earlier step may have changed.
void ShowCubeStage::Show(OnboardingStateEnum state) {
    // Here _state is still the step being left. Going from ErrorTumbo to WaitForShowCube aims the
    // head again, while going the other way does not.
    if (_state == ErrorTumbo)
        AimHead();
    const OnboardingStateEnum before = _state;
    _state = state; // a stage that moves on below has already taken its new state
    switch (state) {
    case Inactive:
        GoToNextStage();
        break;
    case ErrorTumbo:
        _showTumboCubesLabel->SetKey("onboarding.Phase3.ErrorTumbo");
        _showShelfTextLabel->SetPlainText({});
        _tumboCubeRightSideUpTransform->setVisible(false);
        _tumboImageTransform->setVisible(false);
        _continueButtonInstance->setVisible(true);
        // The button shows but stays dead until HandleBehaviorTransition hears that the show-cube
        // behavior is running.
        _continueButtonInstance->SetInteractable(false);
        _tumboMovedErrorTransform->setVisible(true);
        ShowError("error_tumbo_moved");
        break;
    case ErrorCubeMoved:
        _showTumboCubesLabel->SetKey("onboarding.Phase3.ErrorCube");
        _showShelfTextLabel->SetPlainText({});
        _continueButtonInstance->setVisible(false);
        ShowError("error_cube_moved");
        break;
    case ErrorCubeWrongSideUp:
        _showTumboCubesLabel->SetKey("onboarding.Phase3.ErrorCubeRightSideUp");
        _showShelfTextLabel->SetPlainText({});
        _continueButtonInstance->setVisible(false);
        _tumboCubeRightSideUpTransform->setVisible(true);
        _tumboImageTransform->setVisible(false);
        ShowError("error_cube_lights_up");
        break;
    case ErrorFinal:
        _fullScreenLabel->SetKey("onboarding.Phase3.ErrorFinal");
        _showTumboCubesLabel->SetPlainText({});
        _showShelfTextLabel->SetPlainText({});
        _continueButtonInstance->setVisible(true);
        // Usable at once, whatever the behavior: HandleContinue works out whether the engine or
        // the stage itself acts on the press.
        _continueButtonInstance->SetInteractable(true);
        _tumboMovedErrorTransform->setVisible(false);
        _tumboCubeRightSideUpTransform->setVisible(false);
        _tumboImageTransform->setVisible(false);
        ShowError("error_final");
        break;
    case WaitForShowCube:
        _showShelfTextLabel->SetKey("onboarding.Phase3.Body1");
        _showTumboCubesLabel->SetKey("onboarding.Phase3.Header1");
        _continueButtonInstance->setVisible(false);
        _tumboMovedErrorTransform->setVisible(false);
        _tumboCubeRightSideUpTransform->setVisible(false);
        _tumboImageTransform->setVisible(true);
        _imageCubeLights->setVisible(false);
        break;
    case WaitForOKCubeDiscovered:
        _showTumboCubesLabel->SetKey("onboarding.Phase3.Body2");
        _showShelfTextLabel->SetPlainText({});
        _continueButtonInstance->setVisible(true);
        _continueButtonInstance->SetInteractable(true);
        // The lights picture goes on with the discovery and stays on for the inspection;
        // WaitForShowCube puts it out.
        _imageCubeLights->setVisible(true);
        ShowCubeDiscovered();
        break;
    case WaitForInspectCube:
        _showTumboCubesLabel->SetKey("onboarding.Phase3.Body3");
        _showShelfTextLabel->SetKey("onboarding.Phase3.Header3");
        _continueButtonInstance->setVisible(false);
        _tumboCubeRightSideUpTransform->setVisible(false);
        _tumboImageTransform->setVisible(true);
        _imageCubeLights->setVisible(true);
        break;
    case WaitForFinalContinue:
        GoToNextStage();
        GameAudioClient::PostUIEvent(UiSound::Attention_Device);
        break;
    // An unknown step leaves the screen as it was, but _state has taken it and stateChanged is
    // still emitted.
    default:
        Lum::Warn("onboarding.unhandledcase", EnumName(state));
        break;
    }
    Lum::Info("DEV onboarding statechange", "prev: " + EnumName(before) + " next: " + EnumName(state));
    emit stateChanged();
}

void ShowCubeStage::ShowError(const char* analyticsValue) {
    ErrorSound();
    Lum::Event("onboarding.error", analyticsValue);
}

void ShowCubeStage::ShowCubeDiscovered() {
    // Without a robot the animation is left out, yet the discovery still counts below.
    if (const RobotPtr robot = CurrentRobot())
        robot->SendAnimationTrigger(
            AnimationTrigger::OnboardingDiscoverCube,
            {this, [](bool) { GameAudioClient::PostSFXEvent(SfxSound::Gp_Shared_Block_Connect); }}, IRobot::kNow, true,
            false, false, false, 1);
    // Just the first discovery is timed: started at 10 and found at 14.5, the event carries 4.5. A
    // cube that is lost and found again raises the count to 2 and sends no second event.
    if (_cubesFoundTimes == 0)
        Lum::Event("onboarding.show_cube", QString::number(Time::Now() - _startTime));
    ++_cubesFoundTimes;
}

void ShowCubeStage::HandleDiscoveryAnimationEnded(bool /*success*/) {
    GameAudioClient::PostSFXEvent(SfxSound::Gp_Shared_Block_Connect);
}

void ShowCubeStage::HandleContinue() {
    if (HasEnded())
        return;
    // After the final error the behavior may be over, and then the stage moves on by itself. While
    // the behavior still runs, and in the other steps, the engine is asked to advance and the
    // screen waits for its answer.
    if (_state == ErrorFinal && _currBehavior != BehaviorClass::OnboardingShowCube)
        GoToNextStage();
    else
        EngineLink::Instance().Send(ExternalInterface::TransitionToNextOnboardingState());
}

void ShowCubeStage::HandleBehaviorTransition(const ExternalInterface::BehaviorTransition& message) {
    if (HasEnded())
        return;
    // Kept in every step, not just ErrorTumbo, because HandleContinue needs the latest behavior
    // once ErrorFinal is reached.
    _currBehavior = message.newBehaviorClass();
    // The button follows the behavior both ways: it goes dead again if another behavior takes over
    // during this error.
    if (_state == ErrorTumbo)
        _continueButtonInstance->SetInteractable(_currBehavior == BehaviorClass::OnboardingShowCube);
}

void ShowCubeStage::StopListening() {
    using namespace ExternalInterface;
    EngineLink::Instance().RemoveCallback<OnboardingState>({this, &ShowCubeStage::HandleOnboardingState});
    EngineLink::Instance().RemoveCallback<BehaviorTransition>({this, &ShowCubeStage::HandleBehaviorTransition});
}

void ShowCubeStage::OnDisable() {
    OnboardingBaseStage::OnDisable();
    // A stage that is merely disabled keeps its callbacks and goes on following the engine; they
    // are dropped here when the disabling is part of its destruction.
    if (IsDestroyed())
        StopListening();
}

void ShowCubeStage::OnDestroy() {
    OnboardingBaseStage::OnDestroy();
    StopListening();
    GameAudioClient::SetMusicState(MusicState::Onboarding__Play_Tab);
    if (const RobotPtr robot = CurrentRobot()) {
        robot->CancelCallback({this, &ShowCubeStage::HandleDiscoveryAnimationEnded});
        // Replaces the show-cube behavior that Start requested, so that it does not outlast the
        // stage.
        robot->ExecuteBehaviorByID(BehaviorID::Wait, -1);
    }
}

} // namespace Quor::Tumbo
