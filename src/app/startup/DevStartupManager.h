#pragma once

#include "engine/link/EngineLink.h"

Q_MOC_INCLUDE("app/startup/StartupManager.h")

namespace Quor::Tumbo {

class StartupManager;

/// Says what the app connects to, starts the boot and goes away.
class DevStartupManager : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::StartupManager* startupManager MEMBER _startupManager REQUIRED)
    Q_PROPERTY(Quor::Tumbo::EngineLink::ConnectionType connectionType MEMBER _connectionType)

public:
    /// This build has no developer flags.
    static bool GetFlag(const QString& /*name*/) { return false; }

protected:
    void Start() override;

private:
    StartupManager* _startupManager = nullptr;
    EngineLink::ConnectionType _connectionType = EngineLink::ConnectionType::Robot;
};

} // namespace Quor::Tumbo
