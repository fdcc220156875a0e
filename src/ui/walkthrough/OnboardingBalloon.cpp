/*
 * Sets a balloon's text and caret and works out its point within the parent. `caretChanged` also
 * announces `Room` and `Tip`, so it is emitted even when the caret stays the same.
 */
#include "ui/walkthrough/OnboardingBalloon.h"

#include "platform/scene/Coordinates.h"
#include "ui/text/TumboText.h"

namespace Quor::Tumbo {

void OnboardingBalloon::SetText(const QString& key) {
    TextField->SetKey(key);
}

void OnboardingBalloon::SetCaret(CaretEdge caret) {
    _caret = caret;
    emit caretChanged();
}

QRectF OnboardingBalloon::Room() const {
    const QQuickItem* parent = parentItem();
    // With a 400 × 300 parent and the tip at (100, 50), the room runs from (-100, -50) to (300,
    // 250).
    return parent ? parent->boundingRect().translated(-Tip()) : QRectF();
}

QPointF OnboardingBalloon::Tip() const {
    const QQuickItem* parent = parentItem();
    return parent ? ToQtPoint(parent, LocalPosition(this)) : QPointF();
}

} // namespace Quor::Tumbo
