/*
 * Shows two pages in the same text fields; the last continue and teacher mode both leave through
 * SkipPressed.
 */
#include "hub/onboarding/stages/InstructionsViewStage.h"

#include "data/onboarding/OnboardingProgress.h"
#include "ui/text/TumboText.h"

namespace Quor::Tumbo {

void InstructionsViewStage::Start() {
    ShowContinueStage::Start();
    if (OnboardingProgress::Instance().EduMode())
        SkipPressed();
    else
        _redTableOutline->setVisible(false);
}

void InstructionsViewStage::HandleContinueClicked() {
    // Keeps the old value: the first click sees 0 and turns the page, the second sees 1 and
    // leaves.
    const int before = _step++;
    emit stepChanged();
    if (before >= 1) {
        SkipPressed();
    } else if (before == 0) {
        _redTableOutline->setVisible(true);
        _textfieldHeader->SetKey("onboarding.GreatPlaySpace2Header");
        _textfieldFooter->SetKey("onboarding.GreatPlaySpace2Footer");
    }
}

} // namespace Quor::Tumbo
