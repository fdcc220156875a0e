#pragma once

#include "standin/engine/core/Bus.h"
#include "standin/engine/core/Memory.h"

namespace Quor::Tumbo::Standin {

/// Which games, tricks and songs the robot has unlocked.
class Unlocks {
public:
    Unlocks(Bus& bus, RobotMemory& robot);

    /// What a new robot has.
    static std::set<UnlockId> Defaults();
    /// The tricks that are unlocked, or those that are not, in the order in which they are earned.
    std::vector<UnlockId> Tricks(bool unlocked) const;
    /// The same for the songs, in the order of their ids.
    std::vector<UnlockId> Songs(bool unlocked) const;
    void Set(UnlockId id, bool unlocked);

private:
    void Handle(const RequestSetUnlock& request);
    void SendStatus(bool fromBackup);

    Bus& _bus;
    RobotMemory& _robot;
};

} // namespace Quor::Tumbo::Standin
