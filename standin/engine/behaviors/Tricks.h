#pragma once

#include "standin/engine/behaviors/Behaviors.h"
#include "standin/engine/care/Needs.h"
#include "standin/engine/care/Unlocks.h"

namespace Quor::Tumbo::Standin {

/// Sparked tricks and songs, and the games and tricks that the robot is asked to choose. Whichever trick is asked for,
/// the stand-in does a pirouette; a song it sings for a while.
class Tricks {
public:
    Tricks(Bus& bus, Behaviors& behaviors, Moves& moves, Needs& needs, Unlocks& unlocks);

private:
    void Handle(const BehaviorManagerMessage& message);
    void Perform(UnlockId trick);
    void Sing();
    void AskForGame();
    void SendSongs();
    void End(bool finished);

    Bus& _bus;
    Behaviors& _behaviors;
    Moves& _moves;
    Needs& _needs;
    Unlocks& _unlocks;
    size_t _surprises = 0;
    size_t _songs = 0;
};

} // namespace Quor::Tumbo::Standin
