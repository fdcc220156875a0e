#pragma once

#include "messages/shared/ObjectEnums.h"
#include "robot/model/RobotTypes.h"
#include "robot/world/IVisibleInCamera.h"
#include "robot/world/ObjectLights.h"

#include <QQuaternion>

namespace Quor::Tumbo {

class ObjectMoved;
class ObjectStoppedMoving;
class ObjectTapped;
class ObjectUpAxisChanged;

namespace ExternalInterface {
class LocatedObjectState;
class RobotObservedObject;
} // namespace ExternalInterface

/// The app's record of one object that the engine knows: what it is, where it stands and whether the robot sees it.
/// Lengths are millimetres in the world frame; the object's own x points ahead, its y left and its z up.
///
/// Make one with `std::make_shared`, since its events pass it on.
class ObservableObject : public IVisibleInCamera,
                         public ObjectLights,
                         public std::enable_shared_from_this<ObservableObject> {
public:
    enum class InFieldOfViewState { Visible, PartiallyVisible, NotVisible };
    /// `Dirty` means that it has moved since it was seen.
    enum class PoseState { Invalid, Known, Dirty };

    static constexpr int kInvalidObjectID = -1;

    /// The id of an object that may be missing: -1 for none.
    static int IDOf(const ObjectPtr& object) { return object ? object->ID() : kInvalidObjectID; }
    static QString IDTextOf(const ObjectPtr& object) { return QString::number(IDOf(object)); }
    /// For a message that cannot say "none": all ones, with a warning.
    static std::uint32_t UnsignedIDOf(const ObjectPtr& object);

    ObservableObject(int objectID, std::uint32_t factoryID, ObjectFamily objectFamily, Tumbo::ObjectType objectType);
    Q_DISABLE_COPY_MOVE(ObservableObject)

    // Identity

    int ID() const { return _id; }
    /// The radio's number; 0 until it is known.
    std::uint32_t FactoryID() const { return _factoryID; }
    void SetFactoryID(std::uint32_t factoryID) { _factoryID = factoryID; }
    ObjectFamily Family() const { return _family; }
    Tumbo::ObjectType ObjectType() const { return _objectType; }
    bool HasLights() const { return _hasLights; }
    const QString& InfoString() const { return _infoString; }
    QString SelectInfoString() const { return "Select " + _infoString; }

    // Pose

    PoseState CurrentPoseState() const { return _poseState; }
    QVector3D WorldPosition() const { return _worldPosition; }
    /// All zero until the object has been located.
    QQuaternion Rotation() const { return _rotation; }
    QVector3D Size() const { return _size; }
    bool IsMoving() const { return _isMoving; }
    float RollDegrees() const { return _eulerAngles.x(); }
    float PitchDegrees() const { return _eulerAngles.y(); }
    float YawDegrees() const { return _eulerAngles.z(); }
    QVector3D Forward() const;
    QVector3D Right() const;
    QVector3D Up() const;

    // Directions on whichever face is on top

    /// In radians about the world's z.
    float TopFaceNorthAngle() const { return _topFaceNorthAngle; }
    QVector3D TopNorth() const;
    QVector3D TopEast() const;
    QVector3D TopNorthEast() const { return (TopNorth() + TopEast()).normalized(); }
    QVector3D TopSouthEast() const { return (TopEast() - TopNorth()).normalized(); }
    QVector3D TopSouthWest() const { return -TopNorthEast(); }
    QVector3D TopNorthWest() const { return -TopSouthEast(); }

    // Sight

    InFieldOfViewState CurrentInFieldOfViewState() const { return _inFieldOfViewState; }
    bool IsInFieldOfView() const final { return _inFieldOfViewState == InFieldOfViewState::Visible; }
    int NumVisionFramesSinceLastSeen() const { return _consecutiveVisionFramesNotSeen; }
    std::optional<QVector3D> VizWorldPosition() const final { return _worldPosition; }
    QString ReticleLabelLocKey() const override;
    QString ReticleLabelStringArg() const override { return {}; }

    /// With the old state and the new. The event of all objects comes first.
    static inline Event<const ObjectPtr&, InFieldOfViewState, InFieldOfViewState> AnyInFieldOfViewStateChanged;
    Event<const ObjectPtr&, InFieldOfViewState, InFieldOfViewState> InFieldOfViewStateChanged;

    // What the robot model feeds it. Dropping reports that are out of date is the caller's task.

    std::uint32_t LastSeenEngineTimestamp() const { return _lastSeenEngineTimestamp; }
    std::uint32_t LastMovementMessageEngineTimestamp() const { return _lastMovementEngineTimestamp; }
    std::uint32_t LastUpAxisChangedMessageEngineTimestamp() const { return _lastUpAxisChangedEngineTimestamp; }

    void UpdateInfo(const ExternalInterface::RobotObservedObject& message);
    void UpdateAvailable(const ExternalInterface::LocatedObjectState& state);
    /// The second image in a row without the object takes it out of view.
    void MarkNotVisibleThisFrame();
    void MarkPoseUnknown() { _poseState = PoseState::Invalid; }
    virtual void HandleStartedMoving(const ObjectMoved& message);
    virtual void HandleStoppedMoving(const ObjectStoppedMoving& message);
    virtual void HandleUpAxisChanged(const ObjectUpAxisChanged& message);
    /// Only a cube makes anything of a tap.
    virtual void HandleObjectTapped(const ObjectTapped&) {}

private:
    void SetInFieldOfViewState(InFieldOfViewState state);

    int _id;
    std::uint32_t _factoryID;
    ObjectFamily _family;
    Tumbo::ObjectType _objectType;
    QString _infoString;
    bool _hasLights = false;

    PoseState _poseState = PoseState::Invalid;
    QVector3D _worldPosition;
    QQuaternion _rotation{0, 0, 0, 0};
    QVector3D _eulerAngles;
    QVector3D _size;
    float _topFaceNorthAngle = 0;
    bool _isMoving = false;

    InFieldOfViewState _inFieldOfViewState = InFieldOfViewState::NotVisible;
    int _consecutiveVisionFramesNotSeen = 0;
    std::uint32_t _lastSeenEngineTimestamp = 0;
    std::uint32_t _lastMovementEngineTimestamp = 0;
    std::uint32_t _lastUpAxisChangedEngineTimestamp = 0;
};

} // namespace Quor::Tumbo
