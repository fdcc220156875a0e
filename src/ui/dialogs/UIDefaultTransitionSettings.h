#pragma once

#include "platform/graphics/Color.h"
#include "platform/tween/Tween.h"

#include <memory>

namespace Quor::Tumbo {

class FadeTweenSettings;
class FadeTweenTarget;
class JsonFields;
class MoveTweenSettings;
class MoveTweenTarget;
class RepeatableMoveTweenSettings;
class RepeatableMoveTweenTarget;

/// The authored durations and easings of everything that opens and closes, and the tweens that are made from them.
class UIDefaultTransitionSettings {
public:
    /// Until one has been installed, every transition is instant.
    static const UIDefaultTransitionSettings& Instance();
    static void SetInstance(std::shared_ptr<UIDefaultTransitionSettings> settings);

    Color ContextFlashColor() const { return _contextFlashColor; }
    Color ContextDimColor() const { return _contextDimColor; }
    float ContextFlashDuration() const { return _contextFlashDuration; }
    float StartTimeStagger_sec() const { return _startTimeStagger_sec; }
    float FadeInTransitionDurationSeconds() const { return _fadeIn.seconds; }
    Ease::Type FadeInEasing() const { return _fadeIn.easing; }
    float FadeOutTransitionDurationSeconds() const { return _fadeOut.seconds; }
    Ease::Type FadeOutEasing() const { return _fadeOut.easing; }
    float MoveOpenDurationSeconds() const { return _moveOpen.seconds; }
    Ease::Type MoveOpenEase() const { return _moveOpen.easing; }
    float MoveCloseDurationSeconds() const { return _moveClose.seconds; }
    Ease::Type MoveCloseEase() const { return _moveClose.easing; }
    float SwipeDurationSeconds() const { return _swipe.seconds; }
    Ease::Type SwipeSlideEase() const { return _swipe.easing; }

    /// Each inserts one tween per target into the sequence, and tells whether the settings (which may be null) list
    /// any. A target without its item is skipped.
    bool ConstructOpenFadeTween(const Tween& sequence, const FadeTweenSettings* settings) const;
    bool ConstructCloseFadeTween(const Tween& sequence, const FadeTweenSettings* settings) const;
    bool ConstructOpenMoveTween(const Tween& sequence, const MoveTweenSettings* settings) const;
    bool ConstructCloseMoveTween(const Tween& sequence, const MoveTweenSettings* settings) const;
    bool ConstructOpenRepeatableMoveTween(const Tween& sequence, const RepeatableMoveTweenSettings* settings) const;
    bool ConstructCloseRepeatableMoveTween(const Tween& sequence, const RepeatableMoveTweenSettings* settings) const;

    Tween CreateOpenFadeTween(const FadeTweenTarget& target) const;
    Tween CreateCloseFadeTween(const FadeTweenTarget& target) const;
    Tween CreateOpenMoveTween(const MoveTweenTarget& target) const;
    Tween CreateCloseMoveTween(const MoveTweenTarget& target) const;
    Tween CreateOpenRepeatableMoveTween(RepeatableMoveTweenTarget& target) const;
    Tween CreateCloseRepeatableMoveTween(RepeatableMoveTweenTarget& target) const;

    // Below, an unset easing and a duration of 0 or less stand for the authored ones. Offsets have y up, and positions
    // are anchored ones, so that a move ends in the right place even if the layout changes under it.

    /// The item is invisible from this call on.
    Tween CreateFadeInTween(QQuickItem* item, Ease::Type easing = Ease::Unset, float duration = 0) const;
    Tween CreateFadeOutTween(QQuickItem* item, Ease::Type easing = Ease::Unset, float duration = 0) const;
    /// The item jumps by the offset now, and moves back.
    Tween CreateOpenMoveTween(QQuickItem* item, QPointF offset, Ease::Type easing = Ease::Unset,
                              float duration = 0) const;
    Tween CreateCloseMoveTween(QQuickItem* item, QPointF offset, Ease::Type easing = Ease::Unset,
                               float duration = 0) const;
    /// These first put the item at `initialPosition`.
    Tween CreateOpenRepeatableMoveTween(QQuickItem* item, QPointF initialPosition, QPointF offset,
                                        Ease::Type easing = Ease::Unset, float duration = 0) const;
    Tween CreateCloseRepeatableMoveTween(QQuickItem* item, QPointF initialPosition, QPointF offset,
                                         Ease::Type easing = Ease::Unset, float duration = 0) const;

    /// These three have no defaults.
    static Tween CreateFadeTween(QQuickItem* item, float opacity, Ease::Type easing, float duration);
    static Tween CreateMoveTween(QQuickItem* item, QPointF offset, float duration, Ease::Type easing);
    static Tween CreateRepeatableMoveTween(QQuickItem* item, QPointF initialPosition, QPointF offset, float duration,
                                           Ease::Type easing);

    void Describe(JsonFields& f);

private:
    struct Timing {
        float seconds = 0;
        Ease::Type easing = Ease::Unset;

        float SecondsOr(float custom) const { return custom > 0 ? custom : seconds; }
        Ease::Type EasingOr(Ease::Type custom) const { return custom != Ease::Unset ? custom : easing; }
    };

    Color _contextFlashColor = Color::Green();
    Color _contextDimColor = Color::Black().WithAlpha(0.4f);
    float _contextFlashDuration = 0.2f;
    float _startTimeStagger_sec = 0.2f;
    Timing _fadeIn;
    Timing _fadeOut;
    Timing _moveOpen;
    Timing _moveClose;
    Timing _swipe;
};

} // namespace Quor::Tumbo
