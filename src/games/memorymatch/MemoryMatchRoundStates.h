#pragma once

// The round states hand each turn of the robot to its own states, which hand it back.
#include "games/framework/CanTimeoutState.h"
#include "games/framework/PlayerInfo.h"
#include "games/memorymatch/MemoryMatchTumboStates.h"
#include "messages/shared/AnimationEnums.h"
#include "platform/scene/Routine.h"

#include <QQuaternion>
#include <QVector2D>
#include <optional>

namespace Quor::Tumbo {

class MemoryMatchGame;

namespace ExternalInterface {
class AnimationEvent;
}

/// Between two turns: ends the game when a side is out of lives, or shows whose turn comes and turns the robot to
/// the middle cube. The player starts a pattern with the play button, or at once after a right answer.
class WaitForNextRoundMemoryMatchState : public CanTimeoutState {
public:
    WaitForNextRoundMemoryMatchState(PlayerType nextPlayer, bool wantsAutoAdvance)
        : CanTimeoutState(60), _NextPlayer(nextPlayer), _CanAutoAdvance(wantsAutoAdvance) {}

    void Enter() override;
    void Exit() override;
    /// Starts the pattern as the play button does.
    void HandleAutoAdvance() { HandlePlayPattern(); }

private:
    bool GameIsOver() const;
    void HandlePlayPattern();
    void HandleTurnDone();

    MemoryMatchGame* _GameInstance = nullptr;
    PlayerType _NextPlayer;
    bool _CanAutoAdvance;
};

/// The countdown, with a light running round each cube, and then the pattern: one blink and sound a beat.
class SetSequenceMemoryMatchState : public State {
public:
    static constexpr float _kBlinkTime_Sec = 0.15f;

    explicit SetSequenceMemoryMatchState(PlayerType nextPlayer) : _NextPlayer(nextPlayer) {}

    void Enter() override;
    void Update() override;
    void Exit() override;

private:
    Routine CountDown();
    void NextBeat();

    MemoryMatchGame* _GameInstance = nullptr;
    int _CurrentSequenceIndex = -1;
    float _LastSequenceTime = -1;
    PlayerType _NextPlayer;
    bool _InCountdown = true;
    RoutineHandle _CountdownCoroutine;
};

/// The player repeats the pattern by tapping the cubes. A tap too soon after the last one is ignored; the turn is
/// judged when the last tap's blink is over.
class WaitForPlayerGuessMemoryMatchState : public CanTimeoutState {
public:
    enum class SubState { WaitForInput = 0, WaitForBlinkDone = 1, WaitForTurnOverAnim = 2 };

    WaitForPlayerGuessMemoryMatchState() : CanTimeoutState(60) {}

    void Enter() override;
    void Update() override;
    void Exit() override;

    SubState CurrentSubState() const { return _SubState; }

private:
    void HandleTap(int id, int taps, float timestamp);
    void Win();
    void Lose();
    void HandleTurnOver();

    MemoryMatchGame* _GameInstance = nullptr;
    int _CurrentSequenceIndex = 0;
    int _TargetCube = -1;
    float _StartLightBlinkTime = -1;
    float _LastTapRobotTime = 0;
    SubState _SubState = SubState::WaitForInput;
    bool _won = false;
};

} // namespace Quor::Tumbo
