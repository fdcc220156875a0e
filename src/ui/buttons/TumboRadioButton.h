/*
 * Declares a button whose pressed look can be pinned and tinted. Both setters signal through
 * `stateChanged`, so QML bindings follow them.
 */
#pragma once

#include "ui/buttons/TumboButton.h"

namespace Quor::Tumbo {

/// One of several choices: the screen tells the chosen one to keep its pressed look.
class TumboRadioButton : public TumboButton {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboImage* pressedTintImage MEMBER _pressedTintImage)
    Q_PROPERTY(QColor pressedTintColor READ PressedTintColor WRITE SetPressedTintColor NOTIFY stateChanged)
    Q_PROPERTY(bool showPressedStateOnRelease READ ShowPressedStateOnRelease WRITE SetShowPressedStateOnRelease NOTIFY
                   stateChanged)

public:
    Color PressedTintColor() const { return _pressedTintColor; }
    void SetPressedTintColor(Color color);
    bool ShowPressedStateOnRelease() const { return _showPressedStateOnRelease; }
    void SetShowPressedStateOnRelease(bool shows);

    // Stores the current tint for the entries that draw this image. It does not redraw, and null
    // or an unlisted image changes nothing.
    void UpdatePressedColorOnImage(const TumboImage* pressedTintImage);
    // While pinned, a redraw bypasses the base class's choice of state.
    void UpdateVisuals() override;

protected:
    void Start() override;

private:
    // Matched by address against each entry's `targetImage`.
    TumboImage* _pressedTintImage = nullptr;
    Color _pressedTintColor;
    bool _showPressedStateOnRelease = false;
};

} // namespace Quor::Tumbo
