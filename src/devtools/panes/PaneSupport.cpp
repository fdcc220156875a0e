/*
 * Gives the developer panes free functions that keep no state of their own and reach the robot,
 * skills, unlocks and save data through shared instances.
 */
#include "devtools/panes/PaneSupport.h"

#include "data/save/DataPersistenceManager.h"
#include "data/skills/SkillSystem.h"
#include "data/unlocks/UnlockablesManager.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"

#include <QQuickItem>

namespace Quor::Tumbo::DebugPanes {

RobotPtr Robot() {
    return Tumbo::CurrentRobot();
}

QQuickItem* FindDebugCanvasParent(QQuickItem* start) {
    for (QQuickItem* item = start; item; item = item->parentItem()) {
        if (item->objectName() == kDebugCanvasName)
            return item;
    }
    return nullptr;
}

std::optional<int> ParseInt(const QString& text) {
    bool isNumber = false;
    // `toInt` returns 0 for text that it can't read, so only the flag tells "0" from "abc";
    // 2147483648 is out of range and gives none.
    const int value = text.trimmed().toInt(&isNumber);
    return isNumber ? std::optional(value) : std::nullopt;
}

void HandleResetRobot() {
    const RobotPtr robot = Robot();
    // Without a robot the skills and the unlocks stay as they are too.
    if (!robot)
        return;
    robot->EraseAllEnrolledFaces();
    SkillSystem::Instance().DebugEraseStorage();
    if (auto* unlocks = UnlockablesManager::Instance())
        unlocks->TrySetUnlocked(UnlockId::Defaults, true);
}

void ReplaceSaveData() {
    auto& persistence = DataPersistenceManager::Instance();
    // The inventory goes first, while the profile is still the old one; the save goes last, so
    // that it writes the fresh data.
    persistence.Profile().Inventory.DestroyInventory();
    persistence.InstallFreshData();
    // Without this the sparks added after a reset would never reach the engine.
    persistence.InitSaveData();
    persistence.Save();
}

} // namespace Quor::Tumbo::DebugPanes
