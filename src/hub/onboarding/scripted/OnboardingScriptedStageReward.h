#pragma once

#include "hub/onboarding/scripted/OnboardingScriptedStage.h"

namespace Quor::Tumbo {

/// Tells that a full play meter fills the bonus box. Its continue lets the star bar bring the crate, and the star bar
/// moves the tutorial on once the crate's pop-up has closed; the carousel stays locked for the next stage.
class OnboardingScriptedStageReward : public OnboardingScriptedStage {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class STATE { SHOW_BALLOON };
    Q_ENUM(STATE)

    OnboardingPhases StageId() const override { return OnboardingPhases::RewardBox_2018; }
    void SkipPressed() override;

    /// What the meter shows when it counts as full.
    static constexpr float kFullMeter = 0.99f;

protected:
    void Initialize() override;

private:
    void PointAtFullPlayMeter(float waited);

    STATE _State = STATE::SHOW_BALLOON;
};

/// Points at feeding and repairing, then says that the hub is the player's; at the end it gives the hub screen back.
class OnboardingScriptedStageFeedRepair : public OnboardingScriptedStage {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class STATE { FEED_REPAIR, ONBOARDING_COMPLETE, TWEEN_OUT };
    Q_ENUM(STATE)

    OnboardingPhases StageId() const override { return OnboardingPhases::FeedRepair_2018; }
    STATE State() const { return _State; }
    void SkipPressed() override;

protected:
    void Initialize() override;
    void HandleContinueClicked() override;

private:
    void Enter(STATE state);
    void SetCareButtonsEnabled(bool isEnabled) const;

    STATE _State = STATE::FEED_REPAIR;
};

} // namespace Quor::Tumbo
