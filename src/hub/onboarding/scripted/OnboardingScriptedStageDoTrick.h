#pragma once

#include "hub/onboarding/scripted/OnboardingScriptedStage.h"

namespace Quor::Tumbo {

class TricksView;

/// On the tricks page: tells which trick the robot will do for its sparks, then asks the player to tap it. The trick's
/// card moves the tutorial on.
class OnboardingScriptedStageDoTrick : public OnboardingScriptedStage {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class STATE { SHOW_BALLOON, PRESS_BUTTON };
    Q_ENUM(STATE)

    OnboardingPhases StageId() const override { return OnboardingPhases::Trick_2018; }
    STATE State() const { return _State; }

protected:
    void Initialize() override;
    void HandleContinueClicked() override;

private:
    void Enter(STATE state);
    void SetTrickCardEnabled(bool isEnabled) const;
    const QQuickItem* TrickCard() const;

    STATE _State = STATE::SHOW_BALLOON;
    QPointer<TricksView> _TricksViewReference;
};

} // namespace Quor::Tumbo
