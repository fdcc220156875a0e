#pragma once

#include "platform/scene/SceneObject.h"
#include "ui/pause/SleepAlerts.h"

#include <cstdint>
#include <optional>

namespace Quor::Tumbo {

class DefaultSettingsValuesConfig;
enum class RobotDisconnectReason : std::uint8_t;

namespace ExternalInterface {
class ReactionTriggerTransition;
}

/// Keeps the robot in step with the app's own life: in the background it falls asleep and then disconnects, unless the
/// user comes back. It also offers sleep on the charger, and warns of a low battery. While it is hidden it hears
/// nothing of the background and does not watch the battery.
class PauseManager : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl lowBatteryAlertTemplate MEMBER _lowBatteryAlertTemplate REQUIRED)

public:
    /// Null, with an error logged, when there is none.
    static PauseManager* Instance();
    static bool InstanceExists();
    static const DefaultSettingsValuesConfig& Settings();

    /// For whoever keeps it hidden. A repeated state is ignored.
    void HandleApplicationPause(bool shouldBePaused);

    /// Asks whether the robot shall sleep. `handleSleepCancel` is for a sleep that the engine has begun by itself.
    void OpenConfirmSleepTumboDialog(bool handleSleepCancel);
    /// Sends the robot to sleep, and blocks the screen until it has disconnected. Does nothing without a robot.
    void StartPlayerInducedSleep(RobotDisconnectReason reason);
    /// Calls off any sleep that is under way, for a game that is about to start.
    void PreventRobotSleep();
    void CloseAllDialogs();
    /// What a disconnection does.
    void PauseManagerReset();

    bool IsConfirmSleepDialogOpen() const { return _alerts.IsConfirmSleepDialogOpen(); }
    bool IsGoToSleepDialogOpen() const { return _alerts.IsGoToSleepDialogOpen(); }
    bool IsLowBatteryDialogOpen() const { return _alerts.IsLowBatteryDialogOpen(); }

    /// Whether going to the background starts the robot's way to sleep.
    bool IsIdleTimeOutEnabled() const { return _idleTimeOutEnabled; }
    void SetIsIdleTimeOutEnabled(bool isEnabled) { _idleTimeOutEnabled = isEnabled; }
    bool ExitChallengeOnPause() const { return _exitChallengeOnPause; }
    void SetExitChallengeOnPause(bool exits) { _exitChallengeOnPause = exits; }
    bool AllowFreeplayOnResume() const { return _allowFreeplayOnResume; }
    void SetAllowFreeplayOnResume(bool isAllowed) { _allowFreeplayOnResume = isAllowed; }
    /// Keeps a robot on its charger from offering sleep.
    bool SleepDialogDisabled() const { return _sleepDialogDisabled; }
    void SetSleepDialogDisabled(bool isDisabled) { _sleepDialogDisabled = isDisabled; }
    bool ListeningForBatteryLevel = false;

    Event<bool> OnPauseStateChanged;
    Event<> OnTumboSleepCancelled;
    /// The app has come back and found no robot or no hub: the connection has to start over.
    static inline Event<RobotDisconnectReason> ForceBootRequested;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

private:
    /// A reading above it comes from the charger, or is none.
    static constexpr float kMaxValidBatteryVoltage = 4.2f;

    void Pause();
    void Resume();
    void HandleFinishedWakeup();
    void StartIdleTimeout(float sleep_sec, float disconnect_sec);
    void StopIdleTimeout();

    void HandleGoingToSleep();
    void HandleReactionaryBehavior(const ExternalInterface::ReactionTriggerTransition& message);
    void HandleEngineTriggeredSleepCancel();
    void HandleCancelSleepToWakeUp();
    void OpenLowBatteryAlert();

    QUrl _lowBatteryAlertTemplate;
    SleepAlerts _alerts;

    bool _idleTimeOutEnabled = true;
    bool _exitChallengeOnPause = false;
    bool _allowFreeplayOnResume = false;
    bool _sleepDialogDisabled = false;

    bool _isPaused = false;
    bool _closedMinigameOnPause = false;
    bool _engineTriggeredSleep = false;
    bool _startedIdleTimeout = false;
    /// The real time from which the robot counts as asleep.
    std::optional<double> _shouldPlayWakeupTimestamp;
    float _lowPassFilteredVoltage = kMaxValidBatteryVoltage;
    bool _lowBatteryAlertTriggered = false;
};

} // namespace Quor::Tumbo
