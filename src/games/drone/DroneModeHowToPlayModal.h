#pragma once

#include "platform/animation/AnimatorState.h"
#include "ui/dialogs/BaseModal.h"

#include <QPointer>

Q_MOC_INCLUDE("platform/animation/Animator.h")
Q_MOC_INCLUDE("ui/buttons/TumboButton.h")

namespace Quor::Tumbo {

class Animator;
class TumboButton;

/// Teaches drone mode's controls with a row of animated slides. Opened by itself the first time, it has no close
/// button and each slide's animation plays out before the buttons let the player on; from the how-to-play button it
/// has a close button and still slides. Paging past the last slide records that the player has seen it.
class DroneModeHowToPlayModal : public BaseModal {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<Quor::Tumbo::Animator*> howToPlaySlideAnimators MEMBER _howToPlaySlideAnimators REQUIRED)
    Q_PROPERTY(int slideIndexToAlwaysAnimate MEMBER _slideIndexToAlwaysAnimate)
    Q_PROPERTY(Quor::Tumbo::TumboButton* previousSlideButton MEMBER _previousSlideButton REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* nextSlideButton MEMBER _nextSlideButton REQUIRED)
    Q_PROPERTY(QList<QQuickItem*> iPhoneXPositioningToMoveList MEMBER _iPhoneXPositioningToMoveList)
    Q_PROPERTY(Quor::Tumbo::Animator* tutorialPopupAnimator MEMBER _tutorialPopupAnimator)
    Q_PROPERTY(
        Quor::Tumbo::AnimatorController* tutorialAnimatorControlleriPhoneX MEMBER _tutorialAnimatorControlleriPhoneX)
    Q_PROPERTY(int currentSlideIndex READ CurrentSlideIndex NOTIFY currentSlideChanged)

public:
    static constexpr float kIPhoneXPositioningOffset = 130;

    void Initialize(bool showCornerCloseButton, bool playAnimations);
    void SetCurrentSlide(int index);
    int CurrentSlideIndex() const { return _currentSlideIndex; }
    bool IsFirstSlide() const { return _currentSlideIndex == 0; }
    bool IsLastSlide() const { return _currentSlideIndex == int(_howToPlaySlideAnimators.size()) - 1; }
    bool IsPlayingAnimations() const { return _isPlayingAnimations; }

    void HandlePreviousSlideButtonPressed() { SetCurrentSlide(_currentSlideIndex - 1); }
    void HandleNextSlideButtonPressed();
    void HandleSlideAnimationEnd(const AnimatorStateInfo& info);

signals:
    void currentSlideChanged();

protected:
    void Awake() override;
    void ConstructOpenAnimation(const Tween& sequence) override;
    void ConstructCloseAnimation(const Tween& sequence) override;
    void OnDialogDestroyed() override;

private:
    void ApplyIPhoneXPositions();
    void ListenForEndOf(int slide);
    void SetPagingInteractable(bool interactable);

    QList<Animator*> _howToPlaySlideAnimators;
    int _slideIndexToAlwaysAnimate = 0;
    TumboButton* _previousSlideButton = nullptr;
    TumboButton* _nextSlideButton = nullptr;
    QList<QQuickItem*> _iPhoneXPositioningToMoveList;
    Animator* _tutorialPopupAnimator = nullptr;
    AnimatorController* _tutorialAnimatorControlleriPhoneX = nullptr;

    int _currentSlideIndex = 0;
    bool _isPlayingAnimations = false;
    int _mostProgressedSlide = -1;
};

} // namespace Quor::Tumbo
