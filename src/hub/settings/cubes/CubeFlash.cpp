/*
 * Flashes a cube and turns its lights off again, either on a call to Stop or when a timed routine
 * makes that call.
 */
#include "hub/settings/cubes/CubeFlash.h"

#include "robot/world/LightCube.h"

namespace Quor::Tumbo {

void StartFlashing(LightCube& cube, Color color) {
    constexpr std::uint32_t kHalfPeriod_ms = 100;
    cube.SetFlashingLEDs(color, kHalfPeriod_ms, kHalfPeriod_ms, 0);
}

// The cube must not be null.
void CubeFlash::Start(const QObject* owner, LightCubePtr cube, double realSeconds) {
    Stop();
    _flashingLightCube = std::move(cube);
    StartFlashing(*_flashingLightCube);
    _routine = Routines::Start(owner, StopAfter(realSeconds));
}

void CubeFlash::Stop() {
    _routine.Stop();
    // Emptying the field here makes a repeated Stop leave the lights alone.
    if (const LightCubePtr cube = std::exchange(_flashingLightCube, nullptr))
        cube->SetLEDsOff();
}

Routine CubeFlash::StopAfter(double realSeconds) {
    co_await RealSeconds(realSeconds);
    Stop();
}

} // namespace Quor::Tumbo
