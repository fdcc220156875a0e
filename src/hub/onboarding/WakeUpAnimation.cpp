/*
 * Chooses the wake-up animation by tutorial progress first: before freeplay is allowed only the
 * charger matters, afterwards only the needs.
 */
#include "hub/onboarding/WakeUpAnimation.h"

#include "data/needs/NeedsStateManager.h"
#include "data/onboarding/OnboardingProgress.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"

namespace Quor::Tumbo {
namespace {

bool IsCritical(NeedId need) {
    // Without a needs manager no need counts as critical, which leads to the plain wake-up.
    const NeedsStateManager* needs = NeedsStateManager::Instance();
    return needs && needs->PeekLatestEngineValue(need).Bracket == NeedBracketId::Critical;
}

} // namespace

AnimationTrigger GetAnimationForWakeUp() {
    if (!OnboardingProgress::Instance().AllowFreeplayOnHubEnter()) {
        const RobotPtr robot = CurrentRobot();
        return robot && robot->IsOnOrVeryNearCharger() ? AnimationTrigger::OnboardingWakeUpDriveOffCharger
                                                       : AnimationTrigger::ConnectWakeUp;
    }
    // Repair is asked before Energy, so a robot critical in both shows the repair animation.
    if (IsCritical(NeedId::Repair))
        return AnimationTrigger::ConnectWakeUp_SevereRepair;
    if (IsCritical(NeedId::Energy))
        return AnimationTrigger::ConnectWakeUp_SevereEnergy;
    return AnimationTrigger::ConnectWakeUp;
}

} // namespace Quor::Tumbo
