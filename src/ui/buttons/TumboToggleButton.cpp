/*
 * Flips a stored state on each press and shows the matching item.
 */
#include "ui/buttons/TumboToggleButton.h"

namespace Quor::Tumbo {

void TumboToggleButton::Start() {
    TumboButtonLegacy::Start();
    Switch(_startOn);
}

void TumboToggleButton::HandleOnPress() {
    TumboButtonLegacy::HandleOnPress();
    Switch(!_currentlyOn);
}

void TumboToggleButton::Switch(bool isOn) {
    _currentlyOn = isOn;
    _onImageContainer->setVisible(isOn);
    _offImageContainer->setVisible(!isOn);
    // Raised last, so handlers find the state and both items already switched.
    OnValueChanged(isOn);
}

} // namespace Quor::Tumbo
