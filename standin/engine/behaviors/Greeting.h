#pragma once

#include "standin/engine/behaviors/Behaviors.h"
#include "standin/engine/world/Faces.h"

namespace Quor::Tumbo::Standin {

/// A robot that plays by itself, or looks for faces, says hello to someone it knows as they come into view: once
/// each time they come, and not while it learns a face or the app has it wait.
class Greeting {
public:
    static constexpr float kSeconds = 2;

    Greeting(Bus& bus, Behaviors& behaviors, Moves& moves, Body& body, Demeanor& demeanor, Faces& faces);

private:
    void Notice();
    bool IsFreeToGreet() const;

    Bus& _bus;
    Behaviors& _behaviors;
    Moves& _moves;
    Body& _body;
    Demeanor& _demeanor;
    Faces& _faces;
    /// The person in view when it last looked, 0 for nobody.
    int32_t _inView = 0;
};

} // namespace Quor::Tumbo::Standin
