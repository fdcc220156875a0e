#pragma once

#include "games/framework/State.h"
#include "messages/shared/AnimationEnums.h"
#include "robot/audio/AudioNames.h"
#include "robot/model/RobotTypes.h"

namespace Quor::Tumbo {

class CubePounceGame;

/// What every state of cube pounce does: it follows the cube on entry and at every update.
class CubePounceState : public State {
public:
    void Enter() override;
    void Update() override;

protected:
    CubePounceGame* _CubePounceGame = nullptr;
};

/// Before the first round, as the other games explain theirs: how to play, drawn and said, until the child continues.
/// A reaction of the robot does not end the game while the child reads.
class CubePounceStateHowToPlay : public CubePounceState {
public:
    static constexpr const char* kSlideName = "cube_pounce_how_to_play";
    static constexpr const char* kDescriptionKey = "cubePounce.info.setupText";

    void Enter() override;
    void Exit() override;
    void Pause(PauseReason, ReactionTrigger) override {}
};

/// The start of every round: scores back to 0, and on as soon as the cube is in view.
class CubePounceStateInitGame : public CubePounceState {
public:
    void Enter() override;
};

/// The cube is being brought into position. The robot turns to it, gets ready, creeps towards it while it lies still
/// farther off, and waits to pounce once it is close.
class CubePounceStateResetPoint : public CubePounceState {
public:
    static constexpr const char* kCubePounceResetPoint = "cube_pounce_satte_reset_point";
    static constexpr float kHeadAngleFactor = -0.65f;

    /// How long the robot waits for the cube before it says how to help.
    static constexpr float kHintDelay_s = 8;

    /// `pulledAway`: the cube was taken out of the pounce zone while the robot waited to pounce.
    explicit CubePounceStateResetPoint(bool overrideReadyAnimComplete = false, bool pulledAway = false)
        : _GetReadyAnimCompleted(overrideReadyAnimComplete), _pulledAway(pulledAway) {}

    void Enter() override;
    void Update() override;
    void Exit() override;

private:
    void CubeReturned();
    void CubeOutOfRange();
    void CubeGone();
    void CubeInRange();
    void TurnToCube();
    void TryCreep();
    void UpdateHint();

    bool _GetReadyAnimCompleted;
    bool _pulledAway;
    float _enteredAt_s = 0;
    QString _shownHint;
    bool _GetReadyAnimInProgress = false;
    bool _CubeIsValid = false;
    bool _CubeInActiveRange = true;
    bool _TurnInProgress = false;
    bool _GetUnreadyInProgress = false;
    float _CubeCreepTimerStart_s = -1;
    bool _LookForCubeInProgress = false;
    RobotCallback _getReadyDone, _turnDone, _getUnreadyDone, _lookForDone;
};

/// The robot drives a small step towards the cube.
class CubePounceStateCreep : public CubePounceState {
public:
    explicit CubePounceStateCreep(float creepDistance_mm) : _CreepDistance_mm(creepDistance_mm) {}

    void Enter() override;
    void Exit() override;

private:
    float _CreepDistance_mm;
    RobotCallback _driveDone;
};

/// The cube is in the pounce zone; the robot waits a random moment.
class CubePounceStatePause : public CubePounceState {
public:
    void Enter() override;
    void Update() override;

private:
    float _FakeOutDelay_s = 0;
    float _FirstTimestamp = 0;
};

/// The pounce: it lands when the robot tips over the cube, and misses when the animation ends first.
class CubePounceStateAttempt : public CubePounceState {
public:
    explicit CubePounceStateAttempt(bool useClosePounce = false) : _UseClosePounce(useClosePounce) {}

    void Enter() override;
    void Update() override;
    void Exit() override;

private:
    float _InitialPitch_deg = 0;
    bool _UseClosePounce;
    RobotCallback _pounceDone;
};

/// A pretended pounce, after which the robot waits again with better odds of a real one.
class CubePounceStateFakeOut : public CubePounceState {
public:
    void Enter() override;
    void Exit() override;

private:
    RobotCallback _fakeDone;
};

/// A point has been scored: the robot reacts, and the next point, round or the end follows.
class CubePounceStatePostPoint : public CubePounceState {
public:
    static constexpr const char* kCubePounceIdle = "cube_pounce_idle";

    explicit CubePounceStatePostPoint(bool tumboWon) : _TumboWon(tumboWon) {}

    void Enter() override;
    void Update() override;
    void Exit() override;

private:
    void EndRound();
    void StopCubeAnim();
    void HandDone();
    void RoundDone();
    void GameDone();

    bool _TumboWon;
    bool _leftAlone = false;
    std::optional<MusicState> _NextMusicState;
    CubeAnimationTrigger _CubeAnim = CubeAnimationTrigger::CubePouncePlayerWin;
    RobotCallback _handDone, _roundDone, _gameDone;
};

} // namespace Quor::Tumbo
