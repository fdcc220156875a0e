/*
 * Lets a theme drive how a button shows its states. QML supplies the image and the animator, while
 * the kind of transition, its sprites, colours and triggers are private and have no property, so a
 * template can't set them directly.
 */
#pragma once

#include "platform/tween/Tween.h"
#include "ui/buttons/ButtonBase.h"

namespace Quor::Tumbo {

// The pointers below need no more than this declaration; moc needs the whole type for the property
// and gets it through `Q_MOC_INCLUDE`.
class Animator;

/// A button whose linked style can give it a transition: a tint, a sprite or an animation for each state of one image.
class QuorButton : public ButtonBase, public ISkinnableComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("platform/animation/Animator.h")
    Q_PROPERTY(QString linkedComponentId READ LinkedComponentId WRITE SetLinkedComponentId)
    Q_PROPERTY(bool overrideSkinTransition MEMBER OverrideSkinTransition)
    Q_PROPERTY(Quor::Tumbo::TumboImage* targetGraphic MEMBER _targetGraphic)
    Q_PROPERTY(Quor::Tumbo::Animator* animator MEMBER _animator)

public:
    enum class Transition { None, ColorTint, SpriteSwap, Animation };

    ComponentTypes MyType() const override { return ComponentTypes::Button; }
    Transition GetTransition() const { return _transition; }

    // `TumboButton::ApplyStyle` reads this too: when set, it keeps the text colours.
    bool OverrideSkinTransition = false;

protected:
    void Awake() override;
    void Start() override;
    void ApplyStyle(const ThemeComponentObj& style) override;

private:
    void SkinButtonTransition(const ButtonTransitionObj& transition);
    void PlayTransition();
    void FadeTint(Color to);

    TumboImage* _targetGraphic = nullptr;
    Animator* _animator = nullptr;
    Transition _transition = Transition::None;
    QUrl _pressedSprite;
    QUrl _disabledSprite;
    ColorBlockObj _colors;
    AnimationTriggersObj _triggers;
    Tween _tintFade;
};

} // namespace Quor::Tumbo
