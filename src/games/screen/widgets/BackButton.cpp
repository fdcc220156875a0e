/*
 * Joins a back button to one handler that the owner supplies. A tap and the Escape key both fire
 * the button's onClick, which runs HandleTap and then HandleBackTapped.
 */
#include "games/screen/widgets/BackButton.h"

#include "ui/buttons/TumboButton.h"

namespace Quor::Tumbo {

void BackButton::Awake() {
    _backButtonInstance->Initialize({this, &BackButton::HandleTap}, "back_button",
                                    _backButtonInstance->LumEventViewController());
}

QString BackButton::LumEventViewController() const {
    return _backButtonInstance->LumEventViewController();
}

void BackButton::SetLumEventViewController(const QString& name) {
    _backButtonInstance->SetLumEventViewController(name);
}

void BackButton::DestroyWidgetImmediately() {
    // Cleared before the widget goes, so that a late click no longer reaches HandleBackTapped.
    _backButtonInstance->onClick.Clear();
    MinigameWidget::DestroyWidgetImmediately();
}

void BackButton::TapFromKeyboard() {
    // isVisible is also false when a parent is hidden, so the key does nothing then.
    if (_backButtonInstance && _backButtonInstance->isVisible())
        _backButtonInstance->onClick();
}

void BackButton::HandleTap() {
    HandleBackTapped();
}

} // namespace Quor::Tumbo
