#pragma once

#include "standin/engine/behaviors/Behaviors.h"
#include "standin/engine/care/Needs.h"
#include "standin/engine/care/Unlocks.h"

namespace Quor::Tumbo::Standin {

/// Sparked tricks and songs, and the games and tricks that the robot is asked to choose. A trick with a cube handles
/// the nearest one, a trick that waits for the child's hand waits a while for it, and any other trick is a pirouette;
/// a song it sings for a while.
class Tricks {
public:
    Tricks(Bus& bus, Behaviors& behaviors, Moves& moves, Needs& needs, Unlocks& unlocks);

    /// What a running trick waits for the child's hand to do.
    Gesture AwaitedGesture() const { return _bus.Now() <= _awaitedUntil ? _awaited : Gesture::None; }

private:
    Task Act(UnlockId trick);
    /// Succeeds when the hand does it, and fails when it has not within that time.
    Task Await(Gesture gesture, float seconds);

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
    Gesture _awaited = Gesture::None;
    /// A trick that is cut short leaves the wait behind for no longer than this.
    double _awaitedUntil = -1;
    bool _gestured = false;
};

} // namespace Quor::Tumbo::Standin
