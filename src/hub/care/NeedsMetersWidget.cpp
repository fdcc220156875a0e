/*
 * Shows the three needs as meters that begin at the levels last displayed and catch up with the
 * engine once the dialog has opened. The opening fill moves them one after another, and only
 * afterwards does the widget subscribe to changes of level and bracket. Both paths go through the
 * same catch-up step, which takes the engine's newest value, animates the meter and plays its
 * sound. Dimming works by stacking order, so each change first brings the dimmer to the front and
 * then the meters that stay bright.
 */
#include "hub/care/NeedsMetersWidget.h"

#include "data/needs/NeedsStateManager.h"
#include "platform/scene/Scene.h"
#include "robot/audio/GameAudioClient.h"
#include "ui/buttons/TumboButton.h"
#include "ui/dialogs/BaseDialog.h"
#include "ui/manager/UIManager.h"
#include "ui/meters/NeedsMeter.h"
#include "ui/meters/PlayMeterWidget.h"

namespace Quor::Tumbo {
namespace {

// This is also the order of the opening fill.
constexpr std::array kNeeds{NeedId::Repair, NeedId::Energy, NeedId::Play};
constexpr float kDimmerFadeSeconds = 0.35f;

NeedsStateManager& Needs() {
    return *NeedsStateManager::Instance();
}

float DisplayedLevel(NeedId need) {
    return Needs().GetCurrentDisplayValue(need).Value;
}

} // namespace

NeedsMetersWidget* NeedsMetersWidget::Create(const QUrl& prefab, QQuickItem* place, BaseDialog* baseDialog,
                                             NeedId focusOnMeter) {
    auto* meters = UIManager::CreateUIElement<NeedsMetersWidget>(prefab, place);
    if (meters)
        meters->Initialize(baseDialog, focusOnMeter);
    return meters;
}

void NeedsMetersWidget::Initialize(BaseDialog* baseDialog, NeedId focusOnMeter) {
    // Set without animation, so that the later fill starts from what the player last saw.
    for (const NeedId need : kNeeds)
        Meter(need)->SetValueInstant(DisplayedLevel(need));
    DimAllBut(focusOnMeter);
    baseDialog->DialogOpenAnimationFinished += {this, &NeedsMetersWidget::HandleDialogFinishedOpenAnimation};
}

// The order here must match the numeric values of NeedId. A value beyond the three makes at()
// throw.
NeedsMeter* NeedsMetersWidget::Meter(NeedId need) const {
    return std::array{_repairMeter, _energyMeter, _playMeter}.at(std::size_t(need));
}

// Following the needs

void NeedsMetersWidget::HandleDialogFinishedOpenAnimation() {
    _staggeredFill.Stop();
    // The fill needs an active object to run on; an inactive one goes straight to following.
    if (IsActiveAndEnabled())
        _staggeredFill = StartRoutine(StaggeredFill());
    else
        FollowNeeds();
}

Routine NeedsMetersWidget::StaggeredFill() {
    // Read now: the hub screen marks levels as displayed, to lock its cards, before their meters have had their turn.
    const std::array oldLevels{DisplayedLevel(NeedId::Repair), DisplayedLevel(NeedId::Energy),
                               DisplayedLevel(NeedId::Play)};
    for (const NeedId need : kNeeds) {
        // A meter that has not moved gives up its pause. If only energy moved, there is no wait
        // after repair, one after energy, and one after play because it is the last.
        const bool hasMoved = CatchUp(need, oldLevels[std::size_t(need)]);
        if (hasMoved || need == kNeeds.back())
            co_await Seconds(_initialFillStaggerTime);
    }
    // Changes that arrived during the fill were not listened to, so they are picked up before
    // following starts.
    HandleLatestNeedsLevelChanged();
    FollowNeeds();
}

void NeedsMetersWidget::FollowNeeds() {
    // The fill can run more than once, for instance when onboarding is skipped; the flag prevents
    // a second subscription.
    if (std::exchange(_isFollowingNeeds, true))
        return;
    Needs().OnNeedsLevelChanged += {this, &NeedsMetersWidget::HandleLatestNeedsLevelChanged};
    Needs().OnNeedsBracketChanged += {this, &NeedsMetersWidget::HandleLatestNeedsBracketChanged};
}

bool NeedsMetersWidget::CatchUp(NeedId need, float oldLevel) {
    // The old level comes from the caller because, after this call, the displayed level may
    // already be the new one.
    const float newLevel = Needs().PopLatestEngineValue(need).Value;
    Meter(need)->SetTargetAndAnimate(newLevel);
    return PlayMeterWidget::PlayMeterMoveSound(oldLevel, newLevel);
}

void NeedsMetersWidget::HandleLatestNeedsLevelChanged() {
    for (const NeedId need : kNeeds) {
        if (!MeterPaused(need))
            CatchUp(need, DisplayedLevel(need));
    }
}

void NeedsMetersWidget::HandleLatestNeedsBracketChanged(NeedsActionId, NeedId need) {
    if (need == NeedId::Count || MeterPaused(need))
        return;
    // Only the two extremes have a sound; a change to any other bracket is silent.
    const NeedBracketId bracket = Needs().PopLatestEngineValue(need).Bracket;
    if (bracket == NeedBracketId::Critical)
        GameAudioClient::PostSFXEvent(SfxSound::Nurture_Meter_Severe_Start);
    else if (bracket == NeedBracketId::Full)
        GameAudioClient::PostSFXEvent(SfxSound::Nurture_Meter_Full);
}

void NeedsMetersWidget::SetMeterPaused(NeedId need, bool isPaused) {
    // Only a real release catches up; clearing a pause that was not set does nothing. The flag is
    // stored first, so the update already sees this meter as free.
    if (std::exchange(_isPaused.at(std::size_t(need)), isPaused) && !isPaused)
        HandleLatestNeedsLevelChanged();
}

// Dimming

void NeedsMetersWidget::SetCareButtonsShown(bool shown) {
    if (std::exchange(_careButtonsShown, shown) != shown)
        emit careButtonsShownChanged();
}

void NeedsMetersWidget::SetFeedDimmer(bool enabled) {
    _feedMeterDimmedImage->setVisible(enabled);
    _feedButton->SetComponentEnabled(!enabled);
}

void NeedsMetersWidget::HighlightSpecificMeter(NeedsMeterId meter) {
    // Indexed by NeedsMeterId, whose order differs from NeedId's: FEED, at 2, gives Energy, and
    // NONE gives Count, which dims nothing.
    constexpr std::array kNeedOfMeter{NeedId::Play, NeedId::Repair, NeedId::Energy, NeedId::Count};
    DimAllBut(kNeedOfMeter.at(std::size_t(meter)));
}

void NeedsMetersWidget::DimAllBut(NeedId need) {
    // The dimmer must go up before the meter. In the other order it would cover the meter meant to
    // stay bright.
    MoveToFront(_dimmedImage);
    _dimmedImage->setVisible(need != NeedId::Count);
    if (need != NeedId::Count)
        MoveToFront(Meter(need));
}

void NeedsMetersWidget::DimNeedMeters(const std::vector<NeedId>& dimmed) {
    MoveToFront(_dimmedImage);
    _dimmedImage->setVisible(!dimmed.empty());
    for (const NeedId need : {NeedId::Energy, NeedId::Repair, NeedId::Play}) {
        if (std::ranges::count(dimmed, need) == 0)
            MoveToFront(Meter(need));
    }
}

void NeedsMetersWidget::TweenOutOnboardingDimmer() {
    // The fade leaves the dimmer fully transparent, so once hidden it gets its dark colour back
    // for the next use.
    const auto hide = [this] {
        _dimmedImage->setVisible(false);
        _dimmedImage->SetColor({0.1f, 0.1f, 0.1f, 0.75f});
    };
    Tween::Value(_dimmedImage->GetColor().a, 0, kDimmerFadeSeconds, {_dimmedImage, &TumboImage::SetAlpha})
        .OnComplete({this, hide});
}

} // namespace Quor::Tumbo
