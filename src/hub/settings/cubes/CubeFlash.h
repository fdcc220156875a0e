#pragma once

#include "platform/graphics/Color.h"
#include "platform/scene/Routine.h"
#include "robot/model/RobotTypes.h"

namespace Quor::Tumbo {

/// The quick blinking by which a cube shows the user which one it is.
void StartFlashing(LightCube& cube, Color color = Color::White());

/// Flashes one cube at a time for a while. It is a member of its owner.
class CubeFlash {
public:
    /// Ends the flash that is running first.
    void Start(const QObject* owner, LightCubePtr cube, double realSeconds);
    void Stop();

private:
    Routine StopAfter(double realSeconds);

    LightCubePtr _flashingLightCube;
    RoutineHandle _routine;
};

} // namespace Quor::Tumbo
