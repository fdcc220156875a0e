/*
 * Changes item counts in the player's profile and saves after each change, for the pane and the
 * tray alike.
 */
#include "devtools/gamepanes/InventoryDebug.h"

#include "data/rewards/RewardedActionManager.h"
#include "data/save/DataPersistenceManager.h"

#include <algorithm>

namespace Quor::Tumbo::InventoryDebug {
namespace {

// Looked up on every change: a reset of the save data replaces the inventory.
Inventory& PlayerInventory() {
    return DataPersistenceManager::Instance().Profile().Inventory;
}

} // namespace

void DebugAddItem(const QString& itemId, int delta) {
    auto* rewards = RewardedActionManager::Instance();
    // Only additions of energy take this way; without a rewards manager, or with a zero or
    // negative amount, the inventory is changed directly.
    if (delta > 0 && rewards && itemId == RewardedActionManager::EnergyID())
        rewards->FakeRewardPending(delta);
    else
        PlayerInventory().AddItemAmount(itemId, delta);
    DataPersistenceManager::Instance().Save();
}

void DebugRemoveItem(const QString& itemId, int delta) {
    Inventory& inventory = PlayerInventory();
    // Asked to remove 100 of 30 held, it removes 30, so the count stops at 0.
    inventory.RemoveItemAmount(itemId, std::min(delta, inventory.GetItemAmount(itemId)));
    DataPersistenceManager::Instance().Save();
}

void DebugSetItem(const QString& itemId, int count) {
    PlayerInventory().SetItemAmount(itemId, count);
    DataPersistenceManager::Instance().Save();
}

} // namespace Quor::Tumbo::InventoryDebug
