#pragma once

#include <QStringList>

#include <memory>
#include <vector>

namespace Quor::Tumbo {

class JsonFields;

/// What the authors say of one kind of item.
class ItemData {
public:
    const QString& ID() const { return _itemId; }
    const QString& LocKey() const { return _locKey; }
    /// The name of its picture.
    const QString& Icon() const { return _itemIcon; }
    int StartingAmount() const;

    QString GetSingularName() const;
    QString GetPluralName() const;
    QString GetAmountName(int amount) const { return amount == 1 ? GetSingularName() : GetPluralName(); }

    void Describe(JsonFields& f);

private:
    QString _itemId;
    QString _locKey;
    QString _itemIcon;
    int _startingAmount = 0;
    int _demoStartingAmount = -1; ///< Negative for none.
};

/// The authored catalog of items.
class ItemDataConfig {
public:
    /// Of two items with one id, the first stays.
    static void SetInstance(std::shared_ptr<ItemDataConfig> config);
    /// Null, with an error logged, before one has been set.
    static const ItemDataConfig* Instance();

    /// Null, with an error logged, for an unknown id.
    static const ItemData* GetData(const QString& itemId);
    /// The item that stands for a light cube in texts.
    static const ItemData* GetCubeData();
    static QStringList GetAllItemIds();

    void Describe(JsonFields& f);

private:
    const ItemData* Find(const QString& itemId) const;

    std::vector<ItemData> _itemMap;
    ItemData _genericCubeItemData;
};

} // namespace Quor::Tumbo
