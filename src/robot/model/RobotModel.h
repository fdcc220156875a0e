#pragma once

#include "messages/shared/ObjectEnums.h"
#include "platform/core/Event.h"
#include "robot/model/RobotFacts.h"

namespace Quor::Tumbo {

namespace ExternalInterface {
class FaceEnrollmentCompleted;
}

/// The reading side of a robot: its body, its mood, the world around it, and the events of that world. Lengths are
/// millimetres and angles radians in the engine's world frame, with z up; the robot's own x points ahead, its y left.
class RobotModel {
public:
    virtual ~RobotModel() = default;

    // Identity

    std::uint8_t ID() const { return _facts.id; }
    std::uint32_t FirmwareVersion() const { return _facts.firmwareVersion; }
    void SetFirmwareVersion(std::uint32_t version) { _facts.firmwareVersion = version; }
    std::uint32_t SerialNumber() const { return _facts.serialNumber; }
    void SetSerialNumber(std::uint32_t serial) { _facts.serialNumber = serial; }
    int BodyHWVersion() const { return _facts.bodyHWVersion; }
    void SetBodyHWVersion(int version) { _facts.bodyHWVersion = version; }
    Tumbo::BodyColor BodyColor() const { return _facts.bodyColor; }
    void SetBodyColor(Tumbo::BodyColor color) { _facts.bodyColor = color; }

    // Body

    float HeadAngle() const { return _facts.headAngle; }
    /// From -1, looking fully down, to 1, fully up.
    float GetHeadAngleFactor() const;
    float LiftHeight() const { return _facts.liftHeight; }
    /// From 0, down, to 1, up.
    float LiftHeightFactor() const { return _facts.liftHeightFactor; }
    float LeftWheelSpeed() const { return _facts.leftWheelSpeed; }
    float RightWheelSpeed() const { return _facts.rightWheelSpeed; }
    float BatteryVoltage() const { return _facts.batteryVoltage; }
    virtual float BatteryPercent(float batteryVoltage) const;
    OffTreadsState TreadState() const { return _facts.treadState; }
    RobotStatusFlag RobotStatus() const { return _facts.robotStatus; }
    /// Whether all of these bits are set.
    bool Status(RobotStatusFlag flags) const;
    GameStatusFlag GameStatus() const { return _facts.gameStatus; }

    // Pose

    QVector3D WorldPosition() const { return _facts.worldPosition; }
    QQuaternion Rotation() const { return _facts.rotation; }
    QVector3D Forward() const;
    QVector3D Right() const;
    /// The heading.
    float PoseAngle() const { return _facts.poseAngle; }
    float PitchAngle() const { return _facts.pitchAngle; }
    float RollAngle() const { return _facts.roll.Angle(); }
    /// Names the origin of the world frame: positions with different ids cannot be compared.
    std::uint32_t PoseId() const { return _facts.poseId; }
    virtual bool IsLocalized() const;
    /// The position in the robot's own frame.
    QVector3D WorldToTumbo(QVector3D worldSpacePosition) const;
    QVector3D LastWorldPositionOnCharger() const { return _facts.lastWorldPositionOnCharger; }
    std::uint32_t LastPoseIdOnCharger() const { return _facts.lastPoseIdOnCharger; }
    virtual bool IsOnOrVeryNearCharger() const;

    // Mood and behaviour

    /// Indexed by `EmotionType`.
    const std::array<float, 9>& EmotionValues() const { return _facts.emotionValues; }
    bool HasHiccups() const { return _facts.hasHiccups; }
    bool IsSparked() const { return _facts.isSparked; }
    UnlockId SparkUnlockId() const { return _facts.sparkUnlockId; }
    BehaviorClass CurrentBehaviorClass() const { return _facts.currentBehaviorClass; }
    void SetCurrentBehaviorClass(BehaviorClass behaviorClass) { _facts.currentBehaviorClass = behaviorClass; }
    BehaviorID CurrentBehaviorID() const { return _facts.currentBehaviorID; }
    void SetCurrentBehaviorID(BehaviorID behaviorID) { _facts.currentBehaviorID = behaviorID; }
    ReactionTrigger CurrentReactionTrigger() const { return _facts.currentReactionTrigger; }
    void SetCurrentReactionTrigger(ReactionTrigger trigger) { _facts.currentReactionTrigger = trigger; }
    const QString& CurrentBehaviorDisplayNameKey() const { return _facts.currentBehaviorDisplayNameKey; }
    void SetCurrentBehaviorDisplayNameKey(const QString& key) { _facts.currentBehaviorDisplayNameKey = key; }
    const QString& CurrentBehaviorString() const { return _facts.currentBehaviorString; }
    void SetCurrentBehaviorString(const QString& text) { _facts.currentBehaviorString = text; }
    const QString& CurrentDebugAnimationString() const { return _facts.currentDebugAnimationString; }
    void SetCurrentDebugAnimationString(const QString& text) { _facts.currentDebugAnimationString = text; }
    int FriendshipPoints() const { return _facts.friendshipPoints; }
    int FriendshipLevel() const { return _facts.friendshipLevel; }

