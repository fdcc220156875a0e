/*
 * Leads the player over the hub screen in three states: the play meter alone, then the cards that
 * fill it, then the tricks card to tap. The continue button drives the first two changes, and each
 * state builds on what the one before left veiled, locked or highlighted, so their order matters.
 * Delayed steps look the hub's parts up when they run, because the screen may have changed since
 * they were set. SkipPressed gives the carousel and the card buttons back.
 */
#include "hub/onboarding/scripted/OnboardingScriptedStagePlayMeter.h"

#include "hub/care/NeedsMetersWidget.h"
#include "hub/home/INeedsHubView.h"
#include "hub/home/cards/AnimatedCardBase.h"
#include "hub/home/carousel/TumboCarouselButtonManager.h"
#include "hub/onboarding/scripted/ScriptedHubParts.h"
#include "robot/HubWorldBase.h"
#include "ui/buttons/ButtonPressedDimmer.h"
#include "ui/buttons/TumboButton.h"
#include "ui/walkthrough/OnboardingScriptedStageAsset.h"

namespace Quor::Tumbo {

using enum OnboardingScriptedStagePlayMeter::STATE;

void OnboardingScriptedStagePlayMeter::Initialize() {
    Enter(PLAY_METER);
    if (HubWorldBase* hub = HubWorldBase::Instance())
        hub->StopFreeplay();
}

void OnboardingScriptedStagePlayMeter::Enter(STATE state) {
    _State = state;
    switch (state) {
    case PLAY_METER:
        return EnterPlayMeter();
    case GAMES_TRICKS:
        return EnterGamesTricks();
    case ASK_TO_PERFORM_TRICK:
        return EnterAskToPerformTrick();
    }
}

void OnboardingScriptedStagePlayMeter::EnterPlayMeter() {
    if (TumboCarouselButtonManager* carousel = ScriptedHubParts::Carousel(NeedsHubView())) {
        // Scrolling and snapping stay off until SkipPressed, while scaling is allowed again in the
        // last state. LockCarousel would not do here, as it leaves scaling alone.
        carousel->ScrollRect->SetScrollingEnabled(false);
        carousel->SetIsScaleAllowed(false);
        carousel->IsSnapAllowed = false;
    }
    if (NeedsMetersWidget* meters = ScriptedHubParts::Meters(NeedsHubView()))
        meters->HighlightSpecificMeter(NeedsMetersWidget::NeedsMeterId::PLAY);
    // Veils all the cards and makes their buttons untappable; the next state lifts the veil from
    // cards 2 and 3 only.
    DimCarousel();
    After(kCommonWaitTime, {this, [this] {
                                ThenShowContinueButton(PointAt(ScriptedHubParts::PlayMeter(NeedsHubView()), -40, -90,
                                                               "onboarding.playNeed2018.this_is_play_meter"));
                            }});
}

void OnboardingScriptedStagePlayMeter::EnterGamesTricks() {
    // Lifting a veil must not make a card tappable yet, so both buttons are kept off through this
    // state.
    SetCardButtonsEnabled(false);
    if (TumboCarouselButtonManager* carousel = ScriptedHubParts::Carousel(NeedsHubView()))
        carousel->TweenToButtonIndex(2, 0.1f);
    // The waits are nested and add up: card 2 clears at 0.55 seconds, card 3 at 1.2, the arrows
    // come at 2.05 and the balloon at 2.55. The continue button needs two more seconds after the
    // balloon is up, so the player can't leave this state by it before the chain is through.
    After(0.55f, {this, [this] {
                      TweenDimmer(2, false);
                      After(0.65f, {this, [this] {
                                        TweenDimmer(3, false);
                                        After(0.85f,
                                              {this, [this] {
                                                   Kit()->ShowArrows();
                                                   SetTricksCardActive(true);
                                                   After(0.5f,
                                                         {this, [this] {
                                                              // From the left, above the arrows at the cards.
                                                              ThenShowContinueButton(PointFromLeftAt(
                                                                  ScriptedHubParts::PlayMeter(NeedsHubView()), 30,
                                                                  "onboarding.playNeed2018.games_tricks_fills_meter"));
                                                          }});
                                               }});
                                    }});
                  }});
}

void OnboardingScriptedStagePlayMeter::EnterAskToPerformTrick() {
    // Card 2 goes back under its veil, which leaves card 3 as the clear one.
    TweenDimmer(2, true);
    if (TumboCarouselButtonManager* carousel = ScriptedHubParts::Carousel(NeedsHubView()))
        carousel->TweenToButtonIndex(3, 0);
    // Takes back the highlight that the first state put on the play meter.
    if (NeedsMetersWidget* meters = ScriptedHubParts::Meters(NeedsHubView()))
        meters->DimAllMeters();
    SetTricksCardActive(false);
    Kit()->HideArrows();
    After(kCommonWaitTime, {this, [this] {
                                INeedsHubView* view = NeedsHubView();
                                // Of the two card buttons only this one is turned on again; the
                                // games button stays off until SkipPressed.
                                if (TumboButton* tricks = view ? view->TricksButton() : nullptr)
                                    tricks->SetComponentEnabled(true);
                                if (TumboCarouselButtonManager* carousel = ScriptedHubParts::Carousel(view))
                                    carousel->SetIsScaleAllowed(true);
                                // Beside the card that it points at, so that the card's picture and name stay in
                                // sight; on a narrow screen it slides over the card's edge rather than off the screen.
                                PointFromRightAt(view ? view->TricksButton() : nullptr,
                                                 "onboarding.playNeed2018.lets_ask_tumbo_to_do_a_trick");
                                // Set inside the first wait, so the balloon goes 5.8 seconds after
                                // the state began. The state itself stays and still waits for the
                                // tap.
                                After(5, {this, [this] { Kit()->HideBalloon(); }});
                            }});
}

void OnboardingScriptedStagePlayMeter::HandleContinueClicked() {
    if (_State == ASK_TO_PERFORM_TRICK)
        return; // the tricks card moves on
    // Clears the old balloon, button and arrows before the next state sets up its own. PLAY_METER
    // leads to GAMES_TRICKS, and GAMES_TRICKS to ASK_TO_PERFORM_TRICK.
    Kit()->HideAll();
    Enter(_State == PLAY_METER ? GAMES_TRICKS : ASK_TO_PERFORM_TRICK);
}

void OnboardingScriptedStagePlayMeter::SkipPressed() {
    // The hub is restored before the base class takes the skip. The dimmers' switch has to be
    // turned off here, because OnDestroy does that only for a stage that was forced to close.
    ButtonPressedDimmer::SetOnboardingControlsDimmer(false);
    if (TumboCarouselButtonManager* carousel = ScriptedHubParts::Carousel(NeedsHubView())) {
        carousel->ScrollRect->SetScrollingEnabled(true);
        carousel->SetIsScaleAllowed(true);
        carousel->IsSnapAllowed = true;
    }
    SetCardButtonsEnabled(true);
    // A skip can come to a stage that has no kit, so this is checked here, unlike in the script's
    // own steps.
    if (Kit())
        Kit()->HideAll();
    OnboardingScriptedStage::SkipPressed();
}

void OnboardingScriptedStagePlayMeter::SetCardButtonsEnabled(bool isEnabled) const {
    INeedsHubView* view = NeedsHubView();
    if (!view)
        return;
    // Either button may be missing, and the other is still set.
    for (TumboButton* button : {view->GamesButton(), view->TricksButton()}) {
        if (button)
            button->SetComponentEnabled(isEnabled);
    }
}

void OnboardingScriptedStagePlayMeter::SetTricksCardActive(bool isActive) const {
    if (AnimatedCardBase* card = ScriptedHubParts::TricksCard(NeedsHubView()))
        card->SetOnboardingActive(isActive);
}

void OnboardingScriptedStagePlayMeter::TweenDimmer(int index, bool isOn) const {
    // Changes only the veil; whether the card can be tapped is set separately, through its button.
    if (ButtonPressedDimmer* dimmer = ScriptedHubParts::Dimmer(NeedsHubView(), index))
        dimmer->TweenDimmerOnboardingState(isOn);
}

} // namespace Quor::Tumbo
