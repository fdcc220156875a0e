/*
 * Brings up the start-up services in one fixed sequence. The tag registry is created first, as a
 * child of the given item; the save data is initialised before the services that follow it are set
 * up.
 */
#include "app/startup/AppComponents.h"

#include "data/save/DataPersistenceManager.h"
#include "data/segmentation/SegmentationService.h"
#include "engine/java/NativeLibMessageReceiver.h"
#include "games/requests/RequestGameManager.h"
#include "platform/scene/Scene.h"
#include "ui/alerts/controllers/HasHiccupsAlertController.h"
#include "ui/manager/ObjectTagRegistryManager.h"

namespace Quor::Tumbo {

void AppComponents::AddComponents(QQuickItem* parent) {
    Scene::Create<ObjectTagRegistryManager>(parent);
    DataPersistenceManager::Instance().InitSaveData();
    RequestGameManager::CreateInstance();
    NativeLibMessageReceiver::Instance()->DeliverStoredMessages();
    HasHiccupsAlertController::InitializeInstance();
    SegmentationService::Instance().Init();
}

} // namespace Quor::Tumbo
