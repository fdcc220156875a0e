/*
 * Offers two ways out of the first onboarding screen. Continue leaves the stage at once and sets
 * the needs levels; skip stays on screen with a spinner until the wake-up animation ends, and then
 * completes the initial set-up and starts freeplay. The flag _didSkip joins the two: once set, it
 * blocks both buttons, and OnDestroy reads it to tell the hub view. The robot's reactions are
 * locked from Awake to OnDestroy.
 */
#include "hub/onboarding/stages/SkipOrContinueStage.h"

#include "data/onboarding/OnboardingProgress.h"
#include "hub/home/INeedsHubView.h"
#include "hub/onboarding/OnboardingManager.h"
#include "hub/onboarding/WakeUpAnimation.h"
#include "messages/commands/BehaviorCommands.h"
#include "messages/commands/NeedsCommands.h"
#include "platform/core/Lum.h"
#include "platform/text/LumUtil.h"
#include "robot/HubWorldBase.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "ui/buttons/TumboButton.h"

namespace Quor::Tumbo {
namespace {

// Names the lock; taking and releasing it must use the same string.
constexpr const char* kReactionLock = "SkipOrContinueStage";

} // namespace

void SkipOrContinueStage::Awake() {
    ShowContinueStage::Awake();
    const bool isOld = OnboardingManager::Instance()->IsOldRobot();
    _oldRobotViewInstance->setVisible(isOld);
    _newRobotViewInstance->setVisible(!isOld);
    // The base has already wired its own continue button. These two serve the old robot's view,
    // which stays hidden for a new robot.
    if (isOld) {
        _oldRobotContinueButtonInstance->Initialize({this, [this] { HandleContinueClicked(); }}, ButtonName(),
                                                    kViewName);
        _skipButtonInstance->Initialize({this, &SkipOrContinueStage::HandleSkip}, ButtonName(".skip"), kViewName);
    }
    if (const RobotPtr robot = CurrentRobot())
        robot->DisableAllReactionsWithLock(kReactionLock);
}

void SkipOrContinueStage::Start() {
    if (OnboardingProgress::Instance().EduMode())
        HandleSkip();
}

void SkipOrContinueStage::HandleSkip() {
    // Skipping does not end the stage at once, so HasEnded alone would let a second press start
    // the wake-up again.
    if (_didSkip || HasEnded())
        return;
    OnboardingManager::SkipOnBoarding();
    Lum::Event("onboarding.skip_status", "1", LumUtil::FormatExtraData("1"));
    // Leaves the spinner in place of the choices while the robot wakes.
    for (QQuickItem* info : std::as_const(_oldRobotSecondaryInfo))
        info->setVisible(false);
    _oldRobotSpinner->setVisible(true);
    _didSkip = true;

    const RobotPtr robot = CurrentRobot();
    if (!robot)
        return;
    robot->SendAnimationTrigger(GetAnimationForWakeUp(), {this, &SkipOrContinueStage::HandleAwake}, IRobot::kNow, true,
                                false, false, false, 1);
    EngineLink::Instance().Send(ExternalInterface::NotifyTumboWakeup());
    if (OnboardingProgress::Instance().EduMode())
        robot->ActivateHighLevelActivity(HighLevelActivity::Freeplay);
}

void SkipOrContinueStage::HandleAwake(bool /*success*/) {
    if (IsDestroyed())
        return;
    // The animation's result is ignored, so a wake-up that failed completes the set-up too.
    OnboardingProgress::Instance().CompletePhase(OnboardingPhases::InitialSetup, true);
    if (HubWorldBase* hub = HubWorldBase::Instance())
        hub->StartFreeplay();
}

void SkipOrContinueStage::HandleContinueClicked() {
    if (_didSkip || HasEnded())
        return;
    // Leaving the stage hides its views, so which one shows is read first.
    const bool isOld = _oldRobotViewInstance->isVisible();
    SkipPressed();
    Lum::Event("onboarding.skip_status", isOld ? "1" : "0", LumUtil::FormatExtraData("0"));
    // A new robot keeps its needs data; an old one has it wiped on the robot and the device before
    // the levels below are sent.
    if (const RobotPtr robot = CurrentRobot(); robot && isOld) {
        robot->WipeRobotNeedsData();
        robot->WipeDeviceNeedsData(false);
    }
    // The list holds qreal and the message takes float, so each value is converted. The order is
    // repair, energy, play: 0.68, 0.75 and 0.70 unless QML sets others.
    EngineLink::Instance().Send(ExternalInterface::ForceSetNeedsLevels(
        std::vector<float>(_onboardingNeedsLevels.begin(), _onboardingNeedsLevels.end())));
}

void SkipOrContinueStage::OnDestroy() {
    ShowContinueStage::OnDestroy();
    // The manager may already be gone when the stage is destroyed.
    if (OnboardingManager* manager = OnboardingManager::Instance(); manager && _didSkip) {
        if (INeedsHubView* view = manager->NeedsView())
            view->OnboardingSkipped();
    }
    if (const RobotPtr robot = CurrentRobot()) {
        robot->CancelCallback({this, &SkipOrContinueStage::HandleAwake});
        robot->RemoveDisableReactionsLock(kReactionLock);
    }
}

} // namespace Quor::Tumbo
