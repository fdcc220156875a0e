/*
 * Sets the lights of cubes found by id on the current robot, and runs timed blinks that end by
 * putting given colours back. BlinkLight records an entry in _blinkCubeTimers, UpdateBlinkLights
 * ages the entries, and StopBlinkLight restores the colours and drops the entry. A blink runs out
 * only if UpdateBlinkLights keeps being called with the seconds passed.
 */
#include "games/framework/GameCubeLights.h"

#include "platform/core/Lum.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "robot/world/LightCube.h"

namespace Quor::Tumbo {

LightCubePtr GameCubeLights::FindCube(int id) {
    const RobotEngineManager* manager = RobotEngineManager::Instance();
    const RobotPtr robot = manager ? manager->CurrentRobot() : nullptr;
    if (!robot)
        return nullptr;
    const auto found = robot->LightCubes().find(id);
    return found == robot->LightCubes().end() ? nullptr : found->second;
}

void GameCubeLights::SetLEDs(int id, const std::vector<Color>& colors) {
    if (const LightCubePtr cube = FindCube(id))
        cube->SetLEDs(colors);
}

void GameCubeLights::SetLEDs(int id, Color color) {
    if (const LightCubePtr cube = FindCube(id))
        cube->SetLEDs(color);
}

void GameCubeLights::StartCycleCube(int cubeID, const std::vector<Color>& lightColorsCounterclockwise,
                                    float cycleIntervalSeconds) {
    // Drops a pending blink, whose expiry would otherwise paint its old colours over the cycle. It
    // must come before SetLEDs, since it sets those colours itself.
    StopBlinkLight(cubeID);
    const LightCubePtr cube = FindCube(cubeID);
    if (!cube) {
        Lum::Warn("GameBase.StartCycleCubeInternal",
                  "No lightcube with ID " + QString::number(cubeID) + " cube probably disconnected");
        return;
    }
    cube->SetLEDs(lightColorsCounterclockwise);
    // Seconds become whole milliseconds: 0.5 gives 500.
    cube->SetRotationPeriodMs(std::uint32_t(cycleIntervalSeconds * 1000));
}

void GameCubeLights::BlinkLight(int cubeId, float duration, Color blinkColor, Color originalColor) {
    BlinkLight(cubeId, duration, std::vector{blinkColor}, std::vector{originalColor});
}

void GameCubeLights::BlinkLight(int cubeId, float duration, const std::vector<Color>& blinkColorsCounterclockwise,
                                const std::vector<Color>& originalColors) {
    const LightCubePtr cube = FindCube(cubeId);
    if (!cube)
        return;
    cube->SetLEDs(blinkColorsCounterclockwise);
    // A second blink on the same cube replaces the entry, so the colours restored are those given
    // by the latest call.
    _blinkCubeTimers[cubeId] = {.cubeID = cubeId, .blinkDuration = duration, .originalColor = originalColors};
}

void GameCubeLights::UpdateBlinkLights(float deltaSeconds) {
    // StopBlinkLight erases from the map, which would invalidate the loop's iterator, so the
    // expired ids are gathered first.
    std::vector<int> finished;
    for (auto& [id, blink] : _blinkCubeTimers) {
        blink.timeElaspedSeconds += deltaSeconds;
        if (blink.timeElaspedSeconds > blink.blinkDuration)
            finished.push_back(id);
    }
    for (const int id : finished)
        StopBlinkLight(id);
}

void GameCubeLights::StopBlinkLight(int cubeId) {
    const auto blink = _blinkCubeTimers.find(cubeId);
    if (blink == _blinkCubeTimers.end())
        return;
    // While the cube can't be found the entry stays, so an expired blink is tried again at each
    // later update.
    const LightCubePtr cube = FindCube(cubeId);
    if (!cube)
        return;
    cube->SetLEDs(blink->second.originalColor);
    _blinkCubeTimers.erase(blink);
}

} // namespace Quor::Tumbo
