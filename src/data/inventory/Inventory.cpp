/*
 * Holds item counts and reports changes to listeners, the save file and the engine. A change made
 * here updates the map first, then raises its event, and tells the engine if the item is the
 * spark. Removing and setting also save. Counts arriving from the engine take a separate path that
 * only updates the map and raises an event, so they are not sent back.
 */
#include "data/inventory/Inventory.h"

#include "data/inventory/ItemDataConfig.h"
#include "data/rewards/GenericRewardsConfig.h"
#include "data/save/DataPersistenceManager.h"
#include "engine/link/EngineLink.h"
#include "messages/commands/ProgressCommands.h"
#include "messages/reports/ProgressReports.h"
#include "platform/core/Lum.h"
#include "platform/json/Json.h"

namespace Quor::Tumbo {

namespace {

using namespace ExternalInterface;

const QString& SparkId() {
    return GenericRewardsConfig::Instance().SparkID;
}

// `Request` decides what `amount` means: a change for `InventoryRequestAdd`, the full count for
// `InventoryRequestSet`. Items other than sparks send nothing.
template <class Request>
void TellEngine(const QString& itemId, int amount) {
    if (itemId == SparkId())
        EngineLink::Instance().Send(Request(InventoryType::Sparks, amount));
}

// True means refused, so callers negate it. Zero passes.
bool RefusesNegative(const QString& operation, int count) {
    if (count < 0)
        Lum::Error("Inventory." + operation,
                   operation + " expects positive arguments. count=" + QString::number(count));
    return count < 0;
}

// Counts come from the engine and from the save file, so any two may meet.
int Difference(int newCount, int oldCount) {
    // Subtracting in 64 bits avoids signed overflow: `INT_MAX` minus -1 would not fit an int and
    // is clamped to `INT_MAX`.
    return int(std::clamp<qint64>(qint64(newCount) - oldCount, INT_MIN, INT_MAX));
}

} // namespace

bool Inventory::CanAddItemAmount(const QString& itemId, int count) const {
    // Subtracting from the cap avoids overflow in `held + count`. With 990 held, 9 more fit (990
    // <= 990) but 10 do not (990 <= 989 fails).
    return count == 0 || (!RefusesNegative("CanAdd", count) && GetItemAmount(itemId) <= kMaxInventoryLimit - count);
}

void Inventory::AddItemAmount(const QString& itemId, int count) {
    const int held = GetItemAmount(itemId);
    // An item at or above the cap is left alone, without an event. A higher count from
    // `SetItemAmount` is therefore not cut back to 999.
    if (held >= kMaxInventoryLimit || RefusesNegative("CanAdd", count))
        return;
    // Only an item with no entry yet has its reported amount capped: adding 1500 reports 999. With
    // 990 held, adding 20 stores 999 but reports 20.
    if (!_itemIdToCount.contains(itemId))
        count = std::min(count, kMaxInventoryLimit);
    const int newCount = CanAddItemAmount(itemId, count) ? held + count : kMaxInventoryLimit;
    _itemIdToCount[itemId] = newCount;
    ItemAdded(itemId, count, newCount);
    TellEngine<InventoryRequestAdd>(itemId, count);
}

void Inventory::AddItemAmounts(const ItemAmounts& amounts) {
    for (const auto& [itemId, count] : amounts)
        AddItemAmount(itemId, count);
}

bool Inventory::CanRemoveItemAmount(const QString& itemId, int count) const {
    return count == 0 || (!RefusesNegative("CanRemove", count) && GetItemAmount(itemId) >= count);
}

bool Inventory::CanRemoveItemAmounts(const ItemAmounts& amounts) const {
    // Totals per item catch repeated ids: two entries of 3 each pass alone against 5 held, but
    // their sum of 6 is refused. The 64-bit sum cannot overflow as two large ints would.
    std::map<QString, qint64> totals;
    return std::ranges::all_of(amounts, [&](const auto& amount) {
        const auto& [itemId, count] = amount;
        return CanRemoveItemAmount(itemId, count) && (count == 0 || (totals[itemId] += count) <= GetItemAmount(itemId));
    });
}

bool Inventory::RemoveItemAmount(const QString& itemId, int count) {
    // Zero succeeds at once, with no event and no save.
    return count == 0 || (!RefusesNegative("RemoveItem", count) && RemoveItemAmounts({{itemId, count}}));
}

bool Inventory::RemoveItemAmounts(const ItemAmounts& amounts) {
    // Everything is checked before the first removal, so a refused list leaves all counts
    // untouched.
    if (!CanRemoveItemAmounts(amounts))
        return false;
    for (const auto& [itemId, count] : amounts)
        Remove(itemId, count);
    return true;
}

void Inventory::Remove(const QString& itemId, int count) {
    // The subtraction is done before the event is raised, so listeners already find the new count.
    // Removing 3 from 10 reports -3 and 7.
    ItemRemoved(itemId, -count, _itemIdToCount[itemId] -= count);
    DataPersistenceManager::Instance().Save();
    // There is no separate removal request; a negative addition does the job.
    TellEngine<InventoryRequestAdd>(itemId, -count);
}

void Inventory::SetItemAmount(const QString& itemId, int count) {
    const int oldCount = std::exchange(_itemIdToCount[itemId], count);
    ItemCountSet(itemId, Difference(count, oldCount), count);
    DataPersistenceManager::Instance().Save();
    TellEngine<InventoryRequestSet>(itemId, count);
}

void Inventory::InitInventory() {
    // Removing the callbacks first keeps a repeated call from registering them twice.
    DestroyInventory();
    EngineLink::Instance().AddCallback<InventoryStatus>({this, &Inventory::HandleEngineInventoryUpdated});
    EngineLink::Instance().AddCallback<RequestDefaultSparks>({this, &Inventory::GiveStartingSparks});
}

void Inventory::DestroyInventory() {
    EngineLink::Instance().RemoveCallback<InventoryStatus>({this, &Inventory::HandleEngineInventoryUpdated});
    EngineLink::Instance().RemoveCallback<RequestDefaultSparks>({this, &Inventory::GiveStartingSparks});
}

void Inventory::ForceEngineValueSync() const {
    EngineLink::Instance().Send(InventoryRequestGet());
}

void Inventory::GiveStartingSparks() {
    const ItemData* spark = ItemDataConfig::GetData(SparkId());
    const int amount =
        std::max(GetItemAmount(GenericRewardsConfig::Instance().TreatID), spark ? spark->StartingAmount() : 0);
    // Only ever raises the count. With 40 treats, a starting amount of 25 and 10 sparks, the
    // result is 40; with 60 sparks nothing happens.
    if (amount > GetItemAmount(SparkId()))
        SetItemAmount(SparkId(), amount);
}

void Inventory::HandleEngineInventoryUpdated(const InventoryStatus& message) {
    const int count = message.allInventory().inventoryItemAmount()[std::size_t(InventoryType::Sparks)];
    // The engine's count replaces ours without a cap check or a save, and an unchanged count
    // raises no event.
    if (const int oldCount = std::exchange(_itemIdToCount[SparkId()], count); oldCount != count)
        ItemCountUpdated(SparkId(), Difference(count, oldCount), count);
}

void Inventory::Describe(JsonFields& f) {
    f("_ItemIdToCount", _itemIdToCount);
    f.ReadOnly("InventoryCap", InventoryCap());
    f.Others(OtherMembers);
}

} // namespace Quor::Tumbo
