/*
 * Greets a known person when the face shown to the robot changes. Each ShowFace deed leads to
 * Notice, which compares the person with `_inView`, checks that the moment suits and hands a short
 * cheerful behaviour to Behaviors. That has the default rank, so it replaces a pastime but is
 * refused during a trick or reaction.
 */
#include "standin/engine/behaviors/Greeting.h"

namespace Quor::Tumbo::Standin {
namespace {

/// What it does when it seeks people out, in which a greeting belongs.
constexpr BehaviorID kLookingForFaces[] = {
    BehaviorID::FindFaces_socialize, BehaviorID::MeetTumbo_FindFaces_Socialize,
    BehaviorID::InteractWithFaces,   BehaviorID::MeetTumbo_InteractWithFaces,
    BehaviorID::SparksFindFaces,     BehaviorID::VC_SearchForFace,
};

} // namespace

Greeting::Greeting(Bus& bus, Behaviors& behaviors, Moves& moves, Body& body, Demeanor& demeanor, Faces& faces)
    : _bus(bus), _behaviors(behaviors), _moves(moves), _body(body), _demeanor(demeanor), _faces(faces) {
    // The faces hear of the deed first, so they know who stands there now.
    bus.On(Deed::Kind::ShowFace, [this](const Deed&) { Notice(); });
    // Forgetting the face lets the same person be greeted again after a new connection.
    bus.OnDisconnected([this] { _inView = 0; });
}

void Greeting::Notice() {
    const int32_t person = _faces.ShownPerson();
    // The exchange comes first, so the person is remembered even when no greeting follows. Shown
    // 5, 5, 0, 5, a known person 5 can be greeted at the first and the last; 0 is never greeted.
    if (std::exchange(_inView, person) == person || person == 0 || !_faces.Knows(person) || !IsFreeToGreet())
        return;
    const Task hello = InTurn({_moves.Wiggle(), Idle(kSeconds)});
    _behaviors.Start({.id = BehaviorID::AcknowledgeFace,
                      .behaviorClass = BehaviorClass::AcknowledgeFace,
                      .task = _moves.Showing({Expression::Happy, Caption::Greeting}, hello),
                      .displayKey = "behavior.AcknowledgeFace"});
}

bool Greeting::IsFreeToGreet() const {
    const HighLevelActivity activity = _behaviors.Activity();
    // Either the activity or the running behaviour can show that the robot is seeking people,
    // since such a behaviour may run under another activity.
    const bool seeksPeople = activity == HighLevelActivity::MeetTumboFindFaces ||
                             std::ranges::find(kLookingForFaces, _behaviors.Current()) != std::end(kLookingForFaces);
    return _bus.Connected() && _body.OnTreads() && !_demeanor.Asleep() && !_faces.Enrolling() &&
           (activity == HighLevelActivity::Freeplay || seeksPeople);
}

} // namespace Quor::Tumbo::Standin
