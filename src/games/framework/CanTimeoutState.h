#pragma once

#include "games/framework/State.h"

namespace Quor::Tumbo {

/// A state that ends the game when the player has done nothing for too long. A derived state resets the timer when the
/// player acts, and an override of `Update` calls this one.
class CanTimeoutState : public State {
public:
    explicit CanTimeoutState(float duration) : _duration(duration) {}

    void Enter() override;
    void Update() override;

    void ResetPlayerInputTimer();
    void SetTimeoutDuration(float duration) { _duration = duration; }

private:
    float _startTime = 0;
    float _duration;
};

} // namespace Quor::Tumbo
