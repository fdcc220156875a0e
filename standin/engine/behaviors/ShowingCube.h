#pragma once

#include "messages/shared/UnlockEnums.h"
#include "standin/engine/behaviors/Behaviors.h"
#include "standin/engine/world/Cubes.h"

namespace Quor::Tumbo::Standin {

class Stars;

/// The tutorial's steps that the robot leads: it waits to be shown a cube, looks at it, and says what went wrong when
/// it is lifted or the cube is moved or lies the wrong way up. It also rewards the tutorial's first trick.
class ShowingCube {
public:
    ShowingCube(Bus& bus, Behaviors& behaviors, Body& body, Cubes& cubes, Stars& stars);

private:
    using State = ExternalInterface::OnboardingStateEnum;

    void Begin();
    void Step(float seconds);
    void Continue();
    void Enter(State state);
    void Fail(State error);
    /// The cube nearest in front of the robot, within its sight.
    const Item* ShownCube() const;
    bool IsShown(const Item& cube) const;
    void ResumeBehavior();

    Bus& _bus;
    Behaviors& _behaviors;
    Body& _body;
    Cubes& _cubes;
    Stars& _stars;
    bool _active = false;
    State _state = State::Inactive;
    const Item* _inspected = nullptr;
    TablePose _inspectedPose;
    double _inspectedSince = 0;
    int _errors = 0;
    bool _wasLifted = false;
};

} // namespace Quor::Tumbo::Standin
