/*
 * Overrides the drawing of a button so that a flag can hold it in its pressed look, and writes a
 * chosen tint into the pressed colour of one image.
 */
#include "ui/buttons/TumboRadioButton.h"

namespace Quor::Tumbo {

void TumboRadioButton::SetPressedTintColor(Color color) {
    const Color gap = color - _pressedTintColor;
    // The squared distance ignores rounding noise only: a step of 1/255 in one channel gives about
    // 0.000015, far above the limit.
    if (gap.r * gap.r + gap.g * gap.g + gap.b * gap.b + gap.a * gap.a < 1e-10f)
        return;
    _pressedTintColor = color;
    UpdatePressedColorOnImage(_pressedTintImage);
    emit stateChanged();
}

void TumboRadioButton::SetShowPressedStateOnRelease(bool shows) {
    _showPressedStateOnRelease = shows;
    UpdateVisuals();
    emit stateChanged();
}

void TumboRadioButton::UpdatePressedColorOnImage(const TumboImage* pressedTintImage) {
    for (QuorButtonImage* graphic : std::as_const(ButtonGraphics)) {
        if (graphic && pressedTintImage && graphic->targetImage == pressedTintImage)
            graphic->pressedColor = _pressedTintColor;
    }
}

void TumboRadioButton::UpdateVisuals() {
    if (_showPressedStateOnRelease)
        ShowPressedState();
    else
        TumboButton::UpdateVisuals();
}

void TumboRadioButton::Start() {
    TumboButton::Start();
    // Comes after the base start because a style's image looks write the same pressed colours.
    UpdatePressedColorOnImage(_pressedTintImage);
}

} // namespace Quor::Tumbo
