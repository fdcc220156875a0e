#pragma once

#include "games/cubepounce/CubePounceConfig.h"
#include "games/cubepounce/ICubePounceScreen.h"
#include "games/framework/GameBase.h"
#include "platform/scene/Routine.h"

#include <map>
#include <optional>

namespace Quor::Tumbo {

/// A reflex game between the robot and one person with one cube. The person pushes the cube in front of the robot,
/// which waits a random moment and then slams its lift down on it or only pretends to; a pounce that lands scores
/// for the robot, a cube pulled away in time for the person. Farther off, the robot creeps towards the cube.
///
/// The rules live in its states; the game keeps what they share: where the cube is and whether it moves, the odds
/// of a real pounce, and the zones in front of the robot.
class CubePounceGame : public GameBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool CurrentlyInFakeoutState MEMBER CurrentlyInFakeoutState NOTIFY fakeoutChanged)

public:
    enum class Zone { MousetrapClose = 0, Pounceable = 1, InPlay = 2 };
    enum class DistanceType { Tight = 0, Loose = 1, Exact = 2 };

    /// From the robot's reference point, between its wheels, to its front face.
    static constexpr float _kWheelCenterToFacePlane_mm = 13;

    static void RegisterConfig();

    const CubePounceConfig& GameConfig() const { return _gameConfig; }
    /// Null until a cube is chosen, or once it has gone.
    LightCubePtr CurrentTarget() const;
    /// Null without a screen of the game's own.
    ICubePounceScreen* PounceScreen() const { return _pounceScreen.get(); }
    /// A test's own screen, before the game starts.
    void UsePounceScreen(std::unique_ptr<ICubePounceScreen> screen) { _pounceScreen = std::move(screen); }

    // What the states ask of the cube.
    void UpdateCubeVisibility();
    bool CubeSeenRecently() const { return _CubeSeenRecently; }
    bool CubeReadyForCreep() const { return _CubeReadyForCreep; }
    bool CubeCurrentlyMoving() const { return _CubeCurrentlyMoving; }
    bool WithinPounceDistance(float distance_mm) const;
    bool WithinDistance(Zone zone, DistanceType distType) const;
    bool WithinAngleTolerance() const;
    /// Whether the robot sees a cube other than the game's within the zone in play, while the game's is not there.
    bool AnotherCubeInPlay() const;
    /// The nearest cube other than the game's whose near edge lies within the zone, wherever the robot last saw it;
    /// null when there is none.
    LightCubePtr OtherCubeWithin(Zone zone) const;
    /// Notes how the robot's last creep went. One that it could not drive was stopped by something in its way, which
    /// holds until the robot or a cube moves; meanwhile the robot does not try again.
    void NoteCreep(bool driven);
    bool CreepBlocked() const;
    bool PitchIndicatesPounceSuccess(float pitchToCheck_deg) const;
    static float GetDistanceForZone(Zone zone, const CubePounceConfig& config);
    static float GetHysteresisForZone(Zone zone);
    static float GetSlushDistanceForZone(Zone zone);

    // Draws.
    float GetAttemptDelay() const;
    float GetNextCreepDistance() const;
    StatePtr GetNextFakeoutOrAttemptState() const;

    // The odds of a real pounce.
    float CurrentPounceChance() const { return _CurrentPounceChance; }
    void ResetPounceChance();
    void IncreasePounceChance();

    // Scores and rounds.
    bool CheckAndUpdateRoundScore();
    bool AllRoundsCompleted() const;
    /// Whether one more point to the person, or else to the robot, would win its round and with it the game.
    bool PointWinsGame(bool humanScored) const;
    void UpdateScoreboard();
    void UpdateScoreboard(bool didPlayerWin) override { GameBase::UpdateScoreboard(didPlayerWin); }
    void SelectCubeTarget();
    /// The last animation of the game: the end screens.
    void FinishGame();
    /// Notes a point; true once the robot has taken this many in a row from a cube that nobody touched since the
    /// point before. The child has gone, and the robot would otherwise play the game to its end alone. A cube that
    /// went out of view and came back was touched, wherever it was put back.
    bool NotePointAndSeeIfLeftAlone(bool tumboWon);
    static constexpr int kUntouchedPointsToStop = 2;

    void ShowWinnerState(int currentEndIndex, const QString& overrideWinnerText = {}, const QString& footerText = {},
                         bool showWinnerTextInShelf = false) override;

    bool CurrentlyInFakeoutState = false;
    void SetInFakeout(bool inFakeout);

signals:
    void fakeoutChanged();

protected:
    void InitializeReactionaryBehaviorsForGameStart() override;
    void InitializeGame(const ChallengeConfigBase* challengeConfigData) override;
    void CleanUpOnDestroy() override;
    void SendCustomEndGameLumEvents() override;

private:
    void HandleCubeMoved(int id, float xAccel, float yAccel, float zAccel);
    void HandleCubeStopped(int id);
    Routine CheckMovePenalty();

    float _CubeTargetSeenTime_s = -1;
    bool _CubeSeenRecently = false;
    bool _CubeCurrentlyMoving = false;
    bool _CubeReadyForCreep = false;
    QVector3D _CubeUnmovedPosition;
    float _CubeLastMovedTime_s = 0;
    /// When the child last moved the cube, or brought it back into view.
    float _cubeHandledTime_s = -1;
    float _lastPointTime_s = -1;
    /// Where the robot and the cubes stood when a creep was stopped.
    struct Blocked {
        QVector3D robotAt;
        std::map<int, QVector3D> cubesAt;
    };
    std::optional<Blocked> _creepBlocked;
    int _untouchedPoints = 0;
    CubePounceConfig _gameConfig;
    float _CurrentPounceChance = 0;
    std::weak_ptr<LightCube> _CurrentTarget;
    RoutineHandle _CheckMovePenaltyCoroutine;
    std::unique_ptr<ICubePounceScreen> _pounceScreen;
};

} // namespace Quor::Tumbo
