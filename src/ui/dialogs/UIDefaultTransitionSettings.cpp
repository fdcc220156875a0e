/*
 * Builds the tweens that open and close dialogs, from authored timings and per-target overrides. A
 * `Construct` method walks a settings list through `InsertStaggered`, which works out each start
 * time and calls back into the `Create` overload for one target. That overload unpacks the target
 * and calls the one taking an item, where missing overrides are replaced by the authored values.
 * The static helpers at the end build the actual tween. Several steps change the item at once,
 * while the sequence is still being put together, and not when its tween begins.
 */
#include "ui/dialogs/UIDefaultTransitionSettings.h"

#include "platform/core/Runtime.h"
#include "platform/json/ColorJson.h"
#include "platform/scene/Coordinates.h"
#include "ui/dialogs/TweenSettings.h"

namespace Quor::Tumbo {
namespace {

// These pick which of a target's two settings supplies the custom start time, so that one function
// serves both directions.
constexpr auto kOpening = &TweenTarget::openSetting;
constexpr auto kClosing = &TweenTarget::closeSetting;

// Start times come from one of three sources: each target's own `startTime_sec` for `Custom`, the
// list's `uniformStagger_sec` for `CustomUniform`, and otherwise the default stagger. With a
// stagger of 0.2 the first three targets start at 0, 0.2 and 0.4 seconds.
template <class Settings, class Create>
bool InsertStaggered(const Tween& sequence, const Settings* settings, float defaultStagger,
                     TweenSetting TweenTarget::*direction, Create create) {
    if (!settings)
        return false;
    const bool isCustom = settings->staggerType == StaggerType::Custom;
    const float stagger =
        settings->staggerType == StaggerType::CustomUniform ? settings->uniformStagger_sec : defaultStagger;
    // The index also counts skipped targets, so a missing item leaves a gap: if the second of
    // three has none, the others still start at 0 and 0.4 with a stagger of 0.2.
    for (qsizetype i = 0; i < settings->targets.size(); ++i) {
        // The entry pointer itself must not be null; only the item inside it may be. `create` runs
        // after this check because it touches the item straight away.
        if (auto& entry = *settings->targets[i]; entry.target)
            sequence.Insert(isCustom ? (entry.*direction).startTime_sec : float(i) * stagger, create(entry));
    }
    // Still true when every listed target was skipped for want of an item.
    return !settings->targets.empty();
}

// Remembers where the item stood at the first open or close, whichever comes first, and returns
// that from then on. The first call must therefore find the item at its resting place, and a later
// change of that place is not picked up.
QPointF InitialPosition(RepeatableMoveTweenTarget& target) {
    if (!target.storedInitialPosition)
        target.storedInitialPosition = AnchoredPosition(target.target);
    return *target.storedInitialPosition;
}

} // namespace

const UIDefaultTransitionSettings& UIDefaultTransitionSettings::Instance() {
    return Runtime::Service<UIDefaultTransitionSettings>();
}

void UIDefaultTransitionSettings::SetInstance(std::shared_ptr<UIDefaultTransitionSettings> settings) {
    // Null leaves the current settings installed.
    if (settings)
        Runtime::Install(std::move(settings));
}

bool UIDefaultTransitionSettings::ConstructOpenFadeTween(const Tween& sequence,
                                                         const FadeTweenSettings* settings) const {
    return InsertStaggered(sequence, settings, _startTimeStagger_sec, kOpening,
                           [this](auto& target) { return CreateOpenFadeTween(target); });
}

bool UIDefaultTransitionSettings::ConstructCloseFadeTween(const Tween& sequence,
                                                          const FadeTweenSettings* settings) const {
    return InsertStaggered(sequence, settings, _startTimeStagger_sec, kClosing,
                           [this](auto& target) { return CreateCloseFadeTween(target); });
}

bool UIDefaultTransitionSettings::ConstructOpenMoveTween(const Tween& sequence,
                                                         const MoveTweenSettings* settings) const {
    return InsertStaggered(sequence, settings, _startTimeStagger_sec, kOpening,
                           [this](auto& target) { return CreateOpenMoveTween(target); });
}

bool UIDefaultTransitionSettings::ConstructCloseMoveTween(const Tween& sequence,
                                                          const MoveTweenSettings* settings) const {
    return InsertStaggered(sequence, settings, _startTimeStagger_sec, kClosing,
                           [this](auto& target) { return CreateCloseMoveTween(target); });
}

// The settings are const, but their targets are reached through pointers and stay changeable.
// Storing the initial position in the target depends on this.
bool UIDefaultTransitionSettings::ConstructOpenRepeatableMoveTween(const Tween& sequence,
                                                                   const RepeatableMoveTweenSettings* settings) const {
    return InsertStaggered(sequence, settings, _startTimeStagger_sec, kOpening,
                           [this](auto& target) { return CreateOpenRepeatableMoveTween(target); });
}

bool UIDefaultTransitionSettings::ConstructCloseRepeatableMoveTween(const Tween& sequence,
                                                                    const RepeatableMoveTweenSettings* settings) const {
    return InsertStaggered(sequence, settings, _startTimeStagger_sec, kClosing,
                           [this](auto& target) { return CreateCloseRepeatableMoveTween(target); });
}

Tween UIDefaultTransitionSettings::CreateOpenFadeTween(const FadeTweenTarget& target) const {
    return CreateFadeInTween(target.target, target.openSetting.CustomEasing(), target.openSetting.CustomDuration());
}

Tween UIDefaultTransitionSettings::CreateCloseFadeTween(const FadeTweenTarget& target) const {
    return CreateFadeOutTween(target.target, target.closeSetting.CustomEasing(), target.closeSetting.CustomDuration());
}

Tween UIDefaultTransitionSettings::CreateOpenMoveTween(const MoveTweenTarget& target) const {
    return CreateOpenMoveTween(target.target, target.originOffset, target.openSetting.CustomEasing(),
                               target.openSetting.CustomDuration());
}

Tween UIDefaultTransitionSettings::CreateCloseMoveTween(const MoveTweenTarget& target) const {
    return CreateCloseMoveTween(target.target, target.originOffset, target.closeSetting.CustomEasing(),
                                target.closeSetting.CustomDuration());
}

// `InitialPosition` has to be read before the tween is made, since making it moves the item.
Tween UIDefaultTransitionSettings::CreateOpenRepeatableMoveTween(RepeatableMoveTweenTarget& target) const {
    return CreateOpenRepeatableMoveTween(target.target, InitialPosition(target), target.originOffset,
                                         target.openSetting.CustomEasing(), target.openSetting.CustomDuration());
}

Tween UIDefaultTransitionSettings::CreateCloseRepeatableMoveTween(RepeatableMoveTweenTarget& target) const {
    return CreateCloseRepeatableMoveTween(target.target, InitialPosition(target), target.originOffset,
                                          target.closeSetting.CustomEasing(), target.closeSetting.CustomDuration());
}

Tween UIDefaultTransitionSettings::CreateFadeInTween(QQuickItem* item, Ease::Type easing, float duration) const {
    // Done now and not at the tween's start: with a stagger of 0.2 the fourth item waits 0.6
    // seconds, and would be seen at its old opacity until then.
    item->setOpacity(0);
    // A custom value wins over the authored one only if it is set: with 0.3 seconds authored, a
    // custom 0.5 gives 0.5 and a custom 0 gives 0.3.
    return CreateFadeTween(item, 1, _fadeIn.EasingOr(easing), _fadeIn.SecondsOr(duration));
}

// Sets no starting opacity, unlike the fade-in, so an item closed halfway through its opening does
// not jump to full first.
Tween UIDefaultTransitionSettings::CreateFadeOutTween(QQuickItem* item, Ease::Type easing, float duration) const {
    return CreateFadeTween(item, 0, _fadeOut.EasingOr(easing), _fadeOut.SecondsOr(duration));
}

Tween UIDefaultTransitionSettings::CreateOpenMoveTween(QQuickItem* item, QPointF offset, Ease::Type easing,
                                                       float duration) const {
    // `From` swaps the direction: the offset place becomes the start, and the place where the item
    // stands now becomes the end.
    return CreateMoveTween(item, offset, _moveOpen.SecondsOr(duration), _moveOpen.EasingOr(easing)).From();
}

Tween UIDefaultTransitionSettings::CreateCloseMoveTween(QQuickItem* item, QPointF offset, Ease::Type easing,
                                                        float duration) const {
    return CreateMoveTween(item, offset, _moveClose.SecondsOr(duration), _moveClose.EasingOr(easing));
}

Tween UIDefaultTransitionSettings::CreateOpenRepeatableMoveTween(QQuickItem* item, QPointF initialPosition,
                                                                 QPointF offset, Ease::Type easing,
                                                                 float duration) const {
    // The item is put back before `From` takes effect, so the move ends at `initialPosition` even
    // if a close had left the item at its offset.
    return CreateRepeatableMoveTween(item, initialPosition, offset, _moveOpen.SecondsOr(duration),
                                     _moveOpen.EasingOr(easing))
        .From();
}

Tween UIDefaultTransitionSettings::CreateCloseRepeatableMoveTween(QQuickItem* item, QPointF initialPosition,
                                                                  QPointF offset, Ease::Type easing,
                                                                  float duration) const {
    return CreateRepeatableMoveTween(item, initialPosition, offset, _moveClose.SecondsOr(duration),
                                     _moveClose.EasingOr(easing));
}

// Easing comes before duration here, but after it in the two move helpers.
Tween UIDefaultTransitionSettings::CreateFadeTween(QQuickItem* item, float opacity, Ease::Type easing, float duration) {
    return Tween::Fade(item, opacity, duration).SetEase(easing);
}

Tween UIDefaultTransitionSettings::CreateMoveTween(QQuickItem* item, QPointF offset, float duration,
                                                   Ease::Type easing) {
    // The end point is fixed when this is called, from where the item is at that moment. Two
    // closes in a row by (0, -50) from (0, 0) would thus end at (0, -50) and then at (0, -100).
    return Tween::AnchoredMove(item, AnchoredPosition(item) + offset, duration).SetEase(easing);
}

Tween UIDefaultTransitionSettings::CreateRepeatableMoveTween(QQuickItem* item, QPointF initialPosition, QPointF offset,
                                                             float duration, Ease::Type easing) {
    // Resetting first keeps offsets from adding up: each close by (0, -50) from an initial (0, 0)
    // ends at (0, -50), however often it is repeated.
    SetAnchoredPosition(item, initialPosition);
    return CreateMoveTween(item, offset, duration, easing);
}

// The key names are not uniform: fades say `Easing` where moves say `Ease`, and
// `_ContextFlashDuration` has no `_sec`. The swipe timing and the context values are used by no
// tween built here; they are served through their getters.
void UIDefaultTransitionSettings::Describe(JsonFields& f) {
    f("_ContextFlashColor", _contextFlashColor);
    f("_ContextDimColor", _contextDimColor);
    f("_ContextFlashDuration", _contextFlashDuration);
    f("_StartTimeStagger_sec", _startTimeStagger_sec);
    f("_FadeInTransitionDuration_sec", _fadeIn.seconds);
    f("_FadeInEasing", _fadeIn.easing);
    f("_FadeOutTransitionDuration_sec", _fadeOut.seconds);
    f("_FadeOutEasing", _fadeOut.easing);
    f("_MoveOpenDuration_sec", _moveOpen.seconds);
    f("_MoveOpenEase", _moveOpen.easing);
    f("_MoveCloseDuration_sec", _moveClose.seconds);
    f("_MoveCloseEase", _moveClose.easing);
    f("_SwipeDuration_sec", _swipe.seconds);
    f("_SwipeSlideEase", _swipe.easing);
}

} // namespace Quor::Tumbo
