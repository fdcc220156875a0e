#pragma once

#include "platform/graphics/Color.h"
#include "platform/scene/SceneObject.h"

Q_MOC_INCLUDE("ui/images/TumboImage.h")

namespace Quor::Tumbo {

class IRobot;
class TumboImage;

/// The robot's battery as a calm icon: readings are averaged over ten seconds, and the icon changes only when the
/// average has moved by more than half a point.
class BatteryWidget : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboImage* tumboImage MEMBER _tumboImage)
    Q_PROPERTY(Quor::Tumbo::TumboImage* batteryImage MEMBER _batteryImage)
    Q_PROPERTY(QUrl batteryFullIcon MEMBER _batteryFullIcon)
    Q_PROPERTY(QUrl batteryMediumIcon MEMBER _batteryMediumIcon)
    Q_PROPERTY(QUrl batteryLowIcon MEMBER _batteryLowIcon)
    Q_PROPERTY(QUrl batteryChargingIcon MEMBER _batteryChargingIcon)
    Q_PROPERTY(QColor batteryFullColor MEMBER _batteryFullColor)
    Q_PROPERTY(QColor batteryMediumColor MEMBER _batteryMediumColor)
    Q_PROPERTY(QColor batteryLowColor MEMBER _batteryLowColor)
    Q_PROPERTY(QColor batteryChargingColor MEMBER _batteryChargingColor)
    Q_PROPERTY(BatteryState batteryState READ GetBatteryState NOTIFY batteryStateChanged)

public:
    enum BatteryState { Full, Medium, Low, Charging };
    Q_ENUM(BatteryState)

    static constexpr int kMaxSamples = 21;
    static constexpr float kSampleSeconds = 0.5f;

    void UpdateBattery();
    void SetBatteryPercentage(float batteryPercentage);
    /// Throws for a value that is none of the four.
    void SetBatteryState(BatteryState batteryState);
    BatteryState GetBatteryState() const { return _batteryState; }
    int SampleCount() const { return int(_batteryLevels.size()); }

signals:
    void batteryStateChanged();

protected:
    void Start() override;

private:
    Routine Sample();

    TumboImage* _tumboImage = nullptr;
    TumboImage* _batteryImage = nullptr;
    QUrl _batteryFullIcon, _batteryMediumIcon, _batteryLowIcon, _batteryChargingIcon;
    Color _batteryFullColor, _batteryMediumColor, _batteryLowColor, _batteryChargingColor;
    BatteryState _batteryState = Full;
    std::vector<float> _batteryLevels;
    float _lastBatteryAverage = 0;
    std::shared_ptr<IRobot> _robot;
};

} // namespace Quor::Tumbo
