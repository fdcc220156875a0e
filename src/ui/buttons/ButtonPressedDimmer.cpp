/*
 * Darkens a list button while it is held and switches it off during a drag, so that letting go is
 * not a click. A second image, made on demand, veils the button for the tutorial, at once or with
 * a fade. One shared service holds the flag that the tutorial is in control and tells the dimmers
 * when it changes.
 */
#include "ui/buttons/ButtonPressedDimmer.h"

#include "platform/core/Runtime.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Timers.h"
#include "ui/inputs/ScrollRect.h"

namespace Quor::Tumbo {
namespace {

struct DimmerControl {
    bool isWithOnboarding = false;
    Event<> changed;
};

} // namespace

bool ButtonPressedDimmer::OnboardingControlsDimmer() {
    return Runtime::Service<DimmerControl>().isWithOnboarding;
}

void ButtonPressedDimmer::SetOnboardingControlsDimmer(bool controls) {
    DimmerControl& control = Runtime::Service<DimmerControl>();
    if (std::exchange(control.isWithOnboarding, controls) != controls)
        control.changed();
}

TumboButton* ButtonPressedDimmer::Button() const {
    return FindInParents<TumboButton>(parentItem());
}

ScrollRect* ButtonPressedDimmer::GetScrollRect() const {
    return FindInParents<ScrollRect>(parentItem());
}

void ButtonPressedDimmer::Awake() {
    Runtime::Service<DimmerControl>().changed += {this, [this] { emit onboardingControlsDimmerChanged(); }};
    TumboButton* button = Button();
    if (!button)
        return;
    button->onPress += {this, [this] { _dimmerImage->setVisible(true); }};
    button->onRelease += {this, &ButtonPressedDimmer::HideDimmer};
    // A finger that slides off the button clears the darkening without waiting for the release.
    button->PointerExit += {this, &ButtonPressedDimmer::HideDimmer};
    button->BeginDrag += {this, &ButtonPressedDimmer::HandleBeginDrag};
    button->EndDrag += {this, &ButtonPressedDimmer::HandleEndDrag};
}

// Nothing is passed on: a scroll view takes over the drags along its own axis by itself.
void ButtonPressedDimmer::HandleBeginDrag() {
    // Remembers that the drag switched the button off. One that was already off leaves this false,
    // so ResumeButton will not enable it. A second drag that begins before the resume finds the
    // button off, and a plain assignment would then lose the earlier true.
    _hasSuspendedButton |= Button()->Interactable();
    Button()->SetInteractable(false);
}

void ButtonPressedDimmer::HandleEndDrag() {
    HideDimmer();
    Timers::After(0, {this, &ButtonPressedDimmer::ResumeButton}); // at once, the release would still become a click
}

void ButtonPressedDimmer::ResumeButton() {
    if (std::exchange(_hasSuspendedButton, false))
        Button()->SetInteractable(true);
}

TumboImage* ButtonPressedDimmer::OnboardingDimmer() {
    if (!_onboardingDimmer && _onboardingDimmerTemplate)
        _onboardingDimmer = Scene::Instantiate<TumboImage>(_onboardingDimmerTemplate, parentItem());
    return _onboardingDimmer;
}

void ButtonPressedDimmer::SetOnboardingDimmerState(bool isOn) {
    // One that is still to be made would only be hidden.
    if (!(isOn ? OnboardingDimmer() : _onboardingDimmer))
        return;
    // Stopped first, since a fade still running would go on writing its own alpha over the one set
    // here.
    _fade.Kill();
    _onboardingDimmer->SetAlpha(kMaxDimmerAlphaFloat); // an earlier fade may have left it clear
    _onboardingDimmer->setVisible(isOn);
    _onboardingDimmerState = isOn ? OnboardingState::On : OnboardingState::Off;
}

void ButtonPressedDimmer::TweenDimmerOnboardingState(bool isOn) {
    // Fading in needs the state Off and fading out needs On. Changing matches neither, which is
    // why a call during a fade does nothing.
    if (_onboardingDimmerState != (isOn ? OnboardingState::Off : OnboardingState::On) || !OnboardingDimmer())
        return;
    const float from = isOn ? 0 : 1;
    _onboardingDimmerState = OnboardingState::Changing;
    _onboardingDimmer->SetAlpha(from);
    _onboardingDimmer->setVisible(true);
    // The fade ends in the setter, which settles the state. After a fade to 0 it also hides the
    // image and restores its alpha for the next use.
    _fade = Tween::Value(from, isOn ? kMaxDimmerAlphaFloat : 0, kTweenTime, {_onboardingDimmer, &TumboImage::SetAlpha})
                .OnComplete({this, [=, this] { SetOnboardingDimmerState(isOn); }});
}

} // namespace Quor::Tumbo
