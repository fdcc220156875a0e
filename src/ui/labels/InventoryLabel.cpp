/*
 * Shows an item's count as text and reacts when the inventory changes. Start subscribes to the
 * inventory's change events, then shows the first count and the icon and creates the burst's
 * animator. Later changes reach HandleItemValueChanged, which filters by item, plays the burst for
 * a gain and passes the new count on. SetCountText writes the number; as it is virtual, a
 * subclass's version runs for changes and for SetToActualCount alike.
 */
#include "ui/labels/InventoryLabel.h"

#include "data/inventory/ItemDataConfig.h"
#include "data/save/DataPersistenceManager.h"
#include "engine/localization/Localization.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Scene.h"
#include "ui/images/Sprites.h"

namespace Quor::Tumbo {

void InventoryLabel::SetCountText(int newCount) {
    if (!_countLabel) {
        Lum::Error(ClassName(*metaObject()) + ".SetCountText", DescribeMissing("Count Label", newCount));
        return;
    }
    _countLabel->SetText(Localization::GetNumber(newCount));
    // Off and on again restarts the label's animations.
    _countLabel->setVisible(false);
    _countLabel->setVisible(true);
}

void InventoryLabel::HandleItemValueChanged(const QString& itemId, int delta, int newCount) {
    if (itemId != _itemId)
        return;
    // Only a gain bursts: from 5 to 8, delta is 3 and the animation plays, while a loss just
    // changes the number.
    if (delta > 0 && _itemIconAnimatorInstance)
        _itemIconAnimatorInstance->Play(_itemIconBurstAnimStateName);
    else if (delta > 0)
        Lum::Error(MissingAnimatorSource(), DescribeMissing("animator", newCount));
    SetCountText(newCount);
}

void InventoryLabel::SetToActualCount() {
    SetCountText(DataPersistenceManager::Instance().Profile().Inventory.GetItemAmount(_itemId));
}

void InventoryLabel::Start() {
    for (Inventory::ValueChanged* event : Inventory::ChangeEvents())
        *event += {this, &InventoryLabel::HandleItemValueChanged};
    ShowFirstCount();
    ShowIcon();
    CreateBurstAnimator();
}

void InventoryLabel::ShowIcon() {
    if (!_itemIcon)
        return;
    // An item without data has its image switched off, so that no picture from the template stands
    // for it.
    if (const ItemData* item = ItemDataConfig::GetData(_itemId))
        _itemIcon->SetOverrideSprite(Sprites::Icon(item->Icon()));
    else
        _itemIcon->SetComponentEnabled(false);
}

void InventoryLabel::CreateBurstAnimator() {
    const bool hasStateName = !_itemIconBurstAnimStateName.isEmpty();
    const LumData label{{"label", objectName()}};
    if (!_itemIconAnimatorPrefab || !_itemIconAnimatorContainer || !hasStateName) {
        // None of the three parts means a label without a burst, which is not reported here; one
        // or two alone are.
        if (_itemIconAnimatorPrefab || _itemIconAnimatorContainer || hasStateName)
            Lum::Error("ItemDataLabel.Start.AnimatorCreatePartNull",
                       "The animation needs its template, its container and its state name all assigned", label);
        return;
    }

    QQuickItem* burst = Scene::Instantiate(_itemIconAnimatorPrefab, _itemIconAnimatorContainer);
    // Stays null when the template has no Animator, and HandleItemValueChanged tests for that
    // before it plays.
    _itemIconAnimatorInstance = burst ? FindInChildren<Animator>(burst) : nullptr;
    if (_itemIconAnimatorInstance)
        burst->setScale(_itemIconAnimatorLocalScale);
    else
        Lum::Error("ItemDataLabel.Start.AnimatorNotFound", "The burst's template needs an Animator component", label);
}

QString InventoryLabel::DescribeMissing(const QString& part, int count) const {
    return Format("Missing {0} for {1}, item id: {2}, count: {3}, animName: {4}", part, objectName(), _itemId, count,
                  _itemIconBurstAnimStateName);
}

} // namespace Quor::Tumbo
