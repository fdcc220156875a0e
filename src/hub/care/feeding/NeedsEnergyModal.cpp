/*
 * Runs the feeding screen: it follows the cube's charge in a progress bar, shows either the hungry
 * or the full elements, and closes after a meal that was too much. Engine messages drive the bar
 * and its sounds, while needs actions mark the end of a meal and refresh the bracket. The optional
 * _wasFull ties the display together: it is empty until something has been shown, and then holds
 * which set of elements is up. Opening takes over the robot and pauses the other needs; closing
 * gives both back, and CleanUp reports an overfed robot.
 */
#include "hub/care/feeding/NeedsEnergyModal.h"

#include "data/needs/NeedsStateManager.h"
#include "data/onboarding/OnboardingProgress.h"
#include "engine/localization/Localization.h"
#include "hub/care/NeedsMetersWidget.h"
#include "messages/commands/BehaviorCommands.h"
#include "messages/reports/BehaviorReports.h"
#include "messages/reports/ConnectionReports.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "robot/audio/GameAudioClient.h"
#include "ui/alerts/AlertModalLoader.h"
#include "ui/buttons/TumboButton.h"
#include "ui/dialogs/UIDefaultTransitionSettings.h"
#include "ui/images/TumboImage.h"
#include "ui/manager/UIManager.h"
#include "ui/meters/NeedsMeter.h"

