/*
 * Turns mouse and touch events on an item into press, enter, exit, drag and click notifications.
 * Both kinds of input run through BeginPress, MovePress and FinishPress, while a lost grab or
 * Input::Interrupted leads to CancelPress. `_isDown` guards them all: once a press has ended,
 * later moves and releases do nothing. Handlers run in the middle of these methods and may end the
 * press themselves, so state is changed before they are called and checked again afterwards.
 */
#include "platform/input/PointerArea.h"

#include "platform/core/Guard.h"
#include "platform/input/CanvasGroup.h"
#include "platform/input/Input.h"
#include "platform/scene/Coordinates.h"
#include "platform/scene/Scene.h"

namespace Quor::Tumbo {

PointerArea::PointerArea(QQuickItem* parent) : SceneObject(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
}

// The listener covers the item but refuses each press after reporting it, so Qt offers the press
// to what lies beneath. It reports pointer down and nothing else.
PointerArea* PointerArea::ListenOn(QQuickItem* item) {
    auto* listener = Scene::Create<PointerArea>(item);
    listener->_passesPresses = true;
    FillParent(listener);
    return listener;
}

void PointerArea::mousePressEvent(QMouseEvent* event) {
    event->setAccepted(BeginPress(event->position(), event->scenePosition()));
}

void PointerArea::mouseMoveEvent(QMouseEvent* event) {
    MovePress(event->position(), event->scenePosition());
}

void PointerArea::mouseReleaseEvent(QMouseEvent* event) {
    FinishPress(event->position());
}

void PointerArea::mouseUngrabEvent() {
    CancelPress();
}

void PointerArea::touchEvent(QTouchEvent* event) {
    std::vector<qsizetype> held;
    for (qsizetype index = 0; index < event->pointCount(); ++index) {
        const QEventPoint& point = event->point(index);
        // Only one finger is followed at a time. After an interruption `_finger` stays set until
        // that finger lifts or loses its grab, so no other finger can start a press before then.
        if (point.state() == QEventPoint::Pressed && !_isDown && !_finger && Input::AcceptsFinger(point.id())) {
            if (BeginPress(point.position(), point.scenePosition())) {
                _finger = point.id();
                held.push_back(index);
            }
        } else if (_finger == point.id()) {
            held.push_back(index);
            if (point.state() == QEventPoint::Released) {
                // Forgotten before the handlers run; `held` still has the point, so the release is
                // accepted.
                _finger.reset();
                FinishPress(point.position());
            } else if (point.state() == QEventPoint::Updated) {
                MovePress(point.position(), point.scenePosition());
            }
        }
    }
    // Accepting the event grabs its points: only the finger that it follows stays with it.
    event->setAccepted(!held.empty());
    for (qsizetype index = 0; index < event->pointCount(); ++index)
        event->point(index).setAccepted(std::ranges::count(held, index) > 0);
}

void PointerArea::touchUngrabEvent() {
    _finger.reset();
    CancelPress();
}

bool PointerArea::BeginPress(QPointF position, QPointF scenePosition) {
    // An area that its groups shut off lets the press fall through. One that is reached but
    // inactive takes it silently, so nothing beneath reacts, unless it is a listener.
    const bool isReached = CanvasGroup::ReceivesTouches(this);
    if (!isReached || !IsActiveAndEnabled())
        return isReached && !_passesPresses;

    CancelPress();
    _position = position;
    // Kept in scene coordinates, so that an item moving along with the finger does not shorten the
    // measured drag.
    _pressedAt = scenePosition;
    if (!_passesPresses) {
        _isDown = _isInside = true;
        Input::Interrupted += {this, &PointerArea::CancelPress};
        emit pointerDownChanged();
        Guard([this] { AnyPointerDown(this); });
    }
    Notify(&PointerArea::OnPointerDown, PointerDown);
    return !_passesPresses;
}

void PointerArea::MovePress(QPointF position, QPointF scenePosition) {
    if (!_isDown)
        return;
    _position = position;
    SetInside(contains(_position));
    // `_isDown` is asked again because an enter or exit handler may have ended the press. The
    // distance must exceed the threshold: with 10, a move of exactly 10 pixels is no drag yet. The
    // move that starts a drag sends both BeginDrag and Drag.
    if (_isDown && !_isDragging && QLineF(_pressedAt, scenePosition).length() > Input::DragThreshold()) {
        _isDragging = true;
        Notify(&PointerArea::OnBeginDrag, BeginDrag);
    }
    if (_isDragging)
        Notify(&PointerArea::OnDrag, Drag);
}

// The order is up, end of drag, click. The click depends on where the release happens and whether
// the area is still active after those handlers, not on whether there was a drag.
void PointerArea::FinishPress(QPointF position) {
    if (!_isDown)
        return;
    _position = position;
    EndPress();
    if (contains(_position) && IsActiveAndEnabled())
        Notify(&PointerArea::OnPointerClick, PointerClick);
}

void PointerArea::Notify(void (PointerArea::*method)(), const Event<>& event) {
    Guard([&] {
        (this->*method)();
        event();
    });
}

void PointerArea::SetInside(bool isInside) {
    if (std::exchange(_isInside, isInside) == isInside)
        return;
    if (isInside)
        Notify(&PointerArea::OnPointerEnter, PointerEnter);
    else
        Notify(&PointerArea::OnPointerExit, PointerExit);
}

void PointerArea::EndPress() {
    // Cleared first, so a handler that cancels the press again finds nothing left to end.
    if (!std::exchange(_isDown, false))
        return;
    Input::Interrupted.RemoveAll(this);
    emit pointerDownChanged();
    Notify(&PointerArea::OnPointerUp, PointerUp);
    if (std::exchange(_isDragging, false))
        Notify(&PointerArea::OnEndDrag, EndDrag);
}

// Sends exit if the pointer was inside, then up and any end of drag, but never a click.
void PointerArea::CancelPress() {
    if (!_isDown)
        return;
    SetInside(false);
    EndPress();
}

} // namespace Quor::Tumbo
