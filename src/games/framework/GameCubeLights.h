#pragma once

#include "platform/graphics/Color.h"

#include <map>
#include <vector>

namespace Quor::Tumbo {

class LightCube;

/// The light patterns that games put on their cubes: set, cycled round the cube, or blinked for a while before the
/// cube's earlier colours come back. A cube that the robot does not know is skipped.
class GameCubeLights {
public:
    void SetLEDs(int id, const std::vector<Color>& colors);
    void SetLEDs(int id, Color color);
    /// The colours are listed counter-clockwise, and turn once per period.
    void StartCycleCube(int cubeID, const std::vector<Color>& lightColorsCounterclockwise, float cycleIntervalSeconds);
    static float GetCycleDurationSeconds(int numRotations, float cycleIntervalSeconds) {
        return float(numRotations) * cycleIntervalSeconds * 4;
    }
    void BlinkLight(int cubeId, float duration, Color blinkColor, Color originalColor);
    void BlinkLight(int cubeId, float duration, const std::vector<Color>& blinkColorsCounterclockwise,
                    const std::vector<Color>& originalColors);
    void StopBlinkLight(int cubeId);
    bool IsBlinking(int cubeId) const { return _blinkCubeTimers.contains(cubeId); }

protected:
    /// Ends the blinks whose time is up.
    void UpdateBlinkLights(float deltaSeconds);
    void ClearBlinkLights() { _blinkCubeTimers.clear(); }

private:
    struct BlinkData {
        int cubeID = 0;
        float timeElaspedSeconds = 0;
        float blinkDuration = 0;
        std::vector<Color> originalColor;
    };

    static std::shared_ptr<LightCube> FindCube(int id);

    std::map<int, BlinkData> _blinkCubeTimers;
};

} // namespace Quor::Tumbo
