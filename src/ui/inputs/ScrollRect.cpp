/*
 * Translates between a Flickable's content offsets, which grow to the right and down, and
 * normalized positions whose y grows upwards. Its signals are connected once the component is
 * complete, and from then on its movements and drags come back as events and virtual calls. The
 * velocity is worked out apart from these, frame by frame, from how far the content has moved.
 */
#include "ui/inputs/ScrollRect.h"

#include "platform/core/Guard.h"
#include "platform/input/Input.h"

#include <private/qquickflickable_p.h>

namespace Quor::Tumbo {

QQuickFlickable& ScrollRect::View() const {
    return dynamic_cast<QQuickFlickable&>(*_flickable);
}

QSizeF ScrollRect::Travel() const {
    // Content 1000 high in a view of 400 can travel 600; content that fits gets 0 rather than a
    // negative travel.
    return (QSizeF(View().contentWidth(), View().contentHeight()) - View().size()).expandedTo({0, 0});
}

float ScrollRect::HorizontalNormalizedPosition() const {
    return Travel().width() > 0 ? float(View().contentX() / Travel().width()) : 0;
}

void ScrollRect::SetHorizontalNormalizedPosition(float position) {
    View().setContentX(position * Travel().width());
}

float ScrollRect::VerticalNormalizedPosition() const {
    // With a travel of 600, a contentY of 150 gives 0.75. Without travel it counts as the top,
    // which also avoids dividing by zero.
    return Travel().height() > 0 ? float(1 - View().contentY() / Travel().height()) : 1;
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    View().setContentY((1 - position) * Travel().height());
}

// The Flickable's own velocity is measured on the system's clock, not on the frame's.
void ScrollRect::LateUpdate() {
    constexpr qreal kShareOfNewest = 0.4;
    // A growing contentX moves the content left, so it is negated; a growing contentY moves it up,
    // which already is the positive way.
    const QPointF position(-View().contentX(), View().contentY());
    const QPointF moved = position - std::exchange(_position, position);
    // Smooths out uneven frames: from rest, a steady 100 units a second reads as 40, then 64.
    if (!View().isMoving())
        _velocity = {};
    else if (Time::UnscaledDelta() > 0)
        _velocity += (moved / Time::UnscaledDelta() - _velocity) * kShareOfNewest;
}

void ScrollRect::StopMovement() {
    View().cancelFlick();
    _velocity = {};
}

bool ScrollRect::IsScrollingEnabled() const {
    return View().isInteractive();
}

void ScrollRect::SetScrollingEnabled(bool isEnabled) {
    View().setInteractive(isEnabled);
}

void ScrollRect::EndDrag() {
    if (_isDragging)
        View().ungrabMouse();
}

void ScrollRect::SetDragging(bool isDragging) {
    // Only a real change gets through, so begins and ends alternate.
    if (std::exchange(_isDragging, isDragging) != isDragging)
        Guard([&] { isDragging ? OnBeginDrag() : OnEndDrag(); });
}

void ScrollRect::componentComplete() {
    SceneObject::componentComplete();
    auto* view = qobject_cast<QQuickFlickable*>(_flickable);
    if (!view)
        return;
    const auto moved = [this] {
        Guard([this] { onValueChanged({HorizontalNormalizedPosition(), VerticalNormalizedPosition()}); });
    };
    connect(view, &QQuickFlickable::contentXChanged, this, moved);
    connect(view, &QQuickFlickable::contentYChanged, this, moved);
    connect(view, &QQuickFlickable::draggingChanged, this, [=, this] { SetDragging(view->isDragging()); });
    Input::Interrupted += {this, &ScrollRect::EndDrag};
}

} // namespace Quor::Tumbo
