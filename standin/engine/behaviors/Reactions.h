#pragma once

#include "messages/shared/Reactions.h"
#include "standin/engine/behaviors/Behaviors.h"

namespace Quor::Tumbo::Standin {

/// How the robot takes being lifted, shaken, put on its charger or driven to the table's edge, and the locks with
/// which the app forbids that.
class Reactions {
public:
    Reactions(Bus& bus, Behaviors& behaviors, Moves& moves, Body& body, Demeanor& demeanor);

    std::vector<std::string> HeldLocks() const;

private:
    void ListenToLocks();
    void NoticeTreads();
    /// False when a lock forbids it.
    bool React(ReactionTrigger trigger, Look look, Task task);
    void SetTrigger(ReactionTrigger trigger);

    Bus& _bus;
    Behaviors& _behaviors;
    Moves& _moves;
    Body& _body;
    Demeanor& _demeanor;
    /// A lock without a set of triggers forbids them all.
    std::map<std::string, std::optional<AllTriggersConsidered>> _locks;
    OffTreadsState _treads = OffTreadsState::OnTreads;
    ReactionTrigger _trigger = ReactionTrigger::NoneTrigger;
    uint64_t _reactionCount = 0;
};

} // namespace Quor::Tumbo::Standin
