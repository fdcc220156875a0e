#pragma once

#include "hub/onboarding/OnboardingBaseStage.h"

Q_MOC_INCLUDE("ui/buttons/TumboButton.h")

namespace Quor::Tumbo {

class TumboButton;

/// A stage that waits for its continue button, named "Onboarding." + the stage's name.
class ShowContinueStage : public OnboardingBaseStage {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboButton* continueButtonInstance MEMBER _continueButtonInstance REQUIRED)

protected:
    /// Gives the button its handler.
    void Awake() override;
    virtual void HandleContinueClicked() { SkipPressed(); }

    /// The name of a button of this stage.
    QString ButtonName(const QString& suffix = {}) const { return "Onboarding." + objectName() + suffix; }
    static constexpr const char* kViewName = "Onboarding";

    TumboButton* _continueButtonInstance = nullptr;
};

} // namespace Quor::Tumbo
