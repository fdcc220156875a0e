#pragma once

#include "ui/plain/DebugPane.h"

#include <QQmlComponent>

namespace Quor::Tumbo {

namespace ExternalInterface {
class DeviceDataMessage;
}

/// The build, device, player and robot identifiers; the robot-state overlay; localization debug text; the random
/// seed.
class DebugDisplayPane : public DebugPane {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* toggleDebugStringButton MEMBER _toggleDebugStringButton REQUIRED)
    Q_PROPERTY(QQuickItem* toggleDebugStringType MEMBER _toggleDebugStringType REQUIRED)
    Q_PROPERTY(QUrl robotStateTextFieldTemplate MEMBER _robotStateTextFieldTemplate REQUIRED)
    Q_PROPERTY(QQuickItem* toggleShowLocDebug MEMBER _toggleShowLocDebug REQUIRED)
    Q_PROPERTY(QQuickItem* inputRandSeed MEMBER _inputRandSeed REQUIRED)
    Q_PROPERTY(QQuickItem* buttonSetRandSeed MEMBER _buttonSetRandSeed REQUIRED)
    Q_PROPERTY(QQuickItem* deviceID MEMBER _deviceID REQUIRED)
    Q_PROPERTY(QQuickItem* appRunID MEMBER _appRunID REQUIRED)
    Q_PROPERTY(QQuickItem* lastAppRunID MEMBER _lastAppRunID REQUIRED)
    Q_PROPERTY(QQuickItem* buildVersion MEMBER _buildVersion REQUIRED)
    Q_PROPERTY(QQuickItem* playerID MEMBER _playerID REQUIRED)
    Q_PROPERTY(QQuickItem* robotID MEMBER _robotID REQUIRED)
    Q_PROPERTY(QQuickItem* activeVariantText MEMBER _activeVariantText REQUIRED)

public:
    /// The "lumVersionName" entry of the app's meta-data; "unknown" when any step of the way fails.
    static QString GetVersionName();
    /// The overlay, while it exists; it outlives the pane and the menu.
    static QQuickItem* RobotStateTextFieldInstance();

protected:
    void Start() override;

private:
    void FillKnownDeviceDataInformation();
    void HandleToggleDebugString();
    void HandleSetRandSeed();
    void HandleDeviceDataMessage(const ExternalInterface::DeviceDataMessage& message);

    QQuickItem* _toggleDebugStringButton = nullptr;
    QQuickItem* _toggleDebugStringType = nullptr;
    QUrl _robotStateTextFieldTemplate;
    QQuickItem* _toggleShowLocDebug = nullptr;
    QQuickItem* _inputRandSeed = nullptr;
    QQuickItem* _buttonSetRandSeed = nullptr;
    QQuickItem* _deviceID = nullptr;
    QQuickItem* _appRunID = nullptr;
    QQuickItem* _lastAppRunID = nullptr;
    QQuickItem* _buildVersion = nullptr;
    QQuickItem* _playerID = nullptr;
    QQuickItem* _robotID = nullptr;
    QQuickItem* _activeVariantText = nullptr;
};

} // namespace Quor::Tumbo
