/*
 * Shows, places and hides the pieces of a walkthrough by tweening their scale or opacity. `Awake`
 * stores the nodes and the first balloon's parent, in whose coordinates anchors are measured. The
 * anchored calls work out a point there and pass through `ShowAt` to `ShowTransform`, while
 * balloons and buttons leave through `HideTransform`. Both kill the node's running tweens first,
 * so the latest call decides. Arrows and dimmer keep tween handles of their own for the same
 * purpose.
 */
#include "ui/walkthrough/OnboardingScriptedStageAsset.h"

#include "platform/scene/Coordinates.h"
#include "ui/buttons/TumboButton.h"
#include "ui/images/TumboImage.h"

namespace Quor::Tumbo {
namespace {

constexpr const char* kViewName = "Onboarding";

QPointF MinScale() {
    return {OnboardingScriptedStageAsset::kTweenMinScale.x(), OnboardingScriptedStageAsset::kTweenMinScale.y()};
}

} // namespace

// The show and hide calls use the pointers stored here, so this has to run before them. The
// dimmer's opacity is read before a fade can change it, because `SetDimmerVisibility` later fades
// back to this value.
void OnboardingScriptedStageAsset::Awake() {
    _onboardingBalloonNode = _onboardingBalloon;
    _onboardingBalloonCenteredNode = _onboardingBalloonCentered;
    _onboardingBalloonBottomNode = _onboardingBalloonBottom;
    _continueButtonNode = _continueButtonInstance;
    _continueButtonCenteredNode = _continueButtonCenteredInstance;
    _onboardingBalloonParentTransform = _onboardingBalloon->parentItem();
    _clickBlockerDefaultAlpha = float(_clickBlocker->opacity());
    _clickBlockerVisible = false;
}

void OnboardingScriptedStageAsset::Initialize(Callback<void()> continueAction, const QString& stageName) {
    const QString buttonName = "Onboarding." + stageName;
    _continueButtonInstance->Initialize(continueAction, buttonName, kViewName);
    _continueButtonCenteredInstance->Initialize(continueAction, buttonName, kViewName);
}

// Showing

Tween OnboardingScriptedStageAsset::ShowTransform(QQuickItem* node) {
    Tween::KillAll(node); // a hide that is under way would switch it off at its end
    // Set before the node becomes visible, so that it does not appear at its old size. A piece
    // that is already in sight pops up again from the small scale.
    SetLocalScale(node, MinScale());
    node->setVisible(true);
    return Tween::Scale(node, 1, kTweenTime).SetEase(Ease::OutQuad);
}

Tween OnboardingScriptedStageAsset::ShowAt(OnboardingBalloon* balloon, QPointF position, const QString& key) {
    SetAnchoredPosition(balloon, position);
    // Comes after the move: `room` and `tip` are computed from the balloon's position, and the
    // template reads them again on this signal.
    balloon->NotifyMoved();
    balloon->SetText(key);
    return ShowTransform(balloon);
}

Tween OnboardingScriptedStageAsset::ShowCenteredBalloon(const QString& key) {
    _onboardingBalloonCentered->SetText(key);
    return ShowTransform(_onboardingBalloonCenteredNode);
}

Tween OnboardingScriptedStageAsset::ShowBalloonAtAnchor(const QQuickItem* anchor, float offsetX, float offsetY,
                                                        const QString& key) {
    // An upper left corner at (-100, 50) with an offset of (20, -10) gives the point (-80, 40).
    const QPointF point = PointOf(anchor, Corner::TopLeft) + QPointF(offsetX, offsetY);
    AimAt(anchor, point);
    return ShowAt(_onboardingBalloon, point, key);
}

Tween OnboardingScriptedStageAsset::ShowBalloonAtAnchor(float x, float y, const QString& key) {
    // There is no anchor to compare the point with, so the caret does not go through `AimAt`. It
    // is set each time because an earlier call may have left it on another side.
    _onboardingBalloon->SetCaret(OnboardingBalloon::CaretEdge::Top);
    return ShowAt(_onboardingBalloon, {x, y}, key);
}

Tween OnboardingScriptedStageAsset::ShowBalloonLeftOfAnchor(const QQuickItem* anchor, float offsetY,
                                                            const QString& key) {
    _onboardingBalloon->SetCaret(OnboardingBalloon::CaretEdge::Right);
    return ShowAt(_onboardingBalloon, PointOf(anchor, Corner::LeftMiddle) + QPointF(0, offsetY), key);
}

Tween OnboardingScriptedStageAsset::ShowBalloonRightOfAnchor(const QQuickItem* anchor, const QString& key) {
    const QRectF rect = LocalRect(anchor);
    _onboardingBalloon->SetCaret(OnboardingBalloon::CaretEdge::Left);
    // `PointOf` has no case for the middle of the right edge, so the point is mapped here.
    return ShowAt(_onboardingBalloon,
                  MapLocalPoint({rect.right(), rect.center().y()}, anchor, _onboardingBalloonParentTransform), key);
}

Tween OnboardingScriptedStageAsset::ShowBalloonAtAnchorCentered(const QQuickItem* anchor, float offsetX, float offsetY,
                                                                const QString& key) {
    const QPointF point = PointOf(anchor, Corner::LeftMiddle) + QPointF(offsetX, offsetY);
    AimAt(anchor, point);
    return ShowAt(_onboardingBalloon, point, key);
}

Tween OnboardingScriptedStageAsset::ShowBalloonBelowAnchor(const QQuickItem* anchor, const QString& key) {
    _onboardingBalloon->SetCaret(OnboardingBalloon::CaretEdge::Top);
    return ShowAt(_onboardingBalloon, PointOf(anchor, Corner::BottomLeft), key);
}

Tween OnboardingScriptedStageAsset::ShowBottomBalloonAtAnchor(const QQuickItem* anchor, float offsetX, float offsetY,
                                                              const QString& key) {
    // This balloon's caret is left as it is; the code here chooses a caret only for
    // `_onboardingBalloon`.
    return ShowAt(_onboardingBalloonBottom, PointOf(anchor, Corner::TopMiddle) + QPointF(offsetX, offsetY), key);
}

Tween OnboardingScriptedStageAsset::ShowBottomBalloonAtAnchor(float x, float y, const QString& key) {
    return ShowAt(_onboardingBalloonBottom, {x, y}, key);
}

void OnboardingScriptedStageAsset::ExpectContinueButton() {
    // The exchange sets the flag and gives its old value, so repeated calls emit the signal once.
    if (!std::exchange(_continueButtonDue, true))
        emit continueButtonDueChanged();
}

Tween OnboardingScriptedStageAsset::HideContinueButton() {
    if (std::exchange(_continueButtonDue, false))
        emit continueButtonDueChanged();
    // The flag has already dropped when the shrinking starts, so the balloon's layout does not
    // wait for the button to be gone.
    return HideTransform(_continueButtonNode);
}

Callback<void()> OnboardingScriptedStageAsset::ShowContinueButtonAction() {
    return {this, [this] { ShowContinueButton(); }};
}

QPointF OnboardingScriptedStageAsset::PointOf(const QQuickItem* anchor, Corner corner) const {
    const QRectF rect = LocalRect(anchor); // y up: bottom() is the upper edge
    // For a rectangle with x from 0 to 100 and y from 0 to 40, the corners are TopLeft (0, 40),
    // LeftMiddle (0, 20), BottomLeft (0, 0) and, as the remaining case, TopMiddle (50, 40).
    const QPointF point = corner == Corner::TopLeft      ? QPointF(rect.left(), rect.bottom())
                          : corner == Corner::LeftMiddle ? QPointF(rect.left(), rect.center().y())
                          : corner == Corner::BottomLeft ? QPointF(rect.left(), rect.top())
                                                         : QPointF(rect.center().x(), rect.bottom());
    return MapLocalPoint(point, anchor, _onboardingBalloonParentTransform);
}

void OnboardingScriptedStageAsset::AimAt(const QQuickItem* anchor, QPointF point) {
    const QRectF rect = LocalRect(anchor);
    // The point is already in the balloons' room, so the anchor's right edge must be mapped there
    // before the two can be compared.
    const QPointF right = MapLocalPoint({rect.right(), rect.center().y()}, anchor, _onboardingBalloonParentTransform);
    using enum OnboardingBalloon::CaretEdge;
    // With the right edge at x = 120, a point at 150 gets the caret on the left, and one at 120 or
    // less gets it on top.
    _onboardingBalloon->SetCaret(point.x() > right.x() ? Left : Top);
}

// Hiding

Tween OnboardingScriptedStageAsset::HideTransform(QQuickItem* node) {
    Tween::KillAll(node);
    // The node stays visible until the shrinking ends. This also runs for a node that is already
    // hidden, as `HideAll` relies on.
    return Tween::Scale(node, MinScale(), kTweenTime).SetEase(Ease::OutQuad).OnComplete({node, [node] {
                                                                                             node->setVisible(false);
                                                                                         }});
}

void OnboardingScriptedStageAsset::PopShownBalloons() {
    for (QQuickItem* node : {_onboardingBalloonNode, _onboardingBalloonCenteredNode, _onboardingBalloonBottomNode}) {
        // Once a pop has moved the scale away from 1, a further call skips that balloon too, so
        // pops do not pile up.
        if (!node->isVisible() || LocalScale(node) != QPointF(1, 1))
            continue; // one that is still popping up, or shrinking away, moves anyway
        // `OutBack` runs past its goal, so the balloon dips slightly below full size before it
        // rests at 1.
        Tween::Sequence(node)
            .Append(Tween::Scale(node, 1.15f, 0.12f).SetEase(Ease::OutQuad))
            .Append(Tween::Scale(node, 1, 0.25f).SetEase(Ease::OutBack));
    }
}

void OnboardingScriptedStageAsset::ShowArrows() {
    // Killed first, or the end of an earlier fade-out would switch the container off again while
    // it fades in.
    _arrowFade.Kill();
    _arrowContainer->setOpacity(0);
    _arrowContainer->setVisible(true);
    _arrowFade = Tween::Fade(_arrowContainer, 1, kTweenTime);
}

void OnboardingScriptedStageAsset::HideArrows() {
    if (!_arrowContainer->isVisible())
        return;
    _arrowFade.Kill();
    _arrowFade = Tween::Fade(_arrowContainer, 0, kTweenTime).OnComplete({_arrowContainer, [this] {
                                                                             _arrowContainer->setVisible(false);
                                                                         }});
}

// All pieces leave at the same time, and the returned tweens are dropped. The dimmer is not
// touched; it changes only through `SetDimmerVisibility`.
void OnboardingScriptedStageAsset::HideAll() {
    HideArrows();
    HideContinueButton();
    HideCenteredContinueButton();
    HideBalloon();
    HideCenteredBalloon();
    HideBottomBalloon();
}

void OnboardingScriptedStageAsset::SetDimmerVisibility(bool visible) {
    if (visible == _clickBlockerVisible)
        return;
    // Holds the state asked for, not what is on screen: it turns false when the fade-out starts,
    // while the blocker stays visible until that fade ends.
    _clickBlockerVisible = visible;
    _dimmerFade.Kill();
    if (visible) {
        _clickBlocker->setOpacity(0);
        _clickBlocker->setVisible(true);
        // Fades to the authored opacity rather than to 1; an authored 0.6 is reached again from 0.
        _dimmerFade = Tween::Fade(_clickBlocker, _clickBlockerDefaultAlpha, kTweenTime);
    } else {
        _dimmerFade = Tween::Fade(_clickBlocker, 0, kTweenTime).OnComplete({_clickBlocker, [this] {
                                                                                _clickBlocker->setVisible(false);
                                                                            }});
    }
}

} // namespace Quor::Tumbo
