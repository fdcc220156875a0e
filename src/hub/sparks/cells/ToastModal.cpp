/*
 * Slides a message in and out vertically and closes its own modal when a countdown runs out.
 */
#include "hub/sparks/cells/ToastModal.h"

#include "platform/core/Time.h"
#include "platform/scene/Coordinates.h"
#include "ui/manager/UIManager.h"
#include "ui/text/TumboText.h"

namespace Quor::Tumbo {

const ModalPriorityData ToastModal::kPriority{ModalPriorityLayer::VeryLow, 0, LowPriorityModalAction::CancelSelf,
                                              HighPriorityModalAction::Stack};

void ToastModal::InitializeToastModal(const QString& localizationKey) {
    _text->SetKey(localizationKey);
    _timer = _kOpenTime;
}

void ToastModal::ConstructOpenAnimation(const Tween& sequence) {
    // Puts the anchor at its offscreen height before the tween, keeping its x, so that the slide
    // starts from there.
    SetAnchoredPosition(_anchor, {AnchoredPosition(_anchor).x(), _kOffscreenAnchorPosition});
    sequence.Append(Tween::AnchoredMove(_anchor, {0, 0}, _kTweenTime).SetEase(Ease::OutQuad));
}

void ToastModal::ConstructCloseAnimation(const Tween& sequence) {
    sequence.Append(Tween::AnchoredMove(_anchor, {0, _kOffscreenAnchorPosition}, _kTweenTime).SetEase(Ease::InQuad));
}

void ToastModal::Update() {
    _timer -= Time::Delta();
    // The timer stays below zero once it has run out, so without the IsClosed test later updates
    // would ask to close again.
    if (_timer < 0 && !IsClosed())
        UIManager::CloseModal(this);
}

} // namespace Quor::Tumbo
