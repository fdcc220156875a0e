#pragma once

#include "hub/settings/TabPanel.h"
#include "robot/model/RobotTypes.h"

#include <QQmlListProperty>

Q_MOC_INCLUDE("ui/text/TumboText.h")

namespace Quor::Tumbo {

class ObjectPowerLevel;
class TumboText;

/// Says how full the batteries of the robot and of the cubes are, anew every few seconds.
class SettingsBatteryPanel : public TabPanel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboText* tumboBatteryText MEMBER _tumboBatteryText REQUIRED)
    /// Of cubes 1 to 3.
    Q_PROPERTY(QQmlListProperty<Quor::Tumbo::TumboText> cubeBatteryTexts READ CubeBatteryTexts)

protected:
    void Awake() override;
    void Start() override { Refresh(); }

private:
    void Update() override;

    QQmlListProperty<TumboText> CubeBatteryTexts() { return {this, &_cubeBatteryTexts}; }
    void HandleObjectPowerLevel(const ObjectPowerLevel& message);
    void Refresh();

    TumboText* _tumboBatteryText = nullptr;
    QList<TumboText*> _cubeBatteryTexts;
    RobotPtr _robot;
    std::array<float, 3> _cubeBatteryLevels{};
    float _refreshTimer = 0;
};

} // namespace Quor::Tumbo
