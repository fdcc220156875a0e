#pragma once

#include "hub/rewards/RewardPanelsModal.h"

namespace Quor::Tumbo {

/// The older reward modal, which no screen opens: its crate bursts by itself, and a second animator brings the button
/// in under each reward. It heeds the notices of its named states alone.
class NeedsRewardModal : public RewardPanelsModal {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::Animator* continueButtonAnimator MEMBER _continueButtonAnimator REQUIRED)

public:
    static inline const QString ButtonOpenState = "RewardContinueButtonOpen";
    static inline const QString PanelOpenState = "RewardModalOpenAnimation";
    static inline const QString PanelCloseState = "RewardModalCloseAnimation";

protected:
    void Start() override;
    void HandleContinuePressed() override { StepToNextReward(); }

private:
    void HandleBurstEnded(const AnimatorStateInfo& info);
    void HandleAnimationStarted(const AnimatorStateInfo& info);
    void HandleAnimationEnded(const AnimatorStateInfo& info);

    Animator* _continueButtonAnimator = nullptr;
};

} // namespace Quor::Tumbo
