/*
 * Decides which cubes and charger are connected and tells the app of each change. The pool, a set
 * of factory ids kept in Memory, says what is wanted; the handlers edit it, and Reconcile brings
 * the connected flags into line with it. Choices and resets take effect after a short delay, and
 * timers repeat the adverts and power levels.
 */
#include "standin/engine/world/CubePool.h"

#include "messages/commands/CubePoolCommands.h"
#include "messages/reports/CubeReports.h"
#include "messages/shared/Accessories.h"

namespace Quor::Tumbo::Standin {
namespace {

constexpr double kConnectSeconds = 0.5;

} // namespace

CubePool::CubePool(Bus& bus, Cubes& cubes, Memory& memory) : _bus(bus), _cubes(cubes), _pool(memory.cubePool) {
    ListenToChoices();
    bus.On<GetBlockPoolMessage>([this] { SendPool(); });
    bus.On(this, &CubePool::Reset);
    bus.On<BlockPoolEnabledMessage>([this](const auto& request) {
        _automatic = request.enabled();
        FillGaps();
        Reconcile();
    });
    bus.On<SendAvailableObjects>([this](const auto& request) {
        _advertising = request.enable();
        Advertise();
    });
    // Reads the flag that the handler in Cubes sets for the same deed, so that handler has to run
    // before this one.
    bus.On(Deed::Kind::SetCubePresent, [this](const Deed& deed) {
        Reconcile();
        if (const Item& cube = _cubes.All()[deed.subject - 1]; !cube.present)
            _bus.SendIfConnected(ObjectUnavailable(cube.factoryId));
    });
    bus.OnDisconnected([this] {
        // The flags drop without a message, but the pool stays, so the same items connect again
        // once the app has asked for it.
        _announced = _advertising = false;
        for (Item& item : _cubes.All())
            item.connected = false;
    });
    bus.Every(1, [this] { Advertise(); });
    bus.Every(3, [this] { SendPowerLevels(); });
}

void CubePool::ListenToChoices() {
    _bus.On<ConnectToSpecificCube>([this](const auto& cube) {
        if (_bus.faults.Fails("ConnectToSpecificCube"))
            _bus.Send(ObjectUnavailable(cube.factoryID()));
        else
            Choose(cube.factoryID(), true);
    });
    _bus.On<DisconnectFromSpecificCube>([this](const auto& cube) { Choose(cube.factoryID(), false); });
    _bus.On<BlockSelectedMessage>([this](const auto& cube) { Choose(cube.factoryId(), cube.selected()); });
}

void CubePool::SendPool() {
    FillGaps();
    BlockPoolDataMessage report(_automatic, {});
    for (Item& item : _cubes.All()) {
        if (_pool.contains(item.factoryId))
            report.blockData().emplace_back(item.factoryId, item.Type());
    }
    _bus.Send(report);
    for (const Item& item : _cubes.All()) {
        if (item.connected)
            SendConnection(item);
    }
    // What was already connected has been reported above; Reconcile then reports only what this
    // flag newly allows, so nothing is told twice.
    _announced = _bus.Connected();
    Reconcile();
}

void CubePool::Reset(const BlockPoolResetMessage& request) {
    // The pool is empty during the first Reconcile so that everything parts at once, even if the
    // old pool is then put back to connect again after the delay.
    const std::set<uint32_t> before = std::exchange(_pool, {});
    Reconcile();
    if (request.maintainPersistentPool())
        _pool = before;
    _automatic = request.enable();
    FillGaps();
    ReconcileSoon();
}

void CubePool::Choose(uint32_t factoryId, bool wanted) {
    const Item* chosen = _cubes.FindByFactoryId(factoryId);
    if (!chosen)
        return;
    if (wanted && !chosen->present) {
        _bus.Send(ObjectUnavailable(factoryId));
        return;
    }
    // The app waits for an answer even when nothing is going to change.
    if (chosen->connected == wanted)
        SendConnection(*chosen);
    for (const Item& item : _cubes.All()) {
        // Keeps one item per type. Items 1 and 4 are both LIGHTCUBE1, so choosing 4 takes 1 out;
        // giving up 4 removes only 4.
        if (&item == chosen || (wanted && item.Type() == chosen->Type()))
            _pool.erase(item.factoryId);
    }
    if (wanted)
        _pool.insert(factoryId);
    ReconcileSoon();
}

void CubePool::FillGaps() {
    for (const Item& item : _cubes.All()) {
        const auto hasItsPlace = [&](const Item& other) {
            return other.Type() == item.Type() && _pool.contains(other.factoryId);
        };
        // Looks at the pool as it fills, so the first item of a type wins: from an empty pool,
        // item 1 goes in and item 4 finds its place taken.
        if (_automatic && std::ranges::none_of(_cubes.All(), hasItsPlace))
            _pool.insert(item.factoryId);
    }
}

void CubePool::Reconcile() {
    // Partings first: a cube and its replacement have the same object id.
    for (const bool connecting : {false, true}) {
        for (Item& item : _cubes.All()) {
            const bool wanted = _announced && item.present && _pool.contains(item.factoryId);
            if (wanted == connecting && std::exchange(item.connected, wanted) != wanted)
                SendConnection(item);
        }
    }
    Advertise();
}

void CubePool::ReconcileSoon() {
    // The pool is read when the delay is over, so of several quick choices the last state counts.
    _bus.AfterIfConnected(kConnectSeconds, [this] { Reconcile(); });
}

void CubePool::SendConnection(const Item& item) {
    _bus.Send(ObjectConnectionState(item.objectId, item.factoryId, item.Type(), item.connected));
}

void CubePool::Advertise() {
    for (const Item& item : _cubes.All()) {
        if (_advertising && item.present && !item.connected)
            _bus.SendIfConnected(ObjectAvailable(item.factoryId, item.Type(), item.rssi));
    }
}

// The level falls with the object id: cube 1 reports 145 and cube 3 reports 135.
void CubePool::SendPowerLevels() {
    for (const Item& item : _cubes.All()) {
        // In hundredths of a volt, of a fresh cell's 150.
        if (item.connected && item.IsCube())
            _bus.Send(ObjectPowerLevel(item.objectId, 0, static_cast<uint8_t>(150 - 5 * item.objectId)));
    }
}

} // namespace Quor::Tumbo::Standin
