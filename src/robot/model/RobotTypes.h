#pragma once

// The short names that the robot's interface is written in. Whoever looks inside an object or a face includes its
// header.

#include "platform/core/Callback.h"
#include "platform/json/OrderedMap.h"

#include <cstdint>
#include <limits>
#include <memory>

namespace Quor::Tumbo {

class ActiveObject;
class Face;
class IRobot;
class LightCube;
class ObservableObject;
class PetFace;

using ActiveObjectPtr = std::shared_ptr<ActiveObject>;
using FacePtr = std::shared_ptr<Face>;
using LightCubePtr = std::shared_ptr<LightCube>;
using ObjectPtr = std::shared_ptr<ObservableObject>;
using PetFacePtr = std::shared_ptr<PetFace>;
using RobotPtr = std::shared_ptr<IRobot>;

/// By object id, in the order of their arrival.
using ObjectMap = OrderedMap<int, ObjectPtr>;
using LightCubeMap = OrderedMap<int, LightCubePtr>;

/// Hears, at most once, whether an action succeeded.
using RobotCallback = Callback<void(bool)>;

/// Names a queued action, for cancelling it. 0 means that nothing was queued.
using IdTag = std::uint32_t;

/// What a measurement reads until the robot has reported it.
inline constexpr float kUnknownValue = std::numeric_limits<float>::max();

/// The reach of the head, in radians, and of the lift, in millimetres.
inline constexpr float kMaxHeadAngle = 0.7853982f;
inline constexpr float kMinHeadAngle = -0.43633232f;
inline constexpr float kMinLiftHeight = 32;
inline constexpr float kLiftTravel = 60;

} // namespace Quor::Tumbo
