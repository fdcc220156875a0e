/*
 * Checks the storage permission and returns at once if it is there; otherwise it shows the
 * permission screen, and where the system has a dialog it checks again each frame.
 */
#include "app/startup/permission/StoragePermissionGate.h"

#include "app/startup/BootLog.h"
#include "app/startup/permission/AndroidPermissionBlocker.h"
#include "platform/scene/Scene.h"

namespace Quor::Tumbo {

Routine PassStoragePermissionGate(StartupManager* startup, Template screen, QQuickItem* canvas) {
    const bool isGranted = AndroidPermissionBlocker::HasPermission();
    BootTrace("permission checked for: " + AndroidPermissionBlocker::kPermission());
    if (isGranted)
        co_return;

    // A QPointer, because the screen can destroy itself before this routine resumes.
    const QPointer blocker = Scene::Instantiate<AndroidPermissionBlocker>(screen, canvas);
    if (blocker)
        blocker->SetStartupManager(startup);
    BootTrace("need permission!");
    if (!AndroidPermissionBlocker::UsesAllFilesAccess()) {
        while (!AndroidPermissionBlocker::HasPermission())
            co_await NextFrame();
    }
    Destroy(blocker);
    BootTrace("after !permissionChecker destruction");
}

} // namespace Quor::Tumbo
