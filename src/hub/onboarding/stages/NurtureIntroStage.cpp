/*
 * Introduces the needs, the rewards and the tokens on top of the hub screen, holding back the text
 * or button until the right moment. The needs stage waits for an event from the hub's animation,
 * and a skip can call the same handler by hand. The other two share a timer, whose end calls a
 * virtual method that the tokens stage extends. Each stage drops its subscription or timer when it
 * is destroyed.
 */
#include "hub/onboarding/stages/NurtureIntroStage.h"

#include "data/onboarding/OnboardingProgress.h"
#include "hub/care/NeedsMetersWidget.h"
#include "hub/home/INeedsHubView.h"
#include "hub/onboarding/HubScreenStaging.h"
#include "hub/onboarding/OnboardingManager.h"
#include "messages/commands/NeedsCommands.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Timers.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "robot/audio/GameAudioClient.h"
#include "ui/buttons/TumboButton.h"
#include "ui/dialogs/BaseView.h"
#include "ui/text/TumboText.h"

#include <numbers>

namespace Quor::Tumbo {
namespace {

INeedsHubView* HubParts() {
    OnboardingManager* manager = OnboardingManager::Instance();
    return manager ? manager->NeedsView() : nullptr;
}

void LookForFaces(IRobot& robot) {
    robot.ActivateHighLevelActivity(HighLevelActivity::Selection);
    robot.ExecuteBehaviorByID(BehaviorID::FindFaces_socialize, -1);
}

} // namespace

// The needs

void NurtureIntroStage::Awake() {
    ShowContinueStage::Awake();
    if (OnboardingProgress::Instance().IsReturningUser(OnboardingPhases::Home))
        _textFieldInstance->SetKey("onboarding.NeedsIntroReturning");
    // Both stay hidden until HandleAnimEvent shows them; SkipPressed reads the button's visibility
    // to tell whether that has happened.
    _textFieldInstance->setVisible(false);
    _continueButtonInstance->setVisible(false);
    GameAudioClient::PostSFXEvent(SfxSound::Nurture_Meter_Appear);
    EngineLink::Instance().Send(ExternalInterface::ForceSetDamagedParts({false, true, false}, false));
    OnboardingManager::Instance()->OnOnboardingAnimEvent += {this, &NurtureIntroStage::HandleAnimEvent};
    if (BaseView* view = OnboardingManager::Instance()->NeedsHubViewBaseView()) {
        // An animator already under the view is preferred. One is created only when there is none
        // and a URL is set, so the pointer may stay null and is tested at each use.
        _animatorInst = FindInChildren<Animator>(view);
        if (!_animatorInst && !_nurtureIntroAnimController.isEmpty())
            _animatorInst = Scene::Instantiate<Animator>(_nurtureIntroAnimController, view);
    }
    GameAudioClient::PostSFXEvent(SfxSound::Nurture_Background_Appear_Onboarding);
    DimNavigation(false);
}

void NurtureIntroStage::Start() {
    ShowContinueStage::Start();
    const RobotPtr robot = CurrentRobot();
    if (!robot)
        return;
    // With no enrolled face the robot searches for one; otherwise it turns to the last face it
    // saw, with pi, half a turn, as the angle.
    if (robot->EnrolledFaces().empty())
        LookForFaces(*robot);
    else
        robot->TurnTowardsLastFacePose(std::numbers::pi_v<float>, false);
}

void NurtureIntroStage::HandleAnimEvent(const QString& name) {
    // The event carries other names too, and one may arrive after the stage has ended; neither may
    // bring the text.
    if (name != kMechanimEventShowOnboardingText || HasEnded())
        return;
    MoveToFront(this);
    _textFieldInstance->setVisible(true);
    _continueButtonInstance->setVisible(true);
    DimNavigation(true);
}

void NurtureIntroStage::DimNavigation(bool dim) {
    if (INeedsHubView* parts = HubParts())
        DimHubNavigation(*parts, dim);
}

void NurtureIntroStage::SkipPressed() {
    // Only a button that shows and can be pressed makes this a real skip. Before that, the press
    // moves the animation to its resting state and brings the text.
    if (_continueButtonInstance->isVisible() && _continueButtonInstance->Interactable()) {
        ShowContinueStage::SkipPressed();
        return;
    }
    if (_animatorInst)
        _animatorInst->Play(kMechanimStateDefault);
    // Called directly, so the text comes even when there is no animator to send the event.
    HandleAnimEvent(kMechanimEventShowOnboardingText);
}

void NurtureIntroStage::OnDestroy() {
    ShowContinueStage::OnDestroy();
    if (OnboardingManager* manager = OnboardingManager::Instance())
        manager->OnOnboardingAnimEvent.RemoveAll(this);
    // Replaces the face search or turn that Start set going.
    if (const RobotPtr robot = CurrentRobot())
        robot->ExecuteBehaviorByID(BehaviorID::Wait, -1);
    // Leaving in the middle of the animation would otherwise let it run on under the next stage.
    if (_animatorInst && !_animatorInst->GetCurrentStateInfo().IsName(kMechanimStateDefault))
        _animatorInst->Play(kMechanimStateDefault);
}

// The rewards and the tokens

void RewardsIntroStage::Awake() {
    WaitThenShow();
    if (const RobotPtr robot = CurrentRobot())
        LookForFaces(*robot);
}

void RewardsIntroStage::WaitThenShow() {
    // The base creation is called from here and not from each Awake, so TokensStage can share the
    // wait without sending the robot to look for faces.
    ShowContinueStage::Awake();
    _showAfterWait->setVisible(false);
    Timers::After(_waitTimeSec, {this, [this] { HandleWaitOver(); }});
}

void RewardsIntroStage::OnDestroy() {
    ShowContinueStage::OnDestroy();
    // The pending callback uses this stage's item, so it must not outlive the stage.
    Timers::CancelAll(this);
}

void RewardsIntroStage::HandleWaitOver() {
    _showAfterWait->setVisible(true);
    if (INeedsHubView* parts = HubParts())
        DimHubNavigation(*parts, true);
}

void TokensStage::Awake() {
    WaitThenShow();
    if (INeedsHubView* parts = HubParts(); parts && parts->OnboardingBlockoutImage()) {
        QQuickItem* blockout = parts->OnboardingBlockoutImage();
        // Moves the blockout one place back among its siblings, from index 3 to 2 for example, so
        // it is drawn beneath the one it passes.
        SetSiblingIndex(blockout, SiblingIndex(blockout) - 1);
    }
}

void TokensStage::HandleWaitOver() {
    RewardsIntroStage::HandleWaitOver();
    if (INeedsHubView* parts = HubParts(); parts && parts->MetersWidget())
        parts->MetersWidget()->DimNeedMeters({NeedId::Energy, NeedId::Play, NeedId::Repair});
}

} // namespace Quor::Tumbo
