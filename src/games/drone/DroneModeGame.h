#pragma once

#include "games/drone/DroneModeConfig.h"
#include "games/drone/DroneModeTypes.h"
#include "games/framework/GameBase.h"
#include "platform/scene/Routine.h"

namespace Quor::Tumbo {

/// Driving the robot like a remote-controlled car while watching its camera: tilting the phone steers, the panel's
/// speed control sets speed and direction, two sliders move head and lift, and buttons have the robot handle what it
/// sees. The game keeps the tilt and the mappings from controls to wheel speeds; its two states do the rest.
class DroneModeGame : public GameBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl droneModeViewPrefab MEMBER _droneModeViewPrefab REQUIRED)
    Q_PROPERTY(QUrl droneModeHowToPlaySlidePrefab MEMBER _droneModeHowToPlaySlidePrefab REQUIRED)

public:
    /// Between two readings of the tilt.
    static constexpr int _kCalculateSteeringInputInterval_ms = 100;

    /// Makes the challenge list know this game's configuration.
    static void RegisterConfig();

    const QUrl& DroneModeViewPrefab() const { return _droneModeViewPrefab; }
    const QUrl& DroneModeHowToPlaySlidePrefab() const { return _droneModeHowToPlaySlidePrefab; }
    /// The defaults until the game is initialized, or with a configuration of another kind.
    const DroneModeConfig& DroneModeConfigData() const { return _droneModeConfig; }
    float CurrentTurnDirection() const { return _currentTurnDirection; }

    void EnableTiltInput();
    void DisableTiltInput();
    bool IsTiltInputEnabled() const { return _steeringInputRoutine.IsRunning(); }

    /// From the phone's sideways tilt in radians to a turn in [-1, 1], 0 in the dead zone and for what is no number.
    float MapDevicePitchToTurnDirection(float pitch) const;
    float CalculateDriveWheelSpeed(SpeedSliderSegment segment, float normalizedValue) const;

    /// On every reading of the tilt, changed or not.
    Event<float> OnTurnDirectionChanged;

protected:
    void InitializeReactionaryBehaviorsForGameStart() override;
    void InitializeGame(const ChallengeConfigBase* challengeConfigData) override;
    void SetupViewAfterTumboReady(IGameScreen& screen, const ChallengeData& data) override;
    void CleanUpOnDestroy() override;

private:
    Routine SendSteeringInput();
    void InitializeRobot();
    void InitializeStateMachine();

    QUrl _droneModeViewPrefab;
    QUrl _droneModeHowToPlaySlidePrefab;
    DroneModeConfig _droneModeConfig;
    float _currentTurnDirection = 0;
    RoutineHandle _steeringInputRoutine;
};

} // namespace Quor::Tumbo
