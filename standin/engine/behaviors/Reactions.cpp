/*
 * Turns what happens to the robot's body into reaction behaviours and tells the app which trigger
 * is at work. Deeds and the checks at each step lead to React, which finds the trigger's row in
 * the table, asks the locks and starts the behaviour at reaction rank. The app's messages add and
 * remove locks by ID, and a disconnection drops them all. The trigger returns to none when the
 * newest reaction ends.
 */
#include "standin/engine/behaviors/Reactions.h"

#include "messages/commands/BehaviorCommands.h"
#include "messages/reports/BehaviorReports.h"
#include "messages/reports/ConnectionReports.h"

namespace Quor::Tumbo::Standin {
namespace {

struct Reaction {
    ReactionTrigger trigger;
    // Names the getter with which a lock's set of triggers tells whether it forbids this reaction,
    // so that React can ask every lock in the same way.
    bool (AllTriggersConsidered::*forbidden)() const;
    BehaviorID id;
    BehaviorClass behaviorClass;
};

// React uses the row it finds without checking for a miss, so each trigger passed to it needs a
// row here.
constexpr Reaction kReactions[] = {
    {ReactionTrigger::RobotPickedUp, &AllTriggersConsidered::robotPickedUp, BehaviorID::ReactToPickup,
     BehaviorClass::ReactToPickup},
    {ReactionTrigger::ReturnedToTreads, &AllTriggersConsidered::returnedToTreads, BehaviorID::ReactToReturnedToTreads,
     BehaviorClass::ReactToReturnedToTreads},
    {ReactionTrigger::RobotShaken, &AllTriggersConsidered::robotShaken, BehaviorID::ReactToRobotShaken,
     BehaviorClass::ReactToRobotShaken},
    {ReactionTrigger::PlacedOnCharger, &AllTriggersConsidered::placedOnCharger, BehaviorID::ReactToOnCharger,
     BehaviorClass::ReactToOnCharger},
    {ReactionTrigger::CliffDetected, &AllTriggersConsidered::cliffDetected, BehaviorID::ReactToCliff,
     BehaviorClass::ReactToCliff},
};

constexpr float kCliffSeconds = 1.5f;

} // namespace

Reactions::Reactions(Bus& bus, Behaviors& behaviors, Moves& moves, Body& body, Demeanor& demeanor)
    : _bus(bus), _behaviors(behaviors), _moves(moves), _body(body), _demeanor(demeanor) {
    ListenToLocks();
    bus.On(Deed::Kind::SetTreadsState, [this](const Deed&) { NoticeTreads(); });
    bus.On(Deed::Kind::PutOnTable, [this](const Deed&) { NoticeTreads(); });
    bus.On(Deed::Kind::ShakeRobot, [this](const Deed&) {
        React(ReactionTrigger::RobotShaken, {Expression::Dizzy, Caption::Dizzy}, Idle(4));
    });
    bus.On(Deed::Kind::PutOnCharger, [this](const Deed&) {
        // Takes over the new state without NoticeTreads, which would otherwise see the move to the
        // charger as a change at its next call and react to it.
        _treads = _body.Treads();
        if (React(ReactionTrigger::PlacedOnCharger, {Expression::Sleepy, Caption::Charging}, Idle(3)))
            _bus.Send(GoingToSleep(false));
    });
    // The robot backs off from the table's edge with a start. A cube that stops it has no reaction of the robot's,
    // but a person at the table is told why it stopped, as at the edge.
    bus.OnStep([this](float) {
        if (_body.TakeEdge())
            React(ReactionTrigger::CliffDetected, {Expression::Surprised, Caption::AtTheEdge}, Idle(kCliffSeconds));
        if (_body.TakeCube())
            _demeanor.Warn({Expression::Surprised, Caption::InTheWay}, kCliffSeconds);
    });
    bus.OnDisconnected([this] {
        _locks.clear();
        _trigger = ReactionTrigger::NoneTrigger;
    });
}

void Reactions::ListenToLocks() {
    // What the app sent before it heard that the robot had gone reaches no robot.
    _bus.On<DisableReactionsWithLock>([this](const auto& lock) {
        // A lock sent again under the same ID replaces the earlier one, so a single removal lifts
        // it.
        if (_bus.Connected())
            _locks[lock.lockID()] = lock.triggersAffected();
    });
    _bus.On<DisableAllReactionsWithLock>([this](const auto& lock) {
        if (_bus.Connected())
            _locks[lock.lockID()] = std::nullopt;
    });
    _bus.On<RemoveDisableReactionsLock>([this](const auto& lock) { _locks.erase(lock.lockID()); });
}

std::vector<std::string> Reactions::HeldLocks() const {
    std::vector<std::string> ids;
    for (const auto& lock : _locks)
        ids.push_back(lock.first);
    return ids;
}

void Reactions::NoticeTreads() {
    // Stores the new state while comparing with the old one. If the robot was off its treads
    // before and still is, nothing starts; the reaction to being lifted lasts until it is back on
    // them.
    const bool wasOnTreads = std::exchange(_treads, _body.Treads()) == OffTreadsState::OnTreads;
    if (wasOnTreads == _body.OnTreads())
        return;
    if (wasOnTreads)
        React(ReactionTrigger::RobotPickedUp, {Expression::Surprised, Caption::InTheAir},
              Until([this] { return _body.OnTreads(); }));
    else
        React(ReactionTrigger::ReturnedToTreads, {Expression::Happy, Caption::LookingAround}, Idle(1));
}

bool Reactions::React(ReactionTrigger trigger, Look look, Task task) {
    const Reaction& reaction = *std::ranges::find(kReactions, trigger, &Reaction::trigger);
    const auto forbids = [&](const auto& lock) {
        return !lock.second || std::invoke(reaction.forbidden, *lock.second);
    };
    if (!_bus.Connected() || std::ranges::any_of(_locks, forbids))
        return false;

    SetTrigger(trigger);
    // Starting a reaction can end the one before it after the new trigger is already set. The
    // number keeps that late end from clearing it: once reaction 2 has begun, the end of reaction
    // 1 finds the count at 2 and does nothing.
    const auto ended = [this, number = ++_reactionCount](bool) {
        if (number == _reactionCount)
            SetTrigger(ReactionTrigger::NoneTrigger);
    };
    _behaviors.Start({reaction.id, reaction.behaviorClass, _moves.Showing(std::move(look), std::move(task)),
                      Behavior::Rank::Reaction, ended});
    return true;
}

void Reactions::SetTrigger(ReactionTrigger trigger) {
    _bus.Send(ReactionTriggerTransition(std::exchange(_trigger, trigger), trigger));
}

} // namespace Quor::Tumbo::Standin
