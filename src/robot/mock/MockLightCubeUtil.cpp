/*
 * Builds observations of an object, alters them and feeds them back to it. The functions on an
 * observation return a changed copy and touch no object. Those on an object start from
 * CurrentState, change what they need and finish with Apply, so whatever they do not mention stays
 * as it was.
 */
#include "robot/mock/MockLightCubeUtil.h"

#include "robot/world/ObservableObject.h"
#include "robot/world/WorldGeometry.h"

namespace Quor::Tumbo::MockLightCubeUtil {

using namespace WorldGeometry;

Observation CurrentState(const ObservableObject& cube) {
    const QRectF rect = cube.VizRect();
    return {0,
            cube.Family(),
            cube.ObjectType(),
            cube.ID(),
            PlixRect(float(rect.x()), float(rect.y()), float(rect.width()), float(rect.height())),
            ToPose(cube.WorldPosition(), cube.Rotation()),
            cube.TopFaceNorthAngle() - kQuarterTurn,
            cube.HasLights()};
}

void Apply(const Observation& observation, ObservableObject& obj) {
    // The one place where an object is changed here.
    obj.UpdateInfo(observation);
}

QVector3D GetPosition(const Observation& observation) {
    return PositionOf(observation.pose());
}

QQuaternion GetRotation(const Observation& observation) {
    return RotationOf(observation.pose());
}

Observation SetPosition(Observation observation, QVector3D position) {
    // A pose is replaced as a whole, so the rotation and the origin id are carried over from the
    // old one.
    observation.SetPose(ToPose(position, GetRotation(observation), observation.pose().originID()));
    return observation;
}

Observation SetRotation(Observation observation, QQuaternion rotation) {
    observation.SetPose(ToPose(GetPosition(observation), rotation, observation.pose().originID()));
    return observation;
}

Observation Move(const Observation& observation, QVector3D offset) {
    // The offset is added along the world's axes, whichever way the object is turned.
    return SetPosition(observation, GetPosition(observation) + offset);
}

Observation Rotate(const Observation& observation, QQuaternion rotation) {
    // The all-zero rotation of an object that was never located would swallow every turn.
    const QQuaternion current = GetRotation(observation);
    // The new turn stands on the right, which makes it relative to the object's own axes.
    return SetRotation(observation, current.isNull() ? rotation : current * rotation);
}

Observation MakeActive(Observation observation, bool active) {
    observation.SetIsActive(active);
    return observation;
}

void SetPosition(ObservableObject& obj, QVector3D position) {
    Apply(SetPosition(CurrentState(obj), position), obj);
}

void SetRotation(ObservableObject& obj, QQuaternion rotation) {
    Apply(SetRotation(CurrentState(obj), rotation), obj);
}

void Move(ObservableObject& obj, QVector3D offset) {
    Apply(Move(CurrentState(obj), offset), obj);
}

void Rotate(ObservableObject& obj, QQuaternion rotation) {
    Apply(Rotate(CurrentState(obj), rotation), obj);
}

void MoveAndRotate(ObservableObject& obj, QVector3D offset, QQuaternion rotation) {
    // Both steps work on one observation, so the object is updated once.
    Apply(Rotate(Move(CurrentState(obj), offset), rotation), obj);
}

// The object comes into view because an observation is applied at all, even with `active` false.
void MakeActiveAndVisible(ObservableObject& obj, bool active) {
    Apply(MakeActive(CurrentState(obj), active), obj);
}

} // namespace Quor::Tumbo::MockLightCubeUtil
