/*
 * Chooses the meter's text by the need's current bracket, read anew whenever the base class builds
 * the body, and ignores touches while the reward box onboarding is required.
 */
#include "ui/tooltips/TooltipNeedsMeterData.h"

#include "data/needs/NeedsStateManager.h"
#include "platform/util/SerializableEnum.h"

namespace Quor::Tumbo {

void TooltipNeedsMeterData::HandlePointerDown(QPointF touch) {
    if (!IsRewardBoxOnboardingRequired())
        TooltipGenericBaseDataComponent::HandlePointerDown(touch);
}

QString TooltipNeedsMeterData::GetBodyLocKey() const {
    const NeedsStateManager* needs = NeedsStateManager::Instance();
    const NeedId need = SerializableEnum<NeedId>(_needId).Value();
    // Bracket 2 takes the third key. Without a manager, -1 lies outside the list and the base
    // class's key is used.
    const int bracket = needs ? int(needs->GetCurrentDisplayValue(need).Bracket) : -1;
    return _bodyLocKeys.value(bracket, TooltipGenericBaseDataComponent::GetBodyLocKey());
}

} // namespace Quor::Tumbo