    // Objects. One that is both seen and connected has two records: a known object, and a cube or the charger.

    const ObjectMap& KnownObjects() const { return _facts.knownObjects; }
    const ObjectMap& VisibleObjects() const { return _facts.visibleObjects; }
    /// The connected cubes.
    const LightCubeMap& LightCubes() const { return _facts.lightCubes; }
    virtual const LightCubeMap& VisibleLightCubes() const { return _facts.visibleLightCubes; }
    ActiveObjectPtr Charger() const { return _facts.charger; }
    virtual ActiveObjectPtr GetCharger() const { return _facts.charger; }
    ActiveObjectPtr TargetLockedObject() const { return _facts.targetLockedObject; }

    virtual ActiveObjectPtr GetActiveObjectById(int id) const;
    virtual ActiveObjectPtr GetActiveObjectWithFactoryID(std::uint32_t factoryID) const;
    virtual LightCubePtr GetLightCubeWithFactoryID(std::uint32_t factoryID) const;
    /// For a cube that has been seen but is not connected, a new record that nothing updates.
    virtual LightCubePtr GetLightCubeWithObjectType(ObjectType objectType) const;
    /// Among the cubes whose pose is known.
    virtual LightCubePtr GetClosestLightCube() const;
    /// Whether it stands right in front of the lift.
    bool IsLightCubeInPickupRange(const LightCube& lightCube) const;
    /// Negative when `a` is the nearer on the ground, positive when `b` is.
    int SortByDistance(const ActiveObject& a, const ActiveObject& b) const;

    /// The ids are -1 and the objects null when there is none.
    int CarryingObjectID() const { return _facts.carrying.id; }
    ObjectPtr CarryingObject() const { return Resolve(_facts.carrying); }
    int HeadTrackingObjectID() const { return _facts.headTracking.id; }
    ObjectPtr HeadTrackingObject() const { return Resolve(_facts.headTracking); }

    /// The factory ids of the cubes that the user chose, by cube type from 1; 0 for none.
    const std::array<std::uint32_t, 3>& SavedCubeIDs() const { return _facts.savedCubeIDs; }
    void SetSavedCubeIDs(const std::array<std::uint32_t, 3>& ids) { _facts.savedCubeIDs = ids; }

    Event<const LightCubePtr&> OnLightCubeAdded;
    Event<const LightCubePtr&> OnLightCubeRemoved;
    Event<const ActiveObjectPtr&> OnChargerAdded;
    Event<const ActiveObjectPtr&> OnChargerRemoved;
    /// After every change of a connection in the cube pool, with the number of connected cubes.
    Event<int> OnNumBlocksConnectedChanged;
    Event<const ObjectPtr&> OnCarryingObjectSet;
    Event<const ObjectPtr&> OnHeadTrackingObjectSet;

    // People and pets

    const std::vector<FacePtr>& Faces() const { return _facts.faces; }
    const std::vector<PetFacePtr>& PetFaces() const { return _facts.petFaces; }
    /// Names and app times by face id.
    const OrderedMap<int, QString>& EnrolledFaces() const { return _facts.enrolledFaces; }
    void SetEnrolledFaces(OrderedMap<int, QString> names) { _facts.enrolledFaces = std::move(names); }
    const OrderedMap<int, float>& EnrolledFacesLastEnrolledTime() const { return _facts.enrolledFacesLastEnrolledTime; }
    void SetEnrolledFacesLastEnrolledTime(OrderedMap<int, float> times);
    const OrderedMap<int, float>& EnrolledFacesLastSeenTime() const { return _facts.enrolledFacesLastSeenTime; }
    void SetEnrolledFacesLastSeenTime(OrderedMap<int, float> times);

    Event<const FacePtr&> OnFaceAdded;
    Event<const FacePtr&> OnFaceRemoved;
    Event<const PetFacePtr&> OnPetFaceAdded;
    Event<const PetFacePtr&> OnPetFaceRemoved;
    /// After every attempt to enrol a face, whatever its result.
    Event<const ExternalInterface::FaceEnrollmentCompleted&> OnEnrolledFaceComplete;
    /// With the face's id and name.
    Event<int, const QString&> OnEnrolledFaceRemoved;
    Event<int, const QString&> OnEnrolledFaceRenamed;

protected:
    RobotFacts _facts;

private:
    ObjectPtr Resolve(const RobotFacts::Target& target) const;
};

} // namespace Quor::Tumbo
