#include "platform/input/PointerArea.h"

#include "platform/core/Guard.h"
#include "platform/input/CanvasGroup.h"
#include "platform/input/Input.h"
#include "platform/scene/Coordinates.h"
#include "platform/scene/Scene.h"

namespace Quor::Tumbo {

PointerArea::PointerArea(QQuickItem* parent) : SceneObject(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
}

PointerArea* PointerArea::ListenOn(QQuickItem* item) {
    auto* listener = Scene::Create<PointerArea>(item);
    listener->_passesPresses = true;
    FillParent(listener);
    return listener;
}

void PointerArea::mousePressEvent(QMouseEvent* event) {
    const bool isReached = CanvasGroup::ReceivesTouches(this);
    event->setAccepted(isReached && !_passesPresses);
    if (!isReached || !IsActiveAndEnabled())
        return;

    CancelPress();
    _position = event->position();
    _pressedAt = event->scenePosition();
    if (!_passesPresses) {
        _isDown = _isInside = true;
        Input::Interrupted += {this, &PointerArea::CancelPress};
        emit pointerDownChanged();
        Guard([this] { AnyPointerDown(this); });
    }
    Notify(&PointerArea::OnPointerDown, PointerDown);
}

void PointerArea::mouseMoveEvent(QMouseEvent* event) {
    if (!_isDown)
        return;
    _position = event->position();
    SetInside(contains(_position));
    if (_isDown && !_isDragging && QLineF(_pressedAt, event->scenePosition()).length() > Input::DragThreshold()) {
        _isDragging = true;
        Notify(&PointerArea::OnBeginDrag, BeginDrag);
    }
    if (_isDragging)
        Notify(&PointerArea::OnDrag, Drag);
}

void PointerArea::mouseReleaseEvent(QMouseEvent* event) {
    if (!_isDown)
        return;
    _position = event->position();
    EndPress();
    if (contains(_position) && IsActiveAndEnabled())
        Notify(&PointerArea::OnPointerClick, PointerClick);
}

void PointerArea::mouseUngrabEvent() {
    CancelPress();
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
    if (!std::exchange(_isDown, false))
        return;
    Input::Interrupted.RemoveAll(this);
    emit pointerDownChanged();
    Notify(&PointerArea::OnPointerUp, PointerUp);
    if (std::exchange(_isDragging, false))
        Notify(&PointerArea::OnEndDrag, EndDrag);
}

void PointerArea::CancelPress() {
    if (!_isDown)
        return;
    SetInside(false);
    EndPress();
}

} // namespace Quor::Tumbo
