#pragma once

#include "messages/actions/RobotActionUnion.h"
#include "standin/engine/actions/Moves.h"

namespace Quor::Tumbo::Standin {

struct Plan {
    RobotActionType type;
    Task task;
};

/// Turns the actions that the app can queue into tasks. One that the stand-in cannot act out takes a moment and
/// succeeds.
class ActionPlanner {
public:
    ActionPlanner(Bus& bus, Moves& moves, Body& body, Demeanor& demeanor);

    Plan PlanFor(const RobotActionUnion& action);
    /// `task`, or what a fault of that name makes of it.
    Task WithFault(const std::string& name, Task task, bool handlesCube = false);

private:
    template <class Action, class Planner>
    void Add(RobotActionType type, Planner planner) {
        _planners[Plix::TagOf<RobotActionUnion, Action>] = [=](const RobotActionUnion& action) {
            return Plan{type, planner(*action.GetIf<Action>())};
        };
    }

    void AddMotions();
    void AddTurns();
    void AddHandling();
    void AddExpressions();
    Task Say(const std::string& text);

    Bus& _bus;
    Moves& _moves;
    Body& _body;
    Demeanor& _demeanor;
    std::map<RobotActionUnion::Tag, std::function<Plan(const RobotActionUnion&)>> _planners;
};

} // namespace Quor::Tumbo::Standin
