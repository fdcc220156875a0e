#pragma once

#include "standin/engine/core/Memory.h"
#include "standin/engine/world/Cubes.h"

namespace Quor::Tumbo::Standin {

/// The radio side of cubes and charger. Whatever is in the pool and on the table is connected, one of each type.
class CubePool {
public:
    CubePool(Bus& bus, Cubes& cubes, Memory& memory);

private:
    void ListenToChoices();
    void SendPool();
    void Reset(const BlockPoolResetMessage& request);
    void Choose(uint32_t factoryId, bool wanted);
    void FillGaps();

    void Reconcile();
    void ReconcileSoon();
    void SendConnection(const Item& item);
    void Advertise();
    void SendPowerLevels();

    Bus& _bus;
    Cubes& _cubes;
    std::set<uint32_t>& _pool;
    bool _automatic = true;
    bool _advertising = false;
    /// Nothing connects before the app has asked for the pool, whose report would make it forget the object ids.
    bool _announced = false;
};

} // namespace Quor::Tumbo::Standin
