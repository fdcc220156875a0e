/*
 * Leads the tutorial step of showing a cube as a chain of states, each of which is sent to the app
 * on entry. Step moves it on with what the robot's body and the cubes show, Continue with the
 * player's confirmations. Without errors it goes from WaitForShowCube through
 * WaitForOKCubeDiscovered and WaitForInspectCube to WaitForFinalContinue. Errors add up from one
 * Begin to the next, and too many of them lead to ErrorFinal, where Step does nothing more.
 */
#include "standin/engine/behaviors/ShowingCube.h"

#include "messages/commands/BehaviorCommands.h"
#include "messages/commands/LightCommands.h"
#include "messages/commands/NeedsCommands.h"
#include "messages/reports/ActivityReports.h"
#include "standin/engine/care/Stars.h"

namespace Quor::Tumbo::Standin {
namespace {

using State = ExternalInterface::OnboardingStateEnum;

constexpr float kReach = 260;       ///< how far in front of the robot a shown cube may lie
constexpr float kHalfSight = 0.55f; ///< radians to either side
constexpr float kMovedBy = 30;      ///< how far a looked-at cube may be pushed
constexpr double kInspectSeconds = 3;
constexpr int kErrorsBeforeGivingUp = 4;
constexpr int32_t kTrickPhase = 10; ///< the tutorial's phase of the first trick

} // namespace

ShowingCube::ShowingCube(Bus& bus, Behaviors& behaviors, Body& body, Cubes& cubes, Stars& stars)
    : _bus(bus), _behaviors(behaviors), _body(body), _cubes(cubes), _stars(stars) {
    bus.On<ExecuteBehaviorByID>([this](const auto& request) {
        if (request.behaviorID() == BehaviorID::OnboardingShowCube)
            Begin();
        else
            _active = false;
    });
    bus.On<TransitionToNextOnboardingState>([this] { Continue(); });
    bus.On<RegisterOnboardingComplete>([this](const auto& done) {
        // The tutorial's trick fills the play meter far enough for its first crate.
        if (done.onboardingStage() == kTrickPhase && done.finalStage())
            _stars.CompleteLevel();
    });
    bus.OnStep([this](float seconds) { Step(seconds); });
    bus.OnDisconnected([this] { _active = false; });
}

void ShowingCube::Begin() {
    _active = true;
    _errors = 0;
    _inspected = nullptr;
    _wasLifted = false; // a robot that is in the air already is told to come down
    Enter(State::WaitForShowCube);
}

void ShowingCube::Enter(State state) {
    _state = state;
    _bus.Send(ExternalInterface::OnboardingState(state));
}

void ShowingCube::Fail(State error) {
    // The first three errors enter the state passed in; the fourth enters ErrorFinal, whatever its
    // cause.
    Enter(++_errors >= kErrorsBeforeGivingUp ? State::ErrorFinal : error);
}

bool ShowingCube::IsShown(const Item& cube) const {
    // With its height at 0, a cube 200 away and straight ahead is shown; one 300 away, or 0.6
    // radians to the side, is not.
    return cube.present && cube.IsCube() && cube.height <= 0 && Distance(_body.Pose(), cube.pose) < kReach &&
           std::abs(Bearing(_body.Pose(), cube.pose)) < kHalfSight;
}

const Item* ShowingCube::ShownCube() const {
    const Item* nearest = nullptr;
    for (const Item& cube : _cubes.All()) {
        if (IsShown(cube) && (!nearest || Distance(_body.Pose(), cube.pose) < Distance(_body.Pose(), nearest->pose)))
            nearest = &cube;
    }
    return nearest;
}

void ShowingCube::ResumeBehavior() {
    // The reaction to being lifted idles for ever, so it has to be stopped here before the
    // tutorial's own behaviour starts again.
    _behaviors.Stop(Behavior::Rank::Reaction);
    _behaviors.Start({BehaviorID::OnboardingShowCube, BehaviorClass::OnboardingShowCube, Idle(kForever)});
}

void ShowingCube::Step(float /*seconds*/) {
    if (!_active || !_bus.Connected() || _state == State::ErrorFinal)
        return;
    const bool isLifted = !_body.OnTreads();
    if (isLifted != std::exchange(_wasLifted, isLifted)) {
        if (isLifted) {
            _behaviors.Start(
                {BehaviorID::ReactToPickup, BehaviorClass::ReactToPickup, Idle(kForever), Behavior::Rank::Reaction});
            return Fail(State::ErrorTumbo);
        }
        ResumeBehavior(); // back on the table: the player's continue goes on
    }
    // Once back on the table, the robot stays in ErrorTumbo and ignores the cubes until the player
    // continues.
    if (isLifted || _state == State::ErrorTumbo)
        return;

    const Item* shown = ShownCube();
    const bool isUpright = shown && shown->upAxis == UpAxis::ZPositive;
    switch (_state) {
    case State::WaitForShowCube:
    case State::ErrorCubeMoved:
    case State::ErrorCubeWrongSideUp:
        // A cube still in the hand that slides it into view is looked at once it is let go.
        if (shown && shown->moving)
            break;
        // A cube lying the wrong way up counts as one error, not as one at each step, because the
        // state it leads to is left out here. Turning it upright then moves on.
        if (shown && !isUpright && _state != State::ErrorCubeWrongSideUp)
            Fail(State::ErrorCubeWrongSideUp);
        else if (shown && isUpright) {
            // The pointer is kept from step to step, so the cube has to stay at its address in the
            // meantime. The pose is copied, as the mark from which a later push is measured.
            _inspected = shown;
            _inspectedPose = shown->pose;
            Enter(State::WaitForOKCubeDiscovered);
        }
        break;
    case State::WaitForOKCubeDiscovered:
    case State::WaitForInspectCube:
        // The same cube has to stay in view, upright and within 30 of the noted pose, both before
        // the player continues and during the inspection.
        if (!_inspected || !IsShown(*_inspected) || Distance(_inspected->pose, _inspectedPose) > kMovedBy ||
            _inspected->upAxis != UpAxis::ZPositive)
            Fail(State::ErrorCubeMoved);
        else if (_state == State::WaitForInspectCube && _bus.Now() - _inspectedSince >= kInspectSeconds)
            Enter(State::WaitForFinalContinue);
        break;
    default:
        break;
    }
}

void ShowingCube::Continue() {
    if (!_active)
        return;
    switch (_state) {
    case State::WaitForOKCubeDiscovered:
        // The three seconds of inspection count from the player's continue, not from the moment
        // the cube was found.
        _inspectedSince = _bus.Now();
        return Enter(State::WaitForInspectCube);
    case State::ErrorTumbo:
        // A continue while the robot is still in the air changes nothing; it has to be set down
        // first.
        if (_body.OnTreads())
            Enter(State::WaitForShowCube);
        return;
    case State::ErrorFinal:
        // Giving up reaches the same last state as success, but ends the robot's part, so that
        // later steps and continues do nothing until the next Begin.
        _active = false;
        return Enter(State::WaitForFinalContinue);
    default:
        return;
    }
}

} // namespace Quor::Tumbo::Standin
