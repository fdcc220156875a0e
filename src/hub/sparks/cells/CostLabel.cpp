/*
 * Shows a price once as a localised number, then recolours it as the player's count changes.
 * Inventory change events and the engine's spark awards both end in the same comparison of count
 * against price. Deregistering removes both subscriptions.
 */
#include "hub/sparks/cells/CostLabel.h"

#include "data/inventory/Inventory.h"
#include "data/rewards/RewardedActionManager.h"
#include "data/save/DataPersistenceManager.h"
#include "engine/link/EngineLink.h"
#include "engine/localization/Localization.h"
#include "messages/reports/ProgressReports.h"
#include "ui/text/TextLabel.h"

namespace Quor::Tumbo {
namespace {

int CountOf(const QString& itemId) {
    return DataPersistenceManager::Instance().Profile().Inventory.GetItemAmount(itemId);
}

} // namespace

CostLabel::CostLabel(const QString& itemId, int costAmount, TextLabel* costLabel, SparkCostTint costTint)
    : _costItemId(itemId), _costAmount(costAmount), _costLabel(costLabel), _costTint(costTint) {
    _costLabel->SetPlainText(Localization::GetNumber(costAmount));
    for (Inventory::ValueChanged* event : Inventory::ChangeEvents())
        *event += {this, &CostLabel::HandleItemValueChanged};
    EngineLink::Instance().AddCallback<ExternalInterface::FreeplaySparksAwarded>(
        {this, [this] { Recolor(CountOf(RewardedActionManager::SparkID())); }});
    Recolor(CountOf(itemId));
}

void CostLabel::DeregisterEvents() {
    for (Inventory::ValueChanged* event : Inventory::ChangeEvents())
        event->RemoveAll(this);
    // The link can be null here, and then there are no callbacks to take back.
    if (EngineLink* link = EngineLink::Find())
        link->RemoveCallbacks(this);
}

void CostLabel::HandleItemValueChanged(const QString& itemId, int, int newCount) {
    if (itemId == _costItemId)
        Recolor(newCount);
}

// A count equal to the price is enough: with a price of 10, a count of 9 gives the cannot-afford
// colour and 10 the can-afford one.
void CostLabel::Recolor(int count) {
    _costLabel->SetColor(count < _costAmount ? _costTint.CannotAffordColor : _costTint.CanAffordColor);
}

} // namespace Quor::Tumbo
