/*
 * Decides when the add button is on screen and animates it. CalculateAddPlusButtonVisibility
 * compares the wanted state with _addButtonShown and the anchor index, and calls ShowAddButton or
 * HideAddButton only on a change. The wiggle timer runs on its own and restarts itself, whether or
 * not the button is shown.
 */
#include "games/performances/TumboPerformsAddButtonMotion.h"

#include "games/performances/TumboPerformsWalkthrough.h"
#include "platform/scene/Coordinates.h"
#include "ui/buttons/TumboButton.h"

namespace Quor::Tumbo {

TumboPerformsAddButtonMotion::TumboPerformsAddButtonMotion(QQuickItem* parent) : TumboPerformsToolbox(parent) {}

TumboPerformsAddButtonMotion::~TumboPerformsAddButtonMotion() = default;

TumboButton* TumboPerformsAddButtonMotion::AddButton() const {
    return _addItemButtonInstance;
}

void TumboPerformsAddButtonMotion::CalculateAddPlusButtonVisibility(bool allowShow) {
    if (!_addItemButtonInstance)
        return;
    const int count = int(_playlist.size());
    // All conditions must hold: a choice is being previewed, the playlist has room, a running
    // walkthrough permits the button, and the list is neither being played through nor edited.
    const bool shouldShow = allowShow && _previewPayload && count < kMaxPlaylistEntries &&
                            (!IsWalkthroughRunning() || _walkthrough->ShowsAddButton()) &&
                            _statePlay != StatePlay::PlaylistAll && _stateEdit == StateEdit::Off;
    // Entries fill the anchors from 0, so with three entries the next free place is anchor 3. The
    // index starts at -1, so the first showing always comes through here. A button already on
    // screen grows in again at its new place.
    if (shouldShow && _addItemButtonInstanceIndex != count) {
        // Read before the change of parent and set again after it, so the button keeps the same
        // offset from its new anchor.
        const QPointF local = LocalPosition(_addItemButtonInstance);
        _addItemButtonInstance->setParentItem(_playListAnchors.value(count));
        SetLocalPosition(_addItemButtonInstance, local);
        _addItemButtonInstanceIndex = count;
        ShowAddButton();
        return;
    }
    if (shouldShow == _addButtonShown)
        return;
    if (shouldShow)
        ShowAddButton();
    else
        HideAddButton();
}

void TumboPerformsAddButtonMotion::ShowAddButton() {
    _addButtonShown = true;
    QQuickItem* add = _addItemButtonInstance;
    Tween::KillAll(add);
    // The button stays disabled until it has grown to full size, 0.2 seconds later.
    _addItemButtonInstance->SetComponentEnabled(false);
    SetLocalScale(add, kMinimumScale);
    add->setVisible(true);
    ScaleTo(add, 1, 0.2f, Ease::OutQuad).OnComplete({this, [this] {
                                                         if (_addItemButtonInstance)
                                                             _addItemButtonInstance->SetComponentEnabled(true);
                                                     }});
}

void TumboPerformsAddButtonMotion::HideAddButton() {
    _addButtonShown = false;
    QQuickItem* add = _addItemButtonInstance;
    Tween::KillAll(add);
    _addItemButtonInstance->SetComponentEnabled(false);
    // The flag is tested again at the end, so a button that has been shown once more in the
    // meantime is not made invisible.
    ScaleTo(add, kMinimumScale, 0.1f, Ease::InQuad).OnComplete({this, [this] {
                                                                    if (_addItemButtonInstance && !_addButtonShown)
                                                                        _addItemButtonInstance->setVisible(false);
                                                                }});
}

void TumboPerformsAddButtonMotion::RestartWiggleTimer() {
    _timer.Start(kWiggleInterval_sec, {this, &TumboPerformsAddButtonMotion::WiggleAddButton}, kWiggleTimerId);
}

void TumboPerformsAddButtonMotion::WiggleAddButton() {
    // Restarted before the test, so the wiggle goes on every 3 seconds even if the button is
    // hidden this time.
    RestartWiggleTimer();
    if (!_addItemButtonInstance || !_addButtonShown)
        return;
    QQuickItem* add = _addItemButtonInstance;
    // The swings take 0.13 + 3 * 0.26 = 0.91 seconds, well within the 3 second interval, and end
    // upright.
    Tween::Sequence(add)
        .Append(Tween::Rotate(add, 10, 0.13f).SetEase(Ease::InOutQuad))
        .Append(Tween::Rotate(add, -10, 0.26f).SetEase(Ease::InOutQuad))
        .Append(Tween::Rotate(add, 10, 0.26f).SetEase(Ease::InOutQuad))
        .Append(Tween::Rotate(add, 0, 0.26f).SetEase(Ease::InOutQuad));
}

} // namespace Quor::Tumbo