namespace Quor::Tumbo {
namespace {

constexpr float kFillBarSeconds = 0.4f;

struct StageCue {
    SfxSound sound;
    /// Without one, the bar follows the cube's charge.
    std::optional<float> fill;
};

// Indexed by the stage number in the engine's message, so the order matters.
constexpr StageCue kStageCues[] = {
    {SfxSound::Cube_Feeding_Loop_Play, 0}, {SfxSound::Cube_Feeding_Up, {}},       {SfxSound::Cube_Feeding_Down, {}},
    {SfxSound::Cube_Feeding_Success, 1},   {SfxSound::Cube_Feeding_Loop_Stop, 0},
};

} // namespace

void NeedsEnergyModal::InitializeEnergyModal() {
    KeepCloseButtonClearOfNotch();
    if (const RobotPtr robot = CurrentRobot()) {
        // Pending callbacks and the running action are dropped before the modal starts to follow
        // the robot.
        robot->CancelAllCallbacks();
        robot->CancelAction();
        robot->SetEnableFreeplayLightStates(true);
        robot->OnNumBlocksConnectedChanged += {this, &NeedsEnergyModal::HandleBlockConnectivityChanged};
    }
    FollowEngine();
    NeedsStateManager::Instance()->PauseExceptForNeed(NeedId::Energy);
    _meters = CreateMeters(NeedId::Energy);

    for (int i = 0; i < _instructionNumberTexts.size(); ++i)
        _instructionNumberTexts[i]->SetPlainText(Localization::GetNumber(i + 1));
    if (_doneTumboButton)
        _doneTumboButton->Initialize({this, &BaseModal::HandleUserClose}, "done_button", LumEventDialogName());
    _cubeHelpButton->Initialize({this, &NeedsEnergyModal::HandleCubeHelpButtonTapped}, "cube_help_feed_button",
                                LumEventDialogName());

    // Nothing has been shown yet, so this first call puts the elements in place at once instead of
    // waiting for the meter.
    RefreshForCurrentBracket();
    StartNextMeal();
    // The event tells only of later changes, so a robot without cubes at opening has to be noticed
    // here.
    CheckBlockConnectivity();
}

// RaiseDialogClosed removes all of these callbacks together.
void NeedsEnergyModal::FollowEngine() {
    using namespace ExternalInterface;
    EngineLink* link = EngineLink::Find();
    link->AddCallback<ReactionTriggerTransition>({this, &NeedsEnergyModal::HandleReactionTriggerTransition});
    link->AddCallback<FeedingSFXStageUpdate>({this, &NeedsEnergyModal::HandleFeedingSFXStageUpdate});
    link->AddCallback<BehaviorTransition>({this, &NeedsEnergyModal::HandleBehaviorTransition});
    link->AddCallback<GoingToSleep>({this, &BaseDialog::CloseDialog});
}

void NeedsEnergyModal::RaiseDialogOpenAnimationFinished() {
    CareModal::RaiseDialogOpenAnimationFinished();
    // Subscribed only now, so needs actions during the opening animation are not taken for meals.
    // The robot starts its feeding activity at the same point.
    NeedsStateManager::Instance()->OnNeedsActionReceived += {this, &NeedsEnergyModal::HandleLatestNeedsLevelChanged};
    if (const RobotPtr robot = CurrentRobot())
        robot->ActivateHighLevelActivity(HighLevelActivity::Feeding);
}

void NeedsEnergyModal::HandleReactionTriggerTransition(const ExternalInterface::ReactionTriggerTransition& transition) {
    const RobotPtr robot = CurrentRobot();
    if (robot && transition.newTrigger() == ReactionTrigger::ReturnedToTreads)
        robot->TryResetHeadAndLift({});
}

void NeedsEnergyModal::HandleFeedingSFXStageUpdate(const ExternalInterface::FeedingSFXStageUpdate& update) {
    // A stage beyond the table is ignored, as it would read past the end.
    if (update.stage() >= std::size(kStageCues))
        return;
    const StageCue& stage = kStageCues[update.stage()];
    GameAudioClient::PostSFXEvent(stage.sound);
    // Stage 3 fills the bar to 1 whatever the charge; stages 1 and 2 have no fill of their own and
    // use the reported charge.
    SetProgressBarFillAmount(stage.fill.value_or(update.chargePercentage()));
}

void NeedsEnergyModal::HandleBehaviorTransition() {
    // The robot has finished the meal that was too much.
    if (_wasTumboOverfed)
        CloseDialog();
}

void NeedsEnergyModal::HandleLatestNeedsLevelChanged(NeedsActionId actionId) {
    // Read before the refresh, which can change what is shown. The meal that makes the robot full
    // is therefore not too much; only one given while "full" is already on show can be.
    const bool wasAlreadyFull = ShowsFull();
    RefreshForCurrentBracket();
    if (actionId != NeedsActionId::Feed)
        return;
    StartNextMeal();
    // With odds of 0.25, a draw below 0.25 marks the robot as overfed. The modal stays open until
    // the next behavior transition, and the mark lasts until CleanUp.
    if (wasAlreadyFull && _alreadyFullTriggerHiccupOdds > Random::Value())
        _wasTumboOverfed = true;
}

void NeedsEnergyModal::StartNextMeal() {
    RestartInactivityTimer();
    SetProgressBarFillAmount(0);
}

void NeedsEnergyModal::SetProgressBarFillAmount(float amount) {
    // The previous tween is stopped first, or two of them would pull the bar towards different
    // amounts.
    _fillBarLerpTween.Kill();
    _fillBarLerpTween = Tween::Property(_shakeProgressBarFill, "fillAmount", amount, kFillBarSeconds);
}

void NeedsEnergyModal::RefreshForCurrentBracket() {
    const bool isFull =
        NeedsStateManager::Instance()->PopLatestEngineValue(NeedId::Energy).Bracket == NeedBracketId::Full;
    // A waiting change to full is called off when the level has dropped again or full is already
    // shown.
    if (_wasFull == isFull || !isFull)
        _fullOnceMetered.Stop();
    if (_wasFull == isFull)
        return;
    // Only a later change to full waits for the meter. The first display and a change back to
    // hungry happen at once.
    if (isFull && _wasFull.has_value() && _meters) {
        // Further refreshes during the wait leave it running, so its time limit does not start
        // again.
        if (!_fullOnceMetered.IsRunning())
            _fullOnceMetered = StartRoutine(ShowFullOnceTheMeterIs());
        return;
    }
    ShowBracket(isFull);
}

// "Full" is said once the meter shows it, not while it still stands where the meal found it.
Routine NeedsEnergyModal::ShowFullOnceTheMeterIs() {
    constexpr double kLongestWait = 3;
    const double since = Time::PreciseNow();
    // The wait ends when the meter is within 0.01 of the engine's level, when there is no meter,
    // or after three seconds. For a level of 1, a meter at 0.98 still waits and one at 0.995 does
    // not. The level is read afresh at each check, since it can move meanwhile.
    co_await Until([this, since] {
        const NeedsMeter* meter = _meters ? _meters->Meter(NeedId::Energy) : nullptr;
        const float level = NeedsStateManager::Instance()->PeekLatestEngineValue(NeedId::Energy).Value;
        return !meter || meter->CurrentValue() >= level - 0.01f || Time::PreciseNow() - since > kLongestWait;
    });
    ShowBracket(true);
}

void NeedsEnergyModal::ShowBracket(bool isFull) {
    // _wasFull must still hold the old state here: without a value nothing has been on show, so
    // the unused elements are put out of view without a visible move.
    AnimateElements(!isFull, _wasFull.has_value() ? Motion::MoveOut : Motion::SnapOut);
    AnimateElements(isFull, Motion::MoveIn);
    _wasFull = isFull;
    emit showsFullChanged();
    if (isFull)
        _cubeHelpGroup->setVisible(false);
    else
        CheckBlockConnectivity();
}

void NeedsEnergyModal::AnimateElements(bool fullElements, Motion motion) {
    const RepeatableMoveTweenSettings* elements = fullElements ? _tumboFullElements : _tumboHungryElements;
    // Each set has a sequence of its own, so one can leave while the other comes in. Killing the
    // old sequence lets a set turn round halfway without two tweens moving it.
    Tween& sequence = fullElements ? _fullAnimation : _hungryAnimation;
    sequence.Kill();
    sequence = Tween::Sequence(this);

    const auto& defaults = UIDefaultTransitionSettings::Instance();
    if (motion == Motion::MoveOut)
        defaults.ConstructCloseRepeatableMoveTween(sequence, elements);
    else
        defaults.ConstructOpenRepeatableMoveTween(sequence, elements);
    // The start of the way in is out of view.
    if (motion == Motion::SnapOut)
        sequence.Rewind();
}

void NeedsEnergyModal::CheckBlockConnectivity() {
    if (const RobotPtr robot = CurrentRobot(); robot && robot->LightCubes().empty())
        HandleBlockConnectivityChanged(0);
}

void NeedsEnergyModal::HandleBlockConnectivityChanged(int blocksConnected) {
    // While full is shown, the help stays as it is, hidden by ShowBracket; the bar's background
    // follows the cubes in either state.
    if (!ShowsFull())
        _cubeHelpGroup->setVisible(blocksConnected == 0);
    _shakeProgressBarBG->setVisible(blocksConnected != 0);
}

void NeedsEnergyModal::HandleCubeHelpButtonTapped() {
    UIManager::OpenModal(AlertModalLoader::Instance().CubeHelpModalTemplate(), {},
                         {this, [this](BaseModal* modal) { _cubeHelpModal = modal; }});
}

void NeedsEnergyModal::OnApplicationPause(bool isPaused) {
    CloseForApplicationPause("NeedsEnergyModal.OnApplicationPause", isPaused);
}

void NeedsEnergyModal::RaiseDialogClosed() {
    CareModal::RaiseDialogClosed();
    GameAudioClient::PostSFXEvent(SfxSound::Cube_Feeding_Loop_Stop);
    // Without a value no elements were ever brought in, so there are none to move out.
    if (_wasFull.has_value())
        AnimateElements(*_wasFull, Motion::MoveOut);
    UIManager::CloseModal(_cubeHelpModal);

    if (NeedsStateManager* needs = NeedsStateManager::Instance()) {
        needs->ResumeAllNeeds();
        needs->OnNeedsActionReceived.RemoveAll(this);
    }
    if (EngineLink* link = EngineLink::Find())
        link->RemoveCallbacks(this);
    if (const RobotPtr robot = CurrentRobot()) {
        robot->OnNumBlocksConnectedChanged.RemoveAll(this);
        // The feeding activity has to be replaced by something: free play where onboarding allows
        // it on the hub, otherwise Selection.
        if (OnboardingProgress::Instance().AllowFreeplayOnHubEnter())
            robot->SetEnableFreeplayActivity(true);
        else
            robot->ActivateHighLevelActivity(HighLevelActivity::Selection);
    }
}

void NeedsEnergyModal::CleanUp() {
    // Taking the flag and clearing it in one step makes sure that the engine is told once, even if
    // clean-up runs again.
    if (std::exchange(_wasTumboOverfed, false)) {
        if (EngineLink* link = EngineLink::Find())
            link->Send(ExternalInterface::NotifyOverfeedingShouldTriggerHiccups{});
        TumboOverfed();
    }
    // The tween writes to this modal's bar, so it must not outlive it.
    _fillBarLerpTween.Kill();
}

} // namespace Quor::Tumbo
