/*
 * Runs the hub's star row as a state machine that takes one step per update, either a transition
 * or more time in the current state. A completed level goes from IDLE through PRE_BLING and CRATE
 * to MODAL and back, and onboarding joins at CRATE after ONBOARDING_WAIT_FOR_FILL. EnterState and
 * ExitState carry the side effects, chiefly the hold on touches, the sleep dialog and game
 * requests. The engine's star counts are polled separately, and FollowFill derives the lit stars
 * from them or, in CRATE, from the elapsed time.
 */
#include "hub/rewards/StarBar.h"

#include "data/needs/NeedsStateManager.h"
#include "data/onboarding/OnboardingProgress.h"
#include "data/save/DataPersistenceManager.h"
#include "engine/link/EngineLink.h"
#include "games/requests/RequestGameManager.h"
#include "hub/rewards/NeedsRewardModal_2018.h"
#include "hub/world/HubTutorial.h"
#include "messages/commands/NeedsCommands.h"
#include "messages/reports/ProgressReports.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "ui/manager/UIManager.h"
#include "ui/pause/PauseManager.h"

namespace Quor::Tumbo {

namespace {

/// The bar's fields that outlast a bar: a new hub screen's bar goes on from where the tutorial is.
struct TutorialState {
    bool isOnboardingSequenceComplete = false;
};

} // namespace

bool StarBar::IsOnboardingSequenceComplete() {
    return Runtime::Service<TutorialState>().isOnboardingSequenceComplete;
}

void StarBar::SetOnboardingSequenceComplete(bool isComplete) {
    Runtime::Service<TutorialState>().isOnboardingSequenceComplete = isComplete;
}
namespace {

QDate SystemToday() {
    return Time::LocalNow().date();
}

bool IsSequenceState(StarBar::RewardState state) {
    return StarBar::DisableTouchEventsForState(state);
}

} // namespace

// Life

void StarBar::Awake() {
    if (EngineLink* link = EngineLink::Find())
        link->AddCallback<ExternalInterface::StarStatus>({this, &StarBar::HandleStarStatus});
}

void StarBar::Start() {
    // While the reward phase of onboarding is still due, no status is requested, so
    // HandleStarStatus ignores any that arrives.
    if (!IsRewardBoxPhaseRequired())
        RequestStarStatus();
    if (EngineLink* link = EngineLink::Find())
        link->Send(ExternalInterface::GetNeedsState{});
    FollowStars();
    // The first state is entered by hand, because ChangeState does nothing for a state that is
    // already current.
    EnterState();
}

void StarBar::OnDestroy() {
    // Gives back the hold on touches, the sleep dialog and game requests, which would otherwise
    // outlive the bar.
    ExitState();
    if (EngineLink* link = EngineLink::Find())
        link->RemoveCallback<ExternalInterface::StarStatus>({this, &StarBar::HandleStarStatus});
}

void StarBar::Update() {
    FollowStars();
    // In this mode the counts still follow the engine, but the state machine stands still and no
    // reward sequence starts.
    if (IsEduMode())
        return;
    const UIManager* ui = UIManager::Instance();
    // Any open modal halts the sequence unless the bar's own reward modal exists. While halted, no
    // time is added, so the state later goes on from where it stopped.
    const bool isHalted = ui && ui->AreAnyModalsOpen() && !_needsModal;
    HoldSequence(!isHalted && IsSequenceState(_currentState));
    if (!isHalted)
        RefreshStateLogic(Time::Delta());
    FollowFill();
}

void StarBar::RefreshStateLogic(float deltaTime) {
    // A step that changes state adds no time, so the new state begins at exactly zero.
    if (!StateTransition())
        UpdateState(deltaTime);
}

// Star status

void StarBar::RequestStarStatus() {
    EngineLink* link = EngineLink::Find();
    if (!link || link->RobotConnectionType() == EngineLink::ConnectionType::Mock)
        return;
    // Set before sending, so that even an answer delivered during Send would be accepted.
    _waitingForStarStatus = true;
    link->Send(ExternalInterface::GetStarStatus{});
}

void StarBar::HandleStarStatus(const ExternalInterface::StarStatus& message) {
    // Takes one answer per request; a status that nobody here asked for is dropped.
    if (!std::exchange(_waitingForStarStatus, false))
        return;
    // While a star level is still waiting to be displayed, the small crate stays hidden; entering
    // MODAL shows it.
    SetCubeHasBeenEarned(!DataPersistenceManager::Instance().StarLevelToDisplay() && message.completedToday());
}

void StarBar::SetCubeHasBeenEarned(bool earned) {
    ShowCrateAnchor(earned);
    _dateEarnedLastCube = earned ? SystemToday() : QDate();
}

void StarBar::ShowCrateAnchor(bool shown) {
    if (std::exchange(_isCrateAnchorShown, shown) != shown)
        emit crateAnchorShownChanged();
}

void StarBar::FollowStars() {
    const NeedsStateManager* needs = NeedsStateManager::Instance();
    if (!needs)
        return;
    // The engine's counts are drawn one star each, so a count that no level has stays within the row.
    const int forLevel = std::clamp(needs->GetLatestStarForNextUnlockFromEngine(), 0, kMostStarsShown);
    const int stars = std::clamp(needs->GetLatestStarAwardedFromEngine(), 0, kMostStarsShown);
    if (stars == _stars && forLevel == _starsForLevel)
        return;
    _stars = stars;
    _starsForLevel = forLevel;
    // Brings the lit stars up to date first, so that listeners to the signal below read matching
    // values.
    FollowFill();
    emit starsChanged();
}

// A completed level fills its row star by star, and then the crate comes down: the engine has already begun the next
// level, whose stars the row shows again once the crate has opened. The row fills within the crate's own time, so that
// the crate's reward opens when it always did.
float StarBar::SecondsPerStar() const {
    // With a crate of 2 seconds, the fill may take 1.2. A row of five filling from 2 could spend
    // 0.4 on each star and is held to 0.35; from 0 it gets 0.24. EnterState caps _fillFrom below
    // the row size, which keeps the divisor from being zero.
    return std::min(kSecondsPerStar, kFillShareOfCrate * _crateDuration_sec / float(RowSize() - _fillFrom));
}

float StarBar::FillSeconds() const {
    return float(RowSize() - _fillFrom) * SecondsPerStar();
}

void StarBar::FollowFill() {
    const bool isFilling = _currentState == RewardState::CRATE;
    // The first new star lights at once. Filling a row of five from 2 at 0.35 seconds a star shows
    // 3 at the start, 4 from 0.35 and 5 from 0.7; the crate comes at 1.05, after the last star has
    // had its full share.
    const int lit = isFilling ? std::min(RowSize(), _fillFrom + 1 + int(_timeInState_sec / SecondsPerStar())) : _stars;
    if (std::exchange(_litStars, lit) != lit)
        emit starsChanged();
    const bool isCrateComing = isFilling && _timeInState_sec >= FillSeconds();
    if (std::exchange(_isCrateComing, isCrateComing) != isCrateComing)
        emit crateComingChanged();
}

// States

bool StarBar::DisableTouchEventsForState(RewardState state) {
    // MODAL is left out on purpose of use: the player has to be able to touch the reward modal.
    return state == RewardState::PRE_BLING || state == RewardState::BLING || state == RewardState::CRATE;
}

bool StarBar::IsRewardBoxPhaseRequired() {
    return OnboardingProgress::Instance().IsOnboardingRequired(OnboardingProgress::RewardBoxPhase);
}

bool StarBar::IsEduMode() {
    return DataPersistenceManager::Instance().Data().DeviceSettings.EduModeActivated();
}

bool StarBar::ChangeState(RewardState state) {
    if (state == _currentState)
        return false;
    // Exit sees the old state and enter the new one, so the field must change between them.
    // Listeners to the signal run before EnterState's effects.
    ExitState();
    _currentState = state;
    emit currentStateChanged();
    EnterState();
    return true;
}

bool StarBar::StateTransition() {
    switch (_currentState) {
    case RewardState::IDLE:
        // As long as this phase is due, IDLE leads only to onboarding; a waiting star level does
        // not start the usual sequence.
        if (IsRewardBoxPhaseRequired()) {
            HubTutorial* tutorial = HubTutorial::Instance();
            if (!tutorial || !tutorial->ShouldStartRewardsOnboardingNow() || !_canTriggerOnboarding)
                return false;
            // Cleared before the phase starts, so that a value left from an earlier run of it
            // cannot end the wait at once.
            SetOnboardingSequenceComplete(false);
            tutorial->StartPhase(OnboardingProgress::RewardBoxPhase);
            return ChangeState(RewardState::ONBOARDING_WAIT_FOR_FILL);
        }
        return DataPersistenceManager::Instance().StarLevelToDisplay() && _canTriggerBonusBox &&
               ChangeState(RewardState::PRE_BLING);
    case RewardState::PRE_BLING:
        // Has no duration of its own and is left at the next step.
        return ChangeState(RewardState::CRATE);
    case RewardState::BLING:
        return _timeInState_sec >= _blingDuration_sec && ChangeState(RewardState::CRATE);
    case RewardState::CRATE:
        return _timeInState_sec >= _crateDuration_sec && ChangeState(RewardState::MODAL);
    case RewardState::MODAL:
        // The pointer turns null when the modal is destroyed, so a modal that is gone counts as
        // closed.
        return (!_needsModal || _needsModal->IsFullyClosed()) && ChangeState(RewardState::IDLE);
    case RewardState::ONBOARDING_WAIT_FOR_FILL:
        return IsOnboardingSequenceComplete() && ChangeState(RewardState::CRATE);
    case RewardState::CRATE_TAP_TO_OPEN:
        return false;
    }
    return false;
}

void StarBar::UpdateState(float deltaTime) {
    _timeInState_sec += deltaTime;
    // A crate earned yesterday disappears at the first idle step after midnight, local time. The
    // null check matters because a null date also differs from today and would repeat the reset at
    // every step.
    if (_currentState == RewardState::IDLE && !_dateEarnedLastCube.isNull() && _dateEarnedLastCube != SystemToday())
        SetCubeHasBeenEarned(false);
}

void StarBar::EnterState() {
    _timeInState_sec = 0;
    HoldSequence(IsSequenceState(_currentState));
    switch (_currentState) {
    case RewardState::CRATE:
        // Starts from what the row shows now, but leaves at least one star to fill: a row of five
        // with all five lit starts from 4.
        _fillFrom = std::min(_litStars, RowSize() - 1);
        break;
    case RewardState::MODAL:
        SetCubeHasBeenEarned(true);
        OpenRewardsModal();
        break;
    case RewardState::ONBOARDING_WAIT_FOR_FILL:
        ShowCrateAnchor(true);
        break;
    default:
        break;
    }
}

void StarBar::ExitState() {
    // Also on the way from one state of the sequence to the next, which takes it again.
    HoldSequence(false);
    if (_currentState != RewardState::MODAL)
        return;
    HubTutorial* tutorial = HubTutorial::Instance();
    if (!IsRewardBoxPhaseRequired()) {
        if (tutorial)
            tutorial->StartAnyPhaseIfNeeded();
        return;
    }
    // During onboarding the levels are kept until the modal's state ends; otherwise
    // HandleModalCreated has already cleared them.
    DataPersistenceManager::Instance().ClearNewStarLevels();
    if (tutorial)
        tutorial->GoToNextStage();
}

void StarBar::HoldSequence(bool held) {
    // Comes before the early return, so that a catcher that could not be shown for want of a
    // UIManager is tried again at later updates.
    ShowCatcher(held && _currentState == RewardState::CRATE);
    if (held == _holdsSequence)
        return;
    // The flag pairs every disable with one enable, however often Update repeats the same request.
    _holdsSequence = held;
    if (PauseManager* pause = PauseManager::Instance())
        pause->SetSleepDialogDisabled(held);
    if (held) {
        RequestGameManager::Instance().DisableRequestGameBehaviorGroups();
        UIManager::DisableTouchEvents(kTouchLock);
    } else {
        RequestGameManager::Instance().EnableRequestGameBehaviorGroups();
        UIManager::EnableTouchEvents(kTouchLock);
    }
}

void StarBar::ShowCatcher(bool shown) {
    UIManager* ui = UIManager::Instance();
    if (shown == _showsCatcher || !ui)
        return;
    _showsCatcher = shown;
    if (shown)
        ui->ShowTouchCatcher();
    else
        ui->HideTouchCatcher();
}

// The modal

void StarBar::OpenRewardsModal() {
    UIManager::OpenModal<NeedsRewardModal_2018>(_rewardsModalPrefab2018, {}, {this, &StarBar::HandleModalCreated});
    if (EngineLink* link = EngineLink::Find())
        link->Send(ExternalInterface::GetNeedsState{});
}

void StarBar::HandleModalCreated(NeedsRewardModal_2018* modal) {
    _needsModal = modal;
    DataPersistenceManager& save = DataPersistenceManager::Instance();
    // The rewards have to be read before the levels are cleared below, since they are made from
    // those levels.
    modal->Init(save.GetNeedsRewardsFromNewStarLevels());
    if (!IsRewardBoxPhaseRequired())
        save.ClearNewStarLevels();
}

} // namespace Quor::Tumbo
