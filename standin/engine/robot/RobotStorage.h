#pragma once

#include "standin/engine/core/Bus.h"
#include "standin/engine/core/Memory.h"

namespace Quor::Tumbo::Standin {

/// The entries that the app keeps on the robot, and erasing and restoring the robot as a whole.
class RobotStorage {
public:
    RobotStorage(Bus& bus, Memory& memory);

private:
    void Read(const NVStorageReadEntry& request);
    void Write(const NVStorageWriteEntry& request);
    bool Wipe();
    bool Restore();
    void SendRestoreOptions();

    Bus& _bus;
    Memory& _memory;
};

} // namespace Quor::Tumbo::Standin
