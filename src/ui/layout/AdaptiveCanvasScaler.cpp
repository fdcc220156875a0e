/*
 * Scales the canvas by one axis and sizes it so that it still fills its parent, on enabling and at
 * each screen resize.
 */
#include "ui/layout/AdaptiveCanvasScaler.h"

#include "platform/scene/PhoneScreen.h"

namespace Quor::Tumbo {

void AdaptiveCanvasScaler::Awake() {
    setTransformOrigin(TopLeft);
    connect(&PhoneScreen::Get(), &PhoneScreen::resized, this, &AdaptiveCanvasScaler::RefreshScaler);
}

void AdaptiveCanvasScaler::RefreshScaler() {
    const QSizeF screen = parentItem()->size();
    if (screen.isEmpty() || _referenceResolution.isEmpty())
        return;
    _matchesHeight = screen.width() / screen.height() > kAspectAboveWhichWeScaleToHeight;
    setScale(_matchesHeight ? screen.height() / _referenceResolution.height()
                            : screen.width() / _referenceResolution.width());
    // A 1024 by 768 parent with the default reference gets scale 0.533 and size 1920 by 1440.
    setSize(screen / scale());
}

} // namespace Quor::Tumbo
