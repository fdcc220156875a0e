/*
 * Runs the modal from animation notices: the end of the burst shows the first reward, and after
 * that the name of each finished state picks the next step. An opened panel brings in the button,
 * the opened button becomes visible, and a closed panel shows the next reward or closes the modal.
 */
#include "hub/rewards/NeedsRewardModal.h"

#include "engine/localization/Localization.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorUtil.h"
#include "ui/buttons/TumboButton.h"
#include "ui/manager/UIManager.h"

namespace Quor::Tumbo {

void NeedsRewardModal::Start() {
    RewardPanelsModal::Start();
    _continueButton->SetText(Localization::Get("button.CONTINUE.caps"));
    AnimatorUtil::ListenForAnimationEnd(_rewardBoxAnimator, {this, &NeedsRewardModal::HandleBurstEnded});
}

void NeedsRewardModal::HandleBurstEnded(const AnimatorStateInfo&) {
    // This handler serves the burst alone; left registered, it would run again at the end of each
    // later animation.
    AnimatorUtil::StopListenForAnimationEnd(_rewardBoxAnimator, {this, &NeedsRewardModal::HandleBurstEnded});
    if (!HasRewardToShow()) {
        UIManager::CloseModal(this);
        return;
    }
    // Both animators share the same handlers, which tell the notices apart by state name.
    for (const Animator* animator : {_rewardBoxAnimator, _continueButtonAnimator}) {
        AnimatorUtil::ListenForAnimationStart(animator, {this, &NeedsRewardModal::HandleAnimationStarted});
        AnimatorUtil::ListenForAnimationEnd(animator, {this, &NeedsRewardModal::HandleAnimationEnded});
    }
    UpdateRewardDisplay();
}

void NeedsRewardModal::HandleAnimationStarted(const AnimatorStateInfo& info) {
    if (info.IsName(PanelOpenState))
        HoldPanel();
}

void NeedsRewardModal::HandleAnimationEnded(const AnimatorStateInfo& info) {
    if (info.IsName(PanelOpenState)) {
        _continueButtonAnimator->Play(ButtonOpenState);
    } else if (info.IsName(ButtonOpenState)) {
        _continueButton->setVisible(true);
    } else if (info.IsName(PanelCloseState)) {
        // With two rewards, the first close finds one left and shows it, and the second closes the
        // modal.
        if (HasRewardToShow())
            UpdateRewardDisplay();
        else
            UIManager::CloseModal(this);
    }
}

} // namespace Quor::Tumbo
