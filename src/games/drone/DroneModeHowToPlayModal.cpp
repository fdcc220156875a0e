/*
 * Pages through the tutorial slides and decides when the player may go on. Awake wires the buttons
 * and shows the first slide; Initialize then chooses between playing animations and frozen slides.
 * With animations, reaching a slide for the first time locks both buttons until its animation
 * ends, while slides already reached can be paged freely. The furthest slide reached is what tells
 * the two cases apart.
 */
#include "games/drone/DroneModeHowToPlayModal.h"

#include "data/save/DataPersistenceManager.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorUtil.h"
#include "platform/scene/Coordinates.h"
#include "ui/buttons/TumboButton.h"
#include "ui/dialogs/UIDefaultTransitionSettings.h"

namespace Quor::Tumbo {

void DroneModeHowToPlayModal::Awake() {
    BaseModal::Awake();
    _previousSlideButton->Initialize({this, &DroneModeHowToPlayModal::HandlePreviousSlideButtonPressed},
                                     "drone_mode_how_to_play_previous_slide_button", LumEventDialogName());
    _nextSlideButton->Initialize({this, &DroneModeHowToPlayModal::HandleNextSlideButtonPressed},
                                 "drone_mode_how_to_play_next_slide_button", LumEventDialogName());
    SetCurrentSlide(0);
    // Starts transparent, since the open animation fades the modal in.
    setOpacity(0);
    ApplyIPhoneXPositions();
}

void DroneModeHowToPlayModal::ApplyIPhoneXPositions() {
    if (!DataPersistenceManager::Instance().Profile().IsIPhoneX())
        return;
    for (QQuickItem* item : _iPhoneXPositioningToMoveList) {
        // The offset is added to the item's present place, so a second call would move it another
        // 130 units.
        const QPointF place = AnchoredPosition(item);
        SetAnchoredPosition(item, {place.x() + kIPhoneXPositioningOffset, place.y()});
    }
    if (_tutorialPopupAnimator)
        _tutorialPopupAnimator->SetController(_tutorialAnimatorControlleriPhoneX);
}

void DroneModeHowToPlayModal::Initialize(bool showCornerCloseButton, bool playAnimations) {
    if (_optionalCloseDialogTumboButton)
        _optionalCloseDialogTumboButton->setVisible(showCornerCloseButton);
    _isPlayingAnimations = playAnimations;
    if (playAnimations) {
        // The first slide counts as new, so paging stays locked until HandleSlideAnimationEnd.
        SetPagingInteractable(false);
        ListenForEndOf(0);
        return;
    }
    for (int slide = 0; slide < _howToPlaySlideAnimators.size(); ++slide) {
        // One slide may keep moving even in the still version; an index outside the list freezes
        // them all.
        if (slide != _slideIndexToAlwaysAnimate)
            _howToPlaySlideAnimators[slide]->SetFrozen(true);
    }
}

void DroneModeHowToPlayModal::SetCurrentSlide(int index) {
    // With three slides, an index of 5 becomes 2 and -1 becomes 0. An empty list gives 0 rather
    // than an upper bound of -1, which std::clamp must not be given.
    const int last = std::max(int(_howToPlaySlideAnimators.size()) - 1, 0);
    _currentSlideIndex = std::clamp(index, 0, last);
    _previousSlideButton->SetInteractable(!IsFirstSlide());
    if (TumboText* label = _nextSlideButton->Label())
        label->SetKey(IsLastSlide() ? "button.close" : "button.next");
    for (int slide = 0; slide < _howToPlaySlideAnimators.size(); ++slide) {
        if (QQuickItem* item = _howToPlaySlideAnimators[slide]->parentItem())
            item->setVisible(slide == _currentSlideIndex);
    }
    // Only rises, so paging back does not make a slide count as new again. It starts at -1, and
    // the call from Awake brings it to 0.
    _mostProgressedSlide = std::max(_mostProgressedSlide, _currentSlideIndex);
    emit currentSlideChanged();
}

void DroneModeHowToPlayModal::HandleSlideAnimationEnd(const AnimatorStateInfo& /*info*/) {
    _nextSlideButton->SetInteractable(true);
    _previousSlideButton->SetInteractable(!IsFirstSlide());
}

void DroneModeHowToPlayModal::HandleNextSlideButtonPressed() {
    if (IsLastSlide()) {
        DataPersistenceManager& saves = DataPersistenceManager::Instance();
        // Recorded only here, so closing the modal earlier does not mark the instructions as seen.
        saves.Profile().DroneModeInstructionsSeen = true;
        saves.Save();
        HandleUserClose();
        return;
    }
    // Leaving the furthest slide freezes it, so its animation does not run again when the player
    // pages back. This has to come before SetCurrentSlide, which changes the index and may raise
    // the furthest slide.
    if (_isPlayingAnimations && _currentSlideIndex == _mostProgressedSlide &&
        _currentSlideIndex != _slideIndexToAlwaysAnimate)
        _howToPlaySlideAnimators[_currentSlideIndex]->SetFrozen(true);
    const int furthestBefore = _mostProgressedSlide;
    SetCurrentSlide(_currentSlideIndex + 1);
    if (!_isPlayingAnimations)
        return;
    if (_mostProgressedSlide > furthestBefore) {
        ListenForEndOf(_currentSlideIndex);
        SetPagingInteractable(false);
    } else {
        // After a step forward there is a slide before this one, so the previous button can be
        // enabled without asking for the first slide.
        SetPagingInteractable(true);
    }
}

void DroneModeHowToPlayModal::ListenForEndOf(int slide) {
    // The bound also covers an empty list, for which Initialize still asks for slide 0.
    if (slide < _howToPlaySlideAnimators.size())
        AnimatorUtil::ListenForAnimationEnd(_howToPlaySlideAnimators[slide],
                                            {this, &DroneModeHowToPlayModal::HandleSlideAnimationEnd});
}

void DroneModeHowToPlayModal::SetPagingInteractable(bool interactable) {
    _previousSlideButton->SetInteractable(interactable);
    _nextSlideButton->SetInteractable(interactable);
}

void DroneModeHowToPlayModal::ConstructOpenAnimation(const Tween& sequence) {
    sequence.Append(UIDefaultTransitionSettings::Instance().CreateFadeInTween(this));
}

void DroneModeHowToPlayModal::ConstructCloseAnimation(const Tween& sequence) {
    sequence.Append(UIDefaultTransitionSettings::Instance().CreateFadeOutTween(this));
}

void DroneModeHowToPlayModal::OnDialogDestroyed() {
    // Listeners are added only when animations play. The modal may go before a slide has ended, so
    // they are taken off every animator here.
    if (!_isPlayingAnimations)
        return;
    for (Animator* animator : _howToPlaySlideAnimators) {
        if (animator)
            AnimatorUtil::StopListenForAnimationEnd(animator,
                                                    {this, &DroneModeHowToPlayModal::HandleSlideAnimationEnd});
    }
}

} // namespace Quor::Tumbo
