/*
 * Serves the app's reads, writes and erasures of tagged byte entries in Memory, and wipes or
 * restores the robot's record there as a whole. A wipe moves the record into the backups and a
 * restore copies it back, so a restore fails while there is no backup. Both do their work inside a
 * delayed call, just before their status is sent.
 */
#include "standin/engine/robot/RobotStorage.h"

#include "messages/commands/BackupCommands.h"
#include "messages/commands/StorageCommands.h"
#include "messages/reports/StorageReports.h"

namespace Quor::Tumbo::Standin {
namespace {

constexpr double kRewriteSeconds = 1;

} // namespace

RobotStorage::RobotStorage(Bus& bus, Memory& memory) : _bus(bus), _memory(memory) {
    bus.On(this, &RobotStorage::Read);
    bus.On(this, &RobotStorage::Write);
    bus.On<NVStorageEraseEntry>(
        [this](const auto& entry) { _memory.robot.storage.erase(Plix::ToUnderlying(entry.tag())); });
    bus.On<RequestRobotRestoreData>([this] { SendRestoreOptions(); });
    bus.On<WipeRobotGameData>(
        [this] { _bus.AfterIfConnected(kRewriteSeconds, [this] { _bus.Send(RestoreRobotStatus(true, Wipe())); }); });
    bus.On<RestoreRobotFromBackup>([this] {
        _bus.AfterIfConnected(kRewriteSeconds, [this] { _bus.Send(RestoreRobotStatus(false, Restore())); });
    });
}

void RobotStorage::Read(const NVStorageReadEntry& request) {
    using enum NVStorage::NVResult;
    NVStorageOpResult answer(request.tag(), NV_OKAY, NVStorage::NVOperation::NVOP_READ, 0, {});
    const auto entry = _memory.robot.storage.find(Plix::ToUnderlying(request.tag()));
    // An injected failure goes before the lookup, so it hides even an entry that exists.
    if (const auto failure = _bus.faults.Failure("NVStorageReadEntry", NV_ERROR))
        answer.SetResult(*failure);
    else if (entry == _memory.robot.storage.end())
        answer.SetResult(NV_NOT_FOUND);
    else
        answer.SetData(entry->second);
    _bus.Send(answer);
}

void RobotStorage::Write(const NVStorageWriteEntry& request) {
    // Creates the entry if the tag is new. Index 0 starts it afresh, and other pieces are appended
    // as they arrive, so their order matters.
    std::vector<uint8_t>& entry = _memory.robot.storage[Plix::ToUnderlying(request.tag())];
    if (request.index() == 0)
        entry.clear();
    entry.insert(entry.end(), request.data().begin(), request.data().end());
}

bool RobotStorage::Wipe() {
    if (_bus.faults.Fails("WipeRobotGameData"))
        return false;
    // Leaves an empty record and replaces the whole list, so only the record from the latest wipe
    // can be restored.
    _memory.backups = {std::exchange(_memory.robot, {})};
    return true;
}

bool RobotStorage::Restore() {
    if (_bus.faults.Fails("RestoreRobotFromBackup") || _memory.backups.empty())
        return false;
    // A copy, so the same backup can be restored again.
    _memory.robot = _memory.backups.front();
    return true;
}

void RobotStorage::SendRestoreOptions() {
    _bus.Send(RestoreRobotOptions(false, std::vector(_memory.backups.size(), kRobotSerialNumber)));
}

} // namespace Quor::Tumbo::Standin
