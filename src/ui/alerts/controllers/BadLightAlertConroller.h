/*
 * Declares a scene object that ties one alert template to the engine's reports on image quality
 * and keeps track of the alert it opened.
 */
#pragma once

#include "platform/scene/SceneObject.h"

#include <QPointer>
#include <QUrl>

namespace Quor::Tumbo {

class AlertModal;

namespace ExternalInterface {
class EngineErrorCodeMessage;
}

/// Tells the user while the robot's camera sees too little or too much light.
class BadLightAlertConroller : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl badLightAlertTemplate MEMBER _badLightAlertTemplate REQUIRED)

public:
    bool EnableBadLightAlerts() const { return _enableBadLightAlerts; }
    // Turning this off stops new alerts but does not close one that is open.
    void SetEnableBadLightAlerts(bool isEnabled) { _enableBadLightAlerts = isEnabled; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void HandleEngineErrorCode(const ExternalInterface::EngineErrorCodeMessage& message);
    void HandleAlertCreated(AlertModal* alert);

    QUrl _badLightAlertTemplate;
    // Becomes null by itself when the modal is deleted, so the next report of bad light can open a
    // new one.
    QPointer<AlertModal> _badLightAlertInstance;
    bool _enableBadLightAlerts = false;
};

} // namespace Quor::Tumbo
