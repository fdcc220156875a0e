/*
 * Turns the engine's messages about a cube into stored state and events, and finds the two cubes
 * of a list that lie furthest apart. The handlers for movement and the up axis let the base class
 * update its record first, store what is new here and raise their event last, so listeners read
 * the new state. A tap stores nothing and is only passed on.
 */
#include "robot/world/LightCube.h"

#include "messages/shared/Accessories.h"
#include "platform/core/Lum.h"
#include "platform/text/Format.h"

namespace Quor::Tumbo {

bool LightCube::TryFindCubesFurthestApart(std::span<const LightCubePtr> cubesToCompare, LightCubePtr& cubeA,
                                          LightCubePtr& cubeB) {
    cubeA = cubeB = nullptr;
    if (cubesToCompare.size() < 2) {
        Lum::Error("TumboUtil",
                   Format("GetCubesFurthestApart: cubesToCompare has less than 2 cubes! cubesToCompare.Count: {0}",
                          cubesToCompare.size()));
        if (!cubesToCompare.empty())
            cubeA = cubesToCompare.front();
        return false;
    }

    // Lower than any squared distance, so the first pair is taken even when its cubes share one
    // position and the distance is 0.
    float furthest = -1;
    for (auto a = cubesToCompare.begin(); a != cubesToCompare.end(); ++a) {
        for (auto b = a + 1; b != cubesToCompare.end(); ++b) {
            // Squared lengths rank the pairs just as lengths do: 3 and 5 become 9 and 25.
            const float distance = ((*a)->WorldPosition() - (*b)->WorldPosition()).lengthSquared();
            if (distance > furthest) {
                furthest = distance;
                cubeA = *a;
                cubeB = *b;
            }
        }
    }
    return true;
}

void LightCube::HandleStartedMoving(const ObjectMoved& message) {
    ActiveObject::HandleStartedMoving(message);
    _lastAxisOfAccel = message.axisOfAccel();
    _accel = {message.accel().x(), message.accel().y(), message.accel().z()};
    OnMovedAction(ID(), _accel.x(), _accel.y(), _accel.z());
}

void LightCube::HandleStoppedMoving(const ObjectStoppedMoving& message) {
    ActiveObject::HandleStoppedMoving(message);
    OnStoppedAction(ID());
}

void LightCube::HandleUpAxisChanged(const ObjectUpAxisChanged& message) {
    ActiveObject::HandleUpAxisChanged(message);
    Lum::Debug("LightCube", Format("HandleUpAxisChanged LightCube({0},{1}): {2} old {3}", ID(), ObjectType(),
                                   message.upAxis(), _upAxis));
    // Assigned after the log line, which still needs the old axis.
    _upAxis = message.upAxis();
    OnAxisChange(std::static_pointer_cast<LightCube>(shared_from_this()));
}

void LightCube::HandleObjectTapped(const ObjectTapped& message) {
    Lum::Debug("LightCube", Format("Tapped Message Received for LightCube({0}): {1} taps", ID(), message.numTaps()));
    TappedAction(ID(), message.numTaps(), float(message.timestamp()));
}

} // namespace Quor::Tumbo
