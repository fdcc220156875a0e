/*
 * Plays two states on the tricks page. SHOW_BALLOON holds the page still, veils it and explains
 * the trick; the continue button then leads to PRESS_BUTTON, which lifts the veil and lets the
 * trick's card be tapped. The page is found once in Initialize and held by a guarded pointer, so
 * each delayed step checks it again.
 */
#include "hub/onboarding/scripted/OnboardingScriptedStageDoTrick.h"

#include "hub/sparks/tricks/TricksView.h"
#include "platform/scene/Scene.h"
#include "ui/buttons/TumboButton.h"
#include "ui/inputs/ScrollRect.h"
#include "ui/walkthrough/OnboardingScriptedStageAsset.h"

namespace Quor::Tumbo {

using enum OnboardingScriptedStageDoTrick::STATE;

void OnboardingScriptedStageDoTrick::Initialize() {
    // Searches from the stage's parent, not from the stage itself. Pages already destroyed are
    // passed over, and the last one left wins; with none, the script still runs with centered
    // balloons.
    for (TricksView* view : FindAllInChildren<TricksView>(parentItem())) {
        if (!view->IsDestroyed())
            _TricksViewReference = view;
    }
    Enter(SHOW_BALLOON);
}

void OnboardingScriptedStageDoTrick::Enter(STATE state) {
    _State = state;
    TricksView* view = _TricksViewReference;
    if (state == SHOW_BALLOON) {
        SetTrickCardEnabled(false);
        if (ScrollRect* scroll = view ? view->OnboardingScrollRect() : nullptr)
            scroll->SetScrollingEnabled(false);
        // The veil comes after 2 seconds and the balloon after 2.55; the continue button follows
        // two seconds after the balloon is up.
        After(2, {this, [this] {
                      if (_TricksViewReference)
                          _TricksViewReference->SetOnboardingSparksDimmerVisibility(true);
                      After(0.55f, {this, [this] {
                                        ThenShowContinueButton(PointFromRightAt(
                                            TrickCard(), "onboarding.tricks2018.tumbo_will_do_this_trick_for"));
                                    }});
                  }});
        return;
    }
    if (view)
        view->SetOnboardingSparksDimmerVisibility(false);
    // The card can be tapped at once, 0.8 seconds before the balloon asks for it.
    SetTrickCardEnabled(true);
    // From the right, over the veiled cards beside it, so that all of the trick's card stays in sight.
    After(kCommonWaitTime, {this, [this] { PointFromRightAt(TrickCard(), "onboarding.tricks2018.tap_here"); }});
}

void OnboardingScriptedStageDoTrick::HandleContinueClicked() {
    if (_State != SHOW_BALLOON)
        return; // the trick's card moves on
    Kit()->HideAll();
    Enter(PRESS_BUTTON);
}

void OnboardingScriptedStageDoTrick::SetTrickCardEnabled(bool isEnabled) const {
    if (TumboButton* card = _TricksViewReference ? _TricksViewReference->OnboardingTrickCard() : nullptr)
        card->SetComponentEnabled(isEnabled);
}

const QQuickItem* OnboardingScriptedStageDoTrick::TrickCard() const {
    return _TricksViewReference ? _TricksViewReference->OnboardingTrickCardTransform() : nullptr;
}

} // namespace Quor::Tumbo
