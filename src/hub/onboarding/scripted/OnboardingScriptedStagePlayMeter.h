#pragma once

#include "hub/onboarding/scripted/OnboardingScriptedStage.h"

namespace Quor::Tumbo {

/// Shows the play meter, then the two cards that fill it, and last asks the player to tap the tricks card, which
/// moves the tutorial on by itself.
class OnboardingScriptedStagePlayMeter : public OnboardingScriptedStage {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class STATE { PLAY_METER, GAMES_TRICKS, ASK_TO_PERFORM_TRICK };
    Q_ENUM(STATE)

    OnboardingPhases StageId() const override { return OnboardingPhases::PlayMeter_2018; }
    STATE State() const { return _State; }
    void SkipPressed() override;

protected:
    void Initialize() override;
    void HandleContinueClicked() override;

private:
    void Enter(STATE state);
    void EnterPlayMeter();
    void EnterGamesTricks();
    void EnterAskToPerformTrick();
    void SetCardButtonsEnabled(bool isEnabled) const;
    void SetTricksCardActive(bool isActive) const;
    void TweenDimmer(int index, bool isOn) const;

    STATE _State = STATE::PLAY_METER;
};

} // namespace Quor::Tumbo
