#include "ui/buttons/TumboHoldButton.h"

namespace Quor::Tumbo {

void TumboHoldButton::Initialize(Callback<void()> fillFinishedCallback, const QString& lumEventButtonName,
                                 const QString& lumEventViewController, float secondsToFillBar) {
    _button->Initialize(nullptr, lumEventButtonName, lumEventViewController);
    if (secondsToFillBar > 0)
        _secondsToFillBar = secondsToFillBar;
    else if (_secondsToFillBar <= 0)
        _secondsToFillBar = 1;
    _fillFinishedCallback = std::move(fillFinishedCallback);
    Listen();
}

void TumboHoldButton::ResetButton() {
    _button->onPress.Clear();
    _button->onRelease.Clear();
    Listen();
}

void TumboHoldButton::SetInteractable(bool isInteractable) {
    _button->SetInteractable(isInteractable);
    _fillBarImage->SetComponentEnabled(isInteractable);
}

void TumboHoldButton::Listen() {
    _fillBarImage->SetFillAmount(0);
    _button->onPress += {this, &TumboHoldButton::HandlePress};
    _button->onRelease += {this, &TumboHoldButton::HandleRelease};
}

void TumboHoldButton::HandleRelease() {
    _fillBarImage->SetFillAmount(0);
    _isPressed = false;
}

// A button that is hidden or switched off reports no release, and must not go on to confirm by itself.
void TumboHoldButton::Interrupt() {
    if (_isPressed)
        HandleRelease();
}

void TumboHoldButton::Update() {
    if (_button->DisableInteraction())
        Interrupt();
    if (!_isPressed)
        return;
    _fillBarImage->SetFillAmount(_fillBarImage->FillAmount() + Time::Delta() / _secondsToFillBar);
    if (_fillBarImage->FillAmount() < 1)
        return;
    // Before the callback, so that a reset from inside it lasts.
    _button->onPress.RemoveAll(this);
    _button->onRelease.RemoveAll(this);
    _isPressed = false;
    _fillFinishedCallback();
}

} // namespace Quor::Tumbo
