#pragma once

#include "games/speedtap/SpeedTapState.h"
#include "robot/model/RobotTypes.h"

#include <limits>
#include <vector>

namespace Quor::Tumbo {

class PlayerInfo;
class SpeedTapRoundEndSlide;

/// The start of a round: which round it is and how many are played, then the scores back to 0.
class SpeedTapBeginRound : public SpeedTapState {
public:
    static constexpr float kWaitTime = 2.5f;

    void Enter() override;
    void Update() override;

private:
    float timerStart = 0;
};

/// The dark phase before a hand. Meanwhile the robot now and then peeks at the cubes.
class SpeedTapHandCubesOff : public SpeedTapState {
public:
    void Enter() override;
    void Update() override;
    void Exit() override;

private:
    void StartPeekCycle();
    void RollForNextHand();

    float _CubeOffStartTimestamp_sec = 0;
    float _OffDuration_sec = 0;
    float _PeekDelayStartTimestamp_sec = std::numeric_limits<float>::lowest();
    float _PeekDelay_sec = 0;
    bool _IsPlayingPeekAnimation = false;
    RobotCallback _peekDone;
};

/// A lit hand: every player taps or not, and the earliest tap decides it.
class SpeedTapHandCubesOn : public SpeedTapState {
public:
    explicit SpeedTapHandCubesOn(bool shouldMatch) : _ShouldMatch(shouldMatch) {}

    void Enter() override;
    void Update() override;
    void Exit() override;

private:
    PlayerInfo* FirstTapper() const;

    bool _ShouldMatch;
    float _LightsOnDuration_sec = 0;
    float _StartTimestamp_sec = 0;
    float _EndTimestamp_sec = -1;
};

/// A hand has been tapped: the points, the cubes' and the robot's reactions, and then the next hand, the end of the
/// round or the end of the game.
class SpeedTapHandReactToPoint : public SpeedTapState {
public:
    SpeedTapHandReactToPoint(PlayerInfo* firstTapper, bool mistakeMade)
        : _FirstTapper(firstTapper), _WasMistakeMade(mistakeMade) {}

    void Enter() override;
    void Pause(PauseReason reason, ReactionTrigger reactionaryBehavior) override;

private:
    void ShowCubeReaction();
    void PlayHandAnimation();
    void PlayGameEndAnimation();
    void HandleGameEndAnimationDone();
    void TryFinishHand();

    PlayerInfo* _FirstTapper;
    bool _WasMistakeMade;
    std::vector<int> _WinningCubes;
    bool _EndRobotAnimFinished = false;
    bool _EndCubeAnimFinished = false;
    bool _EndStateTriggered = false;
    bool _IsPlayingWinGameAnimation = false;
    RobotCallback _cubeAnimDone, _handAnimDone, _gameAnimDone;
};

/// A round has been won: the winner's slide and banner, the robot's reaction, then the cubes are chosen again.
class SpeedTapReactToRoundEnd : public SpeedTapState {
public:
    static constexpr const char* kRoundEndReactionsLock = "speed_tap_roundend";

    explicit SpeedTapReactToRoundEnd(PlayerInfo* winner) : _Winner(winner) {}

    void Enter() override;
    void Exit() override;
    void Pause(PauseReason, ReactionTrigger) override {}

private:
    SpeedTapRoundEndSlide* ShowSlide();
    void PlayBanner(float slideBannerSeconds);
    void PlayRoundAnimation();
    void TryMoveOn();
    void SetExtraReactionsEnabled(bool enabled) const;

    PlayerInfo* _Winner;
    bool _BannerAnimDone = false;
    bool _RobotAnimDone = false;
    RobotCallback _roundAnimDone;
};

} // namespace Quor::Tumbo
