#pragma once

#include "robot/world/ActiveObject.h"

namespace Quor::Tumbo {

/// One of the three cubes, which also feels taps and movement and knows which way up it lies.
class LightCube : public ActiveObject {
public:
    /// Of equally distant pairs the first wins. With fewer than two cubes it fails, and `cubeA` is the only one, if
    /// any.
    static bool TryFindCubesFurthestApart(std::span<const LightCubePtr> cubesToCompare, LightCubePtr& cubeA,
                                          LightCubePtr& cubeB);

    using ActiveObject::ActiveObject;

    Tumbo::UpAxis UpAxis() const { return _upAxis; }
    /// Of the last movement. The accelerations read 255 until there has been one.
    Tumbo::UpAxis LastAxisOfAccel() const { return _lastAxisOfAccel; }
    float XAccel() const { return _accel.x(); }
    float YAccel() const { return _accel.y(); }
    float ZAccel() const { return _accel.z(); }

    QString ReticleLabelLocKey() const override { return "droneMode.cubeReticleLabel"; }
    QString ReticleLabelStringArg() const override { return QString::number(ID()); }

    void HandleStartedMoving(const ObjectMoved& message) override;
    void HandleStoppedMoving(const ObjectStoppedMoving& message) override;
    void HandleUpAxisChanged(const ObjectUpAxisChanged& message) override;
    void HandleObjectTapped(const ObjectTapped& message) override;

    /// After every report of the up axis, also one that repeats it.
    Event<const LightCubePtr&> OnAxisChange;

    // The events of all cubes. The first argument is the cube's id.

    /// With the number of taps and the engine's timestamp.
    static inline Event<int, int, float> TappedAction;
    /// With the acceleration along x, y and z.
    static inline Event<int, float, float, float> OnMovedAction;
    static inline Event<int> OnStoppedAction;

private:
    Tumbo::UpAxis _upAxis = Tumbo::UpAxis::UnknownAxis;
    Tumbo::UpAxis _lastAxisOfAccel = Tumbo::UpAxis::XNegative;
    QVector3D _accel{255, 255, 255};
};

} // namespace Quor::Tumbo
