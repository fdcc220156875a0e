/*
 * Adds a themed transition to a button: an animation trigger, a swapped sprite or a fading tint.
 * ApplyStyle takes the settings from the theme unless the button overrides them, and from then on
 * each change of look plays the transition that was chosen.
 */
#include "ui/buttons/QuorButton.h"

#include "platform/animation/Animator.h"
#include "ui/theme/ThemeSystemUtils.h"

namespace Quor::Tumbo {

void QuorButton::Awake() {
    ButtonBase::Awake();
    connect(this, &ButtonBase::lookChanged, this, &QuorButton::PlayTransition);
}

void QuorButton::Start() {
    UpdateSkinnableElements();
    ButtonBase::Start();
}

void QuorButton::ApplyStyle(const ThemeComponentObj& style) {
    if (style.SkinButtonTransition && !OverrideSkinTransition)
        SkinButtonTransition(style.ButtonTransition);
}

// A finger cannot hover or select, so the highlighted and selected states never show.
void QuorButton::SkinButtonTransition(const ButtonTransitionObj& transition) {
    const ThemeSystemUtils& loader = ThemeSystemUtils::sInstance();
    _disabledSprite = loader.LoadSprite(transition.SpriteBlock.DisabledImageResourceKey);
    _pressedSprite = loader.LoadSprite(transition.SpriteBlock.PressedImageResourceKey);
    _transition = Transition(transition.Type);
    _colors = transition.ColorBlock;
    _triggers = transition.AnimationTriggers;
    // Played at once, because lookChanged comes only with the next change of look and the new
    // style would not show until then.
    PlayTransition();
}

void QuorButton::PlayTransition() {
    const auto forState = [this](const auto& normal, const auto& pressed, const auto& disabled) {
        return LooksDisabled() ? disabled : LooksPressed() ? pressed : normal;
    };

    // A transition whose animator or target graphic is missing matches no branch and does nothing.
    if (_transition == Transition::Animation && _animator)
        _animator->SetTrigger(forState(_triggers.normalTrigger, _triggers.pressedTrigger, _triggers.disabledTrigger));
    else if (_transition == Transition::SpriteSwap && _targetGraphic)
        _targetGraphic->SetOverrideSprite(forState(QUrl(), _pressedSprite, _disabledSprite));
    else if (_transition == Transition::ColorTint && _targetGraphic)
        FadeTint(forState(_colors.normalColor, _colors.pressedColor, _colors.disabledColor) * _colors.colorMultiplier);
}

void QuorButton::FadeTint(Color to) {
    // The starting tint is read now, so a press in the middle of a fade continues from the tint on
    // screen. A channel going from 1 to 0.6 stands at 0.9 when the share is 0.25.
    const auto blend = [to, from = _targetGraphic->Tint(), image = _targetGraphic](float share) {
        image->SetTint(from + (to - from) * share);
    };
    // Two fades at once would both write the tint, so the old one is stopped.
    _tintFade.Kill();
    _tintFade = Tween::Value(0, 1, _colors.fadeDuration, {_targetGraphic, blend});
}

} // namespace Quor::Tumbo
