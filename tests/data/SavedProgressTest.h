#pragma once

// The fixture of the saved progress's tests: the save file, its backup and its list of digests in the phone's
// folder, and a start with the robot.

#include "data/features/FeatureGate.h"
#include "data/inventory/ItemDataConfig.h"
#include "data/save/DataPersistenceManager.h"
#include "data/segmentation/SegmentationService.h"
#include "data/segmentation/Segmenter.h"
#include "engine/console/DebugConsoleData.h"
#include "messages/commands/ProgressCommands.h"
#include "messages/reports/EngineReports.h"
#include "platform/files/Files.h"
#include "platform/scene/FrameLoop.h"
#include "support/engine/EngineTest.h"
#include "support/platform/DamagedFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QUuid>

#include <sys/stat.h>
#include <unistd.h>

namespace Quor::Tumbo::Testing {

class SavedProgress : public EngineTest {
protected:
    static DataPersistenceManager& Saves() { return DataPersistenceManager::Instance(); }
    static Inventory& Items() { return Saves().Profile().Inventory; }

    QString Path() { return phone().Device().persistentFolder + "/SaveData.json"; }
    QString BackupPath() { return Path() + ".bak"; }

    QString DigestPath() { return Path() + ".sha256"; }

    /// A file put there by hand, which the list of what the app wrote does not know.
    void StartWith(const QByteArray& saveFile) {
        RestartRun();
        QFile::remove(DigestPath());
        WriteFileSafely(Path(), saveFile);
    }

    void StartWithRobot() {
        CreateLink();
        FeatureGate::Instance().Initialize();
        ItemDataConfig::SetInstance(FromJsonText<std::shared_ptr<ItemDataConfig>>(
            R"({"_ItemMap":[{"_ItemId":"spark","_StartingAmount":100}]})"));
        Saves().InitSaveData();
        StartLink();
        ConnectRobot();
        Items().ForceEngineValueSync();
        Wait(1);
    }
};

} // namespace Quor::Tumbo::Testing
