/*
 * Drives the connection to the robot as a chain of callbacks: the end of one step opens the next,
 * from search through connecting and securing to the cube pop-up or the wake-up. Answers from the
 * engine arrive separately and either advance the connecting screen or branch off to a retry, a
 * rejection or an update. Failures gather in the failed-search screen, from which the user can go
 * on or quit. The flow ends by raising its complete or its quit event, and a disconnection can
 * send it back to the start after Cleanup().
 */
#include "connect/flow/ConnectionFlowController.h"

#include "connect/flow/ConnectionFlowScreens.h"
#include "connect/flow/ConnectionHistory.h"
#include "connect/flow/PingStatus.h"
#include "connect/flow/RobotSetUp.h"
#include "connect/flow/WifiJoinStep.h"
#include "data/needs/NeedsStateManager.h"
#include "data/onboarding/OnboardingProgress.h"
#include "data/save/DataPersistenceManager.h"
#include "engine/console/DevFlags.h"
#include "hub/onboarding/OnboardingManager.h"
#include "messages/reports/ConnectionReports.h"
#include "messages/reports/StorageReports.h"
#include "messages/shared/AnimationEnums.h"
#include "platform/core/Lum.h"
#include "platform/scene/Timers.h"
#include "platform/text/EnumNames.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "robot/audio/GameAudioClient.h"
#include "ui/pause/PauseManager.h"

