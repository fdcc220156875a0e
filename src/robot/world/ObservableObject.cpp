/*
 * Keeps an object's pose, movement and visibility up to date from the engine's reports. A sighting
 * refreshes everything and makes the pose `Known`, movement turns a known pose `Dirty`, and images
 * without the object count towards taking it out of view. Changes of visibility go through one
 * setter, which raises the events only when the state really differs. The direction getters derive
 * their vectors from the stored rotation or top-face angle on each call.
 */
#include "robot/world/ObservableObject.h"

#include "messages/reports/VisionReports.h"
#include "messages/reports/WorldReports.h"
#include "messages/shared/Accessories.h"
#include "platform/core/Lum.h"
#include "platform/math/Rotations.h"
#include "platform/text/Format.h"
#include "robot/world/WorldGeometry.h"

namespace Quor::Tumbo {

using namespace WorldGeometry;

namespace {

constexpr int kFindCubesTimeoutFrames = 1;

} // namespace

std::uint32_t ObservableObject::UnsignedIDOf(const ObjectPtr& object) {
    if (!object)
        Lum::Warn("ObservableObject.NullValue", "converting null ObservableObject into uint: returning uint.MaxValue");
    return std::uint32_t(IDOf(object));
}

ObservableObject::ObservableObject(int objectID, std::uint32_t factoryID, ObjectFamily objectFamily,
                                   Tumbo::ObjectType objectType)
    : ObjectLights(objectID), _id(objectID), _factoryID(factoryID), _family(objectFamily), _objectType(objectType),
      _infoString(Format("ObjectID: {0} FactoryID = {1:X} Family: {2} Type: {3}", objectID, factoryID, objectFamily,
                         objectType)) {
    Lum::Debug("ObservableObject.Constructed",
               Format("ObservableObject from objectFamily({0}) objectType({1})", objectFamily, objectType));
}

QVector3D ObservableObject::Forward() const {
    return Rotations::Rotate(_rotation, kForward);
}

QVector3D ObservableObject::Right() const {
    return Rotations::Rotate(_rotation, kRight);
}

QVector3D ObservableObject::Up() const {
    return Rotations::Rotate(_rotation, kUp);
}

// Turns about the world's z only, so the result stays level however the object is tipped, unlike
// `Forward`.
QVector3D ObservableObject::TopNorth() const {
    return Rotations::Rotate(Heading(_topFaceNorthAngle), kForward);
}

QVector3D ObservableObject::TopEast() const {
    return Rotations::Rotate(Heading(_topFaceNorthAngle), kRight);
}

QString ObservableObject::ReticleLabelLocKey() const {
    return _objectType == Tumbo::ObjectType::Charger_Basic ? "droneMode.chargerReticleLabel" : "";
}

void ObservableObject::UpdateInfo(const ExternalInterface::RobotObservedObject& message) {
    const ObjectPtr self = shared_from_this(); // a handler may drop the last other reference

    _lastSeenEngineTimestamp = message.timestamp();
    _consecutiveVisionFramesNotSeen = 0;
    SetVizRect(ToRect(message.img_rect()));

    _worldPosition = PositionOf(message.pose());
    _rotation = RotationOf(message.pose());
    _eulerAngles = Rotations::EulerAngles(_rotation);
    _size = {kCubeSize, kCubeSize, kCubeSize};
    // The quarter turn moves north from the world's x to its y: a reported angle of 0 gives
    // 1.5707964, so `TopNorth` is about (0, 1, 0) and `TopEast` about (1, 0, 0).
    _topFaceNorthAngle = message.topFaceOrientation_rad() + kQuarterTurn;
    _hasLights = message.isActive() != 0;
    // Comes after the position and rotation, so handlers of the change read the new ones. The pose
    // state is set only after they have run.
    SetInFieldOfViewState(InFieldOfViewState::Visible);

    _poseState = PoseState::Known;
    _isMoving = false;
}

void ObservableObject::UpdateAvailable(const ExternalInterface::LocatedObjectState& state) {
    // The cast relies on the engine's numbers matching the order of `PoseState`.
    _poseState = static_cast<PoseState>(state.poseState());
    // An invalid report brings no usable pose, so the last position and rotation stay readable and
    // only the state tells that they no longer hold.
    if (_poseState == PoseState::Invalid)
        return;
    _worldPosition = PositionOf(state.pose());
    _rotation = RotationOf(state.pose());
}

void ObservableObject::MarkNotVisibleThisFrame() {
    // The count restarts at 0 with each sighting. The first miss makes it 1, which is not above
    // the limit; the second makes it 2 and hides the object.
    if (++_consecutiveVisionFramesNotSeen > kFindCubesTimeoutFrames)
        SetInFieldOfViewState(InFieldOfViewState::NotVisible);
}

void ObservableObject::HandleStartedMoving(const ObjectMoved& message) {
    _isMoving = true;
    _lastMovementEngineTimestamp = message.timestamp();
    // An object without a valid pose has nothing that could go out of date, so it stays `Invalid`
    // until it is located.
    if (_poseState != PoseState::Invalid)
        _poseState = PoseState::Dirty;
}

void ObservableObject::HandleStoppedMoving(const ObjectStoppedMoving& message) {
    _isMoving = false;
    _lastMovementEngineTimestamp = message.timestamp();
}

void ObservableObject::HandleUpAxisChanged(const ObjectUpAxisChanged& message) {
    _lastUpAxisChangedEngineTimestamp = message.timestamp();
}

void ObservableObject::SetInFieldOfViewState(InFieldOfViewState state) {
    // The new state is stored before any handler runs, so a handler that asks the object gets the
    // same answer as its arguments.
    const InFieldOfViewState oldState = std::exchange(_inFieldOfViewState, state);
    if (oldState == state)
        return;
    // Keeps the object alive through both events, even if a handler of the first lets go of it.
    const ObjectPtr self = shared_from_this();
    AnyInFieldOfViewStateChanged(self, oldState, state);
    InFieldOfViewStateChanged(self, oldState, state);
}

} // namespace Quor::Tumbo
