/*
 * Compares the time since entry or the last reset with the duration on each update, and has the
 * game show its timeout alert once it is exceeded.
 */
#include "games/framework/CanTimeoutState.h"

#include "games/framework/GameBase.h"
#include "platform/core/Time.h"

namespace Quor::Tumbo {

void CanTimeoutState::Enter() {
    State::Enter();
    _startTime = Time::Now();
}

void CanTimeoutState::ResetPlayerInputTimer() {
    _startTime = Time::Now();
}

void CanTimeoutState::Update() {
    if (Time::Now() - _startTime > _duration && Game())
        Game()->ShowInterruptionQuitGameView("game_timeout_alert", "minigame.timeout.title",
                                             "minigame.timeout.description");
}

} // namespace Quor::Tumbo
