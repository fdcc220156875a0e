/*
 * Samples the robot's battery every half second and turns the readings into one of four looks.
 * Start launches the endless Sample routine, which calls UpdateBattery; that keeps the readings
 * and their average and calls SetBatteryPercentage when the average has moved far enough or the
 * robot has left its charger. SetBatteryPercentage picks the state, with the charger overriding
 * any percentage, and SetBatteryState stores it and dresses the two images.
 */
#include "games/components/BatteryWidget.h"

#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "ui/images/TumboImage.h"

#include <numeric>
#include <stdexcept>

namespace Quor::Tumbo {

void BatteryWidget::Start() {
    StartRoutine(Sample());
}

Routine BatteryWidget::Sample() {
    for (;;) {
        UpdateBattery();
        co_await RealSeconds(kSampleSeconds);
    }
}

void BatteryWidget::UpdateBattery() {
    _robot = RobotEngineManager::Instance()->CurrentRobot();
    if (!_robot)
        return;
    // The oldest reading goes first, so 21 samples half a second apart span the last ten seconds.
    if (_batteryLevels.size() >= kMaxSamples)
        _batteryLevels.erase(_batteryLevels.begin());
    _batteryLevels.push_back(_robot->BatteryPercent(_robot->BatteryVoltage()));
    const float average =
        std::accumulate(_batteryLevels.begin(), _batteryLevels.end(), 0.0f) / float(_batteryLevels.size());
    // A steady reading would keep the charging look on after the robot has driven off its charger.
    const bool leftCharger = _batteryState == Charging && !_robot->IsOnOrVeryNearCharger();
    if (std::abs(average - _lastBatteryAverage) > 0.5f || leftCharger) {
        _lastBatteryAverage = average;
        SetBatteryPercentage(average);
    }
}

void BatteryWidget::SetBatteryPercentage(float batteryPercentage) {
    if (_robot && _robot->IsOnOrVeryNearCharger()) {
        // A reading on the charger says nothing of the battery once the robot leaves it.
        _batteryLevels.clear();
        SetBatteryState(Charging);
        return;
    }
    // Both bounds are exclusive: 34 is Full, 33 is Medium and 20 is Low.
    SetBatteryState(batteryPercentage > 33 ? Full : batteryPercentage > 20 ? Medium : Low);
}

void BatteryWidget::SetBatteryState(BatteryState batteryState) {
    struct Look {
        const QUrl& icon;
        Color color;
    };
    // Indexed by BatteryState, so the rows must keep the order of the enum.
    const Look looks[] = {{_batteryFullIcon, _batteryFullColor},
                          {_batteryMediumIcon, _batteryMediumColor},
                          {_batteryLowIcon, _batteryLowColor},
                          {_batteryChargingIcon, _batteryChargingColor}};
    if (batteryState < Full || batteryState > Charging)
        throw std::out_of_range("BatteryWidget.SetBatteryState: no such state");
    // The state is stored and announced even when the images are not set.
    if (std::exchange(_batteryState, batteryState) != batteryState)
        emit batteryStateChanged();
    if (!_tumboImage || !_batteryImage)
        return;
    _tumboImage->SetColor(looks[batteryState].color);
    _batteryImage->SetSprite(looks[batteryState].icon);
}

} // namespace Quor::Tumbo
