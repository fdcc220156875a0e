/*
 * Ties the robot's sleep to the app going to the background and coming back, to the charger and to
 * the user's own request, and watches the battery in between. Pause may start a countdown in the
 * engine, and Resume cancels it or first plays the wake-up animation. The flags for an
 * engine-triggered sleep and a started countdown link these paths, so each path that ends a sleep
 * has to clear them. Reactions are locked under one shared id, which lets whichever path ends the
 * sleep release them.
 */
#include "ui/pause/PauseManager.h"

#include "data/onboarding/OnboardingProgress.h"
#include "data/save/DataPersistenceManager.h"
#include "data/settings/DefaultSettingsValuesConfig.h"
#include "messages/reports/BehaviorReports.h"
#include "messages/reports/ConnectionReports.h"
#include "platform/core/SceneInstance.h"
#include "platform/core/Time.h"
#include "platform/text/Format.h"
#include "robot/HubWorldBase.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "robot/analytics/LumTracker.h"
#include "robot/commands/ReactionaryBehaviorEnableGroups.h"

namespace Quor::Tumbo {
namespace {

using ReactionaryBehaviorEnableGroups::kAppBackgroundedTriggers;
using ReactionaryBehaviorEnableGroups::kPauseManagerId;

// Held outside the component, so that a new PauseManager does not log the event again.
struct OncePerRun {
    bool lowBatteryEventLogged = false;
};

/// The link is kept across scenes, so it outlives this component.
EngineLink& Engine() {
    return EngineLink::Instance();
}

bool IsSDKEnabled() {
    return DataPersistenceManager::Instance().IsSDKEnabled();
}

} // namespace

PauseManager* PauseManager::Instance() {
    return SceneInstance<PauseManager>::Get();
}

bool PauseManager::InstanceExists() {
    return SceneInstance<PauseManager>::Find() != nullptr;
}

const DefaultSettingsValuesConfig& PauseManager::Settings() {
    return DefaultSettingsValuesConfig::Instance();
}

void PauseManager::Awake() {
    SceneInstance<PauseManager>::Claim(this);
}

void PauseManager::Start() {
    using namespace ExternalInterface;
    Engine().AddCallback<GoingToSleep>({this, &PauseManager::HandleGoingToSleep});
    Engine().AddCallback<RobotDisconnected>({this, &PauseManager::PauseManagerReset});
    Engine().AddCallback<ReactionTriggerTransition>({this, &PauseManager::HandleReactionaryBehavior});
    // Start overwrites both, so a caller that wants other values has to set them afterwards.
    _exitChallengeOnPause = true;
    _allowFreeplayOnResume = true;
    LumTracker::Instance().TrackAppStartup();
}

void PauseManager::OnApplicationFocus(bool hasFocus) {
    Lum::Debug("PauseManager.OnApplicationFocus", "Application focus: " + ToText(hasFocus));
}

void PauseManager::OnApplicationPause(bool isPaused) {
    Lum::Debug("PauseManager.OnApplicationPause", "Application pause: " + ToText(isPaused));
    // Saves on every pause signal, even one that is then ignored as a repeat.
    if (isPaused)
        DataPersistenceManager::Instance().Save();
    HandleApplicationPause(isPaused);
}

void PauseManager::OnApplicationQuit() {
    LumTracker::Instance().TrackAppQuit();
}

// The background

void PauseManager::HandleApplicationPause(bool shouldBePaused) {
    // The new state is stored before Pause or Resume runs, so handlers called from there already
    // see it.
    if (std::exchange(_isPaused, shouldBePaused) == shouldBePaused)
        return;
    Lum::Debug("PauseManager.HandleApplicationPause", _isPaused ? "Application being paused" : "Application unpaused");
    _isPaused ? Pause() : Resume();
}

void PauseManager::Pause() {
    HubWorldBase* hub = HubWorldBase::Instance();
    // Remembers whether a game was really closed, because only then does HandleFinishedWakeup load
    // the hub view again.
    _closedMinigameOnPause = hub && _exitChallengeOnPause && hub->CloseChallengeImmediately();
    // A time left from an earlier pause would make Resume take the robot for asleep when this
    // pause starts no countdown.
    _shouldPlayWakeupTimestamp.reset();

    // An offer that has not been answered gives way to the usual time-out; a sleep that the engine is running does not.
    if (IsConfirmSleepDialogOpen())
        _engineTriggeredSleep = false;
    if (!_engineTriggeredSleep && _idleTimeOutEnabled) {
        const float timeTilSleep = Settings().AppBackground_TimeTilSleep_sec();
        Engine().SendRobotDisconnectReason(RobotDisconnectReason::SleepBackground);
        StartIdleTimeout(timeTilSleep, Settings().AppBackground_TimeTilDisconnect_sec());
        // With example settings of 30 s until sleep and a 5 s buffer, a pause at 100 gives 135:
        // coming back at 120 finds the robot awake, at 140 asleep.
        _shouldPlayWakeupTimestamp =
            Time::RealTime() + timeTilSleep + Settings().AppBackground_SleepAnimGetInBuffer_sec();
    }
    if (const RobotPtr robot = CurrentRobot())
        robot->DisableReactionsWithLock(kPauseManagerId, kAppBackgroundedTriggers);

    Engine().SendGameBeingPaused(true);
    LumTracker::Instance().TrackAppBackgrounded();
    OnPauseStateChanged(true);
    Engine().FlushChannelMessages(); // there may be no further frame
}

void PauseManager::Resume() {
    const RobotPtr robot = CurrentRobot();
    LumTracker::Instance().TrackAppResumed();
    OnPauseStateChanged(false);
    Engine().SendGameBeingPaused(false);
    // The user has already sent the robot to sleep, so the countdown and the reaction lock stay in
    // place until it disconnects.
    if (IsGoToSleepDialogOpen())
        return;

    // Either condition also keeps Pause from starting its countdown, so only the reaction lock has
    // to be taken back.
    if (_engineTriggeredSleep || !_idleTimeOutEnabled) {
        if (robot)
            robot->RemoveDisableReactionsLock(kPauseManagerId);
        return HandleFinishedWakeup();
    }

    StopIdleTimeout();
    const bool isAsleep = _shouldPlayWakeupTimestamp && Time::RealTime() >= *_shouldPlayWakeupTimestamp;
    if (!isAsleep)
        HandleFinishedWakeup();
    else if (robot)
        robot->SendAnimationTrigger(AnimationTrigger::GoToSleepGetOut, {this, &PauseManager::HandleFinishedWakeup});
}

void PauseManager::HandleFinishedWakeup() {
    // Looked up afresh, because this can run as an animation callback, by which time the robot or
    // the hub may be gone.
    const RobotPtr robot = CurrentRobot();
    HubWorldBase* hub = HubWorldBase::Instance();
    if (!robot || !hub) {
        PauseManagerReset();
        return ForceBootRequested(RobotDisconnectReason::Unknown);
    }
    // Clearing the flag here makes one closed game reload the hub view only once.
    if (std::exchange(_closedMinigameOnPause, false))
        hub->StartLoadNeedsHubView(true, NeedId::Count);
    if (!DataPersistenceManager::Instance().Data().DeviceSettings.EduModeActivated()) {
        hub->StartFreeplay();
        robot->EnableCubeSleep(false);
    }
}

void PauseManager::StartIdleTimeout(float sleep_sec, float disconnect_sec) {
    // While a countdown is running, a second request is dropped together with its delays.
    // StopIdleTimeout, PreventRobotSleep and PauseManagerReset make a new one possible.
    if (std::exchange(_startedIdleTimeout, true))
        return;
    if (const RobotPtr robot = CurrentRobot()) {
        robot->ResetRobotState();
        robot->EnableCubeSleep(true);
    }
    Engine().StartIdleTimeout(sleep_sec, disconnect_sec);
}

void PauseManager::StopIdleTimeout() {
    const RobotPtr robot = CurrentRobot();
    if (std::exchange(_startedIdleTimeout, false) && robot)
        robot->EnableCubeSleep(false);
    // Sent even when no countdown was started here, since HandleEngineTriggeredSleepCancel also
    // uses this for a sleep that the engine began by itself.
    Engine().CancelIdleTimeout();
    if (robot) {
        robot->RemoveDisableReactionsLock(kPauseManagerId);
        robot->RobotResumeFromIdle(_allowFreeplayOnResume);
    }
}

// Sleep

void PauseManager::HandleGoingToSleep() {
    // Only a robot that is there can be asked whether it may sleep; without one the question would outlive the hub.
    if (!CurrentRobot())
        return;
    const OnboardingProgress& onboarding = OnboardingProgress::Instance();
    if (IsSDKEnabled() || _sleepDialogDisabled || onboarding.IsOnboardingRequired(OnboardingPhases::FeedRepair_2018)) {
        Lum::Debug("PauseManager.HandleGoingToSleep",
                   Format("Robot placed on charger but sleep dialog unavailable. SDK Enabled : {0} , "
                          "SleepDialogDisabled : {1} , Onboarding is past InitialSetup : {2}",
                          IsSDKEnabled(), _sleepDialogDisabled,
                          !onboarding.IsOnboardingRequired(OnboardingPhases::InitialSetup)));
        return;
    }
    _alerts.CloseLowBatteryDialog();
    _alerts.CloseConfirmSleepDialog();
    // Once the question is no longer open, this flag tells Pause to leave the running sleep alone
    // and start no countdown of its own.
    _engineTriggeredSleep = true;
    OpenConfirmSleepTumboDialog(true);
}

void PauseManager::OpenConfirmSleepTumboDialog(bool handleSleepCancel) {
    if (IsSDKEnabled())
        return;
    // The reason is captured by value, because the callback runs long after this parameter is
    // gone.
    const auto sleepFor = [this](RobotDisconnectReason reason) {
        return Callback<void()>{this, [this, reason] { StartPlayerInducedSleep(reason); }};
    };
    if (handleSleepCancel) {
        _alerts.OpenConfirmSleepDialog("sleep_tumbo_on_charger_alert",
                                       sleepFor(RobotDisconnectReason::SleepPlacedOnCharger),
                                       {this, &PauseManager::HandleEngineTriggeredSleepCancel});
    } else {
        // Nothing has been started yet at this point, so a cancel has nothing to undo.
        _alerts.OpenConfirmSleepDialog("sleep_tumbo_from_settings_alert",
                                       sleepFor(RobotDisconnectReason::SleepSettings), {});
    }
}

void PauseManager::StartPlayerInducedSleep(RobotDisconnectReason reason) {
    const RobotPtr robot = CurrentRobot();
    if (!robot)
        return; // no disconnection would come to free the screen
    // Uses the same id as Pause, so StopIdleTimeout and PreventRobotSleep release this lock too,
    // although it covers all reactions.
    robot->DisableAllReactionsWithLock(kPauseManagerId);
    robot->ExitSDKMode(false);
    Engine().SendRobotDisconnectReason(reason);
    StartIdleTimeout(Settings().PlayerSleepTumbo_TimeTilSleep_sec(),
                     Settings().PlayerSleepTumbo_TimeTilDisconnect_sec());
    _alerts.OpenGoToSleepDialogAndFreezeUI();
}

void PauseManager::HandleEngineTriggeredSleepCancel() {
    StopIdleTimeout();
    _engineTriggeredSleep = false;
    OnTumboSleepCancelled();
}

void PauseManager::HandleReactionaryBehavior(const ExternalInterface::ReactionTriggerTransition& message) {
    const ReactionTrigger trigger = message.newTrigger();
    // Only an open question can be withdrawn here. Being placed on the charger, or a change to no
    // reaction at all, leaves it open; any other reaction counts as the robot being awake.
    if (IsSDKEnabled() || !IsConfirmSleepDialogOpen() || trigger == ReactionTrigger::PlacedOnCharger ||
        trigger == ReactionTrigger::NoneTrigger)
        return;
    HandleCancelSleepToWakeUp();
    Lum::Debug("PauseManager.HandleReactionaryBehavior.StopSleep",
               Format("Transition to: {0} Transitioning From: {1}", trigger, message.oldTrigger()));
}

void PauseManager::HandleCancelSleepToWakeUp() {
    StopIdleTimeout();
    _engineTriggeredSleep = false;
    // Unlike a cancel from the dialog itself, this one comes from the robot, so the dialogs have
    // to be closed here.
    _alerts.CloseGoToSleepDialog();
    _alerts.CloseConfirmSleepDialog();
    OnTumboSleepCancelled();
}

// Does the work of StopIdleTimeout but wakes the cubes whether or not a countdown was started, and
// does not raise OnTumboSleepCancelled. Without a robot it changes nothing, not even the dialogs.
void PauseManager::PreventRobotSleep() {
    const RobotPtr robot = CurrentRobot();
    if (!robot)
        return;
    CloseAllDialogs();
    robot->EnableCubeSleep(false);
    robot->SetEnableFreeplayLightStates(false);
    Engine().CancelIdleTimeout();
    robot->RemoveDisableReactionsLock(kPauseManagerId);
    robot->RobotResumeFromIdle(_allowFreeplayOnResume);
    // Left set, either would keep every later time-out from starting.
    _engineTriggeredSleep = false;
    _startedIdleTimeout = false;
}

void PauseManager::CloseAllDialogs() {
    _alerts.CloseConfirmSleepDialog();
    _alerts.CloseGoToSleepDialog();
    _alerts.CloseLowBatteryDialog();
}

// Also runs on each disconnection. The voltage filter starts over at its maximum, so the next
// robot is not judged by the last one's readings, and whoever wants the battery watched has to
// switch that on again. The paused state is kept, since it belongs to the app and not to the
// robot.
void PauseManager::PauseManagerReset() {
    CloseAllDialogs();
    ListeningForBatteryLevel = false;
    _engineTriggeredSleep = false;
    _startedIdleTimeout = false;
    _lowPassFilteredVoltage = kMaxValidBatteryVoltage;
    _lowBatteryAlertTriggered = false;
}

// The battery

void PauseManager::Update() {
    const RobotPtr robot = ListeningForBatteryLevel ? CurrentRobot() : nullptr;
    // Written as a negated comparison so that NaN is turned away as well; it would otherwise stay
    // in the filter for good.
    if (!robot || !(robot->BatteryVoltage() <= kMaxValidBatteryVoltage))
        return;
    const float weight = Settings().FilterSmoothingWeight();
    // Smooths out short dips. With an example weight of 0.9, a filtered 4.2 and a reading of 3.5
    // give 3.78 + 0.35 = 4.13. The weight applies per update, not per second.
    _lowPassFilteredVoltage = _lowPassFilteredVoltage * weight + (1 - weight) * robot->BatteryVoltage();
    // The filter above keeps running while the alert is held back, so the alert can still come
    // once the app is resumed or the dialogs are closed.
    if (_lowPassFilteredVoltage >= Settings().LowBatteryVoltageValue() || _lowBatteryAlertTriggered || _isPaused ||
        IsConfirmSleepDialogOpen() || IsGoToSleepDialogOpen())
        return;

    if (!std::exchange(Runtime::Service<OncePerRun>().lowBatteryEventLogged, true))
        Lum::Event("robot.low_battery", "");
    OpenLowBatteryAlert();
}

void PauseManager::OpenLowBatteryAlert() {
    if (IsSDKEnabled() || IsLowBatteryDialogOpen())
        return;
    Lum::Debug("PauseManager.OpenLowBatteryAlert", "Opening Low Battery Alert");
    _alerts.OpenLowBatteryAlert(_lowBatteryAlertTemplate);
    // Set only when the alert was really opened, so an attempt turned away above is repeated on a
    // later update. After that, no further alert comes until PauseManagerReset.
    _lowBatteryAlertTriggered = true;
}

} // namespace Quor::Tumbo
