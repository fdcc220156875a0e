/*
 * Turns what each kind of player does in a lit hand into a tap time on that player. A person's
 * goal listens for cube taps, the robot's goal plays an animation after a delay and waits for the
 * engine to report the touch, and the automatic player writes a time itself. The goals only record
 * taps; they do not judge them. What Enter subscribes to, Exit gives up again.
 */
#include "games/speedtap/SpeedTapTapGoals.h"

#include "engine/link/EngineLink.h"
#include "games/speedtap/SpeedTapPlayerInfo.h"
#include "messages/reports/AnimationReports.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "robot/IRobot.h"
#include "robot/world/LightCube.h"

namespace Quor::Tumbo {
namespace {

// Unchecked: these goals may only be given to a SpeedTapPlayerInfo.
SpeedTapPlayerInfo& Player(PlayerInfo* player) {
    return *static_cast<SpeedTapPlayerInfo*>(player);
}

using AnimationHandler = Callback<void(const ExternalInterface::AnimationEvent&)>;

} // namespace

// A person.

void SpeedTapPlayerGoalTapHuman::Enter() {
    LightCube::TappedAction += {this, &SpeedTapPlayerGoalTapHuman::HandleTapped};
}

void SpeedTapPlayerGoalTapHuman::Exit() {
    LightCube::TappedAction.RemoveAll(this);
}

void SpeedTapPlayerGoalTapHuman::HandleTapped(int cubeID, int /*numTaps*/, float timestamp) {
    SpeedTapPlayerInfo& player = Player(ParentPlayer());
    if (cubeID == player.CubeID)
        player.NoteTap(timestamp);
}

// The robot.

SpeedTapPlayerGoalTapTumbo::SpeedTapPlayerGoalTapTumbo(float tumboMovementDelay_sec, bool isMatching,
                                                       float tumboMistakeChance, float tumboFakeoutChance)
    : _TumboMovementDelay_sec(tumboMovementDelay_sec), _StartTimestamp_sec(Time::Now()), _IsMatching(isMatching),
      _TumboMistakeChance(tumboMistakeChance), _TumboFakeoutChance(tumboFakeoutChance) {}

void SpeedTapPlayerGoalTapTumbo::Enter() {
    EngineLink::Instance().AddCallback(AnimationHandler{this, &SpeedTapPlayerGoalTapTumbo::HandleAnimationEvent});
}

void SpeedTapPlayerGoalTapTumbo::Exit() {
    // Built from the same object and method as in Enter, so that it names the same handler.
    EngineLink::Instance().RemoveCallback(AnimationHandler{this, &SpeedTapPlayerGoalTapTumbo::HandleAnimationEvent});
}

void SpeedTapPlayerGoalTapTumbo::Update() {
    // The delay runs from the goal's construction, not from Enter. The flag is set before the move
    // and never reset, so a goal makes one attempt, even when no robot is there to carry it out.
    if (!_IsTumboMoving && Time::Now() - _StartTimestamp_sec > _TumboMovementDelay_sec) {
        _IsTumboMoving = true;
        DoTumboMovement();
    }
}

void SpeedTapPlayerGoalTapTumbo::DoTumboMovement() {
    const RobotPtr robot = CurrentRobot();
    if (!robot)
        return;
    if (_IsMatching) {
        robot->SendAnimationTrigger(AnimationTrigger::OnSpeedtapTap);
        return;
    }
    // One draw decides between three outcomes. With a mistake chance of 0.1 and a fakeout chance
    // of 0.3, 0.05 taps, 0.25 pretends because 0.15 is below 0.3, and 0.6 does nothing.
    const float r = Random::Value();
    if (r < _TumboMistakeChance)
        robot->SendAnimationTrigger(AnimationTrigger::OnSpeedtapTap);
    else if (r - _TumboMistakeChance < _TumboFakeoutChance)
        robot->SendAnimationTrigger(AnimationTrigger::OnSpeedtapFakeout);
}

void SpeedTapPlayerGoalTapTumbo::HandleAnimationEvent(const ExternalInterface::AnimationEvent& message) {
    // The lift's touch is the robot's tap, whichever cube it touched.
    if (message.event_id() == AnimEvent::TAPPED_BLOCK)
        Player(ParentPlayer()).NoteTap(float(message.timestamp()));
}

// The automatic player.

void SpeedTapPlayerGoalTapAuto::Enter() {
    _StartTime = Time::Now();
}

// A negative LastTapTimeStamp means no tap yet, so writing 1 also keeps this from firing twice.
void SpeedTapPlayerGoalTapAuto::Update() {
    SpeedTapPlayerInfo& player = Player(ParentPlayer());
    // 1 is earlier than any time that the engine stamps.
    if (_ShouldTap && Time::Now() - _StartTime > _kWaitTime_Sec && player.LastTapTimeStamp < 0)
        player.LastTapTimeStamp = 1;
}

} // namespace Quor::Tumbo
