#pragma once

#include "ui/plain/DebugPane.h"

#include <QQmlComponent>

namespace Quor::Tumbo {

/// One toggle per feature flag that the engine reported; a toggle changes its flag in the app and the engine.
class FeatureGatePane : public DebugPane {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* toggleTemplate MEMBER _toggleTemplate REQUIRED)
    Q_PROPERTY(QQuickItem* parentTransform MEMBER _parentTransform REQUIRED)

public:
    /// Looks the name up among all feature types; a name that none has changes nothing.
    static void SetFeatureEnabled(const QString& featureName, bool isOn);

protected:
    void Start() override;

private:
    QQmlComponent* _toggleTemplate = nullptr;
    QQuickItem* _parentTransform = nullptr;
};

} // namespace Quor::Tumbo
