/*
 * Turns an action message from the app into a `Plan`: the action type to report and the task that
 * carries it out. The constructor fills a table from message tag to planning function, and
 * `PlanFor` looks the action up there and then lets a fault replace its task. Most tasks are put
 * together from those of `Moves`, and actions that have nothing to show merely idle. Tasks outlive
 * the call that plans them, so their lambdas copy what they need from the message and hold on to
 * the planner by pointer.
 */
#include "standin/engine/actions/ActionPlanner.h"

#include "messages/actions/ExpressionActions.h"
#include "messages/actions/MotionActions.h"
#include "messages/actions/ObjectActions.h"
#include "messages/actions/TurningActions.h"
#include "messages/actions/WaitingActions.h"
#include "messages/reports/DebugReports.h"
#include "standin/engine/actions/AnimationCues.h"
#include "standin/engine/actions/Animations.h"
#include "standin/engine/actions/SpeedTapAnimations.h"

namespace Quor::Tumbo::Standin {
namespace {

using enum RobotActionType;

// How long an action takes that has nothing to do here, so that it still runs for a little while
// before it ends.
constexpr float kMoment = 0.3f;
// Types whose swallowed actions keep the robot busy with its cube. Rolling is not among them, so a
// swallowed `RollObject` merely idles.
constexpr RobotActionType kHandlingTypes[] = {PICKUP_OBJECT_LOW, PICKUP_OBJECT_HIGH, PLACE_OBJECT_LOW,
                                              PLACE_OBJECT_HIGH};
constexpr float kSecondsPerLetter = 0.06f;

// The name under which a fault for the action is set. `pickupObject` becomes "PickupObject";
// `trackFace` becomes "TrackFace" and then, with "To" put in after the fifth letter,
// "TrackToFace". The name must not be empty, which `PlanFor` sees to by first turning away a union
// without a member.
std::string ClassName(const RobotActionUnion& action) {
    std::string name = Plix::EnumName(action.GetTag());
    name.front() = static_cast<char>(std::toupper(name.front()));
    // The member of the class `TrackToFace` is `trackFace`, and so on.
    if (constexpr std::string_view kTrack = "Track"; name.starts_with(kTrack))
        name.insert(kTrack.size(), "To");
    return name;
}

} // namespace

// The planning functions capture `this`, so the planner has to stay where it was built for as long
// as its table or its tasks are in use.
ActionPlanner::ActionPlanner(Bus& bus, Moves& moves, Body& body, Demeanor& demeanor)
    : _bus(bus), _moves(moves), _body(body), _demeanor(demeanor) {
    AddMotions();
    AddTurns();
    AddHandling();
    AddExpressions();
}

Plan ActionPlanner::PlanFor(const RobotActionUnion& action) {
    if (!action.HasMember())
        return {UNKNOWN, EndWith(ActionResult::BAD_MESSAGE_TAG)};
    const auto planner = _planners.find(action.GetTag());
    // An action without a planning function is no error: it idles for a moment under the type
    // `UNKNOWN`.
    Plan plan = planner == _planners.end() ? Plan{UNKNOWN, Idle(kMoment)} : planner->second(action);
    // Goes by the type and not the class, so all three classes planned as `PLACE_OBJECT_LOW` count
    // as handling, though each has a fault name of its own.
    const bool handles = std::ranges::find(kHandlingTypes, plan.type) != std::end(kHandlingTypes);
    plan.task = WithFault(ClassName(action), std::move(plan.task), handles);
    return plan;
}

// Faults are asked once, while the plan is made, so one that is set later leaves this task alone.
// Swallowing is asked first; a swallowed action never gets as far as the question of failure.
Task ActionPlanner::WithFault(const std::string& name, Task task, bool handlesCube) {
    if (_bus.faults.Swallows(name)) {
        // A pick or place that never ends leaves the robot busy with the cube, as one that is stuck does.
        if (!handlesCube)
            return Idle(kForever);
        // An empty result means "not done yet", so this task never ends by itself, and it marks
        // the robot as handling anew at each step.
        return [this](float) -> std::optional<ActionResult> {
            _body.MarkHandling();
            return std::nullopt;
        };
    }
    // The failure comes after a moment, so the action is seen to run before it fails.
    if (const auto failure = _bus.faults.Failure(name, ActionResult::ABORT))
        return InTurn({Idle(kMoment), EndWith(*failure)});
    return task;
}

void ActionPlanner::AddMotions() {
    Add<Wait>(WAIT, [](const auto& wait) { return Idle(wait.time_s()); });
    Add<SetHeadAngle>(MOVE_HEAD_TO_ANGLE, [this](const auto& head) { return _moves.HeadTo(head.angle_rad()); });
    Add<SetLiftHeight>(MOVE_LIFT_TO_HEIGHT, [this](const auto& lift) { return _moves.LiftTo(lift.height_mm()); });
    Add<DriveStraight>(DRIVE_STRAIGHT,
                       [this](const auto& drive) { return _moves.Drive(drive.dist_mm(), drive.speed_mmps()); });
    // `DriveTo` is given only a point, so the heading asked for needs a turn of its own after
    // arrival.
    Add<GotoPose>(DRIVE_TO_POSE, [this](const auto& pose) {
        return InTurn({_moves.DriveTo({pose.x_mm(), pose.y_mm()}), _moves.TurnTo(pose.rad())});
    });
    Add<DriveOffChargerContacts>(DRIVE_OFF_CHARGER_CONTACTS, [this](const auto&) { return _moves.LeaveCharger(); });
    Add<MountCharger>(MOUNT_CHARGER, [this](const auto&) { return _moves.MountCharger(); });
}

void ActionPlanner::AddTurns() {
    Add<TurnInPlace>(TURN_IN_PLACE, [this](const auto& turn) {
        return turn.isAbsolute() ? _moves.TurnTo(turn.angle_rad(), turn.speed_rad_per_sec())
                                 : _moves.Turn(turn.angle_rad(), turn.speed_rad_per_sec());
    });
    Add<PanAndTilt>(PAN_AND_TILT, [this](const PanAndTilt& look) {
        // The head's angle is read inside the lambda and not while planning, since the head may
        // have moved by then. With the head at 0.2, a relative tilt of 0.3 aims for 0.5 and an
        // absolute one for 0.3.
        const Task tilt = Planned(
            [=, this] { return _moves.HeadTo(look.headTilt() + (look.isTiltAbsolute() ? 0 : _body.HeadAngle())); });
        return Together({look.isPanAbsolute() ? _moves.TurnTo(look.bodyPan()) : _moves.Turn(look.bodyPan()), tilt});
    });
    Add<TurnTowardsPose>(TURN_TOWARDS_POSE, [this](const auto& turn) {
        return _moves.Face({turn.world_x(), turn.world_y()}, turn.maxTurnAngle_rad());
    });
    Add<TurnTowardsObject>(TURN_TOWARDS_OBJECT, [this](const TurnTowardsObject& turn) {
        return _moves.WithItem(turn.objectID(),
                               [=, this](Item& item) { return _moves.Face(item.pose, turn.maxTurnAngle_rad()); });
    });
    // A face is always straight ahead.
    Add<TurnTowardsFace>(TURN_TOWARDS_FACE, [](const auto&) { return Idle(kMoment); });
    Add<TurnTowardsLastFacePose>(TURN_TOWARDS_LAST_FACE_POSE, [](const auto&) { return Idle(kMoment); });
    // Tracking has no end of its own; it lasts until something else stops it.
    Add<TrackToFace>(TRACK_FACE, [](const auto&) { return Idle(kForever); });
    Add<TrackToObject>(TRACK_OBJECT, [](const auto&) { return Idle(kForever); });
}

void ActionPlanner::AddHandling() {
    Add<GotoObject>(DRIVE_TO_OBJECT, [this](const GotoObject& go) {
        // The robot stops no nearer than its lift reaches: a smaller distance in the message, such
        // as 0, is raised to `kLiftReach`.
        const float stopShort = std::max(Cubes::kLiftReach, go.distanceFromObjectOrigin_mm());
        return go.usePreDockPose() ? _moves.ApproachSide(go.objectID(), stopShort)
                                   : _moves.Approach(go.objectID(), stopShort);
    });
    Add<AlignWithObject>(ALIGN_WITH_OBJECT, [this](const auto& align) { return _moves.Approach(align.objectID()); });
    Add<PickupObject>(PICKUP_OBJECT_LOW, [this](const auto& pick) { return _moves.PickUp(pick.objectID()); });
    Add<PlaceObjectOnGroundHere>(PLACE_OBJECT_LOW, [this](const auto&) { return _moves.PutDown(); });
    Add<PlaceObjectOnGround>(PLACE_OBJECT_LOW, [this](const auto& place) {
        // The carried cube is ahead of the robot's middle, so the robot stops short by the lift's
        // reach for the cube, and not itself, to end up at the spot.
        return InTurn({_moves.DriveTo({place.x_mm(), place.y_mm()}, Cubes::kLiftReach), _moves.PutDown()});
    });
    Add<PlaceRelObject>(PLACE_OBJECT_LOW, [this](const auto& place) {
        // Stops one cube's width, 44 mm, further back than for a pick-up, so that the carried cube
        // comes down beside the other one and not on top of it.
        return InTurn({_moves.Approach(place.objectID(), Cubes::kLiftReach + kCubeSize), _moves.PutDown()});
    });
    Add<PlaceOnObject>(PLACE_OBJECT_HIGH, [this](const auto& place) { return _moves.PutOnTop(place.objectID()); });
    Add<RollObject>(ROLL_OBJECT_LOW, [this](const auto& roll) { return _moves.Roll(roll.objectID()); });
    // It looks down, backs up a little and looks about; it finds what is on the table, as it sees it.
    Add<SearchForNearbyObject>(SEARCH_FOR_NEARBY_OBJECT, [this](const SearchForNearbyObject& search) {
        // A negative id means that no particular object is sought, and the search then succeeds.
        // Otherwise the object's `present` flag alone decides, without regard to where the robot
        // looks.
        const Task found =
            search.desiredObjectID() < 0
                ? Idle(kMoment)
                : _moves.WithItem(search.desiredObjectID(), [](const Item& item) {
                      return item.present ? Idle(kMoment) : EndWith(ActionResult::VISUAL_OBSERVATION_FAILED);
                  });
        // The drive is wrapped so that backing into something does not fail the search; the result
        // is that of `found`, which therefore comes last.
        return InTurn({_moves.HeadTo(search.headAngle_rad()),
                       Regardless(_moves.Drive(search.backupDistance_mm(), search.backupSpeed_mms())), found});
    });
}

void ActionPlanner::AddExpressions() {
    // Two faults can apply: the one for the class, which `PlanFor` adds around the whole, and the
    // one for the trigger, which wraps only the animation. The debug message is outside the
    // latter, so it is sent even when the trigger is swallowed or fails.
    Add<PlayAnimationTrigger>(PLAY_ANIMATION, [this](const PlayAnimationTrigger& play) {
        const std::string trigger = Plix::EnumName(play.trigger());
        Task animation = WithAnimationCues(
            _bus, trigger,
            WithSpeedTapEvents(_bus, _moves, trigger, Animate(_moves, _demeanor, trigger, play.numLoops())));
        return InTurn(
            {Do([=, this] { _bus.Send(DebugAnimationString(trigger)); }), WithFault(trigger, std::move(animation))});
    });
    // Plays by the animation's own name, without the cues, speed tap events and trigger fault that
    // a trigger brings.
    Add<PlayAnimation>(PLAY_ANIMATION, [this](const auto& play) {
        return Animate(_moves, _demeanor, play.animationName(), play.numLoops());
    });
    Add<PlayNeedsGetOutAnimIfNeeded>(PLAY_ANIMATION, [](const auto&) { return Idle(kMoment); });
    Add<PlayCubeAnimationTrigger>(PLAY_CUBE_ANIMATION, [](const auto&) { return Idle(1); });
    // The picture stays up for its time, and holds nothing else up meanwhile.
    Add<DisplayFaceImage>(DISPLAY_FACE_IMAGE, [this](const DisplayFaceImage& face) {
        // Zeroed first, so a shorter picture leaves the rest blank. The 1024 bytes are 128 x 64
        // pixels at a bit each, and the message must not hold more. A duration of 2500 ms is shown
        // for 2.5 seconds.
        std::array<uint8_t, 1024> picture{};
        std::copy(face.faceData().begin(), face.faceData().end(), picture.begin());
        _demeanor.ShowPicture(picture, face.duration_ms() / 1000.0f);
        return Idle(kMoment);
    });
    Add<SayText>(SAY_TEXT, [this](const auto& say) { return Say(say.text()); });
    Add<SayTextWithIntent>(SAY_TEXT, [this](const auto& say) { return Say(say.text()); });
}

// A second plus 0.06 for each byte: "Hello" takes 1.3 seconds and an empty text 1. `size` counts
// bytes, so a letter that takes two bytes in UTF-8 counts twice.
Task ActionPlanner::Say(const std::string& text) {
    return _moves.Show({Expression::Happy, Caption::Speaking, text}, 1 + kSecondsPerLetter * text.size());
}

} // namespace Quor::Tumbo::Standin
