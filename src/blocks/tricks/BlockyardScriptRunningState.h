#pragma once

#include "games/framework/State.h"

namespace Quor::Tumbo {

/// The game state of a scripted trick while it runs: entering, updating, pausing, resuming and leaving it do what they
/// do for every state. Nothing makes one yet.
class BlockyardScriptRunningState : public State {
public:
    using State::State;
};

} // namespace Quor::Tumbo
