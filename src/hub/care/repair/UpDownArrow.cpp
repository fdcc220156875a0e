/*
 * Switches the picture that an arrow place shows, and unfolds the place when it is enabled.
 */
#include "hub/care/repair/UpDownArrow.h"

#include "platform/scene/Coordinates.h"
#include "platform/tween/Tween.h"

namespace Quor::Tumbo {

void UpDownArrow::OnEnable() {
    // Full width but no height, so the tween opens it from a flat line.
    SetLocalScale(this, {1, 0});
    Tween::Scale(this, QPointF(1, 1), _scaleUpDuration).SetEase(Ease::InQuad);
}

void UpDownArrow::HideAll() {
    for (QQuickItem* picture : {_revealedUp, _revealedDown, _matchedUp, _matchedDown, _mismatchedUp, _mismatchedDown,
                                _calibratedUp, _calibratedDown})
        picture->setVisible(false);
}

void UpDownArrow::Show(ArrowInput arrow, QQuickItem* up, QQuickItem* down) {
    // Clears whatever state was shown before, so two pictures never overlap.
    HideAll();
    (arrow == ArrowInput::Up ? up : down)->setVisible(true);
}

} // namespace Quor::Tumbo
