#include "games/screen/SharedMinigameView.h"

#include "games/screen/widgets/ChallengeTitleWidget.h"
#include "games/screen/widgets/MinigameWidget.h"
#include "games/screen/widgets/ShelfWidget.h"
#include "platform/scene/Scene.h"
#include "ui/dialogs/UIColorPalette.h"
#include "ui/dialogs/UIDefaultTransitionSettings.h"
#include "ui/images/TumboImage.h"

namespace Quor::Tumbo {
namespace {

Tween FadeImage(TumboImage* image, float alpha, float seconds) {
    return Tween::To({image, [image] { return image->GetColor().a; }},
                     {image, [image](float now) { image->SetAlpha(now); }}, alpha, seconds);
}

} // namespace

void SharedMinigameView::Awake() {
    BaseView::Awake();
    _infoTitleLayoutElement->setVisible(false);
}

void SharedMinigameView::Initialize(ChallengeDataPtr data) {
    HideNarrowInfoTextSlide();
    _isMinigame = data->IsMinigame();
    _challengeData = std::move(data);
}

void SharedMinigameView::HandleQuitConfirmed() {
    HideGameStateSlide();
    HideInstructionsVideoButton();
    QuitChallengeConfirmed();
}

// Opening and closing

void SharedMinigameView::ConstructOpenAnimation(const Tween& openAnimation) {
    for (const auto& widget : _activeWidgets) {
        if (widget) {
            if (const Tween entry = widget->CreateOpenAnimSequence(); entry.IsActive())
                openAnimation.Join(entry);
        }
    }
    _openAnimationStarted = true;
}

void SharedMinigameView::ConstructCloseAnimation(const Tween& closeAnimation) {
    const auto& transitions = UIDefaultTransitionSettings::Instance();
    const float seconds = transitions.FadeOutTransitionDurationSeconds();
    const Ease::Type easing = transitions.FadeOutEasing();
    for (const auto& widget : _activeWidgets) {
        if (widget)
            closeAnimation.Join(widget->CreateCloseAnimSequence());
    }
    JoinFadeTween(closeAnimation, nullptr, _backgroundGradient, 0, seconds, easing);
    JoinFadeTween(closeAnimation, &_lockedBackgroundTween, _lockedBackgroundImage, 0, seconds, easing);
    JoinFadeTween(closeAnimation, &_middleBackgroundTween, _middleBackgroundImage, 0, seconds, easing);
    JoinFadeTween(closeAnimation, &_overlayBackgroundTween, _overlayBackgroundImage, 0, seconds, easing);
    if (_currentSlide)
        closeAnimation.Join(Tween::Fade(_currentSlide, 0, seconds).SetEase(easing));
}

Tween SharedMinigameView::JoinFadeTween(const Tween& sequenceToUse, Tween* tween, QQuickItem* targetImage,
                                        float targetAlpha, float duration, Ease::Type easing) {
    if (tween)
        tween->Kill();
    auto* image = qobject_cast<TumboImage*>(targetImage);
    const Tween fade =
        image ? FadeImage(image, targetAlpha, duration) : Tween::Fade(targetImage, targetAlpha, duration);
    return sequenceToUse.Join(fade.SetEase(easing));
}

void SharedMinigameView::CleanUp() {
    for (const auto& widget : _activeWidgets) {
        if (widget)
            widget->DestroyWidgetImmediately();
    }
    _activeWidgets.clear();
    _slideInTween.Kill();
    _slideOutTween.Kill();
    Destroy(_currentSlide);
    Destroy(_transitionOutSlide);
    _currentSlide = nullptr;
    _transitionOutSlide = nullptr;
    _currentSlideName.clear();
    _lockedBackgroundTween.Kill();
    _middleBackgroundTween.Kill();
    _overlayBackgroundTween.Kill();
    for (auto* sequences : {&_hideWidgetSequences, &_addWidgetSequences}) {
        for (const auto& [widget, sequence] : *sequences)
            sequence.Kill();
        sequences->clear();
    }
}

// Backgrounds

void SharedMinigameView::InitializeColor(const QColor& baseColor) {
    _backgroundGradient->SetColor(baseColor);
    _overlayBackgroundImage->SetColor(Color(baseColor).WithAlpha(0));
    _lockedBackgroundImage->SetAlpha(0);
    _middleBackgroundImage->SetColor(UIColorPalette::GameSetupColor().WithAlpha(0));
    _isShowingLocked = _isShowingMiddle = _isShowingOverlay = false;
}

void SharedMinigameView::ShowLockedBackground() {
    if (_shelfWidgetInstance)
        _shelfWidgetInstance->SetCaratColor(_lockedBackgroundCaratColor);
    ShowBackground(_isShowingLocked, _lockedBackgroundTween, _lockedBackgroundImage);
}

void SharedMinigameView::HideLockedBackground() {
    if (_shelfWidgetInstance)
        _shelfWidgetInstance->SetCaratColor(_normalBackgroundCaratColor);
    HideBackground(_isShowingLocked, _lockedBackgroundTween, _lockedBackgroundImage);
}

void SharedMinigameView::ShowMiddleBackground() {
    if (_titleWidgetInstance)
        _titleWidgetInstance->SetTitleTextColor(UIColorPalette::SetupTextColor());
    ShowBackground(_isShowingMiddle, _middleBackgroundTween, _middleBackgroundImage);
}

void SharedMinigameView::HideMiddleBackground() {
    HideBackground(_isShowingMiddle, _middleBackgroundTween, _middleBackgroundImage);
}

void SharedMinigameView::ShowOverlayBackground() {
    ShowBackground(_isShowingOverlay, _overlayBackgroundTween, _overlayBackgroundImage);
}

void SharedMinigameView::HideOverlayBackground() {
    HideBackground(_isShowingOverlay, _overlayBackgroundTween, _overlayBackgroundImage);
}

void SharedMinigameView::ShowBackground(bool& currentlyShowing, Tween& sequence, TumboImage* targetImage) {
    if (std::exchange(currentlyShowing, true))
        return;
    const auto& transitions = UIDefaultTransitionSettings::Instance();
    PlayFadeTween(sequence, targetImage, 1, transitions.FadeInTransitionDurationSeconds(), transitions.FadeInEasing());
}

void SharedMinigameView::HideBackground(bool& currentlyShowing, Tween& sequence, TumboImage* targetImage) {
    if (!std::exchange(currentlyShowing, false))
        return;
    const auto& transitions = UIDefaultTransitionSettings::Instance();
    PlayFadeTween(sequence, targetImage, 0, transitions.FadeOutTransitionDurationSeconds(),
                  transitions.FadeOutEasing());
}

void SharedMinigameView::PlayFadeTween(Tween& sequenceToUse, TumboImage* targetImage, float targetAlpha, float duration,
                                       Ease::Type easing) {
    sequenceToUse.Kill();
    sequenceToUse = Tween::Sequence(targetImage).Join(FadeImage(targetImage, targetAlpha, duration).SetEase(easing));
}

} // namespace Quor::Tumbo
