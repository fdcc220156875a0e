/*
 * Moves the shelf's three independent parts, the background, the carat and the content, each with
 * a tween of its own. A new move first kills the tween that runs on the same part, so two never
 * pull at one item, while different parts may move at the same time. Content is faded in by
 * SetShelfContent and out by HideContent, which share one tween and one container. The two text
 * setters take turns on the shelf and hide each other's line.
 */
#include "games/screen/widgets/ShelfWidget.h"

#include "platform/input/CanvasGroup.h"
#include "platform/scene/Coordinates.h"
#include "platform/scene/Scene.h"
#include "ui/dialogs/UIDefaultTransitionSettings.h"
#include "ui/images/TumboImage.h"
#include "ui/text/TumboText.h"

namespace Quor::Tumbo {

void ShelfWidget::Awake() {
    _shelfText->setVisible(false);
    _shelfText->SetText({});
    if (_roundText)
        _roundText->setVisible(false);
    // Matches _isBackgroundGrown, which starts false: the first grow then moves from this offset
    // to 0.
    SetAnchoredPosition(_backgroundContainer, {0, _startYLocalPos});
}

void ShelfWidget::Start() {
    // Behind the widgets that stand on it.
    SetSiblingIndex(this, 0);
}

// The tweens act on the shelf's items, so they are stopped before the base class tears the widget
// down.
void ShelfWidget::OnDestroy() {
    _contentTween.Kill();
    _backgroundTween.Kill();
    _caratTween.Kill();
    MinigameWidget::OnDestroy();
}

// Does nothing when already grown, so repeated calls neither restart the tween nor send the signal
// again. The flag and the signal change at the start of the move, not at its end.
void ShelfWidget::GrowShelfBackground() {
    if (_isBackgroundGrown)
        return;
    _isBackgroundGrown = true;
    MoveBackgroundTo(0, Ease::OutQuad);
    emit grownChanged();
}

void ShelfWidget::ShrinkShelfBackground() {
    if (!_isBackgroundGrown)
        return;
    _isBackgroundGrown = false;
    MoveBackgroundTo(_startYLocalPos, Ease::InQuad);
    emit grownChanged();
}

void ShelfWidget::MoveBackgroundTo(float y, Ease::Type ease) {
    _backgroundTween.Kill();
    // Keeps the current x, so that only the height changes.
    const QPointF target(AnchoredPosition(_backgroundContainer).x(), y);
    _backgroundTween = Tween::AnchoredMove(_backgroundContainer, target, _growTweenDurationSeconds).SetEase(ease);
}

// Touches visibility alone; the background keeps its place and its grown state.
void ShelfWidget::HideBackground() {
    _backgroundContainer->setVisible(false);
}

void ShelfWidget::ShowBackground() {
    _backgroundContainer->setVisible(true);
}

Color ShelfWidget::CaratColor() const {
    return _caratImage->GetColor();
}

void ShelfWidget::SetCaratColor(Color color) {
    _caratImage->SetColor(color);
}

// Takes a world position, so a caller can pass that of an item elsewhere in the scene. The two
// offscreen moves use local positions instead.
void ShelfWidget::MoveCarat(float xWorldPos) {
    PlayCaratMove(Tween::MoveX(_caratContainer, xWorldPos, _caratTweenDurationSeconds));
}

void ShelfWidget::HideCaratOffscreenLeft() {
    PlayCaratMove(Tween::LocalMoveX(_caratContainer, _caratLeftOffscreenLocalXPos, _caratTweenDurationSeconds));
}

void ShelfWidget::HideCaratOffscreenRight() {
    PlayCaratMove(Tween::LocalMoveX(_caratContainer, _caratRightOffscreenLocalXPos, _caratTweenDurationSeconds));
}

void ShelfWidget::PlayCaratMove(const Tween& move) {
    _caratTween.Kill();
    // OutBack runs a little past the target and then settles on it.
    _caratTween = move.SetEase(Ease::OutBack);
}

QQuickItem* ShelfWidget::SetShelfContent(const Template& contentPrefab, Callback<void()> endInTweenCallback) {
    if (_contentObject)
        Destroy(_contentObject);
    // Stops a fade out that is still running; its last step would otherwise destroy the content
    // made on the next line.
    _contentTween.Kill();
    _contentObject = Scene::Instantiate(contentPrefab, _contentContainer);
    // No touch gets through until the fade has ended.
    CanvasGroup::Of(_contentContainer).SetInteractable(false);
    _contentContainer->setOpacity(0);

    const auto& transitions = UIDefaultTransitionSettings::Instance();
    // The absolute value fixes the direction whatever the sign of the offset: 100 and -100 both
    // enter from -100, and HideContent leaves towards 100.
    const QPointF from(-std::abs(_contentTweenXOffset), AnchoredPosition(_contentContainer).y());
    _contentTween =
        Tween::Sequence(this)
            .Append(
                Tween::Fade(_contentContainer, 1, _contentFadeTweenDurationSeconds).SetEase(transitions.FadeInEasing()))
            .Join(Tween::AnchoredMove(_contentContainer, from, _contentFadeTweenDurationSeconds)
                      .From()
                      .SetEase(Ease::OutQuad))
            .AppendCallback({this, [this] { CanvasGroup::Of(_contentContainer).SetInteractable(true); }})
            .AppendCallback(std::move(endInTweenCallback));
    return _contentObject;
}

void ShelfWidget::HideContent() {
    if (!_contentObject)
        return;
    CanvasGroup::Of(_contentContainer).SetInteractable(false);
    // A hide that cuts off a fade in starts from full opacity.
    _contentContainer->setOpacity(1);
    _contentTween.Kill();

    const auto& transitions = UIDefaultTransitionSettings::Instance();
    const QPointF to(std::abs(_contentTweenXOffset), AnchoredPosition(_contentContainer).y());
    _contentTween =
        Tween::Sequence(this)
            .Append(Tween::Fade(_contentContainer, 0, _contentFadeTweenDurationSeconds)
                        .SetEase(transitions.FadeOutEasing()))
            .Join(Tween::AnchoredMove(_contentContainer, to, _contentFadeTweenDurationSeconds).SetEase(Ease::OutQuad))
            .AppendCallback({this, [this] {
                                 // The object outlives the call to HideContent and goes only here,
                                 // once it has faded. SetShelfContent and OnDestroy kill the
                                 // sequence before this step if they come first.
                                 Destroy(_contentObject);
                                 _contentObject = nullptr;
                             }});
}

void ShelfWidget::SetWidgetText(const QString& widgetText) {
    if (_roundText)
        _roundText->setVisible(false);
    _shelfText->setVisible(!widgetText.isEmpty());
    _shelfText->SetText(widgetText);
}

// The round text is optional. Without one, this only hides the shelf text.
void ShelfWidget::SetMinigameText(const QString& widgetText) {
    _shelfText->setVisible(false);
    if (!_roundText)
        return;
    _roundText->setVisible(!widgetText.isEmpty());
    _roundText->SetText(widgetText);
}

} // namespace Quor::Tumbo
