/*
 * Sets the connection type before it starts the load, which thus begins with it set.
 */
#include "app/startup/DevStartupManager.h"

#include "app/startup/StartupManager.h"
#include "platform/scene/Scene.h"

namespace Quor::Tumbo {

void DevStartupManager::Start() {
    Destroy(this);
    EngineLink::Instance().SetRobotConnectionType(_connectionType);
    _startupManager->StartLoadAsync();
}

} // namespace Quor::Tumbo
