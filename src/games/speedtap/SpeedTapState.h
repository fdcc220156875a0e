#pragma once

#include "games/framework/State.h"

namespace Quor::Tumbo {

class SpeedTapGame;

/// What every state of speed tap shares: the game, taken from its machine on entry.
class SpeedTapState : public State {
public:
    void Enter() override;

protected:
    SpeedTapGame* _SpeedTapGame = nullptr;
};

} // namespace Quor::Tumbo
