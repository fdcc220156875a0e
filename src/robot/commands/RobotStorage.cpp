/*
 * Turns storage requests into engine messages and keeps the remembered cube factory IDs in
 * `_facts.savedCubeIDs` in step with the robot's saved entry. Saving a cube changes one slot and
 * writes the whole array; the answer to a read fills the array and then has the block pool connect
 * to the cubes. The backup and wipe requests only send, and leave that array as it is.
 */
#include "robot/commands/RobotStorage.h"

#include "messages/commands/BackupCommands.h"
#include "messages/commands/NeedsCommands.h"
#include "messages/commands/StorageCommands.h"
#include "messages/reports/StorageReports.h"
#include "robot/RobotEngineManager.h"
#include "robot/pool/BlockPoolTracker.h"

#include <QtEndian>

namespace Quor::Tumbo {

namespace {

constexpr auto kSavedCubesEntry = NVStorage::NVEntryTag::NVEntry_SavedCubeIDs;
constexpr std::size_t kFactoryIdSize = sizeof(std::uint32_t);

} // namespace

void RobotStorage::NVStorageWrite(NVStorage::NVEntryTag tag, const std::vector<std::uint8_t>& data, std::uint8_t index,
                                  std::uint8_t numTotalBlobs) {
    Send(ExternalInterface::NVStorageWriteEntry(tag, data, index, numTotalBlobs));
}

void RobotStorage::SaveCubeIDDataToRobot(ObjectType type, std::uint32_t factoryID) {
    // The range check also keeps the subtraction below from giving a slot outside the array.
    if (!Link() || type < ObjectType::Block_LIGHTCUBE1 || type > ObjectType::Block_LIGHTCUBE3)
        return;
    auto& ids = _facts.savedCubeIDs;
    ids[std::size_t(type) - std::size_t(ObjectType::Block_LIGHTCUBE1)] = factoryID;

    std::vector<std::uint8_t> entry(ids.size() * kFactoryIdSize);
    // Slots lie back to back in little-endian order, so ID 0x01020304 is stored as 04 03 02 01
    // whatever the host. The read below relies on the same layout.
    qToLittleEndian<std::uint32_t>(ids.data(), std::ssize(ids), entry.data());
    NVStorageWrite(kSavedCubesEntry, entry);
}

void RobotStorage::HandleManualBlockDataReceived(const ExternalInterface::NVStorageOpResult& opResult) {
    if (!Link() || opResult.op() != NVStorage::NVOperation::NVOP_READ || opResult.tag() != kSavedCubesEntry ||
        opResult.result() != NVStorage::NVResult::NV_OKAY)
        return;
    auto& ids = _facts.savedCubeIDs;
    // A short entry fills only the slots it covers in full: 10 bytes give 10 / 4 = 2 slots, and
    // later slots keep their IDs.
    for (std::size_t slot = 0; slot < std::min(ids.size(), opResult.data().size() / kFactoryIdSize); ++slot)
        ids[slot] = qFromLittleEndian<std::uint32_t>(&opResult.data()[slot * kFactoryIdSize]);

    // Connecting saves the cube again, so walk a copy.
    if (auto* pool = RobotEngineManager::Instance()->BlockPoolTracker()) {
        for (const std::uint32_t factoryID : std::array(ids))
            pool->ConnectToSpecificCube(factoryID);
    }
}

void RobotStorage::RequestRobotRestoreData() {
    Send(ExternalInterface::RequestRobotRestoreData());
}

void RobotStorage::RestoreRobotFromBackup(std::uint32_t backupToRestoreFrom) {
    Send(ExternalInterface::RestoreRobotFromBackup(backupToRestoreFrom));
}

void RobotStorage::WipeRobotGameData() {
    Send(ExternalInterface::WipeRobotGameData());
}

void RobotStorage::WipeRobotNeedsData() {
    Send(ExternalInterface::WipeRobotNeedsData());
}

void RobotStorage::WipeDeviceNeedsData(bool reinitializeNeeds) {
    Send(ExternalInterface::WipeDeviceNeedsData(reinitializeNeeds));
}

} // namespace Quor::Tumbo
