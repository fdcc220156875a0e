/*
 * Installs the authored item catalog and serves lookups from it. `SetInstance` has to come first;
 * until then lookups log an error and give null or an empty list. Returned pointers refer to items
 * inside the installed config, so they must not outlive it.
 */
#include "data/inventory/ItemDataConfig.h"

#include "engine/console/DevFlags.h"
#include "engine/localization/Localization.h"
#include "platform/core/Runtime.h"
#include "platform/json/Json.h"
#include "platform/text/LumUtil.h"

namespace Quor::Tumbo {

int ItemData::StartingAmount() const {
    // Zero is a valid demo amount. Only a negative one, such as the default -1, falls back to the
    // normal amount in demo mode.
    return DevFlags::Instance().DemoMode() && _demoStartingAmount >= 0 ? _demoStartingAmount : _startingAmount;
}

QString ItemData::GetSingularName() const {
    return Localization::GetSingularName(_locKey);
}

QString ItemData::GetPluralName() const {
    return Localization::GetPluralName(_locKey);
}

void ItemData::Describe(JsonFields& f) {
    f("_ItemId", _itemId);
    f("_LocKey", _locKey);
    f("_ItemIcon", _itemIcon);
    f("_StartingAmount", _startingAmount);
    f("_DemoStartingAmount", _demoStartingAmount);
}

void ItemDataConfig::SetInstance(std::shared_ptr<ItemDataConfig> config) {
    // A null config leaves the installed one in place.
    if (!config)
        return;
    // The list is emptied and rebuilt, so `Find` sees only the items kept so far. For ids a, b, a,
    // the second a finds the first, is logged and dropped.
    for (ItemData& item : std::exchange(config->_itemMap, {})) {
        if (config->Find(item.ID()))
            Lum::Error("ItemDataConfig.PopulateDictionary",
                       "Trying to add item to dictionary, but the item already exists! item=" + item.ID());
        else
            config->_itemMap.push_back(std::move(item));
    }
    // Installed only after the rebuild, so lookups never meet the half-filled list.
    Runtime::Install(std::move(config));
}

const ItemDataConfig* ItemDataConfig::Instance() {
    const auto* config = Runtime::Find<ItemDataConfig>();
    if (!config) {
        Lum::Error("ItemDataConfig.Instance.NullInstance", "Instance has not been initialized");
        Lum::Debug("ItemDataConfig.Instance.NullInstance.StackTrace", LumUtil::FormatStackTrace(StackTrace()));
    }
    return config;
}

const ItemData* ItemDataConfig::GetData(const QString& itemId) {
    const ItemDataConfig* config = Instance();
    const ItemData* item = config ? config->Find(itemId) : nullptr;
    // Logged only when a config exists, because `Instance` has already reported a missing one.
    if (config && !item)
        Lum::Error("ItemDataConfig.GetData", "Could not find item='" + itemId + "' in dictionary!");
    return item;
}

const ItemData* ItemDataConfig::GetCubeData() {
    const ItemDataConfig* config = Instance();
    // Kept outside the item list, so neither `GetData` nor `GetAllItemIds` takes it into account.
    return config ? &config->_genericCubeItemData : nullptr;
}

QStringList ItemDataConfig::GetAllItemIds() {
    QStringList ids;
    // Ids come in authored order, since the list is a vector despite its name.
    if (const ItemDataConfig* config = Instance())
        std::ranges::transform(config->_itemMap, std::back_inserter(ids), &ItemData::ID);
    return ids;
}

const ItemData* ItemDataConfig::Find(const QString& itemId) const {
    // A linear, case-sensitive search. It logs nothing, which lets `SetInstance` use it for ids
    // that are expected to be absent.
    const auto found = std::ranges::find(_itemMap, itemId, &ItemData::ID);
    return found == _itemMap.end() ? nullptr : &*found;
}

void ItemDataConfig::Describe(JsonFields& f) {
    f("_ItemMap", _itemMap);
    f("_GenericCubeItemData", _genericCubeItemData);
}

} // namespace Quor::Tumbo
