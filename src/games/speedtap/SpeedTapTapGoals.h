#pragma once

#include "games/framework/PlayerInfo.h"

namespace Quor::Tumbo {

namespace ExternalInterface {
class AnimationEvent;
}

/// A person's tap in a lit hand: only a tap on the person's own cube counts.
class SpeedTapPlayerGoalTapHuman : public PlayerGoalBase {
public:
    void Enter() override;
    void Exit() override;

private:
    void HandleTapped(int cubeID, int numTaps, float timestamp);
};

/// The robot's move in a lit hand: after its reaction time it taps a matching hand, and a hand that does not match
/// only at its mistake chance; otherwise it may pretend. Its tap counts when the animation reports that the lift
/// touched the cube.
class SpeedTapPlayerGoalTapTumbo : public PlayerGoalBase {
public:
    SpeedTapPlayerGoalTapTumbo(float tumboMovementDelay_sec, bool isMatching, float tumboMistakeChance,
                               float tumboFakeoutChance);

    void Enter() override;
    void Exit() override;
    void Update() override;

private:
    void DoTumboMovement();
    void HandleAnimationEvent(const ExternalInterface::AnimationEvent& message);

    float _TumboMovementDelay_sec;
    float _StartTimestamp_sec;
    bool _IsTumboMoving = false;
    bool _IsMatching;
    float _TumboMistakeChance;
    float _TumboFakeoutChance;
};

/// The developers' automatic player: it taps a hand that it should tap, a moment after it lit.
class SpeedTapPlayerGoalTapAuto : public PlayerGoalBase {
public:
    static constexpr float _kWaitTime_Sec = 0.4f;

    explicit SpeedTapPlayerGoalTapAuto(bool shouldTap) : _ShouldTap(shouldTap) {}

    void Enter() override;
    void Update() override;

private:
    float _StartTime = 0;
    bool _ShouldTap;
};

} // namespace Quor::Tumbo
