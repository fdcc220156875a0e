/*
 * Shows one entry of the playlist and animates its life on screen. Initialize fills in the
 * payload's icon and color and starts the In state, which moves to Open when its animation ends.
 * Out shrinks the item, runs the close action and then destroys the item. The delete icon has its
 * own state and tweens, apart from those of the item.
 */
#include "games/performances/TumboPerformsPlaylistItem.h"

#include "platform/scene/Coordinates.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tween.h"
#include "ui/buttons/ButtonPressedDimmer.h"
#include "ui/buttons/TumboButton.h"
#include "ui/images/TumboImage.h"

namespace Quor::Tumbo {

// The payload and its data must not be null, as both are used at once.
void TumboPerformsPlaylistItem::Initialize(PayloadPtr payload) {
    _payload = std::move(payload);
    _icon->SetSprite(_payload->Data()->LoadedIcon);
    _background->SetColor(_payload->Data()->GetColor());
    // Icon and state are set directly, so the new item starts without the shrinking animation of
    // SetStateDeleteIcon.
    _deleteIcon->setVisible(false);
    _stateDeleteIcon = StateDeleteIcon::Hidden;
    SetHighlightVisible(false);
    SetStateDisplay(StateDisplay::In);
}

ButtonPressedDimmer* TumboPerformsPlaylistItem::Dimmer() const {
    return FindInChildren<ButtonPressedDimmer>(_previewButton);
}

void TumboPerformsPlaylistItem::SetStateDisplay(StateDisplay state) {
    _stateDisplay = state;
    switch (state) {
    case StateDisplay::In:
        Tween::Sequence(this)
            .Append(Tween::Scale(this, kMaximumScale, 0.2f).SetEase(Ease::OutQuad))
            .Append(Tween::Scale(this, 1, 0.2f).SetEase(Ease::InQuad))
            .AppendCallback({this, [this] { SetStateDisplay(StateDisplay::Open); }});
        // Runs beside the scale sequence; both take 0.2 + 0.2 = 0.4 seconds, so the item is
        // upright when Open is set.
        Tween::Sequence(this).Append(Tween::Rotate(this, kTweenInRotation, 0.2f)).Append(Tween::Rotate(this, 0, 0.2f));
        break;
    case StateDisplay::Open:
        break;
    case StateDisplay::Out:
        _previewButton->SetComponentEnabled(false);
        // An item can be closed while it is still growing in; without this the In sequence would
        // go on against the shrinking and set the state back to Open.
        Tween::KillAll(this);
        Tween::Scale(this, kMinimumScale, 0.2f)
            .SetEase(Ease::InQuad)
            .OnComplete({this, &TumboPerformsPlaylistItem::HandleClosed});
        Tween::Rotate(this, kTweenInRotation, 0.2f);
        break;
    }
}

void TumboPerformsPlaylistItem::HandleClosed() {
    // The action runs before Destroy, while the item still exists.
    if (_closeCompleteAction)
        _closeCompleteAction();
    Destroy(this);
}

void TumboPerformsPlaylistItem::SetStateDeleteIcon(StateDeleteIcon state) {
    // A repeated call with the same state must not restart the animation.
    if (state == _stateDeleteIcon)
        return;
    _stateDeleteIcon = state;
    // Stops a tween in the other direction, so that a quick change of state does not leave two of
    // them working on the icon's scale.
    Tween::KillAll(_deleteIcon);
    if (state == StateDeleteIcon::Visible) {
        SetLocalScale(_deleteIcon, kMinimumScale);
        _deleteIcon->setVisible(true);
        Tween::Scale(_deleteIcon, 1, 0.2f).SetEase(Ease::OutBack);
        return;
    }
    // The icon stays visible until it has shrunk, and is hidden only if the state is still Hidden
    // by then.
    Tween::Scale(_deleteIcon, kMinimumScale, 0.2f).SetEase(Ease::InQuad).OnComplete({this, [this] {
                                                                                         if (_stateDeleteIcon ==
                                                                                             StateDeleteIcon::Hidden)
                                                                                             _deleteIcon->setVisible(
                                                                                                 false);
                                                                                     }});
}

} // namespace Quor::Tumbo
