#pragma once

#include "games/framework/CanTimeoutState.h"
#include "games/framework/PlayerInfo.h"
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

/// The robot drives up to the cubes and squares up to them, while, at the game's start, the cubes light up one by
/// one in their colours. Then it goes on to its next state, or back to the state that pushed it.
class TumboMoveCloserToCubesState : public State {
public:
    static constexpr float _kCubeIntroBlinkTimes = 0.5f;

    TumboMoveCloserToCubesState(StatePtr nextState, bool wantsBlink, float distanceThreshold_mm, float angleTol_Deg,
                                bool showLabel)
        : _NextState(std::move(nextState)), _WantsCubeBlink(wantsBlink), _DistanceThreshold(distanceThreshold_mm),
          _AngleTol_Deg(angleTol_Deg), _ShowLabel(showLabel) {}

    void Enter() override;
    void Update() override;
    void Exit() override;

private:
    void TryFinish();

    StatePtr _NextState;
    MemoryMatchGame* _GameInstance = nullptr;
    bool _TumboInPosition = false;
    int _FlashingIndex = 0;
    float _EndFlashTime = 0;
    bool _WantsCubeBlink;
    float _DistanceThreshold;
    float _AngleTol_Deg;
    bool _ShowLabel;
};

/// The robot's goal of standing a little way back from the middle of the row of cubes, facing them.
class MemoryMatchPlayerGoalTumboPositionReset : public PlayerGoalBase {
public:
    static constexpr float kTargetDistance = 125;

    MemoryMatchPlayerGoalTumboPositionReset(MemoryMatchGame* game, Callback<void(PlayerInfo*, int)> completeCallback,
                                            float distanceThreshold_mm, float angleTol_Deg);

    void Enter() override;

    QVector2D TargetPosition() const { return _TargetPosition; }
    QQuaternion TargetRotation() const { return _TargetRotation; }

private:
    void MoveToLocation();
    void RotateToTarget();
    void Complete() { CompletePlayerGoal(SUCCESS); }

    MemoryMatchGame* _GameInstance;
    QVector2D _TargetPosition;
    QQuaternion _TargetRotation;
    QVector2D _CubeMidpoint;
    float _DistanceThreshold;
    float _AngleTol_Deg;
};

/// The robot repeats the pattern by pointing at the cubes, one beat after another, and errs at the odds of its
/// skill curve; its first error ends its attempt.
class TumboGuessMemoryMatchState : public State {
public:
    void Enter() override;
    void Update() override;
    void Exit() override;

private:
    void PointAt(int targetId, bool correct);
    void Win();
    void Lose();
    void HandleTurnOver(bool won);
    void HandleCubeRemoved();

    MemoryMatchGame* _GameInstance = nullptr;
    int _CurrentSequenceIndex = -1;
    std::optional<bool> _ShouldWinGame;
    int _LastTargetID = -1;
    bool _IsAnimating = false;
    bool _CubeLost = false;
};

/// One beat of the robot's turn: it points at a cube, which blinks with its sound (or the sound of a miss) at each
/// sound cue of the animation.
class TumboBlinkLightsMemoryMatchState : public State {
public:
    TumboBlinkLightsMemoryMatchState(int targetCube, AnimationTrigger animGroupTrigger, bool isCorrect)
        : _TargetCube(targetCube), _AnimGroupTrigger(animGroupTrigger), _IsCorrect(isCorrect) {}

    void Enter() override;
    void Exit() override;

    /// The pointing animation for a turn from one cube place to another: positive is to the robot's left.
    static AnimationTrigger PointingAnimation(int placesToTheLeft);

private:
    void HandleAnimationEvent(const ExternalInterface::AnimationEvent& message);
    void HandleAnimationDone();

    MemoryMatchGame* _GameInstance = nullptr;
    int _TargetCube;
    AnimationTrigger _AnimGroupTrigger;
    bool _IsCorrect;
};

} // namespace Quor::Tumbo
