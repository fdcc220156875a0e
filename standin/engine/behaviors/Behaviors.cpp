/*
 * Keeps one current behaviour and steps its task until it gives a result. Requests from the app
 * and from other classes go through Start, which compares ranks; Replace then swaps the behaviour,
 * calls the old one's `ended` and reports the change. A free step without a task to run asks the
 * chooser registered for the current activity what comes next, and an activity without a chooser
 * leaves the robot waiting.
 */
#include "standin/engine/behaviors/Behaviors.h"

#include "messages/commands/BehaviorCommands.h"
#include "messages/reports/BehaviorReports.h"
#include "messages/reports/DebugReports.h"

namespace Quor::Tumbo::Standin {
namespace {

constexpr float kRunSeconds = 3;
constexpr double kRestAfterFailure = 1;

/// What each reaction starts; some start more than one, by circumstance.
const std::vector<ReactionTriggerToBehavior> kReactions{
    {ReactionTrigger::CliffDetected, BehaviorID::ReactToCliff},
    {ReactionTrigger::CubeMoved, BehaviorID::ReactToCubeMoved},
    {ReactionTrigger::PlacedOnCharger, BehaviorID::ReactToOnCharger},
    {ReactionTrigger::PetInitialDetection, BehaviorID::ReactToPet},
    {ReactionTrigger::RobotPickedUp, BehaviorID::ReactToPickup},
    {ReactionTrigger::RobotPickedUp, BehaviorID::ReactToRobotOnBack},
    {ReactionTrigger::RobotShaken, BehaviorID::ReactToRobotShaken},
    {ReactionTrigger::Sparked, BehaviorID::ReactToSparked},
};

} // namespace

Behaviors::Behaviors(Bus& bus, ActionQueue& actions, Body& body, Demeanor& demeanor)
    : _bus(bus), _actions(actions), _body(body), _demeanor(demeanor) {
    bus.On<ActivateHighLevelActivity>([this](const auto& request) { Activate(request.activityType()); });
    bus.On<ExecuteBehaviorByID>([this](const auto& request) {
        Execute(request.behaviorID(), Plix::EnumName(request.behaviorID()), request.numRuns());
    });
    bus.On<ExecuteBehaviorByExecutableType>([this](const auto& request) {
        const std::string name = Plix::EnumName(request.behaviorType());
        // The type is matched to an id by its name. The class is looked up by that same name, so
        // it can still be found when the id falls back.
        Execute(Plix::ParseEnum<BehaviorID>(name).value_or(BehaviorID::PlayArbitraryAnim), name, request.numRuns());
    });
    bus.On<RequestAllBehaviorsList>([this] { _bus.Send(RespondAllBehaviorsList(Known())); });
    bus.On<RequestReactionTriggerMap>([this] { _bus.Send(RespondReactionTriggerMap(kReactions)); });
    bus.OnStep([this](float seconds) { Step(seconds); });
    bus.OnDisconnected([this] {
        _activity = HighLevelActivity::Selection;
        _current = {};
    });
}

std::vector<BehaviorID> Behaviors::Known() {
    std::vector<BehaviorID> known;
    for (const auto& [id, name] : EnumEntries(BehaviorID{}))
        known.push_back(id);
    return known;
}

void Behaviors::Start(Behavior behavior) {
    // An equal rank is enough, so a new pastime replaces the running one. A refused behaviour has
    // its `ended` called with false at once, so its starter is not left waiting.
    if (_bus.Connected() && behavior.rank >= _current.rank)
        Replace(std::move(behavior), false);
    else if (behavior.ended)
        behavior.ended(false);
}

void Behaviors::Stop(Behavior::Rank rank) {
    if (_current.rank == rank)
        Replace({}, false);
}

void Behaviors::Activate(HighLevelActivity activity) {
    _activity = activity;
    // Choose gives nothing while the robot sleeps, so it is woken first if the activity has a
    // chooser.
    if (_choosers.contains(activity))
        _demeanor.SetAsleep(false);
    // Without a choice a plain waiting Behavior is started, which ends the previous activity's
    // pastime. A Trick or Reaction outranks it and carries on.
    Start(Choose().value_or(Behavior{}));
}

void Behaviors::Execute(BehaviorID id, std::string_view className, int32_t runs) {
    const auto behaviorClass = Plix::ParseEnum<BehaviorClass>(className).value_or(BehaviorClass::PlayAnim);
    // Two runs last 2 * 3 = 6 seconds; a negative count lasts until something replaces it. Wait
    // gets no task, so the next free step may already choose something else.
    Start({id, behaviorClass, id == BehaviorID::Wait ? Task() : Idle(runs < 0 ? kForever : runs * kRunSeconds)});
}

std::optional<Behavior> Behaviors::Choose() {
    const auto chooser = _choosers.find(_activity);
    if (chooser == _choosers.end() || !_body.OnTreads() || _demeanor.Asleep() || _bus.Now() < _restsUntil)
        return std::nullopt;
    return chooser->second();
}

void Behaviors::Replace(Behavior next, bool finished) {
    // The new behaviour is in place before the old one's `ended` runs, so a callback that asks for
    // Current() gets the new id.
    const Behavior previous = std::exchange(_current, std::move(next));
    if (previous.ended)
        previous.ended(finished);
    _bus.SendIfConnected(BehaviorTransition(previous.id, _current.id, previous.behaviorClass,
                                            ExecutableBehaviorType::Count, _current.behaviorClass,
                                            ExecutableBehaviorType::Count, _current.displayKey));
    _bus.SendIfConnected(DebugString(Plix::EnumName(_activity) + ": " + Plix::EnumName(_current.id)));
}

void Behaviors::Step(float seconds) {
    // While the app's actions or steering have the robot, a pastime or trick is held: its task is
    // not called, so its time stands still. A reaction goes on.
    if (_current.rank != Behavior::Rank::Reaction && (_actions.Busy() || _body.Steered())) {
        if (_current.look)
            _demeanor.ShowUnlessShown(*_current.look);
        return;
    }
    if (!_current.task) {
        if (std::optional<Behavior> chosen = Choose())
            Start(std::move(*chosen));
    } else if (const std::optional<ActionResult> result = _current.task(seconds)) {
        // The rest keeps a pastime that fails at once from being chosen again on the very next
        // step.
        if (result != ActionResult::SUCCESS)
            _restsUntil = _bus.Now() + kRestAfterFailure;
        Replace({}, result == ActionResult::SUCCESS);
    }
}

} // namespace Quor::Tumbo::Standin
