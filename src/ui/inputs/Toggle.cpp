/*
 * Keeps an on/off value that clicks and code change through one setter, which updates the graphic
 * before listeners hear of it.
 */
#include "ui/inputs/Toggle.h"

#include "platform/input/CanvasGroup.h"

namespace Quor::Tumbo {

void Toggle::SetIsOn(bool isOn) {
    if (std::exchange(_isOn, isOn) == isOn)
        return;
    ShowGraphic();
    emit isOnChanged();
    onValueChanged(isOn);
}

void Toggle::SetInteractable(bool isInteractable) {
    if (std::exchange(_interactable, isInteractable) != isInteractable)
        emit interactableChanged();
}

void Toggle::OnPointerClick() {
    // Holds back clicks only; code can still set the value.
    if (_interactable && CanvasGroup::IsInteractable(this))
        SetIsOn(!_isOn);
}

void Toggle::ShowGraphic() {
    if (_graphic)
        _graphic->setVisible(_isOn);
}

} // namespace Quor::Tumbo
