/*
 * Ties one robot model to the engine link: reports arrive through callbacks that feed the action
 * queue and the trackers, and commands leave as messages. An action goes out under a fresh tag,
 * and its callback waits under that tag until the engine reports the action completed.
 * ResetRobotState builds on this path, chaining the back-off and the homing of head and lift
 * through such callbacks. Subscribe and Dispose form a pair: what the first attaches, the second
 * has to remove.
 */
#include "robot/Robot.h"

#include "messages/actions/MotionActions.h"
#include "messages/commands/ActionQueueCommands.h"
#include "messages/reports/ActionReports.h"
#include "messages/reports/ConnectionReports.h"
#include "messages/reports/VisionReports.h"
#include "platform/core/Lum.h"
#include "platform/text/Format.h"
#include "robot/RobotEngineManager.h"
#include "robot/commands/ReactionaryBehaviorEnableGroups.h"
#include "robot/pool/BlockPoolTracker.h"
#include "robot/tracking/MessageOrder.h"
#include "robot/world/LightCube.h"

namespace Quor::Tumbo {

namespace {

constexpr auto kSimLockId = "sim";
constexpr std::uint32_t kOpaqueBlack = 0x000000FF;
constexpr float kBackOffDistance_mm = 28;
// This is 11.25 degrees.
constexpr float kHomeHeadAngle_rad = 0.19634955f;

} // namespace

Robot::Robot(RobotEngineManager& link, std::uint8_t robotID) : IRobot(robotID), _link(&link) {
    SetCurrentSpark(UnlockId::Count);
    // The call is qualified because virtual dispatch in a constructor would not reach a derived
    // class anyway. Passing true skips the light commands and the log line, which belong to a
    // robot already in use.
    Robot::ClearData(true);
    Subscribe();
    if (IsSimulatedByEngine())
        DisableReactionsWithLock(kSimLockId, ReactionaryBehaviorEnableGroups::kSimulatedRobotTriggers);
}

// Callbacks are registered under an owner, here this robot or its action queue. Dispose removes
// them by owner, so a new owner needs an entry in the list there too.
void Robot::Subscribe() {
    if (BlockPoolTracker* pool = _link->BlockPoolTracker())
        pool->OnBlockDataConnectionChanged += {&_objects, &ObjectTracker::HandleBlockDataConnectionChanged};
    ObservableObject::AnyInFieldOfViewStateChanged += {&_objects, &ObjectTracker::HandleInFieldOfViewStateChanged};

    _link->AddCallback<ExternalInterface::RobotDisconnected>({this, [this] { ClearData(); }});
    _link->AddCallback<ExternalInterface::RobotProcessedImage>({this, &Robot::FinishedProcessingImage});
    _link->AddCallback<ExternalInterface::RobotCompletedAction>({&_actions, &ActionQueue::ProcessRobotCompletedAction});
    _state.ListenTo(*_link);
    _objects.ListenTo(*_link);
    _faces.ListenTo(*_link);
}

void Robot::Dispose() {
    // This event is static and outlives the link, so it is detached before the check for a link
    // that is gone.
    ObservableObject::AnyInFieldOfViewStateChanged.RemoveAll(&_objects);
    // None of them can be called any more, and one may hold this robot.
    CancelAllCallbacks();
    // The pointer turns null once the link is destroyed. The steps below, IsSimulatedByEngine
    // included, would then dereference null.
    if (!_link)
        return;

    if (BlockPoolTracker* pool = _link->BlockPoolTracker())
        pool->OnBlockDataConnectionChanged.RemoveAll(&_objects);
    // The element type is spelled out because these pointers have different types and share only
    // their base class.
    for (const QObject* listener : std::initializer_list<QObject*>{this, &_actions, &_state, &_objects, &_faces})
        _link->RemoveCallbacks(listener);
    if (IsSimulatedByEngine())
        RemoveDisableReactionsLock(kSimLockId);
}

void Robot::ClearData(bool initializing) {
    if (!initializing) {
        TurnOffAllLights(true);
        Lum::Debug("Robot", "Robot data cleared");
    }
    _facts.lightCubes.clear();
    _state.ClearData();
    _lastHeadTrackingObjectID = -1;
    // Back to the starting value, so that the frames of another connection are not measured
    // against the timestamps of this one.
    _lastProcessedVisionFrameEngineTimestamp = 0;
    for (Light& light : BackpackLights())
        light.ClearData();
}

EngineLink* Robot::Link() const {
    return _link;
}

bool Robot::IsSimulatedByEngine() const {
    return _link->RobotConnectionType() == EngineLink::ConnectionType::Sim;
}

IdTag Robot::QueueAction(const ExternalInterface::RobotActionUnion& action, const RobotCallback& callback,
                         QueueActionPosition queueActionPosition, std::uint8_t numRetries) {
    // The same tag goes to the engine and to the queue. It is what later matches the completion
    // report to this callback.
    const IdTag idTag = _actions.GetNextIdTag();
    Send(ExternalInterface::QueueSingleAction(idTag, numRetries, queueActionPosition, action));
    _actions.Await(idTag, callback);
    return idTag;
}

void Robot::SendQueueCompoundAction(const std::vector<ExternalInterface::RobotActionUnion>& actions,
                                    const RobotCallback& callback, QueueActionPosition queueActionPosition,
                                    bool isParallel) {
    const IdTag idTag = _actions.GetNextIdTag();
    // The 0 is the number of retries; QueueAction leaves that choice to its caller.
    Send(ExternalInterface::QueueCompoundAction(idTag, 0, isParallel, queueActionPosition, actions));
    _actions.Await(idTag, callback);
}

void Robot::ResetRobotState(const Callback<void()>& onComplete, bool disableFreeplay) {
    DriveWheels(0, 0);
    StopTrackToObject();
    // This has to come before the homing below. Cancelling afterwards would also drop the reset's
    // own callback, and onComplete would not be called.
    CancelAllCallbacks();
    RobotStartIdle(disableFreeplay);
    SetNightVision(false);
    SetBackpackLEDs(Light::Steady(kOpaqueBlack));
    SetAllBackpackLEDs();
    TryResetHeadAndLift(onComplete);
}

// Works as a loop through callbacks: while a cube is in pickup range, back off, then check again.
// If two moves are needed to clear the cube, the robot ends up 56 mm further back, 28 mm each
// time.
void Robot::TryResetHeadAndLift(const Callback<void()>& onComplete) {
    const auto isInTheWay = [this](const auto& entry) { return IsLightCubeInPickupRange(*entry.second); };
    if (std::ranges::none_of(LightCubes(), isInTheWay)) {
        BringHeadAndLiftHome(onComplete);
        return;
    }
    // A robot that cannot drive will never get clear, so it tries again only after a success.
    const auto goOn = [this, onComplete](bool hasBackedOff) {
        if (hasBackedOff)
            TryResetHeadAndLift(onComplete);
        else
            BringHeadAndLiftHome(onComplete);
    };
    DriveStraightAction(kDefaultResetBackupSpeed, -kBackOffDistance_mm, true, {this, goOn});
}

void Robot::BringHeadAndLiftHome(const Callback<void()>& onComplete) {
    const auto report = [onComplete](bool success) {
        constexpr auto kSource = "Robot.TryResetHeadAndLift";
        Lum::Debug(kSource, Format("Reset Lift And Head Complete! {0}", success));
        if (!success)
            Lum::Warn(kSource, "Reset Lift and Head failed!");
        // Called after a failure too, so it tells the caller that the attempt is over, not that
        // head and lift are home.
        onComplete();
    };
    ResetLiftAndHead({this, report});
}

void Robot::ResetLiftAndHead(const RobotCallback& callback) {
    using ExternalInterface::RobotActionUnion;
    SendQueueCompoundAction({RobotActionUnion(ExternalInterface::SetLiftHeight(0, 10, 20, 0)),
                             RobotActionUnion(ExternalInterface::SetHeadAngle(kHomeHeadAngle_rad, 15, 20, 0))},
                            callback);
}

void Robot::FinishedProcessingImage(const ExternalInterface::RobotProcessedImage& image) {
    if (!IsInOrder("Robot.FinishedProcessingImage.OldTimestamp", "RobotProcessedImage", image.timestamp(),
                   _lastProcessedVisionFrameEngineTimestamp)) {
        // An image that is out of order marks nothing as unseen. The stored time drops to 0, so
        // the next image is compared with that and not with the later frame.
        _lastProcessedVisionFrameEngineTimestamp = 0;
        return;
    }
    _lastProcessedVisionFrameEngineTimestamp = image.timestamp();

    // An image is evidence only for the detectors that ran on it. If it was searched for faces
    // alone, objects and pets stay as they were, because their absence means nothing.
    const auto hasRun = [&](VisionMode mode) { return std::ranges::count(image.visionModes(), mode) > 0; };
    if (hasRun(VisionMode::DetectingMarkers))
        _objects.MarkUnseen(image.timestamp());
    if (hasRun(VisionMode::DetectingFaces))
        _faces.MarkUnseenFaces(image.timestamp());
    if (hasRun(VisionMode::DetectingPets))
        _faces.MarkUnseenPets(image.timestamp());
}

} // namespace Quor::Tumbo
