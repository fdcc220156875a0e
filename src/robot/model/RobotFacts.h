#pragma once

#include "messages/shared/ActivityEnums.h"
#include "messages/shared/BehaviorEnums.h"
#include "messages/shared/MotionEnums.h"
#include "messages/shared/RobotEnums.h"
#include "messages/shared/UnlockEnums.h"
#include "robot/model/RobotTypes.h"

#include <QQuaternion>
#include <QString>
#include <QVector3D>

#include <array>
#include <cmath>
#include <vector>

namespace Quor::Tumbo {

/// Everything that the app knows of a robot. Screens read it through `RobotModel`; only a robot and its collaborators
/// write it. Lengths are millimetres, angles radians and times app seconds.
struct RobotFacts {
    /// An object that the robot is busy with. The record may lag behind the id: it is looked up when it is read.
    struct Target {
        int id = -1;
        mutable ObjectPtr object;
    };

    std::uint8_t id = 0;
    std::uint32_t firmwareVersion = 0;
    std::uint32_t serialNumber = 0;
    int bodyHWVersion = 0;
    BodyColor bodyColor{};

    float headAngle = 0;
    float poseAngle = 0;
    float pitchAngle = 0;
    /// The roll about the forward axis, from how the accelerometer is pulled across and up. It is worked out when it is
    /// read: a frame can bring many of the robot's states, and only the last of them is looked at.
    struct Roll {
        float across = 0;
        float up = 1;

        float Angle() const { return std::atan2(across, up); }
        static Roll Of(float angle) { return {std::sin(angle), std::cos(angle)}; }
    } roll;
    float leftWheelSpeed = 0;
    float rightWheelSpeed = 0;
    float liftHeight = 0;
    float liftHeightFactor = 0;
    float batteryVoltage = 0;
    QVector3D worldPosition;
    QQuaternion rotation;
    std::uint32_t poseId = 0;
    QVector3D lastWorldPositionOnCharger;
    std::uint32_t lastPoseIdOnCharger = 0;
    RobotStatusFlag robotStatus{};
    GameStatusFlag gameStatus{};
    OffTreadsState treadState = OffTreadsState::OnTreads;

    bool hasHiccups = false;
    std::array<float, 9> emotionValues{};
    bool isSparked = false;
    UnlockId sparkUnlockId{};
    BehaviorClass currentBehaviorClass{};
    BehaviorID currentBehaviorID{};
    ReactionTrigger currentReactionTrigger = ReactionTrigger::NoneTrigger;
    QString currentBehaviorDisplayNameKey;
    QString currentBehaviorString;
    QString currentDebugAnimationString;
    int friendshipPoints = 0;
    int friendshipLevel = 0;

    ObjectMap knownObjects;
    ObjectMap visibleObjects;
    LightCubeMap lightCubes;
    LightCubeMap visibleLightCubes;
    ActiveObjectPtr charger;
    ActiveObjectPtr targetLockedObject;
    Target carrying;
    Target headTracking;
    std::array<std::uint32_t, 3> savedCubeIDs{};

    std::vector<FacePtr> faces;
    std::vector<PetFacePtr> petFaces;
    OrderedMap<int, QString> enrolledFaces;
    OrderedMap<int, float> enrolledFacesLastEnrolledTime;
    OrderedMap<int, float> enrolledFacesLastSeenTime;
};

} // namespace Quor::Tumbo
