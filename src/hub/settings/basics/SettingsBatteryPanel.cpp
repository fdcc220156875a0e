/*
 * Shows battery levels as high, medium or low in matching colors. Cube levels arrive as messages
 * and are only stored, while the robot's voltage is read when needed; Refresh turns both into text
 * at the start and then whenever the timer in Update reaches its threshold.
 */
#include "hub/settings/basics/SettingsBatteryPanel.h"

#include "messages/shared/Accessories.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "ui/text/TumboText.h"

namespace Quor::Tumbo {
namespace {

constexpr float kRefreshTimerThreshold = 5;

/// The least that counts as high and as medium.
struct Thresholds {
    float high;
    float medium;
};
constexpr Thresholds kRobotVolts{3.8f, 3.5f};
constexpr Thresholds kCubeLevels{140, 120};

void ShowLevel(TumboText& text, float level, Thresholds thresholds) {
    const auto show = [&](const char* key, Color color) {
        text.SetKey(key);
        text.SetColor(color);
    };
    if (level >= thresholds.high)
        show("settings.batteryPanel.high", Color::Green());
    else if (level >= thresholds.medium)
        show("settings.batteryPanel.medium", Color::Yellow());
    else
        show("settings.batteryPanel.low", Color::Red());
}

} // namespace

void SettingsBatteryPanel::Awake() {
    if (EngineLink* link = EngineLink::Find())
        link->AddCallback<ObjectPowerLevel>({this, &SettingsBatteryPanel::HandleObjectPowerLevel});
    _robot = CurrentRobot();
}

void SettingsBatteryPanel::Update() {
    _refreshTimer += Time::Delta();
    if (_refreshTimer >= kRefreshTimerThreshold)
        Refresh();
}

void SettingsBatteryPanel::HandleObjectPowerLevel(const ObjectPowerLevel& message) {
    // Cubes count from 1 and the array from 0, so cube 3 goes to index 2. Rejecting 0 also keeps
    // the unsigned subtraction from wrapping around.
    if (const std::uint32_t cubeNumber = message.objectID(); cubeNumber >= 1 && cubeNumber <= _cubeBatteryLevels.size())
        _cubeBatteryLevels[cubeNumber - 1] = message.batteryLevel();
}

void SettingsBatteryPanel::Refresh() {
    _refreshTimer = 0;
    if (_robot)
        ShowLevel(*_tumboBatteryText, _robot->BatteryVoltage(), kRobotVolts);
    // There may be at most three texts, one for each stored level, because at() throws beyond
    // that.
    for (qsizetype cube = 0; cube < _cubeBatteryTexts.size(); ++cube)
        ShowLevel(*_cubeBatteryTexts[cube], _cubeBatteryLevels.at(cube), kCubeLevels);
}

} // namespace Quor::Tumbo
