/*
 * Copies the engine's reports about the robot itself into the shared facts: pose, wheels, lift,
 * status, mood, behaviour and spark. Most values are simply overwritten by each report. The
 * carried object and the one that the head tracks go through setters that raise an event when the
 * id changes, both for a state report and for ClearData.
 */
#include "robot/tracking/StateTracker.h"

#include "engine/link/EngineLink.h"
#include "messages/reports/ActivityReports.h"
#include "messages/reports/BehaviorReports.h"
#include "messages/reports/DebugReports.h"
#include "messages/reports/NeedsReports.h"
#include "messages/reports/RobotEventReports.h"
#include "messages/reports/RobotStateReport.h"
#include "robot/HubWorldBase.h"
#include "robot/world/WorldGeometry.h"

namespace Quor::Tumbo {

void StateTracker::ListenTo(EngineLink& link) {
    using namespace ExternalInterface;
    link.AddCallback<ExternalInterface::RobotState>({this, &StateTracker::UpdateInfo});
    link.AddCallback<MoodState>({this, &StateTracker::UpdateEmotionFromEngineRobotManager});
    link.AddCallback<HardSparkEndedByEngine>({this, &StateTracker::SparkEnded});
    link.AddCallback<BehaviorTransition>({this, &StateTracker::HandleBehaviorTransition});

    // Reports that set a single fact are written straight from the callback and raise no event
    // here.
    link.AddCallback<RobotOffTreadsStateChanged>(
        {this, [this](const auto& change) { _facts.treadState = change.treadsState(); }});
    link.AddCallback<RobotHiccupsChanged>(
        {this, [this](const auto& change) { _facts.hasHiccups = change.hasHiccups(); }});
    link.AddCallback<ReactionTriggerTransition>(
        {this, [this](const auto& change) { _facts.currentReactionTrigger = change.newTrigger(); }});
    link.AddCallback<DebugString>(
        {this, [this](const auto& debug) { _facts.currentBehaviorString = QString::fromStdString(debug.text()); }});
    link.AddCallback<DebugAnimationString>({this, [this](const auto& debug) {
                                                _facts.currentDebugAnimationString =
                                                    QString::fromStdString(debug.text());
                                            }});
}

void StateTracker::ClearData() {
    _facts.treadState = OffTreadsState::OnTreads;
    _facts.robotStatus = {};
    _facts.gameStatus = {};
    _facts.worldPosition = {};
    _facts.rotation = {};
    // Uses the setters rather than the fields, so listeners learn that the object is gone. If the
    // id is -1 already, nothing is raised.
    SetCarryingObjectID(-1);
    SetHeadTrackingObjectID(-1);

    // Goes through the setter because the lift factor is derived from the height and has to change
    // with it.
    SetLiftHeight(kUnknownValue);
    _facts.batteryVoltage = _facts.headAngle = _facts.poseAngle = kUnknownValue;
    _facts.leftWheelSpeed = _facts.rightWheelSpeed = kUnknownValue;
    _facts.currentBehaviorClass = BehaviorClass::Wait;
    _facts.currentBehaviorID = BehaviorID::Wait;
    _facts.currentReactionTrigger = ReactionTrigger::NoneTrigger;
    _facts.currentBehaviorDisplayNameKey.clear();
    _facts.hasHiccups = false;
}

void StateTracker::UpdateInfo(const ExternalInterface::RobotState& state) {
    _facts.headAngle = state.headAngle_rad();
    _facts.poseAngle = state.poseAngle_rad();
    _facts.pitchAngle = state.posePitch_rad();
    // Taken from the y and z axes of the accelerometer, whereas the pitch above arrives as an
    // angle in radians.
    _facts.roll = {state.accel().y(), state.accel().z()};
    _facts.leftWheelSpeed = state.leftWheelSpeed_mmps();
    _facts.rightWheelSpeed = state.rightWheelSpeed_mmps();
    SetLiftHeight(state.liftHeight_mm());
    _facts.robotStatus = RobotStatusFlag(state.status());
    _facts.gameStatus = GameStatusFlag(state.gameStatus());
    _facts.batteryVoltage = state.batteryVoltage();
    SetCarryingObjectID(state.carryingObjectID());
    SetHeadTrackingObjectID(state.headTrackingObjectID());

    // From the state rather than from the facts just written: reading those back at once stalls on the writes.
    const PoseStruct3d& pose = state.pose();
    const QVector3D position = WorldGeometry::PositionOf(pose);
    _facts.worldPosition = position;
    _facts.rotation = WorldGeometry::RotationOf(pose);
    _facts.poseId = pose.originID();
    // Reads the status stored above, so that assignment has to come first. Position and origin id
    // are saved as a pair, and both keep their last values once the robot has left the charger.
    if (Plix::HasFlag(_facts.robotStatus, RobotStatusFlag::IS_ON_CHARGER)) {
        _facts.lastWorldPositionOnCharger = position;
        _facts.lastPoseIdOnCharger = pose.originID();
    }
}

void StateTracker::UpdateEmotionFromEngineRobotManager(const ExternalInterface::MoodState& mood) {
    // Copies by position and stops at the shorter of the two. If 3 values arrive for a table of 5,
    // the last 2 keep what they had; surplus values are ignored.
    const std::vector<float>& values = mood.emotionValues();
    std::copy_n(values.begin(), std::min(values.size(), _facts.emotionValues.size()), _facts.emotionValues.begin());
}

void StateTracker::SparkEnded() {
    // The flag and the id are reset together, so no unlock id is left behind once the spark is
    // over.
    _facts.isSparked = false;
    _facts.sparkUnlockId = UnlockId::Count;
}

// Class and id follow each transition. The display name does so only while no scripted trick runs,
// and having no hub world counts as no trick.
void StateTracker::HandleBehaviorTransition(const ExternalInterface::BehaviorTransition& transition) {
    _facts.currentBehaviorClass = transition.newBehaviorClass();
    _facts.currentBehaviorID = transition.newBehaviorID();
    // A scripted trick shows its own name, whichever behaviours it goes through.
    if (const HubWorldBase* hub = HubWorldBase::Instance(); !hub || !hub->RunsScriptedTrick())
        _facts.currentBehaviorDisplayNameKey = QString::fromStdString(transition.newBehaviorDisplayKey());
}

void StateTracker::SetLiftHeight(float height) {
    _facts.liftHeight = height;
    // The share of the travel above the lowest height: 0 at kMinLiftHeight, 0.5 halfway and 1
    // after the full kLiftTravel. It is not clamped, so a height below the minimum gives a
    // negative factor.
    _facts.liftHeightFactor = (height - kMinLiftHeight) / kLiftTravel;
}

void StateTracker::SetCarryingObjectID(int id) {
    // The id arrives with each robot state, mostly unchanged. Without this return, every state
    // would raise the event and discard the stored object.
    if (id == _facts.carrying.id)
        return;
    // Drops the object that belonged to the old id along with it. This has to precede the call of
    // CarryingObject(), so that the event is given the object for the new id.
    _facts.carrying = {id, nullptr};
    _model.OnCarryingObjectSet(_model.CarryingObject());
}

// Works as SetCarryingObjectID does, with an id and an event of its own, so the two can change
// independently.
void StateTracker::SetHeadTrackingObjectID(int id) {
    if (id == _facts.headTracking.id)
        return;
    _facts.headTracking = {id, nullptr};
    _model.OnHeadTrackingObjectSet(_model.HeadTrackingObject());
}

} // namespace Quor::Tumbo
