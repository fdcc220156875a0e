/*
 * Walks through the crate and its rewards with one listener per step, each removing itself when
 * called. The intro's end shows the button, the first press opens the crate, and the burst's end
 * shows the first reward. Each later press closes a panel, whose end brings the next reward or
 * closes the modal. The handlers ignore the state they are given, so what a notice means depends
 * on which listener is registered at that moment.
 */
#include "hub/rewards/NeedsRewardModal_2018.h"

#include "engine/localization/Localization.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorUtil.h"
#include "robot/audio/GameAudioClient.h"
#include "ui/buttons/TumboButton.h"
#include "ui/manager/UIManager.h"

namespace Quor::Tumbo {

void NeedsRewardModal_2018::Start() {
    RewardPanelsModal::Start();
    _continueButton->SetText(Localization::Get("reward.collect.OpenBonusBox"));
    AnimatorUtil::ListenForAnimationEnd(_rewardBoxAnimator, {this, &NeedsRewardModal_2018::HandleIntroEnded});
}

void NeedsRewardModal_2018::HandleIntroEnded(const AnimatorStateInfo&) {
    AnimatorUtil::StopListenForAnimationEnd(_rewardBoxAnimator, {this, &NeedsRewardModal_2018::HandleIntroEnded});
    _continueButton->setVisible(true);
}

void NeedsRewardModal_2018::HandleContinuePressed() {
    // The same button has two jobs: the first press falls through to open the crate, and later
    // ones step on.
    if (_bonusBoxOpened) {
        // Registered before the step, so that the end of the animation it sets off is not missed.
        AnimatorUtil::ListenForAnimationEnd(_rewardBoxAnimator, {this, &NeedsRewardModal_2018::HandlePanelCloseEnded});
        StepToNextReward();
        return;
    }
    _bonusBoxOpened = true;
    // Hidden during the burst, so that a second press cannot be taken for a step to the next
    // reward.
    _continueButton->setVisible(false);
    _rewardBoxAnimator->SetTrigger(OpenBoxTrigger);
    AnimatorUtil::ListenForAnimationEnd(_rewardBoxAnimator, {this, &NeedsRewardModal_2018::HandleBurstEnded});
    GameAudioClient::PostSFXEvent(SfxSound::Nurture_Earn_Bonus_Box);
}

void NeedsRewardModal_2018::HandleBurstEnded(const AnimatorStateInfo&) {
    AnimatorUtil::StopListenForAnimationEnd(_rewardBoxAnimator, {this, &NeedsRewardModal_2018::HandleBurstEnded});
    // The tutorial's path may open the crate before any level has been completed: there is nothing to show.
    if (!HasRewardToShow()) {
        UIManager::CloseModal(this);
        return;
    }
    _continueButton->SetText(Localization::Get("button.CONTINUE.caps"));
    _backgroundFramingContainer->setVisible(true);
    ShowReward();
}

void NeedsRewardModal_2018::ShowReward() {
    // Registered before the display is updated, so that the start of the panel's animation is
    // caught.
    AnimatorUtil::ListenForAnimationStart(_rewardBoxAnimator, {this, &NeedsRewardModal_2018::HandlePanelOpenStarted});
    UpdateRewardDisplay();
}

void NeedsRewardModal_2018::HandlePanelOpenStarted(const AnimatorStateInfo&) {
    AnimatorUtil::StopListenForAnimationStart(_rewardBoxAnimator,
                                              {this, &NeedsRewardModal_2018::HandlePanelOpenStarted});
    // The end is listened for once the panel has started; registered earlier, it could catch the
    // end of the animation before.
    AnimatorUtil::ListenForAnimationEnd(_rewardBoxAnimator, {this, &NeedsRewardModal_2018::HandlePanelOpenEnded});
    HoldPanel();
}

void NeedsRewardModal_2018::HandlePanelOpenEnded(const AnimatorStateInfo&) {
    AnimatorUtil::StopListenForAnimationEnd(_rewardBoxAnimator, {this, &NeedsRewardModal_2018::HandlePanelOpenEnded});
    _continueButton->setVisible(true);
}

void NeedsRewardModal_2018::HandlePanelCloseEnded(const AnimatorStateInfo&) {
    AnimatorUtil::StopListenForAnimationEnd(_rewardBoxAnimator, {this, &NeedsRewardModal_2018::HandlePanelCloseEnded});
    if (HasRewardToShow())
        ShowReward();
    else
        UIManager::CloseModal(this);
}

} // namespace Quor::Tumbo
