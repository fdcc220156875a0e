#pragma once

#include "platform/core/Event.h"
#include "platform/json/JsonValue.h"
#include "platform/json/OrderedMap.h"

#include <QString>

#include <array>

namespace Quor::Tumbo {

class JsonFields;

namespace ExternalInterface {
class InventoryStatus;
}

/// How many of each item the player owns. Every change of the spark count goes to the engine, and the count that the
/// engine reports always wins.
class Inventory : public QObject {
public:
    using ItemAmounts = std::vector<std::pair<QString, int>>;
    /// Gives the item id, the change and the new count.
    using ValueChanged = Event<const QString&, int, int>;

    static constexpr int kMaxInventoryLimit = 999;

    int InventoryCap() const { return kMaxInventoryLimit; }
    int GetItemAmount(const QString& itemId) const { return _itemIdToCount.value(itemId); }

    bool CanAddItemAmount(const QString& itemId, int count) const;
    /// Stops at the cap, but reports the amount asked for. It does not save.
    void AddItemAmount(const QString& itemId, int count);
    void AddItemAmounts(const ItemAmounts& amounts);

    bool CanRemoveItemAmount(const QString& itemId, int count) const;
    bool CanRemoveItemAmounts(const ItemAmounts& amounts) const;
    /// All or nothing. These and `SetItemAmount` save.
    bool RemoveItemAmount(const QString& itemId, int count);
    bool RemoveItemAmounts(const ItemAmounts& amounts);
    /// Knows no cap.
    void SetItemAmount(const QString& itemId, int count);

    /// Starts and stops listening to the engine.
    void InitInventory();
    void DestroyInventory();
    /// Asks the engine for its count.
    void ForceEngineValueSync() const;

    static inline ValueChanged ItemAdded, ItemRemoved, ItemCountSet;
    /// The engine has reported another spark count.
    static inline ValueChanged ItemCountUpdated;
    /// The four above, for whoever hears every change of a count.
    static std::array<ValueChanged*, 4> ChangeEvents() {
        return {&ItemAdded, &ItemRemoved, &ItemCountSet, &ItemCountUpdated};
    }

    /// Raises the spark count to what a new player starts with, or to the number of treats that older versions gave.
    void GiveStartingSparks();

    /// What the file held that this version does not know, written back as it came.
    JsonValue::Object OtherMembers;
    void Describe(JsonFields& f);

private:
    void Remove(const QString& itemId, int count);
    void HandleEngineInventoryUpdated(const ExternalInterface::InventoryStatus& message);

    OrderedMap<QString, int> _itemIdToCount;
};

} // namespace Quor::Tumbo
