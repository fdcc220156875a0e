/*
 * Moves the app between having no robot and having one. `StartFlow` opens the first-time view or
 * the start screen, whose connect button loads and runs the connection flow; both routes end in
 * `IntroFlowComplete`, which makes the hub or enters SDK mode. `_startFlowInProgress` is set from
 * `StartFlow` until `IntroFlowComplete` and keeps a second start out. Losing the robot removes the
 * hub, then either passes the loss to a running connection flow or starts over.
 */
#include "connect/root/NeedsConnectionManager.h"

#include "connect/firstlaunch/FirstTimeConnectView.h"
#include "connect/flow/ConnectionFlowController.h"
#include "connect/root/NeedsUnconnectedView.h"
#include "connect/root/StartSetUp.h"
#include "connect/wifi/AndroidConnectionFlow.h"
#include "data/save/DataPersistenceManager.h"
#include "data/settings/DefaultSettingsValuesConfig.h"
#include "engine/console/DevFlags.h"
#include "games/framework/IChallengeHost.h"
#include "hub/onboarding/OnboardingManager.h"
#include "messages/reports/ConnectionReports.h"
#include "messages/shared/ActivityEnums.h"
#include "platform/core/Guard.h"
#include "platform/core/Lum.h"
#include "platform/scene/OnlyInstance.h"
#include "robot/HubWorldBase.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "robot/analytics/LumTracker.h"
#include "robot/audio/GameAudioClient.h"
#include "ui/manager/UIManager.h"
#include "ui/pause/PauseManager.h"

