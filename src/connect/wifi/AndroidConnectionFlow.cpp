/*
 * Walks a table of stages in order, skips those whose question is already answered, and ends with
 * a join watched by ping. `SelectNextStage` moves on when a screen completes, while
 * `ActivatePriorStage` steps back after a wrong choice, a wrong password or a permission problem.
 * `TumboSSIDs` and `SelectedSSID` carry the result of one stage to the next. `Disable` takes
 * everything down, whether called from outside or on destruction.
 */
#include "connect/wifi/AndroidConnectionFlow.h"

#include "connect/wifi/AndroidEnterPassword.h"
#include "engine/java/JavaUtils.h"
#include "engine/link/EngineLink.h"
#include "engine/settings/QuorPrefs.h"
#include "platform/core/SceneInstance.h"
#include "platform/text/Format.h"
#include "ui/manager/UIManager.h"

namespace Quor::Tumbo {
namespace {

using Self = AndroidConnectionFlow;

constexpr int kPingTimeoutMs = 1000;
constexpr int kPingRetryDelayMs = 500;
constexpr float kConnectivityCheckSeconds = 0.5f;

} // namespace

AndroidConnectionFlow* AndroidConnectionFlow::Instance() {
    return SceneInstance<Self>::Find();
}

bool AndroidConnectionFlow::IsAvailable() {
    return QuorPrefs::GetInt(QuorPrefs::Prefs::AndroidAutoConnectDisabled, 0) == 0 ||
           (WifiUtil::IsWifiEnabled() && WifiUtil::HasLocationPermission());
}

void AndroidConnectionFlow::StartPingTest() {
    WifiUtil::BeginPingTest(EngineLink::kRobotIP, kPingTimeoutMs, kPingRetryDelayMs);
}

QStringList AndroidConnectionFlow::GetTumboSSIDs(const QStringList& all) {
    QStringList robots = all;
    robots.removeIf([](const QString& ssid) { return !ssid.startsWith(u"Tumbo_"); });
    return robots;
}

void AndroidConnectionFlow::Initialize(bool shouldStartPingTest) {
    RegisterJavaListener(_messageReceiver, "scanPermissionsIssue", {this, &Self::NeedPermissions});
    if (shouldStartPingTest) {
        StartPingTest();
        WatchConnectivity();
    }
}

void AndroidConnectionFlow::Start() {
    if (Instance())
        Lum::Error("AndroidConnectionFlow.Start", "Instance already exists!");
    // An earlier flow is replaced as the instance, which is why `Disable` clears the entry only
    // when it is its own.
    SceneInstance<Self>::Set(this);
    SelectNextStage();
}

void AndroidConnectionFlow::Disable() {
    // The work is done once, though both an owner and `OnDestroy` may call this. The flag also
    // keeps `WatchConnectivity` from starting a new check afterwards.
    if (std::exchange(_disabled, true))
        return;
    WifiUtil::EndPingTest();
    _connectivityCheck.Stop();
    EndStage();
    ClearJavaListeners();
    if (Instance() == this)
        SceneInstance<Self>::Set(nullptr);
}

// Stages

void AndroidConnectionFlow::SelectNextStage() {
    struct Plan {
        Stage stage;
        bool (Self::*skip)();
        QUrl Self::*prefab;
    };
    static constexpr Plan kPlans[] = {
        {Stage::Permissions, &Self::SkipPermissions, &Self::_permissionsPrefab},
        {Stage::FindAny, &Self::SkipFindAny, &Self::_scanNetworksPrefab},
        {Stage::Select, &Self::SkipSelectNetwork, &Self::_selectSSIDPrefab},
        {Stage::Password, &Self::SkipPassword, &Self::_enterPasswordPrefab},
    };

    // The old screen goes first, while `_stage` still names it for the end event.
    EndStage();
    for (const Plan& plan : kPlans) {
        // After FindAny the search resumes at Select; with a single robot that is skipped as a
        // rule, and Password is tried next. When no row is left, the stage becomes Joining.
        if (plan.stage <= _stage)
            continue;
        _stage = plan.stage;
        const bool skips = (this->*plan.skip)();
        Lum::Info("AndroidConnectionFlow.NextStage", (skips ? "skipping " : "selected ") + EnumName(_stage));
        if (skips)
            continue;
        Lum::Event("android.stage.begin", EnumName(_stage));
        _stageInstance = UIManager::CreateUIElement<AndroidConnectionFlowStage>(this->*plan.prefab);
        if (!_stageInstance)
            return UseOldFlow();
        _stageInstance->OnStageComplete += {this, &Self::SelectNextStage};
        return;
    }
    _stage = Stage::Joining;
}

void AndroidConnectionFlow::EndStage() {
    if (AndroidConnectionFlowStage* screen = std::exchange(_stageInstance, nullptr)) {
        Lum::Event("android.stage.end", EnumName(_stage));
        screen->Destroy();
    }
}

void AndroidConnectionFlow::ActivatePriorStage(Stage stage) {
    EndStage();
    if (_stage == Stage::Joining)
        OnJoinInterrupted();
    // Stepping one below the target makes `SelectNextStage` consider the target first: for Select
    // (3) the stage becomes FindAny (2).
    _stage = Stage(int(stage) - 1);
    SelectNextStage();
}

bool AndroidConnectionFlow::SkipPermissions() {
    // Once an issue has been reported, the screen is shown even if the phone's own checks pass.
    return WifiUtil::IsWifiEnabled() && !WifiUtil::IsPermissionIssue() && !_hadPermissionIssue;
}

bool AndroidConnectionFlow::SkipFindAny() {
    const QStringList found = GetTumboSSIDs(WifiUtil::GetSSIDs());
    if (!found.isEmpty())
        TumboSSIDs = found;
    return !found.isEmpty();
}

bool AndroidConnectionFlow::SkipSelectNetwork() {
    // After the player has rejected a robot, the list is shown even for a single one, for the rest
    // of this flow.
    if (TumboSSIDs.size() != 1 || _forceSelectScreen)
        return false;
    SelectedSSID = TumboSSIDs.first();
    return true;
}

bool AndroidConnectionFlow::SkipPassword() {
    if (!WifiUtil::IsExistingConfigurationForNetwork(SelectedSSID))
        return false;
    // Skipping this stage starts the join itself, with the configuration the phone already has.
    // The result is only logged, and the flow goes on to Joining either way.
    StartPingTest();
    const bool hasStarted = WifiUtil::ConnectExisting(SelectedSSID, kTimeoutMs);
    FollowJoin();
    Lum::Info("AndroidConnectFlow.SkipPassword",
              Format("connect result to existing network {0} is {1}", SelectedSSID, hasStarted));
    return true;
}

void AndroidConnectionFlow::NeedPermissions() {
    if (_stage <= Stage::Permissions)
        return;
    // The first report brings up the permissions screen, a second one hands over to joining by
    // hand.
    if (std::exchange(_hadPermissionIssue, true))
        return UseOldFlow();
    ActivatePriorStage(Stage::Permissions);
}

void AndroidConnectionFlow::WrongTumboSelected() {
    SelectedSSID.clear();
    _forceSelectScreen = true;
    ActivatePriorStage(Stage::Select);
}

void AndroidConnectionFlow::HandleWrongPassword() {
    ActivatePriorStage(Stage::Password);
    // If the phone has a configuration for the network, the password stage is skipped and there is
    // no screen; the cast then gives null.
    if (auto* screen = qobject_cast<AndroidEnterPassword*>(_stageInstance))
        screen->SetWrongPassword(true);
}

// Joining

bool AndroidConnectionFlow::Connect(const QString& ssid, const QString& password) {
    StartPingTest();
    const bool hasStarted = WifiUtil::Connect(ssid, password, kTimeoutMs);
    FollowJoin();
    return hasStarted;
}

// The first check comes last: until the join has begun, the ping may be answered by the robot that is being left.
void AndroidConnectionFlow::FollowJoin() {
    OnStartConnect();
    WatchConnectivity();
}

void AndroidConnectionFlow::AddConnectingPrefab(QQuickItem* parent) {
    UIManager::CreateUIElement(_connectingPrefab, parent);
}

void AndroidConnectionFlow::WatchConnectivity() {
    // Both `Initialize` and a join come here, so a check that is already running is kept.
    if (!_disabled && !_connectivityCheck.IsRunning())
        _connectivityCheck = StartRoutine(CheckConnectivity());
}

Routine AndroidConnectionFlow::CheckConnectivity() {
    // There is no time limit here: it polls every half second until the ping succeeds or `Disable`
    // stops it.
    while (!WifiUtil::IsPingSuccessful())
        co_await Seconds(kConnectivityCheckSeconds);
    Lum::Info("AndroidConnectionFlow.CheckConnectivity", "ping succeeded, exiting");
    OnScreenComplete(true);
}

} // namespace Quor::Tumbo
