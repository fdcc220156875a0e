#include "hub/onboarding/OnboardingManager.h"

#include "data/challenges/ChallengeDataList.h"
#include "data/onboarding/OnboardingProgress.h"
#include "data/save/DataPersistenceManager.h"
#include "data/unlocks/UnlockablesManager.h"
#include "engine/console/DevFlags.h"
#include "games/requests/RequestGameManager.h"
#include "hub/home/INeedsHubView.h"
#include "hub/onboarding/HubScreenStaging.h"
#include "hub/onboarding/OnboardingUIWrapper.h"
#include "hub/world/NeedsHub_2018.h"
#include "messages/commands/BehaviorCommands.h"
#include "messages/commands/NeedsCommands.h"
#include "messages/reports/ActivityReports.h"
#include "messages/reports/ConnectionReports.h"
#include "messages/reports/NeedsReports.h"
#include "platform/scene/OnlyInstance.h"
#include "platform/text/Format.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "ui/manager/UIManager.h"
#include "ui/pause/PauseManager.h"

namespace Quor::Tumbo {

using enum OnboardingPhases;

namespace {

OnboardingProgress& Progress() {
    return OnboardingProgress::Instance();
}

bool IsRequired(OnboardingPhases phase) {
    return Progress().IsOnboardingRequired(phase);
}

bool IsAnyOf(OnboardingPhases phase, std::initializer_list<OnboardingPhases> phases) {
    return std::ranges::count(phases, phase) > 0;
}

/// The set-up phase must survive a visit to the background.
void LetBackgroundInterrupt(bool mayInterrupt) {
    PauseManager::Instance()->SetIsIdleTimeOutEnabled(mayInterrupt);
    PauseManager::Instance()->SetExitChallengeOnPause(mayInterrupt);
}

} // namespace

OnboardingManager* OnboardingManager::Instance() {
    return SceneInstance<OnboardingManager>::Find();
}

void OnboardingManager::OnEnable() {
    if (!BecomeOnlyInstance(this))
        return;
    Progress().SetNumOnboardingStages(_numOnboardingStages);
    Progress().SetDriver(this);
    Progress().MigrateOlderFlow();

    using namespace ExternalInterface;
    EngineLink* link = EngineLink::Find();
    link->AddCallback<RobotDisconnected>({this, &OnboardingManager::HandleRobotDisconnected});
    if (IsRequired(GameRequests))
        link->AddCallback<RequestGameStart>({this, &OnboardingManager::HandleRequestGameStart});
    link->AddCallback<WantsNeedsOnboarding>({this, [this](const WantsNeedsOnboarding& message) {
                                                 _lastOnboardingPhaseCompletedRobot =
                                                     message.onboardingStageCompleted();
                                             }});
    DataPersistenceManager::Instance().OnSaveDataReset += {this, &OnboardingManager::HandleSaveDataReset};
}

// The hub screen

BaseView* OnboardingManager::NeedsHubViewBaseView() const {
    return Scene::IsDestroyed(_needsHubView) ? nullptr : _needsHubView.data();
}

INeedsHubView* OnboardingManager::NeedsView() const {
    return dynamic_cast<INeedsHubView*>(NeedsHubViewBaseView());
}

void OnboardingManager::InitInitalOnboarding(BaseView* view) {
    _needsHubView = view;
    if (IsRequired(GameRequests)) // the first game that the robot asks for is the simplest
        EngineLink::Instance().Send(
            ExternalInterface::SetOverrideGameRequestWeights(false, {UnlockId::QuickTapGame}, {100}, true));

    if (IsRequired(InitialSetup))
        StartPhase(InitialSetup);
    else if (IsRequired(OnboardingProgress::InitialPostMeetPhase))
        StartPhase(OnboardingProgress::InitialPostMeetPhase);
    else
        RemindOfNotifications();
    view->DialogOpenAnimationFinished += {this, &OnboardingManager::StartAnyPhaseIfNeeded};
}

void OnboardingManager::RemindOfNotifications() {
    PlayerProfile& profile = DataPersistenceManager::Instance().Profile();
    const double days = (DateTime::Now() - profile.LastTimeAskedAboutNotifications).TotalDays();
    if (profile.OSNotificationsPermissionsPromptShown || IsRequired(NotificationsPermission) ||
        profile.NumTimesNotificationPermissionReminded >= _notificationOnboardingRepeatTimesMax ||
        days <= _notificationOnboardingReminder_Days)
        return;
    Lum::Event("notifications.weeklyreminder", "");
    ++profile.NumTimesNotificationPermissionReminded;
    profile.OnboardingStages.erase(NotificationsPermission);
}

void OnboardingManager::RestageHubScreen() {
    UpdateStage(_currStageInst);
}

void OnboardingManager::UpdateStage(const OnboardingBaseStage* stage) {
    if (INeedsHubView* parts = NeedsView())
        StageHubScreen(*_needsHubView, *parts, stage ? stage->Settings() : OnboardingBaseStage::HubSettings());
}

// Queries

bool OnboardingManager::ShouldStartRewardsOnboardingNow() const {
    return !IsRequired(Trick_2018) && _currPhase != RewardBox_2018 && NeedsView();
}

bool OnboardingManager::IsOnboardingOverridingNavButtons() const {
    if (!_currStageInst)
        return false;
    constexpr auto kActive = OnboardingBaseStage::OnboardingButtonStates::Active;
    const OnboardingBaseStage::HubSettings settings = _currStageInst->Settings();
    return settings.play != kActive || settings.feed != kActive || settings.repair != kActive;
}

bool OnboardingManager::IsOldRobot() const {
    const bool knowsFistBump = UnlockablesManager::Instance()->IsUnlocked(UnlockId::FistBump);
    Lum::Warn(this, Format("IsOldRobot: _LastOnboardingPhaseCompletedRobot {0}; fistbump {1}",
                           _lastOnboardingPhaseCompletedRobot, knowsFistBump ? "unlocked" : "locked"));
    return Progress().EduMode() || _lastOnboardingPhaseCompletedRobot >= 1 || knowsFistBump;
}

std::optional<int> OnboardingManager::LoadedStageCount(OnboardingPhases phase) const {
    return _onboardingUIInstance ? std::optional(_onboardingUIInstance->GetMaxStageInPhase(phase)) : std::nullopt;
}

// Starting phases

void OnboardingManager::StartAnyPhaseIfNeeded() {
    if (!IsRequired(InitialSetup) && IsRequired(MeetTumbo)) {
        PrepMeetsTumboPhase();
        StartPhase(MeetTumbo);
    }
    if (!IsRequired(RewardBox_2018) && IsRequired(FeedRepair_2018))
        StartPhase(FeedRepair_2018);
    if (!IsRequired(FeedRepair_2018) && IsRequired(End))
        Progress().CompletePhase(End);
    if (!IsRequired(End) && IsRequired(NotificationsPermission))
        StartPhase(NotificationsPermission);
}

void OnboardingManager::PrepMeetsTumboPhase() {
    const ChallengeDataList* list = ChallengeDataList::Instance();
    NeedsHub_2018* hub = NeedsHub_2018::Instance();
    if (!list || !hub || !NeedsView())
        return;
    const auto meeting = std::ranges::find(list->ChallengeData, UnlockId::MeetTumboGame, &ChallengeData::UnlockId);
    if (meeting == list->ChallengeData.end())
        return;
    // In the frame in which the tutorial's last step has gone, so that the hub is never seen in between.
    NeedsView()->MakeWayForMeeting();
    hub->ForceStartChallenge((*meeting)->ChallengeID());
}

void OnboardingManager::StartPhase(OnboardingPhases phase) {
    if (DataPersistenceManager::Instance().IsSDKEnabled())
        return;
    DestroyStage();
    if (!CurrentRobot())
        return;

    _currPhase = phase;
    const int firstStage = phase == InitialSetup ? PrepInitialSetup() : 0;
    RequestGameManager::Instance().DisableRequestGameBehaviorGroups();
    OnOnboardingPhaseStarted(phase);
    Lum::Event("onboarding.checkpoint.started", EnumName(phase));
    if (PreloadOnboarding())
        SetSpecificStage(firstStage, true);
    if (IsAnyOf(phase, {InitialSetup, NurtureIntro, PlayIntro, Trick_2018}))
        Progress().GiveStartingInventory();
}

int OnboardingManager::PrepInitialSetup() {
    CurrentRobot()->PushIdleAnimation(AnimationTrigger::OnboardingIdle, kOnboardingManagerIdleLock);
    LetBackgroundInterrupt(false);

    const bool isOldRobot = IsOldRobot();
    Lum::Event("onboarding.start", FirstTime ? "1" : "0");
    Lum::Info("onboarding.InitialSetup", Format("FirstTime: {0}RobotCompleted: {1} isOldRobot: {2}", FirstTime,
                                                _lastOnboardingPhaseCompletedRobot, isOldRobot));
    if (DevFlags::Instance().DemoMode())
        return 2;
    return !FirstTime || isOldRobot ? 1 : 0;
}

// Stages

void OnboardingManager::GoToNextStage() {
    SetSpecificStage(Progress().GetCurrStageInPhase(_currPhase) + 1, true);
}

void OnboardingManager::RestartPhaseAtStage(int stage) {
    ForceCloseStage();
    SetSpecificStage(stage, true);
}

void OnboardingManager::SkipPressed() {
    if (_currStageInst)
        _currStageInst->SkipPressed();
}

void OnboardingManager::CompleteRunningPhase(bool canStartNewPhase) {
    SetSpecificStage(Progress().GetMaxStageInPhase(_currPhase), canStartNewPhase);
}

void OnboardingManager::SetSpecificStage(int nextStage, bool canStartNewPhase) {
    if (_currPhase == None)
        return;
    DestroyStage();
    if (!_onboardingUIInstance) {
        Lum::Error("onboardingmanager.SetSpecificStage", "Onboarding Asset Bundle load not completed");
        return;
    }
    Progress().SetCurrStageInPhase(nextStage, _currPhase);
    if (nextStage < 0 || nextStage >= _onboardingUIInstance->GetMaxStageInPhase(_currPhase))
        EndPhase(canStartNewPhase);
    else if (!ShowStage(nextStage))
        return;
    DataPersistenceManager::Instance().Save();
}

bool OnboardingManager::ShowStage(int stage) {
    if (const Template prefab = _onboardingUIInstance->GetStagePrefab(stage, _currPhase))
        _currStageInst = UIManager::CreateUIElement<OnboardingBaseStage>(prefab, _onboardingUIInstance->parentItem());
    if (!_currStageInst) {
        Lum::Error("onboardingmanager.SetSpecificStage",
                   Format("NO PREFAB SET FOR STAGE {0} of phase {1}", stage, EnumName(_currPhase)));
        _currPhase = None;
        return false;
    }
    OnOnboardingStageStarted(_currPhase, stage);
    UpdateStage(_currStageInst);
    if (_debugDisplayOn && _onboardingUIInstance)
        _onboardingUIInstance->AddDebugButtons();
    return true;
}

void OnboardingManager::DestroyStage() {
    Destroy(std::exchange(_currStageInst, nullptr));
}

void OnboardingManager::ForceCloseStage() {
    if (_currStageInst)
        _currStageInst->StageForceClosed = true;
    DestroyStage();
}

void OnboardingManager::EndPhase(bool canStartNewPhase) {
    PhaseCompletedInternal();
    _onboardingUIInstance->RemoveDebugButtons();
    const OnboardingPhases ended = std::exchange(_currPhase, None);
    UpdateStage(nullptr);

    // After these four, the next phase is started by the screen that it belongs to.
    if (canStartNewPhase && !Progress().EduMode() && !IsAnyOf(ended, {MeetTumbo, PlayIntro, RewardBox, Trick_2018}))
        StartAnyPhaseIfNeeded();
    UnloadIfDoneWithAllPhases();
    if (INeedsHubView* view = NeedsView(); view && _currPhase == None)
        view->PopLatestBracketAndUpdateButtons();
}

void OnboardingManager::PhaseCompletedInternal() {
    const OnboardingPhases phase = _currPhase;
    OnOnboardingPhaseCompleted(phase);
    Lum::Event("onboarding.checkpoint.completed", EnumName(phase));
    const RobotPtr robot = CurrentRobot();
    if (!robot)
        return;
    if (phase == InitialSetup) {
        robot->RemoveIdleAnimation(kOnboardingManagerIdleLock);
        LetBackgroundInterrupt(true);
    }
    EngineLink::Instance().Send(ExternalInterface::RegisterOnboardingComplete(int(phase), phase == Trick_2018, false));
}

// The templates

bool OnboardingManager::PreloadOnboarding() {
    if (Progress().AreRequiredPhasesComplete())
        return false;
    if (_onboardingUIInstance)
        return true;
    if (!std::exchange(_isLoadingUI, true))
        AssetBundleManager::Instance()->LoadAssetBundleAsync(_onboardingUIPrefabData.AssetBundle(),
                                                             {this, &OnboardingManager::LoadOnboardingAssetsCallback});
    return false;
}

void OnboardingManager::LoadOnboardingAssetsCallback(bool success) {
    if (success) {
        _onboardingUIPrefabData.LoadAssetData({this, &OnboardingManager::CreateUIWrapper});
        return;
    }
    _isLoadingUI = false;
    Lum::Error("OnboardingManager.LoadOnboardingAssetsCallback",
               "Failed to load asset bundle " + _onboardingUIPrefabData.AssetBundle());
}

void OnboardingManager::CreateUIWrapper(const Template& prefab) {
    _isLoadingUI = false;
    if (_onboardingUIInstance || !prefab)
        return;
    _onboardingUIInstance = UIManager::CreateUIElement<OnboardingUIWrapper>(prefab);
    SetSpecificStage(0, true);
}

void OnboardingManager::UnloadIfDoneWithAllPhases() {
    if (!_onboardingUIInstance || !Progress().AreRequiredPhasesComplete())
        return;
    AssetBundleManager::Instance()->UnloadAssetBundle(_onboardingUIPrefabData.AssetBundle());
    Destroy(std::exchange(_onboardingUIInstance, nullptr));
}

// What happens elsewhere

void OnboardingManager::HandleRequestGameStart() {
    if (IsRequired(GameRequests))
        Progress().CompletePhase(GameRequests);
    EngineLink::Instance().RemoveCallback<ExternalInterface::RequestGameStart>(
        {this, &OnboardingManager::HandleRequestGameStart});
}

void OnboardingManager::HandleRobotDisconnected() {
    ForceCloseStage();
    _currPhase = None;
    if (_onboardingUIInstance)
        _onboardingUIInstance->RemoveDebugButtons();
}

void OnboardingManager::HandleSaveDataReset() {
    Progress().GiveStartingInventory();
    FirstTime = true;
    _lastOnboardingPhaseCompletedRobot = 0;
}

// For developers

void OnboardingManager::ToggleOnboardingDebugDisplay() {
    _debugDisplayOn = !_debugDisplayOn;
    if (_onboardingUIInstance)
        _debugDisplayOn ? _onboardingUIInstance->AddDebugButtons() : _onboardingUIInstance->RemoveDebugButtons();
}

void OnboardingManager::DebugCompleteAllOnboarding() {
    const bool wasInInitialSetup = _currPhase == InitialSetup;
    for (const OnboardingPhases phase : EnumValues<OnboardingPhases>()) {
        if (phase < End)
            Progress().CompletePhase(phase, false);
    }
    if (INeedsHubView* view = NeedsView(); view && wasInInitialSetup)
        view->OnboardingSkipped();
    if (HubWorldBase* hub = HubWorldBase::Instance())
        hub->StartFreeplay();
}

} // namespace Quor::Tumbo
