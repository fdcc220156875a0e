/*
 * Forwards text arguments to an optional label, and recolours the button's images at run time by
 * rewriting the stored colours for each state and drawing again.
 */
#include "ui/buttons/TumboButtonLegacy.h"

#include "platform/scene/Scene.h"

namespace Quor::Tumbo {

void QuorButtonLegacy::SetFormattingArgs(FormatArgs args) {
    if (_textLabel)
        _textLabel->SetFormattingArgs(std::move(args));
}

void QuorButtonLegacy::OnEnable() {
    // An authored label wins; the search runs again on each enabling until one is found.
    if (!_textLabel)
        _textLabel = FindInChildren<QuorTextLegacy>(this);
    UpdateVisuals();
}

void TumboButtonLegacy::SetButtonTint(Color tintColor) {
    UpdateVisuals(); // or its first drawing would take the enabled colours from the images again
    for (QuorButtonImage* graphic : std::as_const(ButtonGraphics)) {
        if (!graphic)
            continue;
        // Each image keeps its own alpha, so a half transparent one stays so.
        graphic->enabledColor = tintColor.WithAlpha(graphic->enabledColor.a);
        graphic->pressedColor = tintColor.WithAlpha(graphic->pressedColor.a);
        graphic->disabledColor = graphic->disabledColor * tintColor;
    }
    UpdateVisuals();
}

void TumboButtonLegacy::Start() {
    QuorButtonLegacy::Start();
    RepairListener();
}

} // namespace Quor::Tumbo
