/*
 * Runs two tutorial steps on the hub screen, each a chain of delayed callbacks that dims the hub,
 * points a balloon at a meter and then offers a continue button. The first step polls the play
 * meter before it speaks. The second is a small state machine, where a continue click hides the
 * balloon and enters the next state. The first step leaves the carousel locked; the second step's
 * skip, which its last state also calls, unlocks it and gives the hub back.
 */
#include "hub/onboarding/scripted/OnboardingScriptedStageReward.h"

#include "hub/care/NeedsMetersWidget.h"
#include "hub/home/INeedsHubView.h"
#include "hub/home/carousel/TumboCarouselButtonManager.h"
#include "hub/onboarding/scripted/ScriptedHubParts.h"
#include "hub/rewards/StarBar.h"
#include "ui/buttons/ButtonPressedDimmer.h"
#include "ui/buttons/TumboButton.h"
#include "ui/meters/NeedsMeter.h"
#include "ui/walkthrough/OnboardingScriptedStageAsset.h"

namespace Quor::Tumbo {

// The bonus box

void OnboardingScriptedStageReward::Initialize() {
    _State = STATE::SHOW_BALLOON;
    LockCarousel(true);
    if (NeedsMetersWidget* meters = ScriptedHubParts::Meters(NeedsHubView()))
        meters->HighlightSpecificMeter(NeedsMetersWidget::NeedsMeterId::PLAY);
    DimCarousel();
    After(kCommonWaitTime, {this, [this] { PointAtFullPlayMeter(0); }});
}

// The balloon says that the play meter is full, so it waits for the meter to show it, for a while.
void OnboardingScriptedStageReward::PointAtFullPlayMeter(float waited) {
    constexpr float kStep = 0.1f;
    constexpr float kMostWait = 6;
    const NeedsMetersWidget* meters = ScriptedHubParts::Meters(NeedsHubView());
    const NeedsMeter* meter = meters ? meters->Meter(NeedId::Play) : nullptr;
    // A missing meter ends the wait at once. The limit ends it too: steps of 0.1 up to 6 make
    // about 60 tries, after which the balloon shows even over a meter that is not full.
    if (meter && meter->CurrentValue() < kFullMeter && waited < kMostWait) {
        After(kStep, {this, [this, waited] { PointAtFullPlayMeter(waited + kStep); }});
        return;
    }
    ThenShowContinueButton(PointAt(meter, -40, -90, "onboarding.rewards2018.filling_play_meter_bonus_box"));
}

void OnboardingScriptedStageReward::SkipPressed() {
    if (Kit())
        Kit()->HideAll();
    // The base class's skip is not called here, unlike in the second step; this flag is what hands
    // over to the star bar.
    StarBar::SetOnboardingSequenceComplete(true);
}

// Feeding and repairing

void OnboardingScriptedStageFeedRepair::Initialize() {
    Enter(STATE::FEED_REPAIR);
}

void OnboardingScriptedStageFeedRepair::Enter(STATE state) {
    // Stored before the delayed work is queued, so a click is judged by the new state even while
    // its balloon is still to come.
    _State = state;
    NeedsMetersWidget* meters = ScriptedHubParts::Meters(NeedsHubView());
    switch (state) {
    case STATE::FEED_REPAIR:
        if (meters)
            meters->HighlightFeedAndRepair();
        LockCarousel(true);
        DimCarousel();
        // SkipPressed is the one place that enables these buttons again, so leaving this stage has
        // to go through it.
        SetCareButtonsEnabled(false);
        After(kCommonWaitTime, {this, [this] {
                                    ThenShowContinueButton(PointAt(ScriptedHubParts::EnergyMeter(NeedsHubView()), -40,
                                                                   -90, "onboarding.feedRepair2018.tune_up_or_feed"));
                                }});
        break;
    case STATE::ONBOARDING_COMPLETE:
        if (meters)
            meters->DimAllMeters();
        After(kCommonWaitTime, {this, [this] {
                                    Kit()->ShowCenteredBalloon("onboarding.feedRepair2018.now_youre_ready");
                                    // Nested, so that the button's delay counts from the balloon
                                    // and not from entering the state.
                                    After(0.35f, {this, [this] { Kit()->ShowCenteredContinueButton(); }});
                                }});
        break;
    case STATE::TWEEN_OUT:
        After(kCommonWaitTime, {this, [this] { SkipPressed(); }});
        break;
    }
}

void OnboardingScriptedStageFeedRepair::HandleContinueClicked() {
    // A click during the last wait would otherwise enter TWEEN_OUT again and queue a second
    // SkipPressed.
    if (_State == STATE::TWEEN_OUT)
        return;
    Kit()->HideAll();
    Enter(_State == STATE::FEED_REPAIR ? STATE::ONBOARDING_COMPLETE : STATE::TWEEN_OUT);
}

void OnboardingScriptedStageFeedRepair::SkipPressed() {
    if (NeedsMetersWidget* meters = ScriptedHubParts::Meters(NeedsHubView()))
        meters->TweenOutOnboardingDimmer();
    LockCarousel(false);
    ButtonPressedDimmer::SetOnboardingControlsDimmer(false);
    SetCareButtonsEnabled(true);
    if (const TumboCarouselButtonManager* carousel = ScriptedHubParts::Carousel(NeedsHubView())) {
        for (ButtonPressedDimmer* dimmer : carousel->ButtonDimmers()) {
            dimmer->TweenDimmerOnboardingState(false);
            if (TumboButton* button = dimmer->Button())
                button->SetComponentEnabled(true);
        }
    }
    // Comes last, when the meters, carousel and care buttons have already been given back.
    OnboardingScriptedStage::SkipPressed();
}

void OnboardingScriptedStageFeedRepair::SetCareButtonsEnabled(bool isEnabled) const {
    if (NeedsMetersWidget* meters = ScriptedHubParts::Meters(NeedsHubView())) {
        for (TumboButton* button : {meters->RepairButton(), meters->FeedButton()}) {
            if (button)
                button->SetComponentEnabled(isEnabled);
        }
    }
}

} // namespace Quor::Tumbo
