#pragma once

#include "robot/commands/RobotCommands.h"

namespace Quor::Tumbo {

namespace ExternalInterface {
class NVStorageOpResult;
}
namespace NVStorage {
enum class NVEntryTag : std::uint32_t;
}

/// The commands for what is stored on the robot, and for its backups.
class RobotStorage : public virtual RobotCommands {
public:
    void NVStorageWrite(NVStorage::NVEntryTag tag, const std::vector<std::uint8_t>& data, std::uint8_t index = 0,
                        std::uint8_t numTotalBlobs = 1);

    /// Remembers the user's choice for one of the three cube types. Any other type is ignored.
    void SaveCubeIDDataToRobot(ObjectType type, std::uint32_t factoryID);
    /// Takes the answer to a read of the saved cubes, and connects to them. Any other result is ignored.
    void HandleManualBlockDataReceived(const ExternalInterface::NVStorageOpResult& opResult);

    void RequestRobotRestoreData();
    void RestoreRobotFromBackup(std::uint32_t backupToRestoreFrom);
    void WipeRobotGameData();
    void WipeRobotNeedsData();
    void WipeDeviceNeedsData(bool reinitializeNeeds);
};

} // namespace Quor::Tumbo
