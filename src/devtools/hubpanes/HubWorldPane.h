#pragma once

#include "ui/plain/DebugPane.h"

namespace Quor::Tumbo {

/// Makes the tray of simulated cubes when the app runs against its own simulated robot.
class HubWorldPane : public DebugPane {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* createMockTrayButton MEMBER _createMockTrayButton REQUIRED)
    Q_PROPERTY(QUrl mockTrayTemplate MEMBER _mockTrayTemplate REQUIRED)

protected:
    void Start() override;

private:
    void HandleCreateMockTray();

    QQuickItem* _createMockTrayButton = nullptr;
    QUrl _mockTrayTemplate;
};

} // namespace Quor::Tumbo