namespace Quor::Tumbo {
namespace {

using Self = ConnectionFlowController;
using enum ConnectionFlowBackgroundModal::Step;

constexpr int kRobotId = 1;
constexpr float kFastConnectionFlowDelay = 0.1f;

bool IsSimulator() {
    return EngineLink::Instance().RobotConnectionType() == EngineLink::ConnectionType::Sim;
}

void ConnectToRobot() {
    const QString address = IsSimulator() ? EngineLink::kSimRobotIP : EngineLink::kRobotIP;
    Lum::Info("ConnectionFlow.ConnectToRobot", "Trying to connect to robot " + address);
    RobotEngineManager* link = RobotEngineManager::Instance();
    if (link->RobotConnectionType() == EngineLink::ConnectionType::Mock)
        link->MockConnect(); // there is no engine to answer
    else
        link->ConnectToRobot(kRobotId, address);
}

bool IsFirstTimeUser() {
    return DataPersistenceManager::Instance().Profile().FirstTimeUserFlow;
}

// Undoes the pause made by InitConnectionFlow(), except in edu mode, where the needs stay paused.
void ResumeNeeds() {
    if (!OnboardingProgress::Instance().EduMode())
        NeedsStateManager::Instance()->SetFullPause(false);
}

} // namespace

void ConnectionFlowController::Awake() {
    // Hidden, it raises no alerts of its own while the connection is being made.
    PauseManager::Instance()->setVisible(false);

    EngineLink* link = EngineLink::Find();
    link->AddCallback<ExternalInterface::RobotDisconnected>({this, &Self::HandleDisconnectedMessage});
    link->AddCallback<ExternalInterface::RobotConnectionResponse>({this, &Self::HandleRobotConnectResponse});
    link->AddCallback<ExternalInterface::NVStorageOpResult>({this, &Self::HandleStorageResult});
    _screens->BackgroundRefused += {this, &Self::ReturnToTitle};
    _wifiJoin->JoinStarted += {this, &Self::ReturnToSearch};
    _wifiJoin->JoinInterrupted += {this, [this] { PlayScanLoop(false); }};
    _wifiJoin->Finished += {this, &Self::HandleSearchForTumboScreenDone};
    _wakeUp.Finished += {this, &Self::FinishConnectionFlow};
}

void ConnectionFlowController::StartConnectionFlow() {
    if (IsSimulator() || DataPersistenceManager::Instance().Data().DebugPrefs.UseFastConnectivityFlow)
        ConnectionHistory::Instance().connectionFlowDelay = kFastConnectionFlowDelay;
    InitConnectionFlow();
}

// Both the first start and each restart after a disconnection come through here. The needs stay
// paused until ResumeNeeds() at either end of the flow. Where the Wi-Fi join step is used, no
// background is opened yet; it comes with the search or with the connecting screen.
void ConnectionFlowController::InitConnectionFlow() {
    NeedsStateManager::Instance()->SetFullPause(true);
    if (WifiJoinStep::SuitsThisPhone())
        _wifiJoin->ShowSearchForTumboAndroid();
    else
        _screens->WithBackground({this, &Self::ShowSearchForTumbo});
}

// Searching

void ConnectionFlowController::ShowSearchForTumbo() {
    _screens->SetStepInProgress(kSearch);
    _screens->HideStepScreens();
    _screens->search.Destroy(); // an earlier one has used up its checks
    if (SearchForTumboScreen* screen = _screens->search.CreateIfMissing(_screens->Background())) {
        screen->Initialize(_pingStatus);
        screen->OnScreenComplete += {this, &Self::HandleSearchForTumboScreenDone};
    }
    PlayScanLoop(true);
}

void ConnectionFlowController::ReturnToSearch() {
    // An open background can still show completed or failed steps from the last attempt, so these
    // are reset before the search marks its own. The lambda may use Background() directly, because
    // WithBackground() runs it only once there is one.
    _screens->WithBackground({this, [this] {
                                  _screens->Background()->ResetAllProgress();
                                  ShowSearchForTumbo();
                              }});
}

// Besides the search and the Wi-Fi join, later failures end here too: a rejection on a foreign
// network, a failed firmware update and a lost connection. In the simulator even a failure goes on
// to connecting.
void ConnectionFlowController::HandleSearchForTumboScreenDone(bool success) {
    _screens->HideStepScreens();
    if (success || IsSimulator())
        HandleEndpointFound();
    else
        ShowSearchFailed();
}

void ConnectionFlowController::ShowSearchFailed() {
    // It gets no parent because a failed Wi-Fi join can lead here before any background is open.
    // In that case marking the step as failed does nothing either.
    if (SearchForTumboFailedScreen* screen = _screens->searchFailed.CreateIfMissing(nullptr)) {
        screen->Initialize(_pingStatus);
        screen->OnEndpointFound += {this, &Self::HandleEndpointFound};
        screen->OnQuitFlow += {this, &Self::HandleOnQuitFlowFromFailedSearch};
    }
    _screens->SetStepFailed(kSearch);
    PlayScanLoop(false);
}

void ConnectionFlowController::HandleEndpointFound() {
    _wifiJoin->DestroyAndroidFlow(); // it would find the robot too, and connect a second time
    _screens->searchFailed.Destroy();
    _screens->WithBackground({this, &Self::ShowConnectingToTumboScreen});
}

void ConnectionFlowController::HandleOnQuitFlowFromFailedSearch() {
    _screens->searchFailed.Destroy();
    ReturnToTitle();
}

// Connecting

void ConnectionFlowController::ShowConnectingToTumboScreen() {
    _screens->SetStepComplete(kSearch);
    _screens->HideStepScreens();
    if (ConnectingToTumboScreen* screen = _screens->connecting.CreateIfMissing(_screens->Background()))
        screen->ConnectionScreenComplete += {this, &Self::HandleConnectingToTumboScreenDone};
    _screens->SetStepInProgress(kConnect);
    // If the screen already existed, HideStepScreens() has just hidden it, so it is shown again
    // here.
    _screens->connecting.SetShown(true);
    // Requested only after the screen is set up, since a successful answer moves the flow on
    // through that screen alone.
    ConnectToRobot();
    PlayScanLoop(true);
}

void ConnectionFlowController::HandleRobotConnectResponse(const ExternalInterface::RobotConnectionResponse& response) {
    // An engine message can still reach a flow that has been destroyed, and it must not bring up
    // screens then.
    if (IsDestroyed())
        return;
    GameAudioClient::SetPersistenceVolumeValues({VolumeType::Robot});
    const QString result = EnumName(response.result());
    Lum::Info("ConnectionFlow.RobotConnectionResponse", result);
    Lum::Info("ConnectionFlow.HandleRobotConnectResponse", "response: " + result);

    switch (response.result()) {
    case RobotConnectionResult::Success:
        return RobotConnectResponseSuccess();
    // A plain failure is retried without asking: the flow returns to the search, which keeps the
    // scan loop playing. The other failures stop the loop, because they wait for the user or for
    // an update.
    case RobotConnectionResult::ConnectionFailure:
        _screens->connecting.Destroy();
        return ReturnToSearch();
    case RobotConnectionResult::ConnectionRejected:
        _screens->connecting.Destroy();
        PlayScanLoop(false);
        return ConnectionRejected();
    case RobotConnectionResult::OutdatedFirmware:
        PlayScanLoop(false);
        return UpdateFirmware();
    case RobotConnectionResult::OutdatedApp:
        PlayScanLoop(false);
        return _screens->OpenUpdateAppModal({this, &Self::ReturnToTitle});
    default:
        return;
    }
}

// This does not change the step itself. It tells the connecting screen, whose completion event
// then calls HandleConnectingToTumboScreenDone().
void ConnectionFlowController::RobotConnectResponseSuccess() {
    if (_screens->connecting.Exists())
        _screens->connecting->ConnectionComplete();
    ConnectionHistory::Instance().connectionRejectedSsid.clear();
    RobotSetUp::RecordConnection();
}

void ConnectionFlowController::ConnectionRejected() {
    const QString ssid = WifiUtil::GetCurrentSSID();
    // Recorded before the branch, so the network is remembered whichever screen follows.
    // OnApplicationPause() relies on this history to decide whether to ping again.
    ConnectionHistory::Instance().connectionRejectedSsid = ssid;
    // On a network that is not a robot's own, the rejection is treated as a search that found
    // nothing.
    if (!WifiUtil::IsTumboSSID(ssid))
        return HandleSearchForTumboScreenDone(false);

    _screens->HideStepScreens();
    _screens->SetStepFailed(kConnect);
    ConnectionRejectedScreen* screen = _screens->rejected.CreateIfMissing(_screens->Background());
    if (!screen)
        return;
    // Cancel leaves the robot's network and ends the flow, while retry stays on the network and
    // searches again.
    screen->OnCancelButton += {this, [this] {
                                   _screens->rejected.Destroy();
                                   WifiUtil::Disconnect();
                                   ReturnToTitle();
                               }};
    screen->OnRetryButton += {this, [this] {
                                  _screens->rejected.Destroy();
                                  ReturnToSearch();
                              }};
}

void ConnectionFlowController::UpdateFirmware() {
    _screens->HideStepScreens();
    if (UpdateFirmwareScreen* screen = _screens->updateFirmware.CreateIfMissing(_screens->Background()))
        screen->FirmwareUpdateDone += {this, &Self::FirmwareUpdated};
}

void ConnectionFlowController::FirmwareUpdated(bool success) {
    _screens->updateFirmware.Destroy();
    if (!success) {
        HandleSearchForTumboScreenDone(false);
        return Lum::Warn("ConnectionFlow.FirmwareUpdated", "Firmware Update Failed");
    }
    Lum::Info("ConnectionFlow.FirmwareUpdated", "Firmware Update Successful");
    _screens->ForgetBackground(); // it covers the gap until the owner's next view closes it
    QuitConnectionFlow();
}

void ConnectionFlowController::HandleConnectingToTumboScreenDone() {
    _screens->connecting.Destroy();
    _screens->SetStepComplete(kConnect);
    _screens->HideStepScreens();
    _screens->SetStepInProgress(kSecure);
    if (SecuringConnectionScreen* screen = _screens->securing.CreateIfMissing(_screens->Background()))
        screen->OnScreenComplete += {this, &Self::HandleSecuringConnectionScreenDone};
}

// Connected

void ConnectionFlowController::HandleSecuringConnectionScreenDone() {
    PlayScanLoop(false);
    _screens->SetStepComplete(kSecure);
    RobotSetUp::ApplyDemoAndEduMode();
    // A new player keeps the securing screen until the delay is over, then gets the cube pop-up;
    // demo mode goes past it. If the robot disconnects during the delay, Cleanup() cancels this
    // timer.
    if (IsFirstTimeUser() && !DevFlags::Instance().DemoMode())
        return Timers::After(ConnectionFlowDelay(), {this, &Self::TransitionConnectionFlowToPullCubeTabs});
    _screens->securing.Destroy();
    CheckForRestoreRobotFlow();
}

void ConnectionFlowController::TransitionConnectionFlowToPullCubeTabs() {
    // The securing screen also marks that this step is still to come: the first call destroys it,
    // so a second finds none and stops before opening another pop-up.
    if (!_screens->securing.Exists())
        return Lum::Error("TransitionConnectionFlowToPullCubeTabs.CalledMultipleTimes", "should only be called once");
    _screens->securing.Destroy();
    _screens->OpenPullCubeTabModal({this, &Self::CheckForRestoreRobotFlow});
}

void ConnectionFlowController::CheckForRestoreRobotFlow() {
    RobotSetUp::SkipFirstTimeInEduMode();
    // Read after the edu mode adjustment and kept in a local, so that saving the completed first
    // run below cannot change which branch is taken.
    const bool isFirstTime = IsFirstTimeUser();
    OnboardingManager::Instance()->FirstTime = isFirstTime;

    const RobotPtr robot = CurrentRobot();
    // Leaving before the first run is saved means that a new player who lost the robot here is
    // still treated as new on the next connection.
    if (!robot)
        return Lum::Info("ConnectionFlowController.CheckForRestoreRobotFlow", "Robot has disconnected");
    if (isFirstTime)
        RobotSetUp::SaveFirstTimeUserFlowComplete();

    // A returning player whose initial setup is unfinished is handled like a new one: both go to
    // the tutorial without the wake-up sequence.
    if (isFirstTime || OnboardingProgress::Instance().IsOnboardingRequired(OnboardingPhases::InitialSetup)) {
        robot->SendAnimationTrigger(AnimationTrigger::StartSleeping); // the tutorial wakes it
        return FinishConnectionFlow();
    }
    _screens->HideStepScreens();
    _screens->wakingUp.CreateIfMissing(_screens->Background());
    // The sequence's Finished event, connected in Awake(), leads to FinishConnectionFlow().
    _wakeUp.Start(*robot);
}

void ConnectionFlowController::HandleStorageResult(const ExternalInterface::NVStorageOpResult& result) {
    if (const RobotPtr robot = CurrentRobot(); robot && !IsDestroyed())
        robot->HandleManualBlockDataReceived(result);
}

// Interruptions

bool ConnectionFlowController::ShouldIgnoreRobotDisconnect() const {
    const UpdateFirmwareScreen* firmware = _screens->updateFirmware.Get();
    return _screens->IsUpdateAppModalOpen() || (firmware && firmware->DoneUpdateDelayInProgress());
}

void ConnectionFlowController::HandleRobotDisconnect() {
    if (ShouldIgnoreRobotDisconnect())
        return;
    // Delayed steps and screens of the lost connection have to go first, or they could act on the
    // new attempt.
    Cleanup();
    InitConnectionFlow();
}

// The owner hears the message first: by now it has restarted this flow, or destroyed it.
void ConnectionFlowController::HandleDisconnectedMessage() {
    if (IsDestroyed() || ShouldIgnoreRobotDisconnect())
        return;
    Lum::Warn("ConnectionFlow.Disconnected", "Robot Disconnected");
    // When the owner has restarted the flow, this ends the new search as failed, so the user sees
    // the failed-search screen. In the simulator the same call goes straight to connecting.
    if (!_screens->connecting.Exists()) // a restarted Wi-Fi join can have found the robot again at once
        HandleSearchForTumboScreenDone(false);
}

void ConnectionFlowController::OnApplicationPause(bool isPaused) {
    EngineLink::Instance().SendGameBeingPaused(isPaused);
    // Flushed at once, as a paused app may not get to send anything more.
    EngineLink::Instance().FlushChannelMessages();
    PauseManager::Instance()->HandleApplicationPause(isPaused);
    // Pinging stays off on a network that refused the connection, since finding the robot there
    // would only lead to the same refusal.
    if (!isPaused && !ConnectionHistory::Instance().IsOnRejectedNetwork())
        _pingStatus->RestartPing();
}

// Ending

void ConnectionFlowController::FinishConnectionFlow() {
    _screens->wakingUp.Destroy();
    _screens->CloseBackground();
    ResumeNeeds();
    WakeUpSequence::UnlockReactions();
    // Raised last, with the screens down and the needs running, because the owner destroys the
    // flow in answer.
    ConnectionFlowComplete();
}

void ConnectionFlowController::ReturnToTitle() {
    _screens->CloseBackground();
    QuitConnectionFlow();
    PlayScanLoop(false);
}

void ConnectionFlowController::QuitConnectionFlow() {
    ResumeNeeds();
    ConnectionFlowQuit();
}

// Serves both a restart and the destruction. The timer and the wake-up are stopped before the
// screens are cleared, so that neither continues the flow afterwards.
void ConnectionFlowController::Cleanup() {
    Timers::Cancel({this, &Self::TransitionConnectionFlowToPullCubeTabs});
    _wakeUp.Cancel();
    _screens->Clear();
    _wifiJoin->DestroyAndroidFlow();
    PlayScanLoop(false);
}

void ConnectionFlowController::OnDestroy() {
    Cleanup();
    // When the app shuts down, the manager may be gone before this object.
    if (PauseManager::InstanceExists())
        PauseManager::Instance()->setVisible(true);
}

void ConnectionFlowController::PlayScanLoop(bool shouldPlay) {
    // The exchange yields the previous state, so only a change is posted: calls with true, true,
    // false send one start and one stop.
    if (std::exchange(_scanLoopPlaying, shouldPlay) != shouldPlay)
        GameAudioClient::PostUIEvent(shouldPlay ? UiSound::Tumbo_Connect_Scan_Loop
                                                : UiSound::Tumbo_Connect_Scan_Loop_Stop);
}

} // namespace Quor::Tumbo
