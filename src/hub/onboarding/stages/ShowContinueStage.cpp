/*
 * Wires the continue button through a lambda, so that a subclass's override of
 * HandleContinueClicked gets the click.
 */
#include "hub/onboarding/stages/ShowContinueStage.h"

#include "ui/buttons/TumboButton.h"

namespace Quor::Tumbo {

void ShowContinueStage::Awake() {
    OnboardingBaseStage::Awake();
    _continueButtonInstance->Initialize({this, [this] { HandleContinueClicked(); }}, ButtonName(), kViewName);
}

} // namespace Quor::Tumbo