namespace Quor::Tumbo {
namespace {

using Self = NeedsConnectionManager;

DataPersistenceManager& Saved() {
    return DataPersistenceManager::Instance();
}

void LogBundleFailure(const char* source, const AssetBundleAssetLink& link) {
    Lum::Error(source, "Failed to load asset bundle " + link.AssetBundle());
}

} // namespace

NeedsConnectionManager* NeedsConnectionManager::Instance() {
    return SceneInstance<NeedsConnectionManager>::Find();
}

void NeedsConnectionManager::OnEnable() {
    BecomeOnlyInstance(this);
}

void NeedsConnectionManager::Start() {
    StartSetUp::ConfigurePhone();
    // Both listeners are in place before the first screen, so a robot lost from then on is
    // noticed.
    EngineLink::Instance().AddCallback<ExternalInterface::RobotDisconnected>({this, &Self::HandleRobotDisconnected});
    PauseManager::ForceBootRequested += {this, &Self::ForceBoot};
    StartFlow();
}

void NeedsConnectionManager::StartFlow() {
    // The exchange tests and sets in one step: the first call gets false and goes on, and later
    // calls get true until `IntroFlowComplete` clears the flag.
    if (std::exchange(_startFlowInProgress, true))
        return Lum::Warn("NeedsConnectionManager.StartFlow", "Start flow already in progress");
    if (DevFlags::Instance().DemoMode())
        StartSetUp::SetupForDemoMode();
    if (AndroidConnectionFlow::IsAvailable())
        AndroidConnectionFlow::StartPingTest(); // so that a phone on the robot's network is recognised quickly
    OnboardingManager::Instance()->PreloadOnboarding();
    if (Saved().Profile().FirstTimeUserFlow)
        ShowFirstTimeFlow();
    else
        ShowNeedsUnconnectedView();
}

// Losing the robot

void NeedsConnectionManager::ForceBoot(RobotDisconnectReason reason) {
    EngineLink::Instance().SendRobotDisconnectReason(reason);
    EngineLink::Instance().StartIdleTimeout(0, 0);
    // If the engine's own disconnection event follows later, it finds the hub gone and the start
    // in progress, so no second screen is opened.
    OnRobotDisconnect();
}

// A default `_pauseTime` means that the app has not been paused yet, so a resume reported before
// any pause does nothing. The limit itself is still allowed: if it were 60 seconds, a stay of 60
// would change nothing and one of 61 would start over. UTC keeps a change of time zone out of the
// sum.
void NeedsConnectionManager::OnApplicationPause(bool isPaused) {
    const float longestStay = DefaultSettingsValuesConfig::Instance().AppBackground_TimeTilDisconnect_sec();
    if (isPaused)
        _pauseTime = DateTime::UtcNow();
    else if (_pauseTime != DateTime() && (DateTime::UtcNow() - _pauseTime).TotalSeconds() > longestStay)
        OnRobotDisconnect();
}

void NeedsConnectionManager::HandleRobotDisconnected() {
    // The game goes with the hub at once; without a word, the start screen would leave the child wondering where.
    IChallengeHost* host = IChallengeHost::Find();
    // Asked before `OnRobotDisconnect` destroys the hub, because the game goes with it. Without a
    // host there is nothing to refund.
    _sparksGivenBack = host ? host->RefundChallengeCutShort() : 0;
    // Either sign is enough. A host with no game instance but 5 sparks given back still counts as
    // a lost game; with no instance and 0 sparks it does not.
    _gameLost = (host && host->GetChallengeInstance()) || _sparksGivenBack > 0;
    OnRobotDisconnect();
}

void NeedsConnectionManager::OnRobotDisconnect() {
    Lum::Info("NeedsConnectionManager.OnApplicationPause", "OnRobotDisconnect");
    LumTracker::Instance().TrackIntroManagerRobotDisconnect(UIManager::GetTopModalName());
    // The pointer is emptied before the hub is destroyed, so a second disconnection during that
    // work does not destroy it again.
    if (HubWorldBase* hub = std::exchange(_hubWorldInstance, nullptr))
        Guard([hub] { hub->DestroyHubWorld(); }); // whatever fails there, the player gets a start screen
    // While a connection flow runs, the loss is its own to handle, and the music, touch and
    // restart steps below are left out.
    if (_connectionFlowInstance)
        return _connectionFlowInstance->HandleRobotDisconnect();

    GameAudioClient::SetMusicState(MusicState::Connectivity);
    UIManager::EnableTouchEvents();
    // The flag is false once a connection has been completed, so the flow begins again. It is
    // still true while a start screen is waiting for the player, and that screen then stays.
    if (!_startFlowInProgress)
        StartFlow();
}

// The first launch

void NeedsConnectionManager::ShowFirstTimeFlow() {
    const auto failed = [this] {
        LogBundleFailure("NeedsConnectionManager.LoadFirstTimeView", _firstTimeConnectViewPrefabData);
    };
    _firstTimeConnectView.Load(_firstTimeConnectViewPrefabData, {this, &Self::OpenFirstTimeConnectView},
                               {this, failed});
}

void NeedsConnectionManager::OpenFirstTimeConnectView(const Template& prefab) {
    // The template is empty when the bundle lacks the view. An existing instance means that an
    // earlier load got here first; a second view would take over the pointer and leave the first
    // with nobody to close it.
    if (!prefab || _firstTimeConnectViewInstance)
        return;
    const auto created = [this](FirstTimeConnectView* view) {
        _firstTimeConnectViewInstance = view;
        view->ConnectionFlowComplete += {this, &Self::HandleFirstTimeConnectionFlowComplete};
        view->ConnectionFlowQuit += {this, &Self::HandleFirstTimeConnectFlowQuit};
    };
    UIManager::OpenView<FirstTimeConnectView>(prefab, {this, created});
}

void NeedsConnectionManager::CloseFirstTimeConnectView() {
    if (FirstTimeConnectView* view = std::exchange(_firstTimeConnectViewInstance, nullptr))
        view->CloseDialogImmediately();
}

void NeedsConnectionManager::HandleFirstTimeConnectionFlowComplete() {
    _firstTimeConnectView.Unload();
    CloseFirstTimeConnectView();
    IntroFlowComplete();
}

void NeedsConnectionManager::HandleFirstTimeConnectFlowQuit() {
    Lum::Info("NeedsConnectionManager.HandleConnectionFlowQuit", "Restarting Connection Dialog Flow");
    // Closed before the reload, because `OpenFirstTimeConnectView` does nothing while an instance
    // is set. The bundle stays held, since the same view is wanted again at once.
    CloseFirstTimeConnectView();
    ShowFirstTimeFlow();
}

// The start screen

void NeedsConnectionManager::ShowNeedsUnconnectedView() {
    const auto failed = [this] {
        LogBundleFailure("NeedsConnectionManager.LoadNeedsUnconnectedView", _needsUnconnectViewPrefabData);
    };
    _needsUnconnectView.Load(_needsUnconnectViewPrefabData, {this, &Self::OpenNeedsUnconnectedView}, {this, failed});
}

void NeedsConnectionManager::OpenNeedsUnconnectedView(const Template& prefab) {
    if (!prefab || _needsUnconnectViewInstance)
        return;
    const auto created = [this](NeedsUnconnectedView* view) {
        _needsUnconnectViewInstance = view;
        // The news is handed over once, as the exchange resets both fields. After a game that gave
        // back 5 sparks this view gets true and 5; the next one gets false and 0, unless another
        // game has been lost.
        view->ShowGameLost(std::exchange(_gameLost, false), std::exchange(_sparksGivenBack, 0));
        view->OnConnectButtonPressed += {this, &Self::HandleConnectButton};
        view->OnMockConnectButtonPressed += {this, &Self::HandleMockButton};
    };
    UIManager::OpenView<NeedsUnconnectedView>(prefab, {this, created});
}

void NeedsConnectionManager::CloseNeedsUnconnectView() {
    if (NeedsUnconnectedView* view = std::exchange(_needsUnconnectViewInstance, nullptr))
        view->CloseDialogImmediately();
}

void NeedsConnectionManager::HandleConnectButton() {
    const PlayerProfile& profile = Saved().Profile();
    Lum::Event("meta.time_with_tumbo", QString::number(profile.DaysWithTumbo));
    Lum::Event("meta.games_played", QString::number(profile.TotalGamesPlayed.size()));
    Lum::Event("meta.current_streak", QString::number(profile.CurrentStreak));
    LoadConnectionFlowPrefab();
}

void NeedsConnectionManager::HandleMockButton() {
    RobotEngineManager::Instance()->MockConnect();
    if (Saved().IsNewSessionNeeded())
        Saved().StartNewSession();
    // The debug preference chooses between running the flow and going straight to its end. In the
    // second case no flow instance exists, which `DestroyConnectionFlowInstance` allows for.
    if (Saved().Data().DebugPrefs.UseConnectFlowInMock)
        LoadConnectionFlowPrefab();
    else
        HandleConnectionFlowComplete();
}

// The connection flow

void NeedsConnectionManager::LoadConnectionFlowPrefab() {
    const auto failed = [this] {
        LogBundleFailure("NeedsConnectionManager.LoadConnectionFlowPrefab", _connectionFlowPrefabData);
        // The start screen ignores further presses and is about to hide. Without this the player
        // would be left with no way to try again.
        CancelConnect();
    };
    _connectionFlow.Load(_connectionFlowPrefabData, {this, &Self::StartConnectionFlow}, {this, failed});
}

void NeedsConnectionManager::StartConnectionFlow(const Template& prefab) {
    if (_connectionFlowInstance)
        return;
    ConnectionFlowController* flow = prefab ? Scene::Instantiate<ConnectionFlowController>(prefab, this) : nullptr;
    // An empty template and a failed copy end alike: the start screen becomes usable again.
    if (!flow)
        return CancelConnect();
    _connectionFlowInstance = flow;
    flow->ConnectionFlowComplete += {this, &Self::HandleConnectionFlowComplete};
    flow->ConnectionFlowQuit += {this, &Self::HandleConnectionFlowQuit};
    // Started only when the pointer and both handlers are set, because a flow that ended within
    // this call would need them to be cleaned up.
    flow->StartConnectionFlow();
}

void NeedsConnectionManager::CancelConnect() {
    if (_needsUnconnectViewInstance)
        _needsUnconnectViewInstance->CancelConnect();
}

void NeedsConnectionManager::DestroyConnectionFlowInstance() {
    if (ConnectionFlowController* flow = std::exchange(_connectionFlowInstance, nullptr)) {
        // The handlers come off first, so that an event raised while the flow is torn down cannot
        // complete or quit it a second time.
        flow->ConnectionFlowComplete.RemoveAll(this);
        flow->ConnectionFlowQuit.RemoveAll(this);
        Destroy(flow);
    }
}

// With a robot connected neither the start screen nor the flow is needed, so both bundles are
// given back; a later disconnection loads them again. A quit keeps them held, as the player is
// likely to try once more.
void NeedsConnectionManager::HandleConnectionFlowComplete() {
    DestroyConnectionFlowInstance();
    CloseNeedsUnconnectView();
    _needsUnconnectView.Unload();
    _connectionFlow.Unload();
    IntroFlowComplete();
}

void NeedsConnectionManager::HandleConnectionFlowQuit() {
    DestroyConnectionFlowInstance();
    Lum::Info("NeedsConnectionManager.HandleConnectionFlowQuit", "Restarting NeedsUnconnectedView Flow");
    // The old screen has used up its one press and may be hidden, so a new one replaces it. It has
    // to be closed first, or `OpenNeedsUnconnectedView` would ignore the new template.
    CloseNeedsUnconnectView();
    ShowNeedsUnconnectedView();
}

// Connected

void NeedsConnectionManager::IntroFlowComplete() {
    // Cleared before anything else, since `OpenSDKModal` gives up while it is set and a later
    // disconnection could not start over.
    _startFlowInProgress = false;
    // A loss that no start screen has shown is dropped here, so that it is not reported after some
    // later disconnection.
    _gameLost = false;
    _sparksGivenBack = 0;
    if (Saved().IsSDKEnabled())
        return EnableSDK();
    _hubWorldInstance = Scene::Instantiate<HubWorldBase>(_hubWorldPrefab_2018, this);
    if (_hubWorldInstance)
        _hubWorldInstance->LoadHubWorld();
}

void NeedsConnectionManager::EnableSDK() {
    Saved().Data().DeviceSettings.SDKActivated = true;
    Saved().Save();
    const RobotPtr robot = CurrentRobot();
    // With no robot there is no animation to wait for, so the pop-up opens at once.
    if (!robot)
        return OpenSDKModal();
    robot->ActivateHighLevelActivity(HighLevelActivity::Selection);
    robot->PlayNeedsGetOutAnimIfNeeded({this, &Self::OpenSDKModal});
}

void NeedsConnectionManager::OpenSDKModal() {
    if (_startFlowInProgress)
        return; // the robot was let go during its animation
    UIManager::OpenModal(_sdkModalPrefab.LoadNow(), {ModalPriorityLayer::VeryHigh, 0, LowPriorityModalAction::Queue,
                                                     HighPriorityModalAction::ForceCloseOthersAndOpen});
}

} // namespace Quor::Tumbo
